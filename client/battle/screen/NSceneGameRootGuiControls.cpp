/*
 * Answers the battle screen's buttons and toggles and keeps their marks in step with the battle
 * options, the repeat series and the tactical system. The speed and auto handlers store the option
 * first and then redraw the mark from it. Questions to the player go through a yes/no box that
 * calls the answering operation back by name. Flags on the screen guard the skip button's fade,
 * the opening of the pause dialog and the tactical toggle against repeated or nested calls.
 * Battle, options and inventories are looked up anew through their class-level instances and
 * tested for null.
 */
#include "client/battle/NBattleHooks.h"
#include "client/base/NConfigManager.h"
#include "client/base/NConfigVarName.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NBatteryModeGui.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "engine/text/TextFormat.h"

void NSceneGameRootGui::OnClick_AutoSkill() {
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        option->SetAutoSkillSaved(!option->AutoSkill());
    }
    UpdateAutoToggle();
}

void NSceneGameRootGui::UpdateAutoToggle() {
    if (m_SpriteAutoSkill) {
        const NGameOption* option = NGameOption::sm_Instance.Get();
        // The mark reads the stored option, not the tap, so it goes dark when there are no
        // options.
        m_SpriteAutoSkill->Owner().SetActive(option && option->AutoSkill());
    }
}

void NSceneGameRootGui::OnClick_X2() {
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        option->SetAcceleration(!option->Acceleration());
    }
    UpdateAccToggle();
}

void NSceneGameRootGui::UpdateAccToggle() {
    const NGameOption* option = NGameOption::sm_Instance.Get();
    // During a cut-scene the mark keeps its old look although OnClick_X2 has already stored the
    // new value; a later call brings it up to date.
    if (!option || !NGameManager::sm_GameManager || NBattleHooks::CutScenePlaying() || !m_SpriteAcc) {
        return;
    }
    m_SpriteAcc->Owner().SetActive(option->Acceleration());
}

void NSceneGameRootGui::UpdateAutoRepeat() {
    if (!m_BtnRepeat) {
        return;
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const NGameMode mode = battle ? battle->GetGameMode() : NGameMode::None;
    const bool repeating = repeat && repeat->IsRepeatGame(mode);
    using Option = NRepeatGameInven::StopOption;
    // The stored count leaves out the battle now running, hence the one added: a count of 2 with a
    // target of 10 reads "3 / 10".
    const int current = repeating ? repeat->GetStopOptionCurrent(Option::RepeatCount) + 1 : 0;
    const int target = repeating ? repeat->GetStopOptionTarget(Option::RepeatCount) : 0;
    m_BtnRepeat->SetActive(repeating);
    if (repeating && repeat->BatteryMode) {
        // A battery-saving series reopens the saving screen in every battle of the run.
        NBatteryModeGui::Open(true);
    }
    // With its sprite off, UpdateAutoBatteryMode stops counting, so the saving screen does not
    // open by itself until the sprite is turned on again.
    SetAutoBatterySpriteActive(false);
    eng::GuiLabel* label = m_lbContinueCount.Get();
    if (!label) {
        return;
    }
    label->Owner().SetActive(repeating);
    if (!repeating) {
        return;
    }
    // The order matters: a zero maximum wins over the series' own target, and only then does a
    // target below 1 read as unlimited.
    if (NConstants::ADVENTURE_REPEAT_COUNT_MAX == 0) {
        label->SetText(NUtil::Localize("Message_AdventureContinue_Ingame_Free"));
    } else if (target < 1) {
        label->SetText(NUtil::Localize("ContinueBattle_Unlimitedness"));
    } else {
        label->SetText(eng::TextFormat::Format("{0} / {1}", current, target));
    }
}

void NSceneGameRootGui::OnClick_Repeat() {
    if (!NGameManager::sm_GameManager) {
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Adventure_OffContinue"),
                                          NMessageBoxSlots::MakeRecord(this, "EndAdventureContinue"),
                                          NMessageBoxSlots::MakeRecord(nullptr, ""));
}

void NSceneGameRootGui::EndAdventureContinue() {
    if (m_BtnRepeat) {
        m_BtnRepeat->SetActive(false);
    }
    // A met condition: the series ends when this battle does.
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->AddStopOption({NRepeatGameInven::StopOption::RepeatCancle, 1, 1, {}});
    }
}

void NSceneGameRootGui::ShowBtnUltiSkipObj(bool show) {
    eng::SceneObject* button = m_BtnUltiSkipObj.Get();
    // The flag holds the last request, so asking for the same state again does not restart a
    // running fade.
    if (!button || show == m_bUltSKip) {
        return;
    }
    if (!button->ActiveSelf()) {
        button->SetActive(true);
    }
    // Set before the fade starts, because the finish callback below reads it to learn whether the
    // button was asked for again.
    m_bUltSKip = show;
    eng::GuiTweenAlpha* tween = button->GetComponent<eng::GuiTweenAlpha>();
    if (!tween) {
        button->SetActive(show);
        return;
    }
    // The fade starts from a fixed end, not from the present alpha: a button turned round halfway
    // jumps to 0 or 1 first.
    tween->SetFrom(show ? 0.0f : 1.0f);
    tween->SetTo(show ? 1.0f : 0.0f);
    tween->ResetToBeginning();
    tween->PlayForward();
    if (!show) {
        // Faded out, the button leaves the screen: an unseen button would still take a tap and ask to skip
        // an ultimate that is not playing. Shown again before the fade ends, it stays.
        tween->onFinishedOnce.emplace_back([screen = eng::Ref<NSceneGameRootGui>(this)] {
            NSceneGameRootGui* live = screen.Get();
            eng::SceneObject* faded = live ? live->m_BtnUltiSkipObj.Get() : nullptr;
            if (faded && !live->m_bUltSKip) {
                faded->SetActive(false);
            }
        });
    }
}

