/*
 * Decides which buttons the battle result screen offers and carries out their presses.
 * SetButtonActive reads the battle's mode and the stage result, lets ApplyModeButtons turn on the
 * fitting buttons and then shows the row. A press that would break off repeat play goes through
 * RepeatCheck, which either lets the matching method run at once or opens a question that carries
 * that method's name. m_CurrentStageIndex and m_CurrentStageData remember the stage just fought,
 * and the next stage is counted from them even after the try data has moved on.
 */
#include "client/battle/screen/results/NGameResultButtonContainer.h"

#include "client/battle/NBattleHooks.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/screen/results/NContinueGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

NGameManager* Battle() {
    return NGameManager::sm_GameManager.Get();
}

// None stands for no battle; the switch in UpdateBtnGui then takes its default and changes
// nothing.
NGameMode ResultBattleMode() {
    const NGameManager* battle = Battle();
    return battle ? battle->GetGameMode() : NGameMode::None;
}

void Show(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(show);
    }
}

// Reads the object's own flag, not whether it can be seen. SetButtonActive asks this while the
// container around the buttons may still be hidden, and a test of real visibility would then
// report every button as off.
bool Shown(const eng::Ref<eng::SceneObject>& object) {
    return object.Get() && object.Get()->ActiveSelf();
}

void Caption(const eng::Ref<eng::GuiLabel>& label, const char* term) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(NUtil::Localize(term));
    }
}

void StopRepeat() {
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
}

void ChangeScene(NSceneStage target) {
    if (NGameManager* battle = Battle()) {
        battle->ChangeSceneNotify(target);
    }
}

// The wave-clear cut scene plays before the battle is left, once the battle is over.
bool PlaysWaveClearCutScene(NGameManager& battle) {
    // True means the state has been switched and the caller has to stop; going on would leave the
    // battle before the cut scene has played.
    if (battle.GetGameState() >= NGameState::NGameState_GameClear && battle.ExistWaveClearCutScene()) {
        battle.SetGameState(NGameState::NGameState_WaveClearCutScene);
        return true;
    }
    return false;
}

void PushDialog(const char* path) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// The tower start dialog reads the row, the tower side and the floor from its class-level values.
void OpenTowerStart(std::shared_ptr<const NStageData> row, int floor) {
    NBattleHooks::OnOpenTowerStart.Run(std::move(row), floor);
}

void ShowNotify(const std::string& text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

}  // namespace

void NGameResultButtonContainer::Start() {
    sm_Instance = eng::Ref<NGameResultButtonContainer>(this);
}

