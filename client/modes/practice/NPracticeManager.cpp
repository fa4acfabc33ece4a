/*
 * Runs a practice battle by keeping a list of enemy hero copies and rebuilding both sides on
 * demand. Start fills the list from the session's selected heroes, and the target pick dialog can
 * later replace its contents through EnemyDeckList. SpawnEnemyCo then leads into SpawnInitCo,
 * which respawns the player's side, then the enemy side, and finally restarts the turn flow. That
 * coroutine gives up control several times, so it looks the side managers up again and checks that
 * this manager still exists before going on.
 */
#include "client/modes/practice/NPracticeManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/gui/NLoadingBlockGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {

// The living units of a side: records not dead whose unit is still there.
std::vector<NPlayer*> LivingUnits(const NCardManager& side) {
    std::vector<NPlayer*> units;
    // The walk runs over a copy of the record list. The result holds plain pointers that own
    // nothing, so use it at once and don't keep it across a co_await.
    const NCardManager::RecordList records = side.m_PlayerList;
    for (const NCardManager::RecordPtr& record : records) {
        if (record && !record->m_Death && record->m_Player) {
            units.push_back(record->m_Player.Get());
        }
    }
    return units;
}

// Dead units are passed over, as are units without an ability component.
void EndEveryBuff(const NCardManager& side) {
    for (NPlayer* unit : LivingUnits(side)) {
        if (NAbilityBase* ability = unit->m_Ability.Get()) {
            ability->ClearBuffInstALL();
            ability->FlushBuffInst();
        }
    }
}

}  // namespace

void NPracticeManager::Awake() {
    NRealTurnGameManager::Awake();
    sm_Instance = eng::Ref<NPracticeManager>(this);
    m_EnemyDeckList.clear();
}

void NPracticeManager::Start() {
    // The stage is set before the base start, so that code already runs with the game-view stage
    // recorded.
    SetCurrentStage(NSceneStage::SceneStage_GameView);
    NRealTurnGameManager::Start();
    NSession* session = NSession::Existing();
    // Without a session the enemy list stays empty.
    if (!session) {
        return;
    }
    const auto troopNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    const std::vector<std::shared_ptr<NCardInstance>>& selection = session->m_SelectCardInstList;
    for (std::size_t i = 0; i < selection.size(); ++i) {
        if (!selection[i]) {
            continue;
        }
        // A new instance, so the number and slot set below don't touch the player's own hero.
        auto copy = std::make_shared<NCardInstance>(*selection[i]);
        // A copy never shares a number with the hero it copies: lookups by number find the player's hero.
        copy->SetCard_Seq(NCardManager::NewBattleSeq());
        // Slots count from 1, and 0 means none. A null selection entry leaves its position unused:
        // for hero, null, hero, the two copies without a slot get 1 and 3.
        if (copy->GetDeckSlotPos(TroopType::Troop_Base, troopNo) == 0) {
            copy->SetDeckSlotPos(TroopType::Troop_Base, troopNo, static_cast<std::uint8_t>(i + 1));
        }
        m_EnemyDeckList.push_back(std::move(copy));
    }
}

void NPracticeManager::SetCurrentStage(NSceneStage curStage) {
    if (curStage == NSceneStage::SceneStage_Game) {
        return;
    }
    NManagerBase::SetCurrentStage(curStage);
}

void NPracticeManager::OnDestroy() {
    NRealTurnGameManager::OnDestroy();
    // The shared reference is cleared only while it still names this object, so a manager that has
    // since taken its place stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPracticeManager::OpenPracticeTagetPickDlg() {
    if (m_PracticeTargetPickPreFab) {
        PushDialog(m_PracticeTargetPickPreFab);
    }
}

eng::Task NPracticeManager::SpawnEnemyCo(float waitTime) {
    // A wait of zero, as the pick dialog passes, goes straight to the respawn without the timed
    // pause.
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    co_await SpawnInitCo();
}

eng::Task NPracticeManager::SpawnInitCo() {
    // This reference tests false once the manager is destroyed, which can happen while the
    // coroutine is suspended. It is checked before members such as m_MainCamera are used again.
    eng::Ref<NPracticeManager> self(this);
    std::vector<eng::Ref<eng::SceneObject>> chaseList;
    NLoadingBlockGui::OpenLoadingBlockGui("Loading_Block_SpawnDeck", 2);
    co_await eng::NextFrame{};
    if (const NSession* session = NSession::Existing()) {
        // The maximum counts list entries on both sides, so five selected heroes and five enemies
        // give 10. Null entries in the selection are counted too.
        NLoadingBlockGui::SetSliderMax(
            static_cast<int>(session->m_SelectCardInstList.size() + m_EnemyDeckList.size()));
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        // Buffs and gauges belong to the units now standing, so they go before the spawn; the
        // gauges are made again afterwards for the new units.
        EndEveryBuff(*deck);
        deck->DestroyDeckGauge();
        co_await deck->SpawnGameViewCo();
        if (!self) {
            co_return;
        }
        // The instance is read again because the deck manager may have changed or gone during the
        // spawn.
        if (NDeckManager* spawned = NDeckManager::sm_Instance.Get()) {
            spawned->CreateDeckGauge(true);
            for (NPlayer* unit : LivingUnits(*spawned)) {
                if (NSkillInven* skills = unit->m_SkillInven.Get()) {
                    skills->ResetSkillCool();
                }
                chaseList.emplace_back(&unit->Owner());
            }
            spawned->SetDeckEmotion(false);
        }
    }
    co_await eng::NextFrame{};
    if (!self) {
        co_return;
    }
    // The enemy side follows the same order as the player's, and its units are added to the chase
    // list after the player's.
    if (NEnemyManager* enemies = NEnemyManager::sm_Instance.Get()) {
        EndEveryBuff(*enemies);
        enemies->DestroyDeckGauge();
        co_await enemies->SpawnGameViewWave();
        if (!self) {
            co_return;
        }
        if (NEnemyManager* spawned = NEnemyManager::sm_Instance.Get()) {
            spawned->CreateDeckGauge(true);
            for (NPlayer* unit : LivingUnits(*spawned)) {
                // Waits are drawn separately for each unit, 3 to 5 for the skill and 5 to 8 for
                // the other, so the enemies don't all act at the same moment. Units with another
                // kind of AI are left as they are.
                if (auto* ai = dynamic_cast<NBattleBehaviourAi*>(unit->m_Ai.Get())) {
                    ai->SetUseSkillWaitTime(eng::Random::Range(3.0f, 5.0f));
                    ai->SetUseUltiWaitTime(eng::Random::Range(5.0f, 8.0f));
                }
                if (NSkillInven* skills = unit->m_SkillInven.Get()) {
                    skills->ResetSkillCool();
                }
                chaseList.emplace_back(&unit->Owner());
            }
            spawned->SetDeckEmotion(false);
        }
    }
    NLoadingBlockGui::CloseLoadingBlockGui();
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetChaseList(chaseList);
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->InitDeckInfoGuiAllPlayer();
    }
    if (NRealTurnGameManager* battle = NRealTurnGameManager::sm_RtInstance.Get()) {
        // The queue is emptied before the battle begins again, so turns queued before the respawn
        // don't carry over into the new battle.
        battle->ClearTurnQueue();
        battle->SetGameState(NGameState::NGameState_BattleBegin);
    }
}
