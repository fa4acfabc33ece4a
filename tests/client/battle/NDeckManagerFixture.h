/*
 * Builds the small battle that the deck manager tests share. SetUp makes the tables, user, stage,
 * unit template, battle manager and deck manager anew for each test. A test then picks the mode
 * with SetStage and gets its units in one of two ways: Place fills the account's troops for a real
 * spawner run by RunSpawner, or Enlist writes finished units straight into the roster. BeginBattle
 * arms the beaten check on that roster, and RosterCards, RosterHero and Notices read the results
 * back. The hero collection is reached through static calls and not through the scene, so it is
 * cleared before and after each test.
 */
#pragma once

#include "client/base/NConfigManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/NumberText.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A battle manager that counts the player's side's spawn notices.
class DeckTestBattle : public NGameManager {
    ENG_CLASS(DeckTestBattle, NGameManager)
public:
    // One entry for each notice, holding its force flag: the size tells how many were sent, the
    // values which kind.
    std::vector<bool> m_SpawnNotices;
    // The base handler is not called, so a notice leaves no trace other than this entry.
    void OnNotify_OnSpawnDeck(bool force) override { m_SpawnNotices.push_back(force); }
    // The clock stays still: the battle is made before its stage here, so an invasion's countdown would
    // start from nothing and end the battle at once.
    void UpdateTime() override {}
};

ENG_OPERATIONS(DeckTestBattle)

// A unit's AI that shows where it was sent.
class DeckProbeAi : public NAiBase {
    ENG_CLASS(DeckProbeAi, NAiBase)
public:
    // Each AI state has its own entry with its own target, and this reads the entry of the current
    // state. Check AiState first: the target of a unit that is not moving belongs to another
    // state.
    const eng::Vector3& TarMovePos() const {
        return m_AiStateInfoList[static_cast<std::size_t>(m_AiState)].m_TarMovePos;
    }
};

ENG_OPERATIONS(DeckProbeAi)

namespace decktest {

using namespace heroes::troops;
constexpr TroopType Tower = TroopType::Troop_Tower;
constexpr TroopType Death = TroopType::Troop_DeathTemple;
constexpr TroopType Trial = TroopType::Troop_RoadTrial;

// The template is registered and looked up under this one key.
constexpr const char* kUnitTemplate = "Resources/Tests/DeckManagerUnit";

// Heroes of the tables: 1001 to 1003 of groups 40 to 42; the guests 2001 (group 40) and 2002 (group 50).
inline std::vector<NCardData> CardRows() {
    std::vector<NCardData> rows;
    // The two arrays run in parallel, so a new hero needs an entry in both. Position 3 pairs card
    // 2001 with group 40, the group of 1001, which makes that guest and that hero rivals for a
    // place.
    const int ids[] = {1001, 1002, 1003, 2001, 2002};
    const int groups[] = {40, 41, 42, 40, 50};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        NCardData row;
        row.m_CardIndex = ids[i];
        row.m_CardGroup = groups[i];
        row.m_InitGrade = 4;
        // This key and the factor key below must match the rows that SetUp puts in the tables.
        row.m_AbilityDataId = 11;
        row.m_CardFactorId = 21;
        row.m_AbilityAmp = 1.0f;
        rows.push_back(row);
    }
    return rows;
}

// Zero has a meaning of its own in two arguments: slot 0 is a guest without a slot, and level 0
// one that plays at the stage's level.
inline NOverrideDeck Guest(int cardIndex, int slot, int wave, bool once, int level) {
    NOverrideDeck guest;
    guest.m_CardIndex = cardIndex;
    guest.m_SlotPostion = slot;
    guest.m_Wave = wave;
    guest.m_Once = once;
    guest.m_Level = level;
    return guest;
}

class DeckManagerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Heroes placed by an earlier test would otherwise still stand in their troops.
        NCardTroopInven::Clear();
        // Troop 1 is the base deck in use unless a test picks another; PlaceBaseTroop fills that
        // same troop.
        NConfigManager::SetLastDeck(1);
        MakeScreen();
        NSession::sm_Session();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        heroes::SetCardRows(*m_Data, CardRows());
        // Every hero's stats: odd maxima, so that the road trial's rounding shows.
        NAbilityData stats;
        stats.m_AbilityIndex = 11;
        stats.m_InitHP = 1001;
        stats.m_InitMana = 305;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {stats},
                                  &NAbilityData::m_AbilityIndex);
        NCardFactorData factor;
        factor.m_FactorIndex = 21;
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap, {factor},
                                  &NCardFactorData::m_FactorIndex);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
        RegisterUnitTemplate();
        m_Battle = eng::SceneObject::Create("Battle")->AddComponent<DeckTestBattle>();
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        // The spots lie at z 0, 10, 20, 30 and 40, so a unit's position tells which spot it was
        // measured from.
        for (int i = 0; i < 5; ++i) {
            eng::SceneObject* spot = eng::SceneObject::Create("Spot" + std::to_string(i));
            spot->SetPosition(eng::Vector3{0.0f, 0.0f, 10.0f * static_cast<float>(i)});
            m_Deck->m_SpawnSpotList.emplace_back(spot);
        }
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    // The scene's unit template: a unit with its ability and AI.
    static void RegisterUnitTemplate() {
        NObjectTemplate::Register(kUnitTemplate, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            // Unit, ability and AI are separate components on one object, and the links between
            // them are set by hand here. Enlist does not use this template, so its units come
            // without these links.
            unit->m_Ability = root.AddComponent<NAbilityBase>();
            // The spawn tests cast a unit's AI to DeckProbeAi without a check, which holds only as
            // long as the template adds this type.
            unit->m_Ai = root.AddComponent<DeckProbeAi>();
            unit->m_Ai->m_Player = unit;
        });
        auto* constants = eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        // The lookup needs the registration above to have run already.
        constants->NPlayerPrefab = NObjectTemplate::Find(kUnitTemplate);
    }

    // The attempt's stage; its mode is the battle's mode.
    NStageData& SetStage(NGameMode mode, std::vector<NOverrideDeck> guests = {}) {
        // A new row for each call, so guests and waves of an earlier stage do not carry over. The
        // reference handed back lets a test add to the row afterwards, as the protected wave test
        // does; after another call, use the new reference.
        auto row = std::make_shared<NStageData>();
        // Tests lean on both numbers: a stage depth of 5 marks this stage as cleared, and 7 is the
        // level of a guest that has none of its own.
        row->m_StageIndex = 5;
        row->m_StageLevel = 7;
        row->m_GameMode = mode;
        std::optional<NOverrideDeck>* slots[] = {&row->m_OverrideDeck0, &row->m_OverrideDeck1,
                                                 &row->m_OverrideDeck2, &row->m_OverrideDeck3,
                                                 &row->m_OverrideDeck4};
        // The row has five guest fields. Those without a guest stay empty, and guests after the
        // fifth are left out without a message.
        for (std::size_t i = 0; i < guests.size() && i < std::size(slots); ++i) {
            *slots[i] = guests[i];
        }
        m_Stage->TryGameData().SetTryStageData(row);
        SetBattleMode(*m_Battle, mode);
        return *row;
    }
    // Where the battle manager keeps the mode itself, it is told too.
    template <class Battle>
    static void SetBattleMode(Battle& battle, NGameMode mode) {
        // The assignment is compiled only if the type has such a member. This works because Battle
        // is a template parameter; in a plain function the missing member would be an error even
        // in the branch not taken.
        if constexpr (requires { battle.m_GameMode; }) {
            battle.m_GameMode = mode;
        }
    }

    // Each troop entry names the troop type, the troop number and the slot, in that order. A hero
    // may have several entries.
    static void Place(std::uint64_t seq, std::uint32_t index, std::vector<NetCardTroopInfo> troops) {
        NCardTroopInven::TroopDic().PlacementCard(heroes::Record(seq, index, std::move(troops)));
    }
    // Heroes 101 to 103 (cards 1001 to 1003) on slots 1 to 3 of base troop 1.
    static void PlaceBaseTroop() {
        for (int i = 0; i < 3; ++i) {
            Place(101 + i, 1001 + i, {{Base, T1, static_cast<std::uint8_t>(i + 1)}});
        }
    }

    // The cards of the side's units, in roster order.
    std::vector<std::uint32_t> RosterCards() const {
        std::vector<std::uint32_t> cards;
        for (const auto& record : m_Deck->m_PlayerList) {
            // A record without a unit, or a unit without a hero, gives 0 instead of being skipped,
            // so the later cards keep their positions in the list.
            const NCardInstance* hero = record && record->m_Player ? record->m_Player->CardInst() : nullptr;
            cards.push_back(hero ? hero->CardIndex() : 0);
        }
        return cards;
    }
    // A position past the end throws, which fails the test; the unit itself must be present.
    const NCardInstance* RosterHero(std::size_t at) const {
        return m_Deck->m_PlayerList.at(at)->m_Player->CardInst();
    }

    // Runs the spawner on the battle manager until it ends; the roster size after each frame.
    std::vector<std::size_t> RunSpawner(eng::Task task, int maxFrames = 60) {
        eng::TaskHandle handle = m_Battle->StartTask(std::move(task));
        // Read after the task has been started, so units that joined in its first step, before a
        // frame has run, are already in the first size.
        std::vector<std::size_t> sizes{m_Deck->m_PlayerList.size()};
        // The limit keeps a spawner that hangs from hanging the tests. The check after the loop
        // does not abort, so the sizes still reach the caller.
        for (int i = 0; i < maxFrames && handle.IsRunning(); ++i) {
            eng::testing::RunFrames(1);
            sizes.push_back(m_Deck->m_PlayerList.size());
        }
        EXPECT_FALSE(handle.IsRunning()) << "the spawner did not end";
        return sizes;
    }

    // A unit made by hand for the beaten check.
    NPlayer* Enlist(bool dead, std::uint32_t cardIndex = 1001, float lifeTime = 0.0f,
                    NPlayer* owner = nullptr) {
        auto* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
        // The number grows with the roster: the first unit gets 900, the second 901. It starts
        // over once the roster is cleared.
        unit->SetCardInst(heroes::Card(900 + m_Deck->m_PlayerList.size(), cardIndex));
        unit->SetLifeTime(lifeTime);
        // An owner is what makes the unit a summon; its life time counts only then.
        unit->m_OwnerPlayer = owner;
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        record->m_Death = dead;
        m_Deck->m_PlayerList.push_back(record);
        return unit;
    }
    // Only the records are marked. The units stay in the scene and in the roster, so a spawner
    // still has a beaten troop to clear away.
    void KillAll() {
        for (const auto& record : m_Deck->m_PlayerList) {
            record->m_Death = true;
        }
    }
    // The battle phase begins: the side's check is armed.
    void BeginBattle() {
        m_Battle->SetGameState(NGameState::NGameState_BattleBegin);
        m_Deck->InitWave();
    }

    // Collects from the whole scene and removes nothing. A test that compares notices more than
    // once has to destroy the old ones in between.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (NNotice* notice : eng::World::Get().FindObjectsOfType<NNotice>()) {
            texts.push_back(notice->NOTICE());
        }
        return texts;
    }

    // The objects belong to the scene; these pointers only borrow them.
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NStageInstance* m_Stage = nullptr;
    DeckTestBattle* m_Battle = nullptr;
    NDeckManager* m_Deck = nullptr;
};

}  // namespace decktest