void NGameResultButtonContainer::OnDestroy() {
    // A newer row may have taken sm_Instance over by the time this one is destroyed, so only the
    // row it points to clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// School rewards count whatever the configuration says, achievements only while EnableAchieve is
// on. Without the achievement inventory the troop notice alone can raise the mark.
bool NGameResultButtonContainer::LobbyHasNotice() {
    if (NCardTroopInven::IsRemainCardNotify()) {
        return true;
    }
    const NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (achieve && achieve->IsRemainAdvSchoolComplete()) {
        return true;
    }
    return achieve && NConfigManager::EnableAchieve() && achieve->IsRemainAchieveComplete();
}

// The order matters when showing: the mode chooses its buttons, the cut-scene rule then takes some
// of them away, and the container is switched last. Without a battle the container still follows
// bShow, but the four buttons hidden first stay hidden.
void NGameResultButtonContainer::SetButtonActive(bool bShow) {
    // Cleared first so that a mode only has to turn on what it wants. m_BtnWorld and m_BtnLobby
    // are not reset here and keep their state unless a later step changes them.
    Show(m_BtnPowerUp, false);
    Show(m_BtnVisit, false);
    Show(m_BtnRepeat, false);
    Show(m_BtnNext, false);
    NGameManager* battle = Battle();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (bShow && battle) {
        const bool won = stage && stage->ResultGameData().Success();
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // For a tutorial index below 3 the lobby button is captioned as the way onward instead of
        // the way home.
        if (user && user->GetLastTutorialIndex() < 3) {
            Caption(m_LabelToLobby, "Label_Next");
        }
        NDataManager* data = NDataManager::sm_Instance.Get();
        // Captured once, while the index is still 0. ChangeToNext later puts the following stage
        // into the try data, and a second capture would make the next press skip a stage: after
        // stage 12 the next has to stay 13, not become 14.
        if (m_CurrentStageIndex == 0 && data && stage && stage->TryGameData().TryStageData()) {
            m_CurrentStageIndex = stage->TryGameData().TryStageData()->m_StageIndex;
            m_CurrentStageData = data->FindStageData(m_CurrentStageIndex);
        }
        ShowNotifyMarks();
        const NGameMode mode = battle->GetGameMode();
        ApplyModeButtons(mode, won);
        Show(m_BtnPowerUp, false);
        if (eng::GuiGrid* grid = m_Grid.Get()) {
            grid->Reposition();
        }
        UpdateBtnGui();
        // A stage whose wave-clear cut scene is still to play leaves only through it.
        const std::shared_ptr<const NStageData>& tried =
            stage ? stage->TryGameData().TryStageData() : std::shared_ptr<const NStageData>();
        if (tried) {
            bool keep = true;
            if (tried->WaveClearCutScene()) {
                const bool storyModes = mode == NGameMode::Adventure || mode == NGameMode::Story;
                // With a cut scene the buttons stay only in Adventure or Story while m_ShowStory
                // is false; a stage of another mode loses them. Without a cut scene keep remains
                // true and the loop below changes nothing.
                keep = storyModes && !stage->TryGameData().m_ShowStory;
            }
            if (battle->GetGameState() >= NGameState::NGameState_GameClearWait && mode != NGameMode::Story) {
                for (eng::Ref<eng::SceneObject>* button : {&m_BtnRepeat, &m_BtnWorld, &m_BtnNext}) {
                    // Only buttons the mode has shown are touched, so that keep cannot turn on one
                    // the mode left out.
                    if (Shown(*button)) {
                        Show(*button, keep);
                    }
                }
            }
        }
    }
    Show(m_ButtonContainer, bShow);
    if (NContinueGui* next = m_ContinueGui.Get()) {
        if (bShow) {
            StartTask(ContinueGuiSet());
        } else {
            next->SetGui(false);
        }
    }
}

eng::Task NGameResultButtonContainer::ContinueGuiSet() {
    if (m_ContinueGuiFadeTime > 0.0f) {
        co_await eng::Seconds(m_ContinueGuiFadeTime);
    }
    // Fetched after the wait rather than before it, because the object may have gone in the
    // meantime.
    if (NContinueGui* next = m_ContinueGui.Get()) {
        next->SetGui(true);
    }
}

bool NGameResultButtonContainer::StarRewardWaits() const {
    // Only early adventure players are pointed at the first chapter's rewards.
    if (m_CurrentStageData && m_CurrentStageData->m_GameMode != NGameMode::Adventure) {
        return false;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Depth 10 still looks for rewards, depth 11 does not. A missing stage row or user does not
    // end the search, but a missing adventure inventory does.
    if (user && user->GetStageDepth(NStageDepth::Adventure) >= 11) {
        return false;
    }
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    if (!adventure) {
        return false;
    }
    std::string message;
    // The index counts from 1 and the factor itself is the last one asked for, hence the <=. One
    // reward ready to take is enough; message is required by the call and not read here.
    for (int index = 1; index <= NConstantsCS::AdventureDefine::STAR_REWARD_DIVISION_FACTOR; ++index) {
        if (adventure->GetRewardState(1, NLevelOfDifficulty::Easy, index, message) ==
            NAdventureInven::RewardState::PossibleTake) {
            return true;
        }
    }
    return false;
}

void NGameResultButtonContainer::ShowNotifyMarks() {
    Show(m_StageNotify, StarRewardWaits());
    Show(m_LobbyNotify, LobbyHasNotice());
    Show(m_EventNotify, NShopPackageInven::IsNotify7Day());
    // Laid out after the three marks are set, so the grid works from the marks now showing.
    if (eng::GuiGrid* grid = m_GridNotify.Get()) {
        grid->Reposition();
    }
}

// Works on top of the state SetButtonActive has prepared: a branch names only what differs, and a
// mode without a branch leaves the buttons as they are. The world button is shared by the modes,
// which is why so many branches do little more than write its caption.
void NGameResultButtonContainer::ApplyModeButtons(NGameMode mode, bool won) {
    using M = NGameMode;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const bool forced = user && user->IsForceTutorial();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NStageData* row = m_CurrentStageData.get();
    // A tower's next floor is the row after the tried one.
    const auto nextFloorExists = [&] { return row && data && data->FindStageData(row->m_StageIndex + 1); };
    switch (mode) {
        case M::Adventure: {
            Show(m_BtnRepeat, !forced);
            // Next needs a win, no forced tutorial and a stage that is not epic. The stage's own
            // world is then looked up; a locked world takes the button away, while a world without
            // a row does not.
            bool next = won && !forced && !(row && row->CheckEpic());
            if (next && row && data) {
                const auto world = data->FindWorldDataMap(static_cast<int>(row->m_World));
                next = !world || !world->m_LockWorkd;
            }
            Show(m_BtnNext, next);
            Show(m_BtnWorld, !forced);
            Caption(m_LabelToWorld, "Label_InGame_To_World");
            const NGameOption* option = NGameOption::sm_Instance.Get();
            const bool repeatOn = option && option->GameRepeat();
            Show(m_RepeatEffect, repeatOn);
            if (eng::GuiLabel* counter = m_RepeatCounter.Get()) {
                counter->Owner().SetActive(repeatOn);
                // Blanked so that an earlier count does not show when the label comes on.
                counter->SetText("");
            }
            break;
        }
        case M::CrystalDungeon:
            Caption(m_LabelToWorld, "Label_InGame_To_World");
            break;
        case M::Infinity:
        case M::Dragon: {
            bool next = nextFloorExists();
            // While DragonTower_Over_6 is locked, slot 5 gives 5 + 1 > 5 and loses its next
            // button, whereas slot 4 gives 5 and keeps it. Infinity shares this branch but is not
            // held by the lock.
            if (mode == M::Dragon &&
                NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, false) && row &&
                row->m_Slot + 1 > 5) {
                next = false;
            }
            Show(m_BtnNext, next);
            Caption(m_LabelToWorld, "Label_Exit");
            Caption(m_LabelToNext, "Label_Next_Floor");
            break;
        }
        case M::GuildWar:
            Show(m_BtnRepeat, true);
            break;
        case M::DeathTemple:
            Caption(m_LabelToWorld, "Label_InGame_To_DeathTemple");
            break;
        case M::Challenge:
            Show(m_BtnRepeat, won);
            Show(m_BtnVisit, true);
            Caption(m_LabelToWorld, "Label_InGame_To_Challenge");
            break;
        case M::DailyDungeon:
            Caption(m_LabelToWorld, "Label_InGame_To_Day");
            break;
        case M::Raid: {
            NStageInstance* stage = NStageInstance::sm_Instance.Get();
            // The raid can be repeated only while the boss has life left: 0 hides the button, and
            // so does a missing stage.
            Show(m_BtnRepeat, stage && stage->ResultGameData().Raid_BossHp != 0);
            Caption(m_LabelToWorld, "Label_InGame_To_Raid");
            break;
        }
        case M::PvPFriend:
            Show(m_BtnRepeat, won);
            Show(m_BtnWorld, false);
            Show(m_BtnVisit, true);
            Caption(m_LabelToWorld, "Label_InGame_To_Friend");
            break;
        case M::Story:
            Show(m_BtnWorld, true);
            // With the lobby button gone the world button is the way out, and
            // ChangeToAdventrueWorld gives a story stage its cut scene first.
            Show(m_BtnLobby, false);
            Caption(m_LabelToWorld, "Label_InGame_To_Story");
            break;
        case M::RoadTrial:
            Caption(m_LabelToWorld, "Label_InGame_To_RoadTrial");
            break;
        default:
            break;
    }
}

// Captions m_BeforGameMode, a label apart from the m_LabelToWorld that ApplyModeButtons writes.
// The terms are not always the same: a tower reads Label_InGame_To_Tower here and Label_Exit
// there. Modes not listed leave the label as it was.
void NGameResultButtonContainer::UpdateBtnGui() {
    const char* term = nullptr;
    switch (ResultBattleMode()) {
        case NGameMode::Adventure:
            term = "Label_InGame_To_World";
            break;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            term = "Label_InGame_To_Tower";
            break;
        case NGameMode::DeathTemple:
            term = "Label_InGame_To_DeathTemple";
            break;
        case NGameMode::Challenge:
            term = "Label_InGame_To_Challenge";
            break;
        case NGameMode::DailyDungeon:
            term = "Label_InGame_To_Day";
            break;
        case NGameMode::Raid:
            term = "Label_InGame_To_Raid";
            break;
        case NGameMode::PvPFriend:
            term = "Label_InGame_To_Friend";
            break;
        case NGameMode::RoadTrial:
            term = "Label_InGame_To_RoadTrial";
            break;
        default:
            return;
    }
    Caption(m_BeforGameMode, term);
}

// True tells the caller to go ahead itself: no repeat runs for this mode, or its stop condition is
// met. Otherwise the question is opened and the caller must do nothing more, since the record
// passed to the box names this row and the method to run. callMethed therefore has to be spelled
// exactly as the method is declared, odd spellings such as ChageToRepeat included.
bool NGameResultButtonContainer::RepeatCheck(NGameMode mode, std::string_view callMethed) {
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (!repeat || !repeat->IsRepeatGame(mode) || repeat->IsStopOptionSatisfaction()) {
        return true;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Adventure_OffContinue"),
                                          NMessageBoxSlots::MakeRecord(this, callMethed), std::nullopt);
    return false;
}

void NGameResultButtonContainer::OnClick_ChangeToLobby() {
    // The flag lets one press through. It is set only after RepeatCheck has passed, so a press
    // that ended in the repeat question can be made again.
    if (m_ClickToLobby) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    // In the survival stage the way out goes through the base manager, with no repeat question and
    // no need of a battle manager.
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Survival) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
        }
        return;
    }
    if (!RepeatCheck(ResultBattleMode(), "ChangeToLobby")) {
        return;
    }
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->RemovePopInfo(kBattleSelectPath, NSceneStage::SceneStage_Lobby);
    }
    m_ClickToLobby = true;
    ChangeToLobby();
}

