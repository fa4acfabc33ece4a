/*
 * Queues entry dialogs and opens them one after another on the stages they fit. The Add_ methods
 * check their arguments and build an entry, which RegistPopup drops if a queued one already equals
 * it. Registering opens nothing by itself: PushPopup starts UpdatePopupCo for the current stage
 * unless it is already running. That loop picks the first entry ready for the stage and awaits
 * PushPopupCo, which sits out the entry's delay, calls its Push, removes it and marks the dialog
 * with NPopupAttach. The loop opens nothing more while such a mark exists.
 */
#include "client/net/session/NPopupManager.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupAttach.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <initializer_list>

namespace {

using S = NSceneStage;

bool IsOneOf(NSceneStage stage, std::initializer_list<NSceneStage> stages) {
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

// Loading, battle and presentation stages never show an entry popup.
bool IsClosedStage(NSceneStage stage) {
    return IsOneOf(stage,
                   {S::SceneStage_None, S::SceneStage_LobbyLoading, S::SceneStage_PromotePresent,
                    S::SceneStage_ComposeDirection, S::SceneStage_Game, S::SceneStage_GameLoading,
                    S::SceneStage_Lottery, S::SceneStage_LotterySelect, S::SceneStage_ItemLottery,
                    S::SceneStage_LotteryCard_10, S::SceneStage_LotteryItem_10, S::SceneStage_GameViewLoading,
                    S::SceneStage_RegistLoading, S::SceneStage_TranscendPresent});
}

void OpenAdventureNotice(std::string_view contentKey) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(contentKey),
                                  nullptr, "");
}

}  // namespace

// Entries.

eng::SceneObject* NPopupManager::NPopupInfo::Push() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // A null result is not retried: PushPopupCo removes the entry whatever Push returns.
    if (!manager || m_path.empty()) {
        return nullptr;
    }
    return manager->PushDialog(m_path, GameLoad::CachingType::Mortality_LoadStep);
}

// The wait time is not compared, so the wait of the entry queued first stands. Adventure, tower,
// daily and post entries use this rule too: a second one with the same path is a duplicate even if
// its floor or slot differs.
bool NPopupManager::NPopupInfo::IsEqual(const NPopupInfo* info) const {
    return info && info->m_path == m_path && info->m_stage == m_stage;
}

bool NPopupManager::AttendancePopup::IsEqual(const NPopupInfo* info) const {
    // The cast gives null for a null or for another kind of entry, so neither is equal. Boards
    // sharing a path but not an index are queued side by side.
    const auto* other = dynamic_cast<const AttendancePopup*>(info);
    return other && other->m_path == m_path && other->m_AttendenceIndex == m_AttendenceIndex;
}

// The stage is looked up and checked when the entry opens, not when it is queued, so progress made
// in between counts.
eng::SceneObject* NPopupManager::AdventurePopup::Push() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStageData> row;
    if (data) {
        // An epic dungeon is found by chapter and difficulty; its slot plays no part.
        row = m_epic ? data->FindepicDungeonData(m_chpater, m_lod)
                     : data->FindStageData(m_chpater, m_slot, m_lod);
    }
    if (!row) {
        OpenAdventureNotice("Message_Adventure_0001");
        return nullptr;
    }
    if (!m_epic) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        int progress = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
        // Only the stage right after the player's progress is open: at progress 12, index 13
        // passes and 14 is refused. With no user the progress is 0. Epic dungeons skip this test.
        if (row->m_StageIndex > progress + 1) {
            OpenAdventureNotice("Message_Adventure_0003");
            return nullptr;
        }
    }
    // The attempt's stage is set before the dialog is pushed, so the dialog can find it from its
    // first moment.
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->TryGameData().SetTryStageData(row);
    }
    return NPopupInfo::Push();
}

