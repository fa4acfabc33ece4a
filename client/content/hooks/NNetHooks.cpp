// The handlers by which the feature rooms hear the session, login, platform and the adventure, event, guild,
// lobby and social replies.
#include "client/gui/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/content/NContentHooks.h"
#include "client/heroes/NHeroManager.h"
#include "client/items/books/NBookChoiceDlg.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/lobby/NMessageBoxAppQuit.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/NPanelAdvForceClearResultDlg.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/net/login/NLoginHooks.h"
#include "client/app/NPacthManager.h"
#include "client/net/packets/adventure/NAdventureReplyHooks.h"
#include "client/net/packets/lobby/NLobbyStoreHooks.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/model/NSessionHooks.h"
#include "client/net/session/WebResultCodeHandler.h"
#include "client/resources/AssetLoader.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NPanelCheckRubbyDlg.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/social/NChatManager.h"
#include "engine/core/SceneObject.h"

namespace {

// Shared by the session's new-mark hook and the collection list's hook; without an open lobby it
// does nothing.
void NetRedrawLobbyNewMarks() {
    if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
        lobby->UpdateNewMarks();
    }
}

// Must run before the installers that follow it in InstallNet, because they assign these same four
// queries; run last, it would leave them empty.
void ResetNetQueries() {
    // Plain functions are not emptied with the hook lists.
    NSessionHooks::LobbyOpenQuery = nullptr;
    NSessionHooks::HeroScreenTroopTypeQuery = nullptr;
    NBattleStartHooks::sm_ClearWaveCountQuery = nullptr;
    NGreeWebview::sm_AppQuitBoxOpenQuery = nullptr;
}

void InstallNetSessionHooks() {
    NSessionHooks::OnNewMarksChanged.Add(NetRedrawLobbyNewMarks);
    // A wallet change redraws the whole top menu panel, if one exists; the new amounts are not
    // passed along, so the panel has to get them itself.
    NSessionHooks::OnWalletChanged.Add([] {
        if (NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get()) {
            menu->UpdatePanelTopMenu();
        }
    });
    // The arrival of the setup data starts the lobby's initialisation, and just when the lobby
    // manager already exists; otherwise this handler leaves nothing pending.
    NSessionHooks::OnLobbySetupDataArrived.Add([] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            lobby->InitLobby();
        }
    });
    // Open here means that the lobby manager exists. The mark redraws test a different singleton,
    // the lobby's root GUI, so the two answers need not change at the same moment.
    NSessionHooks::LobbyOpenQuery = [] { return NRtLobbyManager::sm_RtInstance.Get() != nullptr; };
    NSessionHooks::HeroScreenTroopTypeQuery = []() -> std::optional<TroopType> {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            return heroes->GetTroopType();
        }
        return std::nullopt;
    };
    // A failed request brings no normal reply, so the start dialog's wait for the server is ended
    // here; otherwise the flag would stay set after the failure.
    WebResultCodeHandler::sm_OnRequestFailed.Add([] {
        if (NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get()) {
            dialog->SetWaitForServer(false);
        }
    });
    // New requests are appended behind those already queued and keep their order: with two waiting
    // and three arriving, the queue holds five. Nothing is filtered, so a repeated request appears
    // twice. The success handler in InstallShopNet looks at this same queue to decide whether
    // another order should go out.
    NLoginHooks::OnPurchaseRequestsReceived.Add([](const std::vector<NetTWPurchaseRequestInfo>& requests) {
        if (NInAppBillingManager* store = NInAppBillingManager::sm_Instance.Get()) {
            store->TWRequestInfos.insert(store->TWRequestInfos.end(), requests.begin(), requests.end());
        }
    });
    NGreeWebview::sm_AppQuitBoxOpenQuery = [] { return static_cast<bool>(NMessageBoxAppQuit::sm_Instance); };
}

