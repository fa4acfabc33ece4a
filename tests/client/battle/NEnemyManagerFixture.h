/*
 * Builds a small battle in which the enemy side can be tested without real content or a server.
 * SetUp fills the card and item tables, registers a unit template and creates the stores, the
 * session, the battle manager and the enemy side, in that order. A test then adds troops and
 * stages, makes one the attempt with Try, brings units in through RunSpawn or Spawn, and starts
 * the fight with BeginBattle. The stage rows, the mode and the session's troop draws are the state
 * these steps share, so AddStage has to come before Try.
 */
#pragma once

#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/content/NContentHooks.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Hooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace enemytest {

// Full units of 1000 HP and 100 mana, whatever the hero.
class EnemyTestAbility : public NAbilityBase {
    ENG_CLASS(EnemyTestAbility, NAbilityBase)
public:
    // Fixed totals that ignore the buffs and the card, so a test need not work out a hero's stats.
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override { return 1000; }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return 100; }
};

ENG_OPERATIONS(EnemyTestAbility)

constexpr const char* kUnitPath = "Resources/Test/EnemyUnit";

// One wave row of a test stage: its goal and the troop it draws.
struct Wave {
    NWavePurpose purpose = NWavePurpose::Eliminate;
    // What the goal counts: seconds for a time goal, groups for a goal by sub-waves. Eliminate is
    // given 0.
    int value = 0;
    int troop = 0;
};