eng::SceneObject* NPopupManager::InfinitePopup::Push() {
    std::shared_ptr<const NStageData> row;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // The query is a fallback; when the inventory has tower data, the begin value from there
        // replaces it.
        int begin = sm_InfinitePatternStageQuery ? sm_InfinitePatternStageQuery(m_IsAngelTower) : 0;
        NInfiniteInven* inven = NInfiniteInven::sm_Instance.Get();
        if (inven && inven->TowerData()) {
            begin = m_IsAngelTower ? inven->TowerData()->m_AngelStageBegin
                                   : inven->TowerData()->m_DragonStageBegin;
        }
        // The floor is an offset from the tower's first stage: begin 1000 and floor 5 look up
        // stage 1005.
        row = data->FindStageData(begin + m_Floor);
    }
    // The hooks run even when no row was found, so a listener must accept a null stage; the dialog
    // opens all the same.
    sm_OnInfiniteEntryOpening.Run(row, m_IsAngelTower, m_Floor);
    return NPopupInfo::Push();
}

eng::SceneObject* NPopupManager::DailyPopup::Push() {
    if (!m_dailyDungeondata) {
        OpenAdventureNotice("Message_Adventure_0001");
        return nullptr;
    }
    // Listeners hear the dungeon before the dialog exists, so they can prepare what it will show.
    sm_OnDailyEntryOpening.Run(m_dailyDungeondata, m_Difficulty);
    return NPopupInfo::Push();
}

eng::SceneObject* NPopupManager::PostPopup::Push() {
    return postInst ? NPopupInfo::Push() : nullptr;
}

bool NPopupManager::AdvSchoolPopup::IsPopupScene(NSceneStage current) const {
    // This list is shorter than the one in IsClosedStage, but stages missing here, such as
    // SceneStage_PromotePresent, stay shut because IsPossiblePushStage is tested as well.
    return !IsOneOf(current, {S::SceneStage_LobbyLoading, S::SceneStage_Game, S::SceneStage_GameLoading,
                              S::SceneStage_Lottery, S::SceneStage_LotterySelect, S::SceneStage_ItemLottery,
                              S::SceneStage_LotteryCard_10, S::SceneStage_LotteryItem_10,
                              S::SceneStage_GameViewLoading, S::SceneStage_RegistLoading});
}

bool NPopupManager::AdvSchoolPopup::IsEqual(const NPopupInfo* info) const {
    return info && info->m_path == m_path;
}

// The manager.

void NPopupManager::Awake() {
    sm_Instance = eng::Ref<NPopupManager>(this);
    m_PopupList.clear();
}

void NPopupManager::OnDestroy() {
    // The instance is cleared only if it is still this object, so a manager destroyed after a
    // newer one awoke does not unset the newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPopupManager::Add_Popup(std::string_view popup_path, NSceneStage popup_stage, float fWait) {
    // A plain entry for SceneStage_None could never open, as that stage is closed. AdvSchoolPopup
    // can carry it because it overrides IsPopupScene.
    if (popup_path.empty() || popup_stage == S::SceneStage_None) {
        return;
    }
    RegistPopup(std::make_shared<NPopupInfo>(std::string(popup_path), popup_stage, fWait));
}

void NPopupManager::Add_Attendance(std::string_view popup_path, int attendenceIndex, float fWait) {
    if (popup_path.empty()) {
        return;
    }
    RegistPopup(std::make_shared<AttendancePopup>(std::string(popup_path), attendenceIndex, fWait));
}

void NPopupManager::Add_Adventure(std::string_view popup_path, int chpater, int slot, bool epic,
                                  float fWait) {
    if (popup_path.empty() || slot <= 0 || chpater <= 0) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The difficulty is fixed at queueing time; a later change by the player does not reach the
    // entry.
    NLevelOfDifficulty lod = user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
    RegistPopup(std::make_shared<AdventurePopup>(std::string(popup_path), chpater, slot, lod, epic, fWait));
}