void NSceneGameRootGui::OnClick_UltimateSkip() {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_InGame_Do_Skip_UltimateSkill"),
                                          NMessageBoxSlots::MakeRecord(this, "DoUltimateSkip"),
                                          NMessageBoxSlots::MakeRecord(nullptr, ""));
}

void NSceneGameRootGui::DoUltimateSkip() {
    // The skip setting is stored before the tests below, so it is kept even when no ultimate is
    // playing.
    NConfigManager::SetOnSkipUltimate(true);
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    // A time other than zero means a skip is already running; a second one would add its speed to
    // the time scale again.
    if (!battle || battle->HiperAccelerationTime() != 0.0f) {
        return;
    }
    const NPlayer* unit = battle->FindUseUltimateSkillPlayer();
    const NCinemaHandle* cinema = unit ? unit->m_CineHandle.Get() : nullptr;
    const eng::CutScene* cutScene = cinema ? cinema->GetMainCutScene() : nullptr;
    if (!cutScene) {
        return;
    }
    // The fast stretch lasts for what is left of the cut-scene: 6 seconds long with 2.5 played
    // gives 3.5.
    battle->SetHiperAccelerationTime(cutScene->Duration() - cutScene->RunningTime());
    NSession::SetTimeScale(NSession::TimeScale() + NConstantsCS::GameSetting::AddUltiAcceleration);
    ShowBtnUltiSkipObj(false);
}

void NSceneGameRootGui::OnClick_GamePause() {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || !m_GamePauseDlgPrefab) {
        return;
    }
    // A second press closes the open dialog. This stands before the mode test, so closing works in
    // every battle state.
    if (NGamePauseDlg* pause = NGamePauseDlg::sm_Instance.Get()) {
        pause->OnClick_Close();
        return;
    }
    const NGameMode mode = battle->GetGameMode();
    if ((mode == NGameMode::Challenge || mode == NGameMode::PvPFriend) &&
        battle->GetGameState() < NGameState::NGameState_BattleBegin) {
        return;
    }
    // The task may wait many frames before the dialog exists; without this flag each press in
    // between would start another task and push another dialog.
    if (m_OpenProcGamePauseDlg) {
        return;
    }
    m_OpenProcGamePauseDlg = true;
    // The screen is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures would die with the temporary lambda at the end of this statement.
    StartTask([](NSceneGameRootGui* self) -> eng::Task {
        // A skill's slow-motion focus plays out before the battle freezes.
        for (;;) {
            // Looked up again on each round, as the battle may end during the wait.
            const NGameManager* game = NGameManager::sm_GameManager.Get();
            if (!game || game->MonopolyTime() <= 0.0f) {
                break;
            }
            co_await eng::EndOfFrame();
        }
        if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
            game->PushDialog(self->m_GamePauseDlgPrefab);
        }
        // Reached on both ways out of the loop, also when the battle has gone; left set, it would
        // keep the pause button dead.
        self->m_OpenProcGamePauseDlg = false;
    }(this));
}

void NSceneGameRootGui::OnClick_OpenAbilityInfo() {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || NBattleHooks::DeckAbilityOpen()) {
        return;
    }
    battle->PushDialog("bundle/gui/practice/NPanelDeckAbilityGuiDlg",
                       GameLoad::CachingType::Mortality_LoadStep);
}

void NSceneGameRootGui::OpenChatDlg() {
    NBattleHooks::OnOpenChat.Run();
}