void InstallNetBattleHooks() {
    // A battle with no cleared wave gives 0, while the absence of a battle gives an empty
    // optional, so callers can treat the two differently.
    NBattleStartHooks::sm_ClearWaveCountQuery = []() -> std::optional<int> {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            return battle->m_ClearWaveCount;
        }
        return std::nullopt;
    };
    // The game over panel is recovered before the troop is revived or the battle state is changed,
    // and a missing panel does not stop the second step.
    NBattleStartHooks::OnBattleContinue.Add([] {
        if (NPanelGameOver* panel = NPanelGameOver::sm_Instance.Get()) {
            panel->RecoverScreen();
        }
        // The troop rises one hero after another and the battle resumes; without the player's side (a
        // battle already gone) the battle only resumes.
        if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
            // The revival runs as a task on the deck manager, so this handler returns before it is
            // finished. The battle state is therefore not set in this branch, as that would resume
            // the fight while heroes are still down.
            deck->StartTask(deck->RebirthDeckCo(), "RebirthDeckCo");
        } else if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            battle->SetGameState(NGameState::NGameState_BattleBegin);
        }
    });
}

void InstallNetAdventureHooks() {
    using H = NAdventureReplyHooks;
    // The hook's reward list is passed on by address, so no copy is made here and the pointer
    // refers to the caller's vector.
    H::OnStageRewardsWon.Add([](const std::vector<NetRewardData>& rewards) {
        NChatManager::Broadcast_Chat(NBroadcastChatWay::Adventrue, &rewards);
    });
    // Taking a star reward changes both the star display and the reward item, so both are redrawn
    // together.
    H::OnStarRewardTaken.Add([] {
        if (NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get()) {
            map->UpdateClearStar();
            map->UpdateRewardItem();
        }
    });
    H::OnStarRewardPackagesReceived.Add([](const std::vector<NetRewardData>& packages) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        // An empty package list opens no dialog, so the player does not see a blank result.
        if (!packages.empty() && manager) {
            eng::SceneObject* object = manager->PushDialog(NAchieveRewardResultDlg::kPath,
                                                           GameLoad::CachingType::Mortality_LoadStep);
            // Two failures are covered in one step: the push may yield no object, and the object
            // may lack the component. In either case the result is not shown.
            if (auto* dialog = object ? object->GetComponent<NAchieveRewardResultDlg>() : nullptr) {
                dialog->UpdateMessage(false, false);
                dialog->UpdateGui(packages);
            }
        }
    });
    // The value is a static member of the result dialog, so it can be stored while no such dialog
    // is open.
    H::OnSweepReceived.Add(
        [](std::uint64_t userExp) { NPanelAdvForceClearResultDlg::LAST_USER_EXP = userExp; });
    H::OnSweepCleared.Add(
        [](WebResultCode stopReason, const std::vector<NetGameResultInfo>& results, int clearCount) {
            NPanelAdvForceClearResultDlg* dialog = NPanelAdvForceClearResultDlg::sm_Instance.Get();
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            // A result dialog that is already open is reused and gets the new result; pushing
            // happens just when there is none, so a second sweep does not stack another dialog on
            // the first.
            if (!dialog && manager) {
                eng::SceneObject* object = manager->PushDialog(NPanelAdvForceClearResultDlg::kPath,
                                                               GameLoad::CachingType::Mortality_LoadStep);
                dialog = object ? object->GetComponent<NPanelAdvForceClearResultDlg>() : nullptr;
            }
            // Reached with the open dialog or the one just pushed. The pointer is still null if
            // there was no manager or the push failed, hence this second test.
            if (dialog) {
                dialog->SetResult(stopReason, results, clearCount);
            }
        });
    H::OnAdventureMapChanged.Add([] {
        if (NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get()) {
            map->UpdateAdvWorldMap();
        }
    });
    // The chapter number is forwarded so that the map can update that chapter's charge point
    // instead of the whole world map.
    H::OnCrystalChargeChanged.Add([](int chapter) {
        if (NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get()) {
            map->UpdateCrystalChargePoint(chapter);
        }
    });
    H::OnChapterInfoEnd.Add([] { NWorldChapterChangePresentGui::OnChapterChangeInfoEnd(); });
    // The page is initialised before the states are refreshed, so the refresh works on the page
    // that has just arrived and not on the one before.
    H::OnQuestPageReceived.Add([](int page) {
        if (NQuestManager* manager = NQuestManager::sm_Instance.Get()) {
            manager->InitQuest(page);
            manager->UpdateQuestState();
        }
    });
}

