// The battle and its unit models reach the tutorial overlay and its cut-scene director, the modes' screens
// and result roads, the hero and lobby scenes that show the same models, the deck ability dialog and the
// developer console through the battle's hooks.
#include "client/battle/NBattleHooks.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/content/NContentHooks.h"
#include "client/data/NConstants.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"
#include "client/lobby/NPanelGrowStrongGui.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NPanelRepeatRewardGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <utility>

namespace {

// Does nothing without a screen manager and drops the pushed object. Callers that must fill in the
// new dialog, such as the guild war and chat handlers, call PushDialog themselves and fetch the
// component.
void PushBattleDialog(const char* path) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void InstallBattleTutorial() {
    NBattleHooks::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
    // Whether a director exists and whether a cut-scene is playing are separate questions: a
    // director can be present and idle, which makes this query true and the next one false.
    NBattleHooks::sm_CutSceneDirectorQuery = [] { return static_cast<bool>(NCutSceneDirector::sm_Instance); };
    NBattleHooks::sm_CutScenePlayingQuery = [] { return NCutSceneDirector::IsAnyPlaying(); };
    NBattleHooks::OnPlayCutScene.Add([](std::shared_ptr<const NCutSceneData> cutScene) {
        // Without a director the cut-scene is dropped, not queued. The OnBattleSceneDirector
        // handler below is what adds one to the battle scene, so it has to run before the first
        // cut-scene is asked for.
        if (NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get()) {
            director->PlayCutScene(std::move(cutScene), 0);
        }
    });
    NBattleHooks::OnBattleSceneDirector.Add([] { NCutSceneContent::AddDirector(); });
    NBattleHooks::OnSkillStarted.Add([](NPlayer* unit, const NSkillData* skill) {
        if (NTutorialManagerGui* tutorial = NTutorialManagerGui::sm_Instance.Get()) {
            tutorial->OnNotify_OnSkill(unit, skill);
        }
    });
    NBattleHooks::OnBattleOver.Add([] {
        // The overlay may exist with no lesson running; only a running lesson is finished when the
        // battle ends.
        if (NTutorialManagerGui* tutorial = NTutorialManagerGui::sm_Instance.Get();
            tutorial && tutorial->IsTutoPlaying()) {
            tutorial->FinishTutorial(false);
        }
    });
}

void InstallBattleModes() {
    NBattleHooks::sm_SurvivalIntervalOpenQuery = [] {
        return static_cast<bool>(NPanelSurvivalIntervalGui::sm_Instance);
    };
    NBattleHooks::sm_OpenSurvivalIntervalQuery = [](std::shared_ptr<const NStageData> stage) {
        // A failed load, a missing screen manager, a failed push and a pushed object without the
        // component all end as a null interval. One check below therefore covers the whole chain,
        // and the caller gets false.
        std::shared_ptr<const NObjectTemplate> panel = AssetLoader::LoadAsset<NObjectTemplate>(
            NPanelSurvivalIntervalGui::kPath, true, GameLoad::CachingType::Mortality_LoadStep);
        NManagerBase* screen = NManagerBase::sm_BaseInstance.Get();
        // The template is copied out of the shared asset, so the dialog is pushed from its own
        // copy and the loaded asset stays unchanged.
        eng::SceneObject* pushed =
            panel && screen ? screen->PushDialog(std::optional<NObjectTemplate>(*panel)) : nullptr;
        NPanelSurvivalIntervalGui* interval =
            pushed ? pushed->GetComponent<NPanelSurvivalIntervalGui>() : nullptr;
        if (!interval) {
            eng::Log::Error("NEnemyManager::PrepairNextWave - no survival interval panel {}",
                            NPanelSurvivalIntervalGui::kPath);
            return false;
        }
        // The stage is handed over only once the panel is known to exist. Init must come before
        // the true answer, which tells the caller that the interval is open.
        interval->Init(std::move(stage));
        return true;
    };
    // No value means that no practice manager exists; an empty list means that there is one whose
    // enemy deck has no cards. Callers should keep the two apart.
    NBattleHooks::sm_PracticeEnemyDeckQuery =
        []() -> std::optional<std::vector<std::shared_ptr<NCardInstance>>> {
        NPracticeManager* practice = NPracticeManager::sm_Instance.Get();
        if (!practice) {
            return std::nullopt;
        }
        return practice->EnemyDeckList();
    };
    // Gives the selected row's day as a number, so a row whose DayOfWeek has the value 3 yields 3.
    // Without a manager or a selected row the result is 0.
    NBattleHooks::sm_DailyDayOfWeekQuery = [] {
        NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
        return daily && daily->m_SendData.m_selectDaily
                   ? static_cast<int>(daily->m_SendData.m_selectDaily->DayOfWeek)
                   : 0;
    };
    NBattleHooks::sm_DailyRubyPriceQuery = [] { return NDailyDungeonManager::GetUseRuby(); };
    NBattleHooks::OnStartWaitForServer.Add([](bool wait) {
        // The wait flag reaches only a dialog that is open at this moment; one opened later
        // doesn't learn of it from here.
        if (NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get()) {
            dialog->SetWaitForServer(wait);
        }
    });
    NBattleHooks::OnOpenFreeTicketEntry.Add(
        [](NGameMode mode) { NPanelEnterGameUseFreeTicketGui::OpenUseFreeTicketGui(mode); });
    NBattleHooks::OnNoDeckInvade.Add([] {
        if (NSceneInvadeRootGui* invade = NSceneInvadeRootGui::sm_Instance.Get()) {
            invade->Check_ModeReservation(static_cast<int>(NSceneInvadeRootGui::eMode::Troop));
        }
    });
    // Only the raid and survival stages start from here. For any other stage, or when the matching
    // root screen is missing, the call has no effect.
    NBattleHooks::OnReadyStart.Add([](NSceneStage stage) {
        if (stage == NSceneStage::SceneStage_Raid) {
            if (NSceneRaidRootGui* raid = NSceneRaidRootGui::sm_Instance.Get()) {
                raid->StartRaidGame();
            }
        } else if (stage == NSceneStage::SceneStage_Survival) {
            if (NSceneSurvivalSelectRootGui* survival = NSceneSurvivalSelectRootGui::sm_Instance.Get()) {
                survival->StartSurvivalGame();
            }
        }
    });
    // The tower start dialog reads the row, the tower side and the floor from its class-level values.
    NBattleHooks::OnOpenTowerStart.Add([](std::shared_ptr<const NStageData> row, int floor) {
        NStartInfiGameDlg::sm_TryStageData = std::move(row);
        NStartInfiGameDlg::sm_IsAngelTower = NConfigManager::LastTower();
        NStartInfiGameDlg::sm_Floor = floor;
        // Pushed last, since the three values above must be in place before the dialog is created
        // and reads them. They are shared by the class, so each opening has to set all three.
        PushBattleDialog(NStartInfiGameDlg::kPath);
    });
    NBattleHooks::OnOpenGuildWarAttack.Add([](NGuildGate gate) {
        // A dialog that is already open keeps its gate: a second request is ignored, even for a
        // different gate.
        if (NGuildWarAttackDlg::sm_Instance.Get()) {
            return;
        }
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made = manager ? manager->PushDialog(NConstants::NGuildWarAttackDlg_Path,
                                                               GameLoad::CachingType::Mortality_LoadStep)
                                         : nullptr;
        // The gate can be set only after the push, because the component doesn't exist earlier. A
        // failed push leaves a null pointer here and the gate is dropped.
        if (NGuildWarAttackDlg* dialog = made ? made->GetComponent<NGuildWarAttackDlg>() : nullptr) {
            dialog->SetGuildGate(gate);
        }
    });
    NBattleHooks::OnOpenGrowStrong.Add([] { PushBattleDialog(NPanelGrowStrongGui::kPath); });
    NBattleHooks::sm_SelectMatchOpenQuery = [] {
        return static_cast<bool>(NPanelChallengeSelectMatchGui::sm_Instance.Get());
    };
    NBattleHooks::OnOpenRepeatReward.Add([] {
        // Keeps a repeated request from stacking a second reward panel on the first.
        if (!NPanelRepeatRewardGui::sm_Instance) {
            PushBattleDialog(NPanelRepeatRewardGui::kPath);
        }
    });
    NBattleHooks::OnOpenChat.Add([] {
        // An existing window is reused and switched back on, as it may be hidden rather than
        // closed. Otherwise a new one is pushed, and both paths end in the same refresh.
        NChatWindowGui* chat = NChatWindowGui::sm_Instance.Get();
        if (chat) {
            chat->Owner().SetActive(true);
        } else if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            eng::SceneObject* made =
                manager->PushDialog(NChatWindowGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
            chat = made ? made->GetComponent<NChatWindowGui>() : nullptr;
        }
        if (chat) {
            chat->UpdateGui();
        }
    });
}

void InstallBattleScenes() {
    // Returns a pointer to the manager's own list, not a copy. Callers must not keep it beyond the
    // hero scene or hold iterators while units are added or removed. Null means there is no hero
    // manager.
    NBattleHooks::sm_HeroSceneUnitsQuery = []() -> const std::vector<eng::Ref<NPlayer>>* {
        const NHeroManager* heroes = NHeroManager::sm_Instance.Get();
        return heroes ? &heroes->m_PlayerList : nullptr;
    };
    NBattleHooks::sm_LobbyUnitsQuery = []() -> const std::vector<eng::Ref<NPlayer>>* {
        const NLobbyManager* lobby = NLobbyManager::sm_Instance.Get();
        // Null covers both a missing lobby and a lobby whose spawn list hasn't been made. A list
        // that exists but is empty still gives a valid pointer.
        return lobby && lobby->m_SpawnObjList ? &*lobby->m_SpawnObjList : nullptr;
    };
    // Three answers: no value without a hero manager, false when one exists but isn't in detail
    // mode, true when it is.
    NBattleHooks::sm_HeroManagerDetailQuery = []() -> std::optional<bool> {
        const NHeroManager* heroes = NHeroManager::sm_Instance.Get();
        if (!heroes) {
            return std::nullopt;
        }
        // Only the NRtHeroManager type has a detail mode. For any other hero manager the cast
        // gives null and the answer is false, not an absent value.
        const auto* shown = dynamic_cast<const NRtHeroManager*>(heroes);
        return shown && shown->IsDetailMode();
    };
    NBattleHooks::sm_RtHeroDetailQuery = [] {
        return NRtHeroManager::sm_RtInstance && NRtHeroManager::sm_RtInstance->IsDetailMode();
    };
    // As with the hero manager query, an absent value means that the screen isn't open, while
    // false means that it is open in another mode.
    NBattleHooks::sm_HeroScreenDetailQuery = []() -> std::optional<bool> {
        const NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
        if (!root) {
            return std::nullopt;
        }
        return root->HeroDetailMode() == NHeroDetailMode::Detail;
    };
    NBattleHooks::OnHeroSceneToDetail.Add([] {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->ChangeToDetail();
        }
    });
    NBattleHooks::OnHeroSceneEmotion.Add([] {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->SetEmotionSignal();
        }
    });
    NBattleHooks::OnLobbyUnitTapped.Add([](NPlayer* unit) {
        if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
            lobby->OnTouch_Player(unit);
        }
    });
    // The detail stage frames the tapped unit again.
    NBattleHooks::sm_DetailUnitTapQuery = [] {
        NDetailManager* detail = NDetailManager::sm_Instance.Get();
        if (!detail) {
            return false;
        }
        detail->StartTask(detail->WaitForPlayerChestLookCo());
        return true;
    };
    NOnPressSkillGui::sm_SkillInvenUnitQuery = [](const NSkillInvenGui& list) { return list.m_Player.Get(); };
    NBattleHooks::sm_DeckAbilityOpenQuery = [] {
        return static_cast<bool>(NPanelDeckAbilityGuiDlg::sm_Instance);
    };
    // Stricter than the open query above: a dialog that exists under an inactive parent is open
    // but not shown.
    NBattleHooks::sm_DeckAbilityShownQuery = [] {
        const NPanelDeckAbilityGuiDlg* dialog = NPanelDeckAbilityGuiDlg::sm_Instance.Get();
        return dialog && dialog->Owner().ActiveInHierarchy();
    };
    NBattleHooks::OnDeckAbilityDeal.Add(
        [](NPlayer* dealer, NVitalDealType type, NPlayer* target, int shown, const NSkillInstance* skill) {
            // Damage is passed on only while the dialog exists; hits dealt before it opens are not
            // stored here for it.
            if (NPanelDeckAbilityGuiDlg* dialog = NPanelDeckAbilityGuiDlg::sm_Instance.Get()) {
                dialog->OnNotify_Damage(dealer, type, target, shown, skill);
            }
        });
    NBattleHooks::OnDeckAbilityUnitTapped.Add([](NPlayer* unit) {
        if (NPanelDeckAbilityGuiDlg* dialog = NPanelDeckAbilityGuiDlg::sm_Instance.Get()) {
            dialog->OpenPlayerDetailDlg(unit);
        }
    });
}

void InstallBattleConsole() {
    // Toggle commands are run again at each battle's start, so a console toggle set earlier also
    // applies to the new battle.
    NBattleHooks::OnBattleBegins.Add([] {
        if (NCheatManager* cheats = NCheatManager::sm_Instance.Get()) {
            cheats->RerunToggleCommand();
        }
    });
    // The flag picks the side being asked about. Without a console manager neither side has god
    // mode.
    NBattleHooks::sm_GodQuery = [](bool friendly) {
        const NCheatManager* cheats = NCheatManager::sm_Instance.Get();
        return cheats && cheats->IsGod(friendly);
    };
}

}  // namespace

// The four groups fill different slots, so their order is free. The Add calls append, so a second
// run needs the hook lists emptied first or each handler would run twice.
void NContentHooks::InstallBattle() {
    InstallBattleTutorial();
    InstallBattleModes();
    InstallBattleScenes();
    InstallBattleConsole();
}