void NSceneGameRootGui::ZoomDeckInfo(const NPlayer* nPlayer) {
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        eng::GuiTweenScale* tween = card ? card->Owner().GetComponent<eng::GuiTweenScale>() : nullptr;
        if (!tween) {
            continue;
        }
        // With the default scales the unit's card grows to 1.1 and the others shrink to 0.9; a
        // unit that no card follows shrinks them all.
        const float scale = card->AttachPlayer() == nPlayer ? m_ZoomInScale : m_ZoomOutScale;
        // Starting from the present scale avoids a jump when the choice changes in the middle of a
        // tween.
        tween->SetFrom(card->Owner().LocalScale());
        tween->SetTo(eng::Vector3{scale, scale, scale});
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void NSceneGameRootGui::UnZoomDeckInfo() {
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        eng::GuiTweenScale* tween = card ? card->Owner().GetComponent<eng::GuiTweenScale>() : nullptr;
        if (!tween) {
            continue;
        }
        tween->SetFrom(card->Owner().LocalScale());
        tween->SetTo(eng::Vector3{1.0f, 1.0f, 1.0f});
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void NSceneGameRootGui::OnToggle_Tactical() {
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (m_MuteTacticalToggle || !m_TgTactical || !tactical) {
        return;
    }
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (m_TgTactical->Value()) {
        const auto* realTime = dynamic_cast<const NRealTurnGameManager*>(battle);
        const eng::SceneObject* intro = realTime ? realTime->m_CamIntroPath.Get() : nullptr;
        const eng::CameraPathAnimator* introAnimator =
            intro ? intro->GetComponent<eng::CameraPathAnimator>() : nullptr;
        // An animator is found only through a real-time battle, so battle cannot be null inside
        // this branch.
        if (introAnimator && introAnimator->IsPlaying()) {
            battle->AddGameLog(NUtil::Localize("Label_Ingame_Command_Mission"));
            // The toggle goes back silently; otherwise this handler would run again for the off
            // state.
            SetTacticalToggle(false);
            return;
        }
        // No enemy to give orders against (between waves, after the last blow): the mode stays closed, and
        // so does the toggle, which stood on over a closed mode until the player tapped it twice.
        if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get(); enemy && !enemy->IsAlive()) {
            SetTacticalToggle(false);
            return;
        }
        // Already open (a unit tap opened it and the toggle only catches up): nothing to switch.
        if (!tactical->IsOpenTacticalSystem()) {
            tactical->SwitchTacticalMode(eng::Vector3{0.0f});
        }
    } else if (tactical->IsOpenTacticalSystem()) {
        tactical->SetTacticalMode(NTacticalMode::Select_None);
    }
    // In this mode the top GUI gives way to the tactical mode and returns when the toggle goes
    // off. The refusals above return earlier and leave it untouched.
    if (battle && battle->GetGameMode() == NGameMode::GameView) {
        ShowGameTopGui(!m_TgTactical->Value());
    }
}

void NSceneGameRootGui::SetTacticalToggle(bool on) {
    if (!m_TgTactical || m_TgTactical->Value() == on) {
        return;
    }
    // Set runs the change handler before it returns, so the flag has to be up around this one call
    // and down again for the player's next tap.
    m_MuteTacticalToggle = true;
    m_TgTactical->Set(on);
    m_MuteTacticalToggle = false;
}

void NSceneGameRootGui::InitMercenaryObj() {
    if (!m_BtnMercenaryObj) {
        return;
    }
    const NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get();
    const std::optional<NMercenaryInven::NMercenaryInfo> hire =
        mercenaries ? mercenaries->GetMercenaryInfoForGame() : std::nullopt;
    // The button depends on the hire alone; when card data is lacking it still shows, with the
    // sprite it had.
    m_BtnMercenaryObj->SetActive(hire.has_value());
    const NCardData* data = hire && hire->card ? hire->card->CardData().get() : nullptr;
    if (data && m_SpMercenary) {
        if (const std::shared_ptr<const NObjectTemplate> atlas = data->GetCardAtlas(false)) {
            m_SpMercenary->SetAtlasName(atlas->path);
        }
        m_SpMercenary->SetSpriteName(data->GetCardSpriteName(false));
    }
}

void NSceneGameRootGui::OnClick_MercenarySpawn() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->MercenarySpawn();
    }
    // Hidden whatever the spawn call did, so the button takes one tap until InitMercenaryObj shows
    // it again.
    if (m_BtnMercenaryObj) {
        m_BtnMercenaryObj->SetActive(false);
    }
}

void NSceneGameRootGui::OnClick_SaveBattery() {
    NBatteryModeGui::Open(true);
}

void NSceneGameRootGui::SetAutoBatterySpriteActive(bool bActive) {
    // A call that changes nothing returns before the reset, so repeated calls do not push the
    // countdown back.
    if (!m_SpriteBattery || m_SpriteBattery->Owner().ActiveSelf() == bActive) {
        return;
    }
    m_AutoBatteryTime = 0.0f;
    m_SpriteBattery->Owner().SetActive(bActive);
}

void NSceneGameRootGui::UpdateAutoBatteryMode() {
    // Held at zero while the saving screen is open, so a full countdown follows its closing.
    if (NBatteryModeGui::sm_Instance) {
        m_AutoBatteryTime = 0.0f;
        return;
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || !m_SpriteBattery || !m_SpriteBattery->IsActiveAndEnabled()) {
        return;
    }
    const NGameState state = battle->GetGameState();
    // In other states the count stands still but keeps its value, and goes on from there.
    if (state != NGameState::NGameState_IntroWave && state != NGameState::NGameState_BattleBegin) {
        return;
    }
    // Unscaled time counts real seconds, so double speed does not shorten the wait. At 9.99 a
    // frame of 0.02 gives 10.01 and opens the saving screen.
    m_AutoBatteryTime += eng::Time::UnscaledDeltaTime();
    if (m_AutoBatteryTime >= 10.0f) {
        m_AutoBatteryTime = 0.0f;
        NBatteryModeGui::Open(false);
    }
}