// Handlers on one list run in the order they were added, so moving an Add call here changes the
// order in which the screens are redrawn.
void InstallNetLobbyStoreHooks() {
    // In this order: the collection list, the lobby's marks, the book choice.
    NLobbyStoreHooks::OnCollectionListChanged.Add([] {
        if (NCollectionDlg* collections = NCollectionDlg::sm_Instance.Get()) {
            collections->UpdateGui(true);
        }
    });
    NLobbyStoreHooks::OnCollectionListChanged.Add(NetRedrawLobbyNewMarks);
    NLobbyStoreHooks::OnCollectionListChanged.Add([] {
        if (NBookChoiceDlg* books = NBookChoiceDlg::sm_Instance.Get()) {
            books->UpdateGui();
        }
    });
    // Balances go to the dialog that is open, or to a new one if none is. The free and paid
    // amounts stay separate all the way, so their order in the call matters.
    NLobbyStoreHooks::OnRubyBalanceReceived.Add([](std::uint32_t freeRuby, std::uint32_t payRuby) {
        NPanelCheckRubbyDlg* dialog = NPanelCheckRubbyDlg::sm_Instance.Get();
        if (!dialog) {
            if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
                eng::SceneObject* object = manager->PushDialog(NPanelCheckRubbyDlg::kPath,
                                                               GameLoad::CachingType::Mortality_LoadStep);
                dialog = object ? object->GetComponent<NPanelCheckRubbyDlg>() : nullptr;
            }
        }
        if (dialog) {
            dialog->UpdateGui(freeRuby, payRuby);
        }
    });
    // A changed attendance list affects two lobby event displays, and both are refreshed from the
    // one hook.
    NSocialReplyHooks::OnAttendenceCheckListChanged.Add([] {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            lobby->UpdateEvent7Day();
            lobby->UpdateEvent7DayRuby();
        }
    });
}

// The patch scene's intro video follows the loader's download passes and the loading screen's toggle.
void InstallPatchVideoHooks() {
    // A pass that has something to download starts the video, and the empty pass hook below stops
    // it. Both act on the patch manager, so outside the patch scene they do nothing.
    AssetLoader::sm_OnDownloadPassStarts.Add([] {
        if (NPacthManager* patch = NPacthManager::sm_Instance.Get()) {
            patch->StartVideo();
        }
    });
    AssetLoader::sm_OnEmptyPassStarts.Add([] {
        if (NPacthManager* patch = NPacthManager::sm_Instance.Get()) {
            patch->StopVideo();
        }
    });
    // The loading screen's toggle governs whether the video is shown, apart from the start and
    // stop above: true shows it and false hides it.
    NSceneLoadingRootGui::sm_OnMovieToggle.Add([](bool play) {
        if (NPacthManager* patch = NPacthManager::sm_Instance.Get()) {
            patch->VideoShowUp(play);
        }
    });
}

}  // namespace

// The reset has to come before the four installers after it, since they fill the queries it
// empties. The patch video hooks use none of those queries, so their place before the reset does
// no harm.
void NContentHooks::InstallNet() {
    InstallPatchVideoHooks();
    ResetNetQueries();
    InstallNetSessionHooks();
    InstallNetBattleHooks();
    InstallNetAdventureHooks();
    InstallNetLobbyStoreHooks();
}
