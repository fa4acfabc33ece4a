#pragma once

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/screen/NBuffPresentGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NConstants.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/battle/ability/BuffFixture.h"
#include "tests/support/DataHooks.h"

#include <memory>
#include <string>
#include <vector>

namespace bufftypes {

// A battle field for the battle's own buff kind: units of both sides with the battle's ability and an AI,
// a battle manager (effects and banners show in battle only) and the GUI camera the banners float under.
class BuffKindTest : public buffs::BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        testsupport::InstallDataHooks();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        NBuffPresentGui::RegisterTemplates();
        m_Camera = eng::SceneObject::Create("UI Camera");
        m_Battle = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    }

    // A unit of the fixture's card with its ability and AI; a test may ask for a unit kind of its own.
    template <class Unit = NPlayer>
    Unit* Fighter(NTeamFlag team) {
        return FighterOf<Unit, NRealTurnAbility>(team);
    }

    // The row added to the unit as a skill or item would add it.
    std::shared_ptr<NBuffInstance> Add(NPlayer* unit, int row, bool active, NPlayer* caster,
                                       NPlayer* target = nullptr) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), nullptr, nullptr,
                                                eng::Vector3{0.0f}, active, false);
    }
    // The row on the unit as its kind's frames find it after the begin (which the rules do not need): the
    // caster's, with the target and the source item, in the plain or activated form.
    std::shared_ptr<NBuffInstance> Carry(NPlayer* unit, int row, bool active, NPlayer* caster,
                                         NPlayer* target = nullptr,
                                         std::shared_ptr<NItemInstance> item = nullptr) {
        auto buff = Give(unit, row, active, nullptr, std::move(item), caster,
                         std::make_shared<NRealTurnBuffInstance>());
        buff->SetTargetPlayer(target);
        return buff;
    }
    static NRealTurnBuffInstance& Real(const std::shared_ptr<NBuffInstance>& buff) {
        return static_cast<NRealTurnBuffInstance&>(*buff);
    }

    // The texts of the banners floating now, in order.
    std::vector<std::string> Banners() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                texts.push_back(popup->m_BuffString);
            }
        }
        return texts;
    }
    void ClearBanners() {
        for (int i = m_Camera->ChildCount() - 1; i >= 0; --i) {
            eng::World::DestroyImmediate(m_Camera->GetChild(i));
        }
    }

    eng::SceneObject* m_Camera = nullptr;
    NGameManager* m_Battle = nullptr;

    // A fighter whose unit and ability are of the test's own kinds.
    template <class Unit, class Ability>
    Unit* FighterOf(NTeamFlag team) {
        eng::SceneObject* object = eng::SceneObject::Create("Fighter");
        auto* unit = object->AddComponent<Unit>();
        auto* ability = object->AddComponent<Ability>();
        auto* ai = object->AddComponent<NAiBase>();
        unit->m_Ability = ability;
        unit->m_Ai = ai;
        ability->m_Player = unit;
        ai->m_Player = unit;
        NetCardInfo record(kCard);
        record.card_seq = ++m_Seq;
        unit->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        unit->SetTeamFlag(team);
        return unit;
    }
    // ---- a field a summon can stand on ----
    // Both side managers and the unit template the sides spawn heroes from (the battle's ability, an AI and
    // skills; 5,000 life and 100 mana at most).
    void SummonField() {
        static constexpr const char* kUnitPath = "Resources/Test/SummonedUnit";
        NObjectTemplate::Register(kUnitPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<NRealTurnAbility>();
            auto* ai = root.AddComponent<NAiBase>();
            unit->m_Ability = ability;
            unit->m_Ai = ai;
            unit->m_SkillInven = root.AddComponent<NSkillInven>();
            ability->m_Player = unit;
            ability->SetForceHpMax(5000);
            ai->m_Player = unit;
        });
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        constants->NPlayerPrefab = NObjectTemplate::Find(kUnitPath);
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemies = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        NDeckManager::sm_Instance = m_Deck;
        NEnemyManager::sm_Instance = m_Enemies;
    }
    // A card row of that index and card group.
    static NCardData CardRow(int index, int group) {
        NCardData card;
        card.m_CardIndex = index;
        card.m_CardGroup = group;
        return card;
    }
    // The card rows, their heroes given a model, as summons need one to fade out.
    void SummonCards(std::vector<NCardData> cards) {
        static constexpr int kModelKey = 9101;
        static constexpr const char* kModelPath = "bundle/model/SummonedHero.prefab";
        m_Data->m_StringDataMap.Insert(kModelKey, std::make_shared<std::string>(kModelPath));
        m_Data->m_StringDataLoad = true;
        NObjectTemplate::Register(kModelPath, "", [](eng::SceneObject&) {});
        for (NCardData& card : cards) {
            card.m_ModelPath = kModelKey;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
    }
    // The unit fights with a hero of that row, level and enhance (its own sequence number kept).
    static std::shared_ptr<NCardInstance> Hero(NPlayer* unit, int cardIndex, int level, int enhance = 0) {
        auto card = std::make_shared<NCardInstance>(cardIndex);
        card->SetCard_Seq(unit->CardInst()->Card_Seq());
        card->SetLevel(level);
        card->SetEnchance(enhance);
        unit->SetCardInst(card);
        return card;
    }
    // A fighter on its side's roster, as a spawned hero stands.
    template <class Unit = NPlayer>
    Unit* Enlisted(NTeamFlag team) {
        Unit* unit = Fighter<Unit>(team);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(record);
        return unit;
    }
    // The units a side spawned beyond the fighters the test enlisted.
    static std::vector<NPlayer*> Spawned(const NCardManager& side) {
        std::vector<NPlayer*> units;
        for (const NCardManager::RecordPtr& record : side.m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (unit && unit->Owner().Name() != "Fighter") {
                units.push_back(unit);
            }
        }
        return units;
    }

    // Carries the carrier's buffs a few frames, ends them all and lets the summon fade out; true once the
    // summon has gone.
    static bool SummonGoesWithTheBuffs(NPlayer* carrier, NPlayer* summon) {
        const eng::Ref<NPlayer> held(summon);
        eng::testing::RunFrames(3);
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
        for (int frame = 0; frame < 60 && held; ++frame) {
            Frame(1.0f / 30.0f);
            eng::testing::RunFrames(1);
        }
        return !held;
    }

    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemies = nullptr;
};

}  // namespace bufftypes