void NPopupManager::Add_Adventure(std::string_view popup_path,
                                  const std::shared_ptr<const NStageData>& stageData, float fWait) {
    if (popup_path.empty() || !stageData) {
        return;
    }
    // Only the row's numbers are kept; Push looks the row up again from them.
    RegistPopup(std::make_shared<AdventurePopup>(std::string(popup_path), stageData->m_Chapter,
                                                 stageData->m_Slot, stageData->m_LevelOfDifficulty,
                                                 stageData->CheckEpic(), fWait));
}

void NPopupManager::Add_Infinite(std::string_view popup_path, bool isAngelTower, int floor, float fWait) {
    // Floor 0 is accepted, unlike chapter and slot, which must be above zero.
    if (popup_path.empty() || floor < 0) {
        return;
    }
    RegistPopup(std::make_shared<InfinitePopup>(std::string(popup_path), isAngelTower, floor, fWait));
}

void NPopupManager::Add_Daily(std::string_view popup_path,
                              std::shared_ptr<const NDailyDungeonData> dailyDungeondata,
                              NLevelOfDifficulty difficulty, float fWait) {
    if (popup_path.empty() || !dailyDungeondata) {
        return;
    }
    RegistPopup(std::make_shared<DailyPopup>(std::string(popup_path), std::move(dailyDungeondata), difficulty,
                                             fWait));
}

void NPopupManager::Add_Post(std::string_view popup_path, std::shared_ptr<const NPostInstance> inst,
                             std::uint8_t selectIdx, float fWait) {
    if (popup_path.empty() || !inst) {
        return;
    }
    RegistPopup(std::make_shared<PostPopup>(std::string(popup_path), std::move(inst), selectIdx, fWait));
}

void NPopupManager::Add_AdvSchool(std::string_view popup_path, float fWait) {
    // The open dialog is checked only here, so an entry already queued is not affected by it.
    if ((sm_AdvSchoolOpenQuery && sm_AdvSchoolOpenQuery()) || popup_path.empty()) {
        return;
    }
    RegistPopup(std::make_shared<AdvSchoolPopup>(std::string(popup_path), fWait));
}

void NPopupManager::RegistPopup(std::shared_ptr<NPopupInfo> info) {
    if (!info) {
        return;
    }
    for (const auto& queued : m_PopupList) {
        // The queued entry's rule decides, so order can matter: a plain lobby entry blocks a later
        // attendance entry with the same path, while in the reverse order both are kept.
        if (queued && queued->IsEqual(info.get())) {
            return;
        }
    }
    m_PopupList.push_back(std::move(info));
}

void NPopupManager::PushPopup() {
    if (!IsPossiblePushStage() || m_UpdateOper.IsRunning() || m_PopupList.empty()) {
        return;
    }
    // The session needs no null check here, because IsPossiblePushStage has just returned true.
    // The stage read now is the one the loop stays bound to.
    NSceneStage lastscene = NSession::sm_Session()->CurrentStage();
    m_UpdateOper = StartTask(UpdatePopupCo(lastscene), "UpdatePopupCo");
}

bool NPopupManager::IsPossiblePushStage() {
    NSession* session = NSession::sm_Session();
    return session && !IsClosedStage(session->CurrentStage());
}

void NPopupManager::SetAttach(eng::SceneObject* target) {
    if (target && !target->GetComponent<NPopupAttach>()) {
        target->AddComponent<NPopupAttach>();
    }
}

// The queue owns the result, so the pointer is good only while the entry stays queued. Adventure
// school entries are found under SceneStage_None.
NPopupManager::NPopupInfo* NPopupManager::FindPopInfo(std::string_view popup_path,
                                                      NSceneStage sceneStage) const {
    for (const auto& info : m_PopupList) {
        if (info && info->m_path == popup_path && info->m_stage == sceneStage) {
            return info.get();
        }
    }
    return nullptr;
}

