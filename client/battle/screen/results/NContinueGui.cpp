/*
 * Runs the pause between two battles of a repeat series. SetGui decides whether the series may go
 * on and shows the widget, or passes a reason to EndRepeat; WaitForRepeatTime counts down and then
 * calls the starter for the game mode. NRepeatGameInven holds the state of the series, which the
 * countdown checks again after each frame, so stopping the repeat elsewhere also ends the
 * countdown. Fades run through SetAlpha, and Notify_Alpha switches the object on or off when they
 * finish.
 */
#include "client/battle/screen/results/NContinueGui.h"

#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr const char* kChallengeEndPath = "bundle/gui/challenge/NChallengeGameContinueEndDlgPreFab.prefab";
constexpr float kFadeSeconds = 0.3f;

NGameMode BattleMode() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return battle ? battle->GetGameMode() : NGameMode::None;
}

bool HoldsDagger() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->Dagger() >= NConstantsCS::QuorvDefine::DaggerDecreaseCount;
}

}  // namespace

void NContinueGui::Awake() {
    sm_Instance = eng::Ref<NContinueGui>(this);
}

void NContinueGui::Start() {
    NGuiBase::Start();
    StartTask(WaitForRepeatTime(NConstants::REPEAT_WAIT_TIME), kWaitTaskName);
}

void NContinueGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered instance clears the reference, so destroying an older widget does not
    // unregister a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NContinueGui::HeadLine() const {
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const int rounds = repeat ? repeat->GetStopOptionCurrent(NRepeatGameInven::StopOption::RepeatCount) : 0;
    return eng::TextFormat::Format(NUtil::Localize("Message_EndlessBattle_RepeatCount"), rounds);
}

// Hides the widget at once, without a fade, when asked to or when the current mode is not being
// repeated. Otherwise each case either activates the widget and returns, or breaks out to
// EndRepeat, so reaching the end of the switch means the series is over.
void NContinueGui::SetGui(bool bActive) {
    const NGameMode mode = BattleMode();
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (!bActive || !repeat || !repeat->IsRepeatGame(mode)) {
        Owner().SetActive(false);
        return;
    }
    std::string message;
    // The call may write its own closing text into message; a true result lets the series
    // continue, subject to the checks of the mode.
    const bool going = repeat->IsRepeatDoneMessage(mode, message);
    const std::string head = HeadLine();
    const auto stopWith = [&](const char* term) {
        message = eng::TextFormat::Format("{0}\n{1}", head, NUtil::Localize(term));
    };
    switch (mode) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon: {
            if (!going) {
                break;
            }
            NStageInstance* stage = NStageInstance::sm_Instance.Get();
            const std::shared_ptr<const NStageData> tried =
                stage ? stage->TryGameData().TryStageData() : nullptr;
            // The first failing check names the reason: card space, item space, the stage,
            // crystals, then gold. The stage has to be tested before the crystal check, which
            // reads its price through the pointer.
            if (NUserInstance::CheckRepositAvailableSpace(NRewardReposit::CardInven, 1) !=
                WebResultCode::OK) {
                stopWith("Message_EndlessBattle_StopOption_CardInven");
            } else if (NUserInstance::CheckRepositAvailableSpace(NRewardReposit::ItemInven, 1) !=
                       WebResultCode::OK) {
                stopWith("Message_EndlessBattle_StopOption_ItemInven");
            } else if (!tried) {
                // Without the stage there is no next round to count down to: the series ends here.
                stopWith(kStageMissingTerm);
            } else if (!NUserInstance::CheckWealthBalance(WealthType::Crystal, tried->m_NeedCrystal)) {
                stopWith("Message_EndlessBattle_StopOption_Crystal");
            } else if (!NUserInstance::CheckWealthBalance(
                           WealthType::Gold, NConstantsCS::AdventureDefine::AUTO_CONTINUE_GAME_PRICE)) {
                stopWith("Message_EndlessBattle_StopOption_Gold");
            } else {
                Owner().SetActive(true);
                return;
            }
            break;
        }
        case NGameMode::Challenge:
            if (going && HoldsDagger()) {
                Owner().SetActive(true);
                return;
            }
            // The league's summary, drawn from the run's results before they are cleared.
            if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
                if (eng::SceneObject* summary =
                        manager->PushDialog(kChallengeEndPath, GameLoad::CachingType::Mortality_LoadStep)) {
                    summary->SendMessage("UpdateGui");
                }
            }
            break;
        default:
            if (going) {
                Owner().SetActive(true);
                return;
            }
            break;
    }
    EndRepeat(message);
}

// The message must be complete on entry, since the repeat is stopped before it is shown. An empty
// message goes straight to OpenRewardGui; any other opens a box whose OK button leads there
// through OnClick_StopOK, so the reward step waits until the player has read the reason.
void NContinueGui::EndRepeat(const std::string& message) {
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (repeat && repeat->Vibration) {
        eng::Platform::GetDevice().Vibrate();
    }
    if (repeat) {
        repeat->StopRepeatGame();
    }
    if (message.empty()) {
        OpenRewardGui();
    } else {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, this,
                                      "OnClick_StopOK");
    }
    Owner().SetActive(false);
}