// Also named to the repeat question, which bypasses the press handler, so it stops the repeat play
// and looks up the battle itself.
void NGameResultButtonContainer::ChangeToLobby() {
    StopRepeat();
    NGameManager* battle = Battle();
    if (!battle || PlaysWaveClearCutScene(*battle)) {
        return;
    }
    battle->ChangeToLobby();
}

void NGameResultButtonContainer::OnClick_AdventrueWorld() {
    if (RepeatCheck(ResultBattleMode(), "ChangeToAdventrueWorld")) {
        ChangeToAdventrueWorld();
    }
}

void NGameResultButtonContainer::ChangeToAdventrueWorld() {
    StopRepeat();
    NGameManager* battle = Battle();
    if (!battle) {
        return;
    }
    // On this way out only a story stage plays its cut scene, and without the game state test of
    // PlaysWaveClearCutScene. Other modes go straight to the scene stage the battle reports.
    if (battle->GetGameMode() == NGameMode::Story && battle->ExistWaveClearCutScene()) {
        battle->SetGameState(NGameState::NGameState_WaveClearCutScene);
        return;
    }
    battle->ChangeSceneNotify(battle->GetSceneStage());
}

void NGameResultButtonContainer::OnClick_BeforeMode() {
    if (RepeatCheck(ResultBattleMode(), "ChangeBeforMode")) {
        ChangeBeforMode();
    }
}

