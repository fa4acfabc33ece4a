/*
 * Builds a small world in which one side of a battle can spawn units whose stats, AI and skills
 * are doubles controlled by the test. SetUp registers a unit template made of those doubles and
 * hands it to the constants as the player prefab, so units that the side spawns through that
 * prefab carry them. A test then makes a hero, spawns it through the side, and reaches the doubles
 * through the unit to set their state or read what was recorded. Units, records and spots all
 * belong to the side and the scene; the helpers return plain pointers.
 */
#pragma once

#include "client/gui/NManagerBase.h"
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace cardmanagertest {

// Stats a test sets: a 64-bit maximum HP beyond the 32-bit range, and whether the unit may be targeted.
class TestAbility : public NAbilityBase {
    ENG_CLASS(TestAbility, NAbilityBase)
public:
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override { return m_LifeMax; }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return m_ManaMax; }
    bool GetTargetEnableState() const override { return m_Targetable; }
    // Counts the call and reads nothing from the card, so the figures below stay as the test set
    // them.
    void BuildAbility(const NCardInstance* /*cardInst*/) override { ++m_Builds; }

    // A cut to 32 bits would turn this into 705,032,704, which no test could mistake for the real
    // figure.
    std::int64_t m_LifeMax = 5'000'000'000;
    int m_ManaMax = 300;
    bool m_Targetable = true;
    int m_Builds = 0;
};

ENG_OPERATIONS(TestAbility)

// An AI that records what the side asks of it and whose state a test sets.
class TestAi : public NAiBase {
    ENG_CLASS(TestAi, NAiBase)
public:
    // Stores the request without passing it to the base class or touching m_AiState, so a test
    // sees exactly what was asked and the unit does not start to act on it.
    void SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                         std::string_view /*syncPath*/) override {
        m_SyncPos = tarPos;
        m_SyncRot = tarRot;
        ++m_Syncs;
    }
    void SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& /*tarRot*/,
                            std::string_view paramName, int intValue) override {
        m_MecanimPos = tarPos;
        // The view does not own its characters, so the name is copied to outlive the call.
        m_MecanimParam = std::string(paramName);
        m_MecanimValue = intValue;
    }
    void ReserveCancel() override { ++m_ReserveCancels; }
    // Unlike the other recorders this one also changes the state, because callers may go on to ask
    // whether the unit is idle.
    void SetAiState_None() override {
        ++m_NoneCalls;
        m_AiState = NAiState::AiState_None;
    }
    bool IsQueueAction() const override { return m_Queued; }
    void SetTurnQueueProcTime(float activeTime) override { m_TurnTime = activeTime; }

    void SetState(NAiState state) { m_AiState = state; }
    // Goes through the base class's own handler, with 1 for on and 0 for off, so the flag that is
    // tested is the real one.
    void SetSkillSync(bool sync) { AniState_Skill(sync ? 1 : 0); }

    eng::Vector3 m_SyncPos{0.0f};
    eng::Quaternion m_SyncRot{};
    int m_Syncs = 0;
    eng::Vector3 m_MecanimPos{0.0f};
    std::string m_MecanimParam;
    int m_MecanimValue = 0;
    int m_ReserveCancels = 0;
    int m_NoneCalls = 0;
    bool m_Queued = false;
    float m_TurnTime = 0.0f;
};

ENG_OPERATIONS(TestAi)

class TestSkills : public NSkillInven {
    ENG_CLASS(TestSkills, NSkillInven)
public:
    void BuildSkill(const NCardInstance* /*cardInst*/) override { ++m_Builds; }
    int m_Builds = 0;
};

ENG_OPERATIONS(TestSkills)

constexpr const char* kUnitPath = "Resources/Test/BattleUnit";

// Heroes 101 (grade 3, group 11), 102 (grade 5, group 12) and 103 (grade 7, group 13); a unit template with
// the recording stats, AI and skills; one side with no spots until a test lays some out.
class CardManagerTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(3);
        for (int i = 0; i < 3; ++i) {
            cards[i].m_CardIndex = 101 + i;
            cards[i].m_InitGrade = 3 + 2 * i;
            cards[i].m_CardGroup = 11 + i;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
        // The callback runs for each unit made from the template, so no two units share a double.
        // The links go both ways: the unit must know its parts, and the ability and the AI must
        // know their unit.
        NObjectTemplate::Register(kUnitPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<TestAbility>();
            auto* ai = root.AddComponent<TestAi>();
            auto* skills = root.AddComponent<TestSkills>();
            unit->m_Ability = ability;
            unit->m_Ai = ai;
            unit->m_SkillInven = skills;
            ability->m_Player = unit;
            ai->m_Player = unit;
        });
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        // Find can only succeed once the template is registered, so this has to come after the
        // Register call above.
        constants->NPlayerPrefab = NObjectTemplate::Find(kUnitPath);
        m_Side = eng::SceneObject::Create("Side")->AddComponent<NCardManager>();
    }

    // A hero of that row with its sequence number, placed on the slot of that troop (none for slot 0).
    static std::shared_ptr<NCardInstance> Hero(int cardIndex, std::uint64_t seq, std::uint8_t slot,
                                               TroopType troop = TroopType::Troop_Base,
                                               NTroopsNo troopsNo = NTroopsNo::TroopsNo_1) {
        auto hero = std::make_shared<NCardInstance>(cardIndex);
        hero->SetCard_Seq(seq);
        hero->SetDeckSlotPos(troop, troopsNo, slot);
        return hero;
    }

    // Spawns the hero on the side's prepared formation (prepared around the origin when none is).
    NPlayer* Spawn(NCardManager& side, std::shared_ptr<NCardInstance> hero, NTeamFlag team = NTeamFlag::User,
                   bool destroyOnDeath = false) {
        // Prepares only when nothing is prepared yet, so a formation that a test set up itself is
        // kept, and later spawns go on using the same list.
        if (side.m_PreparePosList.empty()) {
            side.PrepareSpawnList(0, false, TroopType::Troop_Base, NFormationType::FormationType_32);
        }
        NCardManager::RecordPtr record = side.SpawnPlayer(std::move(hero), false, destroyOnDeath, team,
                                                          TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
        // A spawn that yields no record gives null here instead of a crash. The pointer is not
        // owned by the caller and dangles once the unit is destroyed.
        return record ? record->m_Player.Get() : nullptr;
    }
    NPlayer* Spawn(std::shared_ptr<NCardInstance> hero, NTeamFlag team = NTeamFlag::User) {
        return Spawn(*m_Side, std::move(hero), team);
    }

    // Spot objects at those positions, facing along +z.
    static void LaySpots(NCardManager& side, const std::vector<eng::Vector3>& positions) {
        // Replaces the list instead of adding to it, so index i in the list is position i of the
        // latest call.
        side.m_SpawnSpotList.clear();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            eng::SceneObject* spot = eng::SceneObject::Create("Spot" + std::to_string(i));
            spot->SetPosition(positions[i]);
            side.m_SpawnSpotList.emplace_back(spot);
        }
    }

    // The casts are unchecked. They hold only for units made from the fixture's template; a bare
    // NPlayer added to an object by hand has no such parts.
    static TestAi& AiOf(NPlayer* unit) { return static_cast<TestAi&>(*unit->m_Ai.Get()); }
    static TestAbility& AbilityOf(NPlayer* unit) { return static_cast<TestAbility&>(*unit->m_Ability.Get()); }

    NDataManager* m_Data = nullptr;
    NCardManager* m_Side = nullptr;
};

inline void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected, const std::string& what) {
    // The three axes are checked separately and without stopping, so one run reports each axis
    // that is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace cardmanagertest