// Shows the full time, lets one frame pass, then fades the widget in if the mode is repeating, or
// out if it is not. The half second before the loop is not taken off the countdown.
eng::Task NContinueGui::WaitForRepeatTime(float fRepeatTime) {
    const auto show = [this](float seconds) {
        if (eng::GuiLabel* counter = m_RepeatCounter.Get()) {
            // The cast drops the fraction: 2.9 seconds left reads as 2, and the last second reads
            // as 0.
            counter->SetText(std::to_string(static_cast<int>(seconds)));
        }
    };
    show(fRepeatTime);
    co_await eng::EndOfFrame();
    const NGameMode mode = BattleMode();
    const bool repeating = NRepeatGameInven::Repeating(mode);
    SetAlpha(repeating);
    if (!repeating) {
        co_return;
    }
    co_await eng::Seconds(0.5f);
    float remain = fRepeatTime;
    while (true) {
        // The test is for below zero, so a remainder of exactly 0 still shows one more frame
        // before the next battle is started.
        if (remain < 0.0f) {
            switch (mode) {
                case NGameMode::Adventure:
                case NGameMode::CrystalDungeon:
                    RepeatAdv();
                    break;
                case NGameMode::Invade:
                    RepeatInvade();
                    break;
                case NGameMode::Challenge:
                    RepeatChallenge();
                    break;
                default:
                    break;
            }
            SetAlpha(false);
            co_return;
        }
        show(remain);
        co_await eng::EndOfFrame();
        remain -= eng::Time::DeltaTime();
        // The repeat was stopped while counting: no battle is started, and the reward step follows
        // instead.
        if (!NRepeatGameInven::Repeating(mode)) {
            SetAlpha(false);
            OpenRewardGui();
            co_return;
        }
    }
}

// Looks the tried stage up again in the data tables by chapter, slot and difficulty, and checks
// crystals and troop once more right before sending the start request, as either may have changed
// during the countdown.
bool NContinueGui::RepeatAdv() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const std::shared_ptr<const NStageData> tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    const std::shared_ptr<const NStageData> row =
        data && tried ? data->FindStageData(tried->m_Chapter, tried->m_Slot, tried->m_LevelOfDifficulty)
                      : nullptr;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    std::string reason;
    if (!row) {
        // The price is raised to at least 0 before the cast; a negative one would otherwise turn
        // into a huge unsigned number and no balance would cover it.
        reason = kStageMissingTerm;
    } else if (user && user->Crystal() < static_cast<std::uint32_t>(std::max(0, row->m_NeedCrystal))) {
        reason = "Message_EndlessBattle_StopOption_Crystal";
    } else {
        // A selected troop number of 0 is read as troop 1.
        const int troopNo =
            NCardTroopInven::SelectedTroopsNo() == 0 ? 1 : NCardTroopInven::SelectedTroopsNo();
        const auto deck = NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Base,
                                                                      static_cast<NTroopsNo>(troopNo));
        if (!deck.empty()) {
            // No null check is needed here: a row is found only through the tried stage, which
            // itself comes from a non-null stage instance.
            stage->SendStartAdventureGame();
            return true;
        }
        reason = kEmptyTroopTerm;
    }
    // A round that cannot start ends the series and says why, rather than leaving the result screen waiting.
    EndRepeat(eng::TextFormat::Format("{0}\n{1}", HeadLine(), NUtil::Localize(reason)));
    return false;
}

bool NContinueGui::RepeatChallenge() {
    if (!HoldsDagger()) {
        return false;
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(true);
        return true;
    }
    return false;
}

bool NContinueGui::RepeatInvade() {
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return false;
    }
    invade->AutoInvadeMatch();
    return true;
}

void NContinueGui::OnClick_EndContinue() {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Adventure_OffContinue"),
                                          NMessageBoxSlots::MakeRecord(this, "Yes_EndContinue"),
                                          std::nullopt);
}

// Ignored while a fade is running, so a confirmation cannot restart the tween halfway.
void NContinueGui::Yes_EndContinue() {
    if (m_TweenAlpha) {
        return;
    }
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
    // Cancelling the task keeps the countdown from resuming, so it neither starts a battle nor
    // runs its own call to OpenRewardGui.
    StopTask(kWaitTaskName);
    SetAlpha(false);
}

// Acts only in adventure mode and with a manager present; in the other modes the call does
// nothing.
void NContinueGui::OpenRewardGui() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (BattleMode() != NGameMode::Adventure || !manager) {
        return;
    }
    NBattleHooks::OnOpenRepeatReward.Run();
}

void NContinueGui::OnClick_StopOK() {
    OpenRewardGui();
}

// Plays the fade from its beginning in the wanted direction. The target is remembered because
// Notify_Alpha receives no argument, and m_TweenAlpha stays true until that callback runs. Without
// a tween nothing changes, not even the flags.
void NContinueGui::SetAlpha(bool show) {
    eng::GuiTweenAlpha* tween = m_alpha.Get();
    if (!tween) {
        return;
    }
    tween->SetFrom(show ? 0.0f : 1.0f);
    tween->SetTo(show ? 1.0f : 0.0f);
    tween->ResetToBeginning();
    tween->PlayForward();
    m_TweenAlpha = true;
    m_TweenTargetShow = show;
}

// Switching the object off only after the fade has finished keeps the fade-out visible.
void NContinueGui::Notify_Alpha() {
    m_TweenAlpha = false;
    if (Owner().ActiveSelf() != m_TweenTargetShow) {
        Owner().SetActive(m_TweenTargetShow);
    }
}

void NContinueGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* widget = root.AddComponent<NContinueGui>();
        root.AddComponent<eng::GuiSprite>()->SetDimensions(400, 120);
        auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(kFadeSeconds);
        // The tween starts disabled so that it waits for SetAlpha to play it.
        fade->SetEnabled(false);
        // The callback is bound by name, so the string has to match the operation registered for
        // the class.
        fade->onFinished.emplace_back(widget, "Notify_Alpha");
        widget->m_alpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        widget->m_RepeatCounter =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "RepeatCounter", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_EndContinue", 0.0f, -60.0f, widget, "OnClick_EndContinue",
                                    "Label", "Label_Stop");
        // The widget starts hidden; SetGui activates it once the series is cleared to go on.
        root.SetActive(false);
    });
}