// The same exit as ChangeToAdventrueWorld, but with no cut scene for a story stage.
void NGameResultButtonContainer::ChangeBeforMode() {
    StopRepeat();
    if (NGameManager* battle = Battle()) {
        battle->ChangeSceneNotify(battle->GetSceneStage());
    }
}

void NGameResultButtonContainer::OnClick_NextStage() {
    if (RepeatCheck(ResultBattleMode(), "ChangeToNext")) {
        ChangeToNext();
    }
}

void NGameResultButtonContainer::ChangeToNext() {
    StopRepeat();
    NGameManager* battle = Battle();
    if (!battle) {
        eng::Log::Error("ChangeToNext:: no battle manager");
        return;
    }
    // Whatever the mode, a wave-clear cut scene takes the place of the next stage for this press.
    if (battle->ExistWaveClearCutScene()) {
        battle->SetGameState(NGameState::NGameState_WaveClearCutScene);
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    switch (battle->GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon: {
            // Stages are taken to be numbered in sequence: after stage 12 row 13 is asked for, and
            // no row means there is nothing to go on to.
            std::shared_ptr<const NStageData> next =
                data ? std::shared_ptr<const NStageData>(data->FindStageData(m_CurrentStageIndex + 1))
                     : nullptr;
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            // A user type above 4 opens the next stage whatever its world's lock, and so does a
            // missing user. Otherwise the world of the next stage, which can differ from that of
            // the stage just fought, has to have a row and be unlocked.
            bool open = next && (!user || static_cast<int>(user->m_UserType) > 4);
            if (next && !open) {
                const auto world = data->FindWorldDataMap(static_cast<int>(next->m_World));
                open = world && !world->m_LockWorkd;
            }
            if (!open) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_Adventure_0004"), nullptr, "");
                return;
            }
            if (user) {
                user->SetLastLevelOfDifficulty(next->m_LevelOfDifficulty);
                user->SetLastChapter(next->m_Chapter);
                user->SetLastAdvWorld(static_cast<int>(next->m_World));
            }
            if (stage) {
                // PushDialog carries only a path, so the chosen stage travels through the try data
                // and has to be there before the dialog opens.
                stage->TryGameData().SetTryStageData(next);
            }
            PushDialog(kStartAdventurePath);
            return;
        }
        case NGameMode::Invade:
            battle->ChangeToNext(true);
            return;
        case NGameMode::Infinity:
        case NGameMode::Dragon: {
            const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
            if (!stage || !towers) {
                return;
            }
            std::shared_ptr<const NStageData> next =
                data ? std::shared_ptr<const NStageData>(data->FindStageData(m_CurrentStageIndex + 1))
                     : nullptr;
            // Past the top floor the way back is the stage before.
            if (!next) {
                battle->ChangePreStage();
                return;
            }
            stage->TryGameData().SetTryStageData(next);
            // The floor moves on by one together with the row, from 7 to 8 for example;
            // ChageToRepeat passes LastTryFloor unchanged.
            OpenTowerStart(next, towers->LastTryFloor() + 1);
            return;
        }
        default:
            battle->ChangePreStage();
            return;
    }
}

