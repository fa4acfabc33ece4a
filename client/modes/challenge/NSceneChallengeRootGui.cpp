/*
 * Draws the league screen from the record held by NChallengeInven and turns its buttons into
 * dialogs, stage changes and requests. UpdateGuiByPvpInfo is the central drawing step: it fills
 * the labels, raises the new-season notice, selects the ranking page, starts the season-end
 * countdown and sets the paid match button. When the countdown runs out, it asks the store for the
 * record again. OnClick_StartChallenge and OnClick_SelectMatch share one season and troop check
 * before they open anything. The chosen page, the visited player and the panel to reopen are
 * static, so they outlive the screen object.
 */
#include "client/modes/challenge/NSceneChallengeRootGui.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/challenge/NChallengeContinueDlg.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengeRankerListGui.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <optional>

namespace {

// Callers pass the panel's instance pointer as the flag: non-null means the panel is already up,
// and a second copy is not pushed. Without a manager nothing happens.
void PushOnce(bool open, const char* path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!open && manager) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

bool LeagueTroopEmpty() {
    return NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_Pvp);
}

}  // namespace

void NSceneChallengeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneChallengeRootGui>(this);
    // The page toggles show the lists.
    for (const eng::Ref<NChallengeRankerListGui>& list : m_RankerListGuis) {
        if (NChallengeRankerListGui* shown = list.Get()) {
            shown->Owner().SetActive(false);
        }
    }
}

void NSceneChallengeRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (eng::GuiLabel* price = m_SelectMathPrice.Get()) {
        price->SetText(eng::TextFormat::Format("x{0}", NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY));
    }
    // A false return draws the screen here from the record already in the store; a true return
    // leaves the drawing to a later UpdateGuiByPvpInfo call.
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get();
        league && !league->Request_PvpInfo(true)) {
        UpdateGuiByPvpInfo();
    }
    // UpdateGuiByPvpInfo selects the page too, but it may not have run above, so the remembered
    // page is switched on here in either case.
    SelectRankPage();
    switch (sm_Restore) {
        case RestoreGui::HofDetail:
            PushOnce(NPanelChallengeSeasonRankGui::sm_Instance.Get(), NPanelChallengeSeasonRankGui::kPath);
            break;
        case RestoreGui::SelectMatchDetail:
            PushOnce(NPanelChallengeSelectMatchGui::sm_Instance.Get(), NPanelChallengeSelectMatchGui::kPath);
            // Pushed after the selection panel, so that the detail panel is the later of the two
            // dialogs.
            PushOnce(NPanelChallengeSelectMatchDetailGui::sm_Instance.Get(),
                     NPanelChallengeSelectMatchDetailGui::kPath);
            break;
        case RestoreGui::SelectMatch:
            PushOnce(NPanelChallengeSelectMatchGui::sm_Instance.Get(), NPanelChallengeSelectMatchGui::kPath);
            break;
        default:
            break;
    }
    // Cleared once used, so that the next start reopens nothing unless SetRestore was called
    // again.
    sm_Restore = RestoreGui::None;
}

void NSceneChallengeRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Only the registered screen clears the reference; if another instance has registered since,
    // its entry stays.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSession* session = NSession::Existing();
    // Leaving for the lobby forgets the page and the visit; a trip to another scene keeps them.
    if (session && session->ToSceneStage() == NSceneStage::SceneStage_Lobby &&
        session->SessionAction() == NSessionAction::SessionAction_None) {
        m_SelectRankIndex = 0;
        m_SelectUserSeq = 0;
    }
}

void NSceneChallengeRootGui::SelectRankPage() {
    // The index is static and can come from an earlier screen object, so it is checked against
    // this one's toggles before use.
    if (m_SelectRankIndex < 0 || m_SelectRankIndex >= static_cast<std::int32_t>(m_RankToggles.size())) {
        return;
    }
    if (eng::GuiToggle* toggle = m_RankToggles[static_cast<std::size_t>(m_SelectRankIndex)].Get()) {
        toggle->Set(true);
    }
}

