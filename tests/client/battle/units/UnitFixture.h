/*
 * Builds the small battle scene that unit tests run in: ground with a navigation mesh, the data
 * rows, a deck and an enemy roster, and units made from the battle's player template. MakeUnit
 * files a state record on the unit's side and Record finds it again, so tests can read what a deal
 * booked. SetUp has to run first, as MakeUnit needs the template and the rosters it provides; a
 * game manager is added when a test calls Battle.
 */
#pragma once

#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Sides that remember which units told them of a state change.
template <class Side>
class TellingSide : public Side {
public:
    // Notes the unit, then lets the real side react, so the side still does its own work. A unit
    // that reports twice is listed twice.
    void OnNotify_PlayerState(NPlayer* nPlayer) override {
        m_Told.push_back(nPlayer);
        Side::OnNotify_PlayerState(nPlayer);
    }
    std::vector<NPlayer*> m_Told;
};
class TellingDeck : public TellingSide<NDeckManager> {
    // Names NDeckManager as the parent, skipping TellingSide, which has no ENG_CLASS of its own.
    ENG_CLASS(TellingDeck, NDeckManager)
};
class TellingEnemies : public TellingSide<NEnemyManager> {
    ENG_CLASS(TellingEnemies, NEnemyManager)
};

// The battle's content and a 20 x 20 ground with its collider and navigation mesh; false when the mesh was not
// built.
inline bool BuildUnitField() {
    NBattleContent::Register();
    eng::SceneObject* ground = eng::SceneObject::Create("Ground");
    ground->SetLayer(NBattleContent::kGroundLayer);
    ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::testing::PlaneMesh(20, 20));
    auto* floor = ground->AddComponent<eng::BoxCollider>();
    floor->SetSize({20.0f, 1.0f, 20.0f});
    // A box 1 high centred at -0.5 has its top at y = 0, the height at which units stand by
    // default.
    floor->SetCenter({0.0f, -0.5f, 0.0f});
    // Finds the ground by its name, so the object and its mesh have to be in place by now.
    return eng::NavMesh::BuildFromScene({"Ground"});
}

// A 20 x 20 field with its navigation mesh, hero 1001's rows, both sides, and units from the battle's unit
// template, each listed on its side with a card number of its own.
class UnitFixture : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        ASSERT_TRUE(BuildUnitField());
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        SetUnitRows(*m_Data);
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<TellingDeck>();
        m_Enemies = eng::SceneObject::Create("Enemies")->AddComponent<TellingEnemies>();
    }
    void TearDown() override {
        // Layer names are not part of the scene, so they are reset here to keep them from reaching
        // the next test.
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }

    static std::shared_ptr<NCardInstance> Hero(std::uint64_t seq) {
        auto hero = std::make_shared<NCardInstance>(1001);
        // Number and GUID both come from seq: 7 gives card_seq 7 and GUID "7".
        hero->BaseInfo().card_seq = seq;
        hero->SetCardGuid(std::to_string(seq));
        return hero;
    }
    // A unit of the team at the point, built from hero 1001 with the card number, on its side's roster.
    NPlayer* MakeUnit(std::uint64_t seq, NTeamFlag team = NTeamFlag::User, const eng::Vector3& at = {}) {
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        object->SetPosition(at);
        NPlayer* unit = object->GetComponent<NPlayer>();
        unit->SetTeamFlag(team);
        unit->BuildPlayer(Hero(seq), team == NTeamFlag::Enemy, nullptr, false);
        // HP is filled after BuildPlayer, because the life total depends on the hero it sets.
        if (NAbilityBase* ability = unit->m_Ability.Get()) {
            ability->SetHp(ability->GetTotalLifeMax());
        }
        // A team other than User or Enemy gets no side, so its unit has no record to look up.
        NCardManager* side = team == NTeamFlag::User    ? static_cast<NCardManager*>(m_Deck)
                             : team == NTeamFlag::Enemy ? static_cast<NCardManager*>(m_Enemies)
                                                        : nullptr;
        if (side) {
            auto record = std::make_shared<NPlayerStateInfo>();
            record->m_Player = eng::Ref<NPlayer>(unit);
            side->m_PlayerList.push_back(record);
        }
        return unit;
    }
    // Dereferences the search result, so it is meant for units that MakeUnit put on a roster.
    NPlayerStateInfo& Record(NPlayer* unit) {
        NCardManager* side = unit->TeamFlag() == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck)
                                                                 : static_cast<NCardManager*>(m_Enemies);
        return *side->FindPlayerStateInfoByPlayer(unit);
    }
    NGameManager* Battle(NGameState state = NGameState::NGameState_BattleBegin) {
        NGameManager* battle = eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>();
        battle->m_GameState = state;
        return battle;
    }

    NDataManager* m_Data = nullptr;
    TellingDeck* m_Deck = nullptr;
    TellingEnemies* m_Enemies = nullptr;
};

}  // namespace testsupport

ENG_OPERATIONS(testsupport::TellingDeck)
ENG_OPERATIONS(testsupport::TellingEnemies)