void NGameResultButtonContainer::OnClick_Repeat() {
    if (RepeatCheck(ResultBattleMode(), "ChageToRepeat")) {
        ChageToRepeat();
    }
}

void NGameResultButtonContainer::ChageToRepeat() {
    StopRepeat();
    NGameManager* battle = Battle();
    if (!battle) {
        return;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    switch (battle->GetGameMode()) {
        case NGameMode::Adventure:
            if (NManagerBase::sm_BaseInstance.Get() && m_CurrentStageData) {
                if (stage) {
                    // Puts the fought stage back, because ChangeToNext may have left the following
                    // one in the try data.
                    stage->TryGameData().SetTryStageData(m_CurrentStageData);
                }
                PushDialog(kStartAdventurePath);
            }
            return;
        case NGameMode::Dragon:
            if (const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get(); stage && towers) {
                OpenTowerStart(stage->TryGameData().TryStageData(), towers->LastTryFloor());
            }
            return;
        case NGameMode::GuildWar:
            RepeatGuildWar();
            return;
        case NGameMode::Challenge:
            RepeatChallenge();
            return;
        case NGameMode::PvPFriend:
            if (stage) {
                stage->SendStartPvpGameWithFriend();
            }
            return;
        case NGameMode::Raid:
            // These titles are class-level values and are set before the push, which has no way to
            // pass them along.
            NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Raid_Ready");
            NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Raid");
            PushDialog(NPanelGameReadyGui::kPath);
            return;
        default:
            return;
    }
}

void NGameResultButtonContainer::RepeatGuildWar() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    guilds->RefreshEnemyCastleInfo(false);
    // With no guild war instance the attack falls back to the door gate.
    const NGuildGate gate =
        guilds->GuildWarInst() ? guilds->GuildWarInst()->TryGuildGate() : NGuildGate::GateDoor;
    NBattleHooks::OnOpenGuildWarAttack.Run(gate);
}