// Heroes 201 (grade 3), 202 (grade 4), 203 (grade 5), and the gate guards 83 and 103; item 501 of grade 2 and
// 502 of grade 5; a unit template; the attempt store, a session (it keeps the loading's troop draws), a
// battle manager and an enemy side with three spots along x.
class EnemyManagerTest : public testsupport::FrameTest {
public:
    void SetUp() override {
        FrameTest::SetUp();
        // The stores ask the running battle through the hooks the client fills at start-up.
        eng::HookList::ClearAll();
        // The hook list was emptied just before, so a test that calls SetUp once per case does not
        // install the same hooks on top of the last ones.
        NContentHooks::InstallModel();
        NContentHooks::InstallBattle();
        // These rows live in the fixture, not in the world, and would otherwise carry over from
        // one case to the next.
        m_Troops.clear();
        m_Stages.clear();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards;
        for (auto [index, grade] :
             std::vector<std::pair<int, int>>{{201, 3}, {202, 4}, {203, 5}, {83, 3}, {103, 3}}) {
            NCardData& row = cards.emplace_back();
            row.m_CardIndex = index;
            row.m_InitGrade = grade;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
        std::vector<NItemData> items(2);
        items[0].m_ItemIndex = 501;
        items[0].m_ItemGrade = 2;
        items[1].m_ItemIndex = 502;
        items[1].m_ItemGrade = 5;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        // The builder links the parts by hand: the unit points to its ability, AI, skills and
        // cinema handle, and the ability and the AI point back to the unit. The helpers and tests
        // reach the parts through these pointers.
        NObjectTemplate::Register(kUnitPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<EnemyTestAbility>();
            auto* ai = root.AddComponent<NAiBase>();
            auto* skills = root.AddComponent<NSkillInven>();
            auto* cine = root.AddComponent<NCinemaHandle>();
            unit->m_Ability = ability;
            unit->m_Ai = ai;
            unit->m_SkillInven = skills;
            unit->m_CineHandle = cine;
            ability->m_Player = unit;
            ai->m_Player = unit;
        });
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>()->NPlayerPrefab =
            NObjectTemplate::Find(kUnitPath);
        m_Stage = eng::SceneObject::Create("Stores")->AddComponent<NStageInstance>();
        m_Session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
        m_Battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        // Also puts m_Mode back to Quest; the member outlives a TearDown and would keep the mode
        // of the case before.
        SetMode(NGameMode::Quest);
        m_Enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        // Needs m_Enemy, so it comes last. A spot's place in the list is its index, hence spot 1
        // at x = 10.
        LaySpots({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}});
    }

    // The real-time battle manager's scene settings, on an object that never wakes, so that the plain
    // battle manager keeps running the battle.
    NRealTurnGameManager* RealTimeSettings() {
        eng::SceneObject* holder = eng::SceneObject::Create("RealTimeSettings");
        // Switched off before the component is added, since a component added to an active object
        // could wake. The instance pointer is therefore set by hand below.
        holder->SetActive(false);
        auto* settings = holder->AddComponent<NRealTurnGameManager>();
        NRealTurnGameManager::sm_RtInstance = eng::Ref<NRealTurnGameManager>(settings);
        return settings;
    }

    // Replaces the enemy side's spots; position i becomes spot i. The objects of earlier spots
    // stay in the scene, only no longer listed.
    void LaySpots(const std::vector<eng::Vector3>& positions) {
        m_Enemy->m_SpawnSpotList.clear();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            eng::SceneObject* spot = eng::SceneObject::Create("EnemySpot" + std::to_string(i));
            spot->SetPosition(positions[i]);
            m_Enemy->m_SpawnSpotList.emplace_back(spot);
        }
    }

    // Cards and classes pair up by position, and a card of 0 leaves its place empty: {201, 202, 0,
    // 0, 0} is a troop of two. The table is set anew from all rows added so far, so earlier troops
    // stay available.
    void AddTroop(int index, std::array<int, 5> cards, std::array<int, 5> classes = {},
                  NFormationType camp = NFormationType::FormationType_32) {
        NTroopData row;
        row.m_TroopIndex = index;
        row.m_CampType = camp;
        row.m_CardListId0 = cards[0];
        row.m_CardListId1 = cards[1];
        row.m_CardListId2 = cards[2];
        row.m_CardListId3 = cards[3];
        row.m_CardListId4 = cards[4];
        row.m_ClassListId0 = classes[0];
        row.m_ClassListId1 = classes[1];
        row.m_ClassListId2 = classes[2];
        row.m_ClassListId3 = classes[3];
        row.m_ClassListId4 = classes[4];
        m_Troops.push_back(row);
        testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, m_Troops,
                                  &NTroopData::m_TroopIndex);
    }

    // A stage row of up to three waves; each wave's troop is the loading's draw for it.
    std::shared_ptr<const NStageData> AddStage(int index, const std::vector<Wave>& waves, int stageLevel = 10,
                                               std::vector<std::vector<int>> troopLists = {}) {
        NStageData row;
        row.m_StageIndex = index;
        row.m_StageLevel = stageLevel;
        // Pointers to the row's three optional waves, so the loop can fill them by index. A wave
        // not given stays unset, which is how the stage ends after fewer than three; waves beyond
        // the third are ignored.
        std::optional<NSpawnTroopData>* slots[] = {&row.m_SpawnWaveTroop0, &row.m_SpawnWaveTroop1,
                                                   &row.m_SpawnWaveTroop2};
        for (std::size_t i = 0; i < waves.size() && i < 3; ++i) {
            NSpawnTroopData wave;
            wave.m_WavePurpose = waves[i].purpose;
            wave.m_PurposeValue = waves[i].value;
            wave.m_Troop0 = waves[i].troop;
            // A troop list overwrites the wave's troop columns from the first on: {7, 8} sets
            // m_Troop0 to 7 and m_Troop1 to 8. The draw stored in the session is still the wave's
            // own troop.
            if (i < troopLists.size()) {
                int* troopSlots[] = {&wave.m_Troop0, &wave.m_Troop1, &wave.m_Troop2, &wave.m_Troop3,
                                     &wave.m_Troop4};
                for (std::size_t t = 0; t < troopLists[i].size() && t < 5; ++t) {
                    *troopSlots[t] = troopLists[i][t];
                }
            }
            *slots[i] = wave;
            // A test may have removed the session; the row is then added without a draw.
            if (NSession* session = NSession::Existing()) {
                session->SetRandTroop(static_cast<int>(i), waves[i].troop);
            }
        }
        m_Stages.push_back(row);
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, m_Stages,
                                  &NStageData::m_StageIndex);
        return m_Data->FindStageData(index);
    }

    // Tries the stage in the attempt.
    // The battle's mode, kept on every stage the test tries.
    NGameMode m_Mode = NGameMode::Quest;
    // Sets the mode in both places: in the attempt at once, and in m_Mode for later calls of Try,
    // which would otherwise put the old mode back.
    void SetMode(NGameMode mode) {
        m_Mode = mode;
        testsupport::SetTriedMode(mode);
    }
    // The stage row becomes the attempt, in the battle's mode.
    void Try(int index) {
        std::shared_ptr<const NStageData> row = m_Data->FindStageData(index);
        if (!row) {
            // An unknown index clears the tried stage instead of keeping the previous one.
            m_Stage->TryGameData().SetTryStageData(nullptr);
            return;
        }
        // Works on a copy, because the table's row is shared and read-only and should keep its own
        // mode.
        NStageData tried = *row;
        tried.m_GameMode = m_Mode;
        testsupport::SetTriedStage(tried);
    }

    // Runs the task on the enemy side to its end.
    void RunSpawn(eng::Task task) {
        eng::TaskHandle handle = m_Enemy->StartTask(std::move(task));
        // At most 3000 frames, about 50 s at 60 frames a second. A failed assertion leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(eng::testing::RunUntil([&] { return !handle.IsRunning(); }, 3000));
    }

    // A unit of the hero row on the enemy side, as a spawn puts it there.
    NPlayer* Spawn(int cardIndex) {
        // A unit needs a prepared position. The list is filled from spot 0 only when it is empty,
        // so units spawned one after another draw on the same formation.
        if (m_Enemy->m_PreparePosList.empty()) {
            m_Enemy->PrepareSpawnList(0, true, TroopType::Troop_Base, NFormationType::FormationType_32);
        }
        auto hero = std::make_shared<NCardInstance>(m_Data->FindCardData(cardIndex));
        // A new battle number for each unit, so two units of the same card remain distinct.
        hero->SetCard_Seq(NCardManager::NewBattleSeq());
        NCardManager::RecordPtr record = m_Enemy->SpawnPlayer(hero, false, true, NTeamFlag::Enemy,
                                                              TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
        // Null when the spawn gave no record.
        return record ? record->m_Player.Get() : nullptr;
    }

    // HP goes to 0 before the state changes, so whatever reacts to Disable finds a unit without
    // life.
    static void Kill(NPlayer* unit) {
        unit->m_Ability->SetHp(0);
        unit->SetPlayerState(NPlayer::NPlayerState::Disable);
    }

    void KillAll() {
        // A copy, because the records of the fallen leave the roster while the loop runs. The
        // state check then skips units that an earlier fall, such as a boss's, has already taken
        // down.
        const NCardManager::RecordList roster = m_Enemy->m_PlayerList;
        for (const NCardManager::RecordPtr& record : roster) {
            if (record->m_Player && record->m_Player->m_PlayerState == NPlayer::NPlayerState::Enable) {
                Kill(record->m_Player.Get());
            }
        }
    }

    // Counts records that still have a unit and are not marked dead, so a fallen unit whose record
    // is still listed is left out.
    int Living() const {
        int living = 0;
        for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
            living += record->m_Player && !record->m_Death ? 1 : 0;
        }
        return living;
    }

    // The battle proper of the current wave, with its goal's counter loaded.
    void BeginBattle(int purposeValue) {
        m_Battle->SetGameState(NGameState::NGameState_BattleBegin);
        m_Enemy->m_ProcEnable = true;
        m_Enemy->m_ClearSlow = true;
        // Starting from 0 gives the first countdown step its full second.
        m_Enemy->m_ProcTime = 0.0f;
        m_Enemy->m_PurposeValue = purposeValue;
    }

    // Not owned: each points to a component of a scene object and is set anew by SetUp.
    NDataManager* m_Data = nullptr;
    NStageInstance* m_Stage = nullptr;
    NSession* m_Session = nullptr;
    NGameManager* m_Battle = nullptr;
    NEnemyManager* m_Enemy = nullptr;
    // All rows added since SetUp, kept because the tables are set as a whole with each addition.
    std::vector<NTroopData> m_Troops;
    std::vector<NStageData> m_Stages;
};

}  // namespace enemytest