void NPopupManager::RemovePopInfo(std::string_view popup_path, NSceneStage sceneStage) {
    const NPopupInfo* found = FindPopInfo(popup_path, sceneStage);
    if (!found) {
        return;
    }
    // Removal goes by identity, so just the first match leaves; another attendance board with the
    // same path stays.
    std::erase_if(m_PopupList, [found](const auto& info) { return info.get() == found; });
}

void NPopupManager::ClearPopup() {
    // The running task is not stopped: the loop ends when it next sees the empty list, and an
    // entry in its wait fails the Holds check.
    m_PopupList.clear();
}

bool NPopupManager::Holds(const NPopupInfo* info) const {
    return std::any_of(m_PopupList.begin(), m_PopupList.end(),
                       [info](const auto& queued) { return queued.get() == info; });
}

bool NPopupManager::Waits(const NPopupInfo& info) {
    return info.WaitsForTutorial() && sm_TutorialPlayingQuery && sm_TutorialPlayingQuery();
}

eng::Task NPopupManager::UpdatePopupCo(NSceneStage lastscene) {
    // Waiting first lets entries queued later in this frame take part in the first choice, and
    // ensures the handle reset at the end comes after PushPopup has stored it.
    co_await eng::EndOfFrame{};
    for (;;) {
        NSession* session = NSession::sm_Session();
        // On a stage change the loop ends but the entries stay queued until PushPopup is called on
        // a stage they fit.
        if (m_PopupList.empty() || !session || session->CurrentStage() != lastscene) {
            break;
        }
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (NPopupAttach::sm_Instance || (manager && manager->IsScenePresentation())) {
            co_await eng::EndOfFrame{};
            continue;
        }
        const auto forScene = [lastscene](const auto& info) { return info && info->IsPopupScene(lastscene); };
        // Entries held by a tutorial are passed over, so a later one can overtake them: with an
        // attendance board waiting, a post entry behind it opens first.
        auto next = std::find_if(m_PopupList.begin(), m_PopupList.end(),
                                 [&forScene](const auto& info) { return forScene(info) && !Waits(*info); });
        if (next == m_PopupList.end()) {
            // Entries that wait for a tutorial's end keep the show going; a tutorial the screen's own set-up
            // starts is only known after the queue was started.
            if (std::any_of(m_PopupList.begin(), m_PopupList.end(), forScene)) {
                co_await eng::EndOfFrame{};
                continue;
            }
            break;
        }
        // The entry is passed as a shared pointer of its own, since the iterator may be invalid
        // once the queue changes during the wait.
        eng::Task push = PushPopupCo(*next);
        co_await std::move(push);
        // Yields in each round, so an entry that PushPopupCo leaves in the queue cannot make this
        // loop spin within one frame.
        co_await eng::EndOfFrame{};
    }
    // Clears the handle so that a later PushPopup finds no running task and can start a new loop.
    m_UpdateOper = eng::TaskHandle();
}

// The entry is held itself rather than by its queue position: while it waits, entries before it may be
// opened, removed or cleared, and the entry now at that position would be another one. An entry that left
// the queue during the wait is not opened.
eng::Task NPopupManager::PushPopupCo(std::shared_ptr<NPopupInfo> info) {
    if (!info || !Holds(info.get())) {
        co_return;
    }
    if (info->WaitTime() > 0.0f) {
        co_await eng::Seconds(info->WaitTime());
    }
    // All three conditions may have changed during the wait. Returning here removes nothing, so an
    // entry still queued can be picked again and then waits its full time once more.
    if (!IsPossiblePushStage() || !Holds(info.get()) || Waits(*info)) {
        co_return;
    }
    eng::SceneObject* popup = info->Push();
    // The local shared pointer keeps the entry alive past its removal. If Push itself already
    // cleared the queue, this finds nothing and does no harm.
    std::erase_if(m_PopupList, [&info](const auto& queued) { return queued == info; });
    SetAttach(popup);
}