void NGameResultButtonContainer::RepeatChallenge() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        return;
    }
    // In season the match is requested at once; outside it the press ends in a notice and nothing
    // is started.
    if (league->m_PvpInfo.IsSeason()) {
        EndChallengeContinue_Repeat();
        return;
    }
    // Between seasons the notice says whether the next one is still to begin or the league is settling.
    const eng::DateTime now = NSession::ServerNow();
    // The hours in the first text are fixed characters of the format, not worked out from
    // m_SeasonStartTime; only the two placeholders are filled in.
    const std::string text =
        league->m_PvpInfo.m_SeasonStartTime > now
            ? eng::TextFormat::Format("{0}\n 23:00 ~ 24:00 \n{1}",
                                      NUtil::Localize("TagChallengeCalculateSeason"),
                                      NUtil::Localize("Sys_Msg_ReferenceNoticePlz"))
            : eng::TextFormat::Format("{0}\n{1}", NUtil::Localize("Message_Challenge_0004"),
                                      NUtil::Localize("Sys_Msg_ReferenceNoticePlz"));
    ShowNotify(text);
}

void NGameResultButtonContainer::EndChallengeContinue_Repeat() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(true);
    }
}

void NGameResultButtonContainer::Onclick_Visit() {
    if (RepeatCheck(ResultBattleMode(), "ChangeToVisit")) {
        ChangeToVisit();
    }
}

void NGameResultButtonContainer::ChangeToVisit() {
    StopRepeat();
    const NGameMode mode = ResultBattleMode();
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Both modes take their opponent from the challenge inventory, so a friend match also needs
    // it. Without an opponent or a session nothing happens beyond the end of the repeat play.
    if ((mode != NGameMode::Challenge && mode != NGameMode::PvPFriend) || !league ||
        !league->m_PvpEnemyInfo || !NSession::sm_Session()) {
        return;
    }
    const NPvpEnemyInfo& opponent = *league->m_PvpEnemyInfo;
    // A bot has no lobby to visit.
    if (opponent.m_Seq == 0) {
        ShowNotify(NUtil::Localize("ERROR_VISIT_BOT_CANT_VISIT"));
        return;
    }
    // Leaving the visited lobby comes back to the mode's own screen.
    NSession* session = NSession::sm_Session();
    const NSceneStage back =
        mode == NGameMode::PvPFriend ? NSceneStage::SceneStage_Friend : NSceneStage::SceneStage_Challenge;
    session->SetCurrentStage(back);
    session->PushSceneStage(back);
    session->StartTask(session->Process_Visit(opponent.m_Seq, opponent.m_NickName, TroopType::Troop_Pvp));
}