void NSceneChallengeRootGui::OnToggle_RankPage(int menuNo) {
    // Menu numbers count from 1: 3 gives index 2, while 0 and negative numbers give 0. The inner
    // max keeps the upper bound from falling below 0, since std::clamp needs its low bound to be
    // no greater than its high one.
    const int index = std::clamp(menuNo - 1, 0, std::max(menuNo, 0));
    if (index >= static_cast<int>(m_RankToggles.size())) {
        return;
    }
    // A toggle that is off when this runs is ignored; otherwise the page being left could
    // overwrite the one just chosen.
    if (const eng::GuiToggle* toggle = m_RankToggles[static_cast<std::size_t>(index)].Get();
        toggle && toggle->Value()) {
        m_SelectRankIndex = index;
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpInfo() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Without a store the player counts as not joined, which leaves the paid match button disabled
    // below.
    const bool joined = league && league->m_PvpInfo.m_SeasonJoin;
    if (league) {
        const NPvpInfo& info = league->m_PvpInfo;
        if (eng::GuiLabel* label = m_TxPvpPoint.Get()) {
            // The format groups thousands and keeps a lone zero: 12345 reads "12,345" and 0 reads
            // "0".
            label->SetText(eng::TextFormat::Format("{0:#,0}", info.PvpPoint()));
        }
        if (eng::GuiLabel* label = m_TxRank.Get()) {
            label->SetText(eng::TextFormat::Format("{0:#,0}", info.m_PvpOverallRank));
        }
        if (eng::GuiLabel* label = m_TxRecord.Get()) {
            label->SetText(eng::TextFormat::Format("{0}/{1}", info.m_WinCount, info.m_LoseCount));
        }
        const std::string season = std::to_string(info.m_SeasonID);
        // The season ID is compared as text with the one last announced. With "7" stored and
        // season 8 running, the notice opens and "8" is stored, so the next draw is silent.
        // Between seasons nothing is stored, so the notice still comes once the season runs.
        if (NConfigManager::LastPvpSeason() != season && info.IsSeason()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("TagNewSeasonStart"),
                                          NUtil::Localize("Msg_Challenge_StartSeason"), nullptr, "");
            NConfigManager::SetLastPvpSeason(season);
        }
    }
    if (NChallengeInfoGui* panel = m_NChallengeInfoGui.Get()) {
        panel->UpdateGui();
    }
    SelectRankPage();
    // This method runs on every redraw, so the handle stops a second countdown from starting
    // beside the first. The flag covers a season end that is missing or past: there the task
    // finishes at once, and each redraw would start it again.
    if (!m_RemainderCoroutine.IsRunning() && !m_CountdownEnded) {
        m_RemainderCoroutine = StartTask(UpdateNextPvpInfoCo());
    }
    PlayDailyTierEffect();
    if (eng::GuiButton* button = m_btnSelectMatch.Get()) {
        // Set on every draw in both directions, so the button comes back once a record with
        // m_SeasonJoin set is drawn.
        button->SetIsEnabled(joined);
        button->SetState(joined ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    }
}

// Three cases lead on from here: no stored day plays the presentation, a readable earlier day
// plays it, and text that does not parse is just overwritten. The day comes from DateTime::Today,
// while the season countdown uses the server's clock.
void NSceneChallengeRootGui::PlayDailyTierEffect() {
    const eng::DateTime today = eng::DateTime::Today();
    const std::string stored = NConfigManager::PvpEnterTime();
    const std::optional<eng::DateTime> last = eng::DateTime::Parse(stored);
    if (!stored.empty() && last && last->Date() == today) {
        return;
    }
    // Stored before the presentation starts, so that another redraw on the same day returns above
    // instead of playing it twice.
    NConfigManager::SetPvpEnterTime(today.ToString("yyyy/MM/dd HH:mm:ss"));
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && (stored.empty() || last)) {
        StartTask(league->PlayTierEffect(m_WaitTierEffectTime, false));
    }
}

std::string NSceneChallengeRootGui::CalculateMessage() const {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league || league->m_PvpInfo.IsSeason()) {
        return {};
    }
    // Pads hours and minutes to two digits, so five past nine reads "09:05".
    const auto clock = [](eng::DateTime time) {
        const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
        return eng::TextFormat::Format("{0}:{1}", two(time.Hour()), two(time.Minute()));
    };
    return eng::TextFormat::Format(NUtil::Localize("Message_Challenge_SeasonChkTime"),
                                   clock(league->m_PvpInfo.m_SeasonEndTime),
                                   clock(league->m_PvpInfo.m_CalculateEndTime));
}

// Ends in one of two ways: with no end to wait for, it sets m_CountdownEnded; after a full wait,
// it requests the record and leaves the flag unset, so the redraw that follows can start a
// countdown for the new end time.
eng::Task NSceneChallengeRootGui::UpdateNextPvpInfoCo() {
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        co_return;
    }
    const eng::DateTime now = NSession::ServerNow();
    const eng::DateTime end = league->m_PvpInfo.m_SeasonEndTime;
    // MinValue stands for a season end that is not set; it is treated like an end that has already
    // passed.
    if (end == eng::DateTime::MinValue() || end < now) {
        league->ClearDirtyFlag(NChallengeInven::NChallengeFlag::PvpInfo);
        // No new countdown while this screen lives.
        m_CountdownEnded = true;
        co_return;
    }
    // The sync time is added so that the request goes out some time after the end rather than
    // right on it. The loop below waits in whole seconds and so rounds up: 2.4 seconds left take
    // three waits, through 1.4 and 0.4.
    float remaining = static_cast<float>((end - now).TotalSeconds()) + NConstants::SERVER_SYNC_WAIT_TIME;
    // Real seconds: a paused or sped-up game must not move the season's end.
    while (remaining > 0.0f) {
        co_await eng::RealSeconds(1.0f);
        remaining -= 1.0f;
    }
    // The store is looked up again because the one read before the wait may be gone by now.
    if (NChallengeInven* current = NChallengeInven::sm_Instance.Get()) {
        current->Request_PvpInfo(true);
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpRankingLists() {
    for (const eng::Ref<NChallengeRankerListGui>& list : m_RankerListGuis) {
        // ActiveInHierarchy is also false when a parent object is hidden, so lists on pages not
        // being shown are passed over.
        if (NChallengeRankerListGui* shown = list.Get(); shown && shown->Owner().ActiveInHierarchy()) {
            shown->UpdateGuiByPvpRankingLists();
        }
    }
}

void NSceneChallengeRootGui::SetReadyTitles() {
    // Both titles are static members of the panel class, so they can be set before a ready panel
    // exists.
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Challenge_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Challenge_Mode");
}

// The season is checked first, so between seasons a player without a troop gets the settlement
// notice and is not sent to the deck. Without a store neither check can be made and the result is
// false.
bool NSceneChallengeRootGui::RefusedOutsideSeasonOrWithoutTroop() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && !league->m_PvpInfo.IsSeason()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), CalculateMessage(), nullptr,
                                      "");
        return true;
    }
    if (league && LeagueTroopEmpty()) {
        // The box calls back by method name. OnNotifyNoDeckPvpGame is also listed in this class's
        // ENG_OPERATIONS, so a rename has to change the text here, the method and that entry
        // together.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("NeedToSetPvpDeck"), this, "OnNotifyNoDeckPvpGame");
        return true;
    }
    return false;
}

