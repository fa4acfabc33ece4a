/*
 * Handles the practice buttons, whose clicks share one path: BeginPracticeButton refuses the click
 * while an ultimate skill plays, otherwise ends what the player was doing, and its result decides
 * whether the handler goes on. The reset and the team match then clear the battle figures and
 * finish by starting the practice manager's spawn task, so everything the spawn should find has to
 * be in place before that call. Managers are looked up through their shared instances at the point
 * of use, and a missing one drops only its own step.
 */
#include "client/modes/practice/NScenePracticeRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

namespace {

// One unit with lock time above 0 is enough for true. A missing side, an empty record, a record
// without a player and a player without an AI all count as not locked.
bool AnyAiLocked(const NCardManager* side) {
    if (!side) {
        return false;
    }
    for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
        if (ai && ai->LockAiTime() > 0.0f) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool NScenePracticeRootGui::IsUltimateSkill() const {
    return AnyAiLocked(NDeckManager::sm_Instance.Get()) || AnyAiLocked(NEnemyManager::sm_Instance.Get());
}

// The ultimate check has to come first: a refused click adds the localised busyLog line and leaves
// the tactical toggle and the running skill as they are. An accepted click switches the toggle off
// and cancels the skill before the caller does its own work.
bool NScenePracticeRootGui::BeginPracticeButton(const char* busyLog) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (IsUltimateSkill()) {
        if (battle) {
            battle->AddGameLog(NUtil::Localize(busyLog));
        }
        return false;
    }
    if (eng::GuiToggle* toggle = m_TgTactical.Get(); toggle && toggle->Value()) {
        toggle->Set(false);
    }
    if (battle) {
        battle->CancelSkill();
    }
    return true;
}

void NScenePracticeRootGui::ResetBattleFigures() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetPlayTime(0.0f);
        battle->ShowStageProb(true);
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetDeckTotalDamage(0);
    }
    if (NEnemyManager* enemies = NEnemyManager::sm_Instance.Get()) {
        enemies->SetDeckTotalDamage(0);
    }
}

void NScenePracticeRootGui::OnClick_OpenPracticeTaget() {
    if (!BeginPracticeButton("Message_Pratice_Doing_UltimateSkill")) {
        return;
    }
    if (NPracticeManager* practice = NPracticeManager::sm_Instance.Get()) {
        practice->OpenPracticeTagetPickDlg();
    }
}

void NScenePracticeRootGui::OnClick_InitPractical() {
    if (!BeginPracticeButton("GameLog_008")) {
        return;
    }
    ResetBattleFigures();
    if (NCineConfig* config = NCineConfig::sm_Instance.Get()) {
        if (eng::SceneObject* root = config->m_SpawnRoot.Get()) {
            for (int i = 0; i < root->ChildCount(); ++i) {
                eng::World::Destroy(root->GetChild(i));
            }
        }
    }
    if (NPracticeManager* practice = NPracticeManager::sm_Instance.Get()) {
        practice->StartTask(practice->SpawnInitCo());
    }
}

void NScenePracticeRootGui::OnClick_TeamMath() {
    if (!BeginPracticeButton("GameLog_008")) {
        return;
    }
    ResetBattleFigures();
    NPracticeManager* practice = NPracticeManager::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (session && practice) {
        const NTroopsNo no = NCardTroopInven::GetTroopsNo(TroopType::Troop_Base);
        std::vector<std::shared_ptr<NCardInstance>>& selection = session->m_SelectCardInstList;
        // The reference edits the session's own list, so the previous team goes first; an enemy
        // deck without usable entries leaves the selection empty.
        selection.clear();
        for (const std::shared_ptr<NCardInstance>& enemy : practice->EnemyDeckList()) {
            if (!enemy) {
                continue;
            }
            // Two cards are the same hero when their CardData() compares equal, and the first one
            // wins: enemy rows A, B, A give a selection of A and B, with A in the slot of its
            // first entry.
            bool held = false;
            for (const std::shared_ptr<NCardInstance>& mine : selection) {
                held = held || mine->CardData() == enemy->CardData();
            }
            if (held) {
                continue;
            }
            // The slot is written to a copy, because setting it on the shared enemy instance would
            // change the enemy deck too.
            auto copy = std::make_shared<NCardInstance>(*enemy);
            copy->SetDeckSlotPos(TroopType::Troop_Base, no, enemy->GetDeckSlotPos(TroopType::Troop_Base, no));
            selection.push_back(std::move(copy));
        }
    }
    if (practice) {
        practice->StartTask(practice->SpawnInitCo());
    }
}