void NGameResultButtonContainer::OnClick_ChangeToInvade() {
    if (RepeatCheck(ResultBattleMode(), "ChangeToInvade")) {
        ChangeToInvade();
    }
}

void NGameResultButtonContainer::ChangeToInvade() {
    ChangeScene(NSceneStage::SceneStage_Invade);
}

void NGameResultButtonContainer::OnClick_ChangeToGuild() {
    // Changes the scene at once with no repeat question; ChangeScene does nothing when there is no
    // battle.
    ChangeScene(NSceneStage::SceneStage_Guild);
}

void NGameResultButtonContainer::OnClick_ChangeToSurvival() {
    // Inside the survival stage the reward panel lies over the survival screen: closing it is the way back.
    const NSession* session = NSession::sm_Session();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Survival) {
        if (NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get()) {
            panel->OnClick_Close();
        }
        return;
    }
    ChangeScene(NSceneStage::SceneStage_Survival);
}

void NGameResultButtonContainer::OnClick_ChangeToRoadTrial() {
    ChangeScene(NSceneStage::SceneStage_RoadTrial);
}

void NGameResultButtonContainer::OnClick_ChangeToDailyDungeon() {
    ChangeScene(NSceneStage::SceneStage_Daily);
}

void NGameResultButtonContainer::OnClick_Raid() {
    ChangeScene(NSceneStage::SceneStage_Raid);
}

void NGameResultButtonContainer::OnClick_Hero() {
    NSession* session = NSession::sm_Session();
    NGameManager* battle = Battle();
    // Both are checked before either is used, so the session's stage history is not rewritten when
    // no scene change can follow.
    if (!battle || !session) {
        return;
    }
    // The hero screen's back button leads to the lobby, not into the finished battle.
    session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    battle->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
}

void NGameResultButtonContainer::Onclick_GrowStrong() {
    NBattleHooks::OnOpenGrowStrong.Run();
}

void NGameResultButtonContainer::OpenSelectMatchGui() {
    // Pressing again while the match dialog is open would push another copy of it, hence the
    // second test.
    if (!NManagerBase::sm_BaseInstance.Get() || NBattleHooks::SelectMatchOpen()) {
        return;
    }
    PushDialog(NConstants::NPanelChallengeSelectMatchGui_Path);
}

// Puts a mode's own button in the place of the world button. In Adventure and Story
// ApplyModeButtons can turn the world button back on, so there this has to follow
// SetButtonActive(true).
void NGameResultButtonContainer::ShowModeShortcut(const eng::Ref<eng::SceneObject>& shortcut) {
    Show(m_BtnWorld, false);
    Show(shortcut, true);
}