void NSceneChallengeRootGui::OnClick_StartChallenge() {
    // The store is tested here as well, because the shared check returns false when there is none
    // and the ready panel would then open without a league record.
    if (!NChallengeInven::sm_Instance.Get() || RefusedOutsideSeasonOrWithoutTroop()) {
        return;
    }
    SetReadyTitles();
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneChallengeRootGui::OnNotifyNoDeckPvpGame() {
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToChallengeDeck();
        return;
    }
    // With no league manager to make the move, the stage change goes through the base manager's
    // static call to the same deck scene.
    NManagerBase::ChangeStage(NSceneStage::SceneStage_ChallengeDeck);
}

void NSceneChallengeRootGui::OnClick_SelectMatch() {
    if (RefusedOutsideSeasonOrWithoutTroop()) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A player at or above the trophy limit is first asked whether to go on, and agreeing leads to
    // AskSelectMatch. Below the limit, the price question comes straight away.
    if (user && user->Trophy() >= NConstantsCS::WealthDefine::TROPHY_CNT_MAX) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Challange_MaxTrophy"), this, "AskSelectMatch",
                                      nullptr, "");
        return;
    }
    AskSelectMatch();
}

void NSceneChallengeRootGui::AskSelectMatch() {
    // The price is the same constant that Start writes on the button, so the label and the
    // question agree. Confirming calls OpenSelectMatchGui by name.
    NYNRubyMessageBox::OpenMessageBox(
        NUtil::Localize("Pvp_SelectMatch"), NUtil::Localize("Pvp_Select_Match_ByRuby"),
        NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY, this, "OpenSelectMatchGui", nullptr, "");
}

void NSceneChallengeRootGui::OpenSelectMatchGui() {
    if (NChallengeManager::sm_Instance.Get()) {
        NPanelChallengeSelectMatchGui::Open();
    }
}

void NSceneChallengeRootGui::OnClick_ChangeChallengeDeck() {
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToChallengeDeck();
    }
}

void NSceneChallengeRootGui::OnClick_PreStage() {
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneChallengeRootGui::OnClick_OpenChallengeReward() {
    NChallengeManager* manager = NChallengeManager::sm_Instance.Get();
    // The reward template is optional; when it is unset the press does nothing.
    if (manager && m_PanelChallengeReward) {
        manager->PushDialog(m_PanelChallengeReward);
    }
}

void NSceneChallengeRootGui::OnClick_ContinueDlg() {
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->PushDialog(NChallengeContinueDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// The refusals run in a fixed order: a request already made from this screen, then a season being
// settled, then the reward ID. ID 1 gives the same message as a repeated press, 0 gives the
// absence message, and other values go on to the request.
void NSceneChallengeRootGui::OnClick_PvpSeasonReward() {
    const auto notify = [](const std::string& text) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
    };
    if (m_ReqChallengeReward) {
        notify(NUtil::Localize("Message_Challenge_0001"));
        return;
    }
    if (const NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        const NPvpInfo& info = league->m_PvpInfo;
        if (!info.IsSeason()) {
            notify(CalculateMessage());
            return;
        }
        if (info.m_SeasonRewardId == 1) {
            notify(NUtil::Localize("Message_Challenge_0001"));
            return;
        }
        if (info.m_SeasonRewardId == 0) {
            notify(NUtil::Localize("Message_Challenge_AbsentErr"));
            return;
        }
    }
    // Set before the request goes out, so a second press while the answer is pending stops at the
    // first check.
    m_ReqChallengeReward = true;
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ReqPvpSeasonReward();
    }
}

void NSceneChallengeRootGui::StartChallengeDlg() {
    SetReadyTitles();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager && m_StartChallengeDlgPrefab) {
        manager->PushDialog(m_StartChallengeDlgPrefab);
    }
}

void NSceneChallengeRootGui::StartChallengeGame() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(true);
    }
}