void NGameResultButtonContainer::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGameResultButtonContainer>();
        eng::SceneObject* buttons = eng::SceneObject::Create("ButtonContainer", &root);
        row->m_ButtonContainer = eng::Ref<eng::SceneObject>(buttons);
        row->m_Grid = eng::Ref<eng::GuiGrid>(buttons->AddComponent<eng::GuiGrid>());
        // The row stays centred on screen whichever buttons the mode shows.
        row->m_Grid->SetPivot(eng::GuiPivot::Center);
        // The buttons whose caption the mode writes keep a plain label (captioned with their term until the
        // mode writes); the others are named after their term.
        const auto button = [&](const char* name, const char* operation, eng::Ref<eng::SceneObject>& object,
                                eng::Ref<eng::GuiLabel>* label, const char* term, bool shown) {
            eng::GuiButton* made = NMessageBoxSlots::AddButton(
                *buttons, name, 0.0f, 0.0f, row, operation, label ? "Label" : term, label ? term : nullptr);
            object = eng::Ref<eng::SceneObject>(&made->Owner());
            if (label) {
                *label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(made->Owner(), "Label"));
            }
            made->Owner().SetActive(shown);
        };
        // The operations are given by name, so these strings have to match the handlers letter for
        // letter, including OnClick_AdventrueWorld and the lower-case c of Onclick_Visit.
        button("Btn_Lobby", "OnClick_ChangeToLobby", row->m_BtnLobby, &row->m_LabelToLobby, nullptr, true);
        button("Btn_Repeat", "OnClick_Repeat", row->m_BtnRepeat, nullptr, "Label_InGame_Repeat", false);
        button("Btn_Next", "OnClick_NextStage", row->m_BtnNext, &row->m_LabelToNext, nullptr, false);
        button("Btn_World", "OnClick_AdventrueWorld", row->m_BtnWorld, &row->m_LabelToWorld, "Label_World",
               true);
        button("Btn_Visit", "Onclick_Visit", row->m_BtnVisit, nullptr, "Label_Friend_Visit", false);
        button("Btn_PowerUp", "Onclick_GrowStrong", row->m_BtnPowerUp, nullptr, "Label_InGame_PowerUp", false);
        button("Btn_Guild", "OnClick_ChangeToGuild", row->m_BtnGuild, nullptr, "Label_InGame_To_Guild", false);
        button("Btn_Survival", "OnClick_ChangeToSurvival", row->m_BtnSurvival, nullptr,
               "Label_InGame_To_DeathTemple", false);
        button("Btn_Invade", "OnClick_ChangeToInvade", row->m_BtnInvade, nullptr, "Label_Invade", false);
        button("Btn_RoadTrial", "OnClick_ChangeToRoadTrial", row->m_BtnRoadTrial, nullptr,
               "Label_InGame_To_RoadTrial", false);
        // The lobby button was made without a term, so its starting caption is written here;
        // SetButtonActive replaces it early in the tutorial.
        if (eng::GuiLabel* lobby = row->m_LabelToLobby.Get()) {
            lobby->SetText(NUtil::Localize("Label_InGame_To_Lobby"));
        }
        eng::SceneObject* repeat = eng::SceneObject::Create("RepeatEffect", &root);
        row->m_RepeatEffect = eng::Ref<eng::SceneObject>(repeat);
        // Sits beside the button container, not inside it, so the container's state does not
        // govern it. It stays hidden until the Adventure branch finds GameRepeat on.
        repeat->SetActive(false);
        row->m_RepeatCounter =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "RepeatCounter", -80.0f));
        eng::SceneObject* marks = eng::SceneObject::Create("GridNotify", &root);
        row->m_GridNotify = eng::Ref<eng::GuiGrid>(marks->AddComponent<eng::GuiGrid>());
        // The three marks share one grid and start hidden; ShowNotifyMarks decides which of them
        // come on.
        for (auto [name, mark] :
             {std::pair{"StageNotify", &row->m_StageNotify}, std::pair{"LobbyNotify", &row->m_LobbyNotify},
              std::pair{"EventNotify", &row->m_EventNotify}}) {
            eng::SceneObject* made = eng::SceneObject::Create(name, marks);
            *mark = eng::Ref<eng::SceneObject>(made);
            made->SetActive(false);
        }
        // Out of sight until SetButtonActive(true), which fits the buttons to the mode before
        // showing them.
        buttons->SetActive(false);
        // The continue panel is optional: if its template cannot be found when this builder runs,
        // m_ContinueGui stays empty and SetButtonActive passes over it.
        if (auto continuation = NObjectTemplate::Find(NContinueGui::kPath)) {
            eng::SceneObject* made = continuation->Instantiate(&root);
            row->m_ContinueGui = eng::Ref<NContinueGui>(made->GetComponent<NContinueGui>());
        }
    });
}
