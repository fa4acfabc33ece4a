/*
 * Starts the lobby scene, takes the player from it to other stages and stands the heroes in their
 * slots. Start checks whether the lobby's templates are cached: if so, StartLobby runs at once,
 * else LoadLobbyGuiCo loads them first, and until then m_GuiReady holds back the screen and the
 * top menu. Most stage changes go through GoTo, which records the target in the session and then
 * calls LoadToSceneStage. Heroes are placed by one coroutine that fills the scene's own units in
 * m_SpawnObjList and collects their labels in m_PlayerHeadUpGuiList, and DestroyMainTroops empties
 * the units and removes the labels.
 */
#include "client/lobby/NLobbyManager.h"

#include "client/app/NAudioManager.h"
#include "client/battle/NLobbyGate.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NEventPageGate.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NPlayerDetailShortCutGui.h"
#include "client/lobby/NQuickMenuDlg.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/lobby/NPanelInvadeNotifyPopup.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/gui/NLoadingBlockGui.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

void NLobbyManager::Awake() {
    NPreloadManager::Awake();
    sm_Instance = eng::Ref<NLobbyManager>(this);
}

void NLobbyManager::OnDestroy() {
    NPreloadManager::OnDestroy();
    // Clears the reference only while it still names this object. If the next scene's manager has
    // woken before this one is destroyed, sm_Instance already points to the new one and must keep
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

namespace {

// What the lobby makes from the GUI bundle; each is cached once loaded, so later makes find it at once.
constexpr const char* kLobbyGuiKeys[] = {
    NSceneLobbyRootGui::kPath,       NPanelTopMenu::kPath, NLobbyManager::kHeadUpPath,
    NPlayerDetailShortCutGui::kPath, NQuickMenuDlg::kPath, NBattleSelectDlgGui::kPath,
    NPanelInvadeNotifyPopup::kPath,
};

// Stops at the first template that is missing, so true means that every key gave one. It starts no
// wait of its own; LoadLobbyGuiCo does the loading when this returns false.
bool LobbyGuiLoaded() {
    for (const char* key : kLobbyGuiKeys) {
        if (!AssetLoader::LoadAsset<NObjectTemplate>(key, true, GameLoad::CachingType::Mortality_LoadStep)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void NLobbyManager::Start() {
    NSession* session = NSession::sm_Session();
    // With no session action pending, the stage stack is reset to the lobby alone. During an
    // action such as SessionAction_Invade it is left as it was, so ChangePreStage still finds the
    // stages to go back to.
    if (session && session->SessionAction() == NSessionAction::SessionAction_None) {
        session->SetToSceneStage(NSceneStage::SceneStage_None);
        session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        session->ClearSceneStage();
        session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    }
    // Decided before the base Start, because SetMainGui and SetTopMenuGui read the flag if they
    // are called from there.
    m_GuiReady = LobbyGuiLoaded();
    NPreloadManager::Start();
    eng::Time::SetTimeScale(1.0f);
    // OnSpawnMainTroops closes this block again once it has started the spawn task.
    NLoadingBlockGui::OpenLoadingBlockGui("", 0);
    if (session && session->SessionAction() == NSessionAction::SessionAction_Invade &&
        !m_InvadeMusic.empty()) {
        if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
            audio->PlayMusic(m_InvadeMusic, 0, 1.0f, 1.0f);
        }
    }
    if (m_GuiReady) {
        StartLobby();
    } else {
        // Entered straight from a screen that did not load the lobby's GUI: load it, then start.
        StartTask(LoadLobbyGuiCo(), "LoadLobbyGuiCo");
    }
    NInAppBillingManager::init();
    if (NInAppBillingManager* store = NInAppBillingManager::sm_Instance.Get()) {
        store->ProcessTWRequestInfos();
    }
}

// Loads the missing templates one after another, then does what had to be left out while they were
// absent. Keys already cached are skipped. The lobby starts even if a load fails or runs out of
// time, so code that makes one of these templates must cope with its absence. The time limit
// counts per key: if none of the seven answered, the waits would add up to about 70 seconds.
eng::Task NLobbyManager::LoadLobbyGuiCo() {
    for (const char* key : kLobbyGuiKeys) {
        AssetLoader* loader = AssetLoader::sm_Instance.Get();
        if (!loader ||
            AssetLoader::LoadAsset<NObjectTemplate>(key, true, GameLoad::CachingType::Mortality_LoadStep)) {
            continue;
        }
        // Shared with the callback, because an answer may still arrive after the wait has run out
        // and this variable has gone out of scope.
        auto done = std::make_shared<bool>(false);
        loader->StartTask(loader->Load_Asset<NObjectTemplate>(
            key, [done](std::shared_ptr<const NObjectTemplate>) { *done = true; }, true, true,
            GameLoad::CachingType::Mortality_LoadStep));
        // A load that ends without an answer (no manifest) must not hold the lobby: a few seconds at most.
        float waited = 0.0f;
        while (!*done && waited < 10.0f) {
            co_await eng::NextFrame{};
            // Unscaled time lets the limit run out even when the time scale is zero.
            waited += eng::Time::UnscaledDeltaTime();
        }
    }
    // The flag has to be raised first, or the two calls below would return without doing anything.
    m_GuiReady = true;
    SetMainGui();
    if (m_TopMenu != NTopMenu::TopMenu_None) {
        SetTopMenuGui(m_TopMenu);
    }
    StartLobby();
}

// A call that comes too early is dropped, not queued; LoadLobbyGuiCo calls again once its loads
// are over.
void NLobbyManager::SetMainGui() {
    if (m_GuiReady) {
        NPreloadManager::SetMainGui();
    }
}

void NLobbyManager::SetTopMenuGui(NTopMenu topMenu) {
    if (m_GuiReady) {
        NPreloadManager::SetTopMenuGui(topMenu);
    }
}

void NLobbyManager::StartLobby() {
    // Without an account there is nothing to set up. The lobby needs the tutorial progress first: once the
    // server's list is held the lobby starts at once, else the progress list's answer starts it (the records
    // the start-up battle's lessons made are not the list: the server may hold more cleared).
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    NSession* session = NSession::sm_Session();
    // Without a session the list cannot be requested, so the lobby starts without it. Otherwise
    // InitLobby is not called from here, and the request runs as a task of the session.
    if ((user->m_Tutolist && user->m_TutolistListed) || !session) {
        InitLobby();
        return;
    }
    session->StartTask(session->Process_TutorialList(), "Process_TutorialList");
}

// The target is stored before LoadToSceneStage is called, since that call takes no stage itself.
// Without a session no new target is recorded, but the load is still called.
void NLobbyManager::GoTo(NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

void NLobbyManager::ChangeToAventure(bool bForce) {
    eng::Log::Info("ChangeToAventure");
    int troopsNo = NConfigManager::LastDeck();
    // A stored deck number of 0 counts as no choice, so deck 1 is taken and saved. The save
    // happens before the check below, so it stays even if the change is then refused.
    if (troopsNo == 0) {
        troopsNo = 1;
        NConfigManager::SetLastDeck(troopsNo);
    }
    // An empty deck stops the change with a notice; bForce skips the check altogether.
    if (!bForce && NCardTroopInven::TroopDic().Empty(static_cast<NTroopsNo>(troopsNo))) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("NeedToSetDeck"), nullptr, "");
        return;
    }
    GoTo(NSceneStage::SceneStage_Aventure);
}

void NLobbyManager::ChangeToShop() {
    GoTo(NSceneStage::SceneStage_Shop);
}

// Uses the current manager's ChangeSceneNotify in place of GoTo, so no target stage is stored
// here. Without a manager nothing happens.
void NLobbyManager::ChangeToSummonShop() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SummonShop);
    }
}

void NLobbyManager::ChangeToHero() {
    GoTo(NSceneStage::SceneStage_Hero);
}
void NLobbyManager::ChangeToItem() {
    GoTo(NSceneStage::SceneStage_Item);
}
void NLobbyManager::ChangeToTrade() {
    GoTo(NSceneStage::SceneStage_ItemTrade);
}
void NLobbyManager::ChangeToGuild() {
    GoTo(NSceneStage::SceneStage_Guild);
}
void NLobbyManager::ChangeToInfinity() {
    GoTo(NSceneStage::SceneStage_InfiniteSelect);
}

void NLobbyManager::ChangeToQuest() {
    // Only the editor enters this stage; elsewhere a coming-soon notice opens and the lobby stays.
    if (!NLobbyGate::IsEditor()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Common_ComingSoon"), nullptr, "");
        return;
    }
    GoTo(NSceneStage::SceneStage_Quest);
}

void NLobbyManager::ChangeToStory() {
    GoTo(NSceneStage::SceneStage_Story);
}
void NLobbyManager::ChangeToSurvival() {
    GoTo(NSceneStage::SceneStage_Survival);
}
void NLobbyManager::ChangeToArena() {
    GoTo(NSceneStage::SceneStage_Arena);
}
void NLobbyManager::ChangeToChallenge() {
    GoTo(NSceneStage::SceneStage_Challenge);
}
void NLobbyManager::ChangeToDual() {
    GoTo(NSceneStage::SceneStage_Dual);
}
void NLobbyManager::ChangeToRaid() {
    GoTo(NSceneStage::SceneStage_Raid);
}
void NLobbyManager::ChangeToRoadTrial() {
    GoTo(NSceneStage::SceneStage_RoadTrial);
}
void NLobbyManager::ChangeToFriend() {
    GoTo(NSceneStage::SceneStage_Friend);
}
void NLobbyManager::ChangeToAchieve() {
    GoTo(NSceneStage::SceneStage_Achieve);
}
void NLobbyManager::ChangeToBooks() {
    GoTo(NSceneStage::SceneStage_Books);
}
void NLobbyManager::ChangeToRune() {
    GoTo(NSceneStage::SceneStage_Rune);
}
void NLobbyManager::ChangeToInvade() {
    GoTo(NSceneStage::SceneStage_Invade);
}
void NLobbyManager::ChangeToMulti() {
    GoTo(NSceneStage::SceneStage_Multi);
}
void NLobbyManager::ChangeToItemMake() {
    GoTo(NSceneStage::SceneStage_ItemMake);
}
void NLobbyManager::ChangeToItemBook() {
    GoTo(NSceneStage::SceneStage_ItemBook);
}
void NLobbyManager::ChangeToLottery() {
    GoTo(NSceneStage::SceneStage_Lottery);
}

void NLobbyManager::ChangeToCompose() {
    // The card selection is reset before the load, so that a card picked earlier is not carried
    // into the compose screen.
    if (NSession* session = NSession::sm_Session()) {
        session->SetSelectCardGuid(std::string());
    }
    GoTo(NSceneStage::SceneStage_Compose);
}

void NLobbyManager::ChangeToSpecialCompose() {
    // The compose screen returns to the lobby.
    NCardTroopInven::m_TryComposeStage = NSceneStage::SceneStage_Lobby;
    GoTo(NSceneStage::SceneStage_SpecialCompose);
}

void NLobbyManager::ChangeToDaily() {
    GoTo(NSceneStage::SceneStage_Daily);
}

void NLobbyManager::ChangeLobbyInvadeStage() {
    // Set before the load, because a lobby manager reads the action in its Start: for an invasion
    // it keeps the stage stack and may play m_InvadeMusic. ChangePreStage sets the action back to
    // none.
    if (NSession* session = NSession::sm_Session()) {
        session->SetSessionAction(NSessionAction::SessionAction_Invade);
    }
    GoTo(NSceneStage::SceneStage_LobbyInvade);
}

void NLobbyManager::ChangePreStage() {
    // Going back takes a stage off the stack, so a second tap during the fade would otherwise go
    // back two stages.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // Ends any running action, so that a lobby started next counts as an ordinary one and
        // resets its stage stack.
        session->SetSessionAction(NSessionAction::SessionAction_None);
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NLobbyManager::SpawnMainTroops() {
    if (!m_SpawnObjList) {
        NPopupMessageBox::OpenPopupMessageBox("NLobbyManager::m_SpawnObjList is null.", true, false);
        return;
    }
    int troopsNo = NCardTroopInven::SelectedTroopsNo();
    // 0 counts as no selection and falls back to deck 1; unlike in ChangeToAventure, the fallback
    // is not saved. Heroes are not cleared first here, so a unit that already shows the right card
    // can be kept.
    if (troopsNo == 0) {
        troopsNo = 1;
    }
    const NTroopDic::CardList cards =
        NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Base, static_cast<NTroopsNo>(troopsNo));
    OnSpawnMainTroops(TroopType::Troop_Base, troopsNo, cards);
}

void NLobbyManager::SpawnMainDeckForVisit(int deckNum) {
    DestroyMainTroops();
    // Any number is brought into the range 1 to 3: 0 gives deck 1 and 7 gives deck 3.
    deckNum = std::clamp(deckNum, 1, 3);
    NVisitInven* visit = NVisitInven::sm_Instance.Get();
    if (!visit) {
        // The empty list is still passed on, because that call closes the loading block and its
        // coroutine hides the units left without a card.
        OnSpawnMainTroops(TroopType::Troop_Base, deckNum, {});
        return;
    }
    const TroopType troopType = visit->GetTroopType();
    OnSpawnMainTroops(troopType, deckNum,
                      visit->TroopDic().GetDeckCardList(troopType, static_cast<NTroopsNo>(deckNum)));
}

void NLobbyManager::SpawnMainDeckForInvade(int deckNum) {
    DestroyMainTroops();
    deckNum = std::clamp(deckNum, 1, 3);
    // Stays empty when no invasion target is known; the spawn then runs with no cards and the
    // slots end up hidden.
    NTroopDic::CardList cards;
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (invade && invade->InvadeTargetInfo) {
        cards = invade->InvadeTargetInfo->m_TroopDic.GetDeckCardList(TroopType::Troop_Invade,
                                                                     static_cast<NTroopsNo>(deckNum));
    }
    OnSpawnMainTroops(TroopType::Troop_Invade, deckNum, cards);
}

// The loading block does not wait for the coroutine to finish, so later heroes can still appear
// one by one after it has closed.
void NLobbyManager::OnSpawnMainTroops(TroopType troopType, int troopsNo, const NTroopDic::CardList& cards) {
    StartTask(OnSpawnMainTroopsCo(troopType, troopsNo, cards), "OnSpawnMainTroopsCo");
    NLoadingBlockGui::CloseLoadingBlockGui();
}

int NLobbyManager::SpawnSlotOf(const NCardInstance& card, std::size_t index, std::size_t count,
                               TroopType troopType, int troopsNo) {
    if (count <= 3) {
        return static_cast<int>(index);
    }
    // With five cards, the one at deck position 4 gets slot 3. With three cards the position is
    // not looked at, and the second card gets slot 1. A position of 0 gives -1 here, which the
    // caller must reject.
    return static_cast<int>(card.GetDeckSlotPos(troopType, static_cast<NTroopsNo>(troopsNo))) - 1;
}

// Takes the list by value, because it runs on over several frames and the caller's list may be a
// temporary that is gone by then.
eng::Task NLobbyManager::OnSpawnMainTroopsCo(TroopType troopType, int troopsNo, NTroopDic::CardList cards) {
    if (!m_SpawnObjList) {
        co_return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::shared_ptr<NCardInstance>& card = cards[i];
        if (!card) {
            continue;
        }
        // The count is the length of the whole list, null entries included, so gaps do not change
        // which slot rule applies.
        const int slot = SpawnSlotOf(*card, i, cards.size(), troopType, troopsNo);
        if (slot < 0 || slot >= static_cast<int>(m_SpawnObjList->size())) {
            eng::Log::Info("OnSpawnMainTroops: over index: " + std::to_string(i));
            continue;
        }
        NPlayer* unit = (*m_SpawnObjList)[static_cast<std::size_t>(slot)].Get();
        if (!unit) {
            continue;
        }
        unit->Owner().SetActive(true);
        // A unit that already shows this card and has its model is left alone, so a repeated spawn
        // neither rebuilds it nor adds a second label.
        if (unit->CardInst() == card.get() && !unit->ModelObjList().empty()) {
            continue;
        }
        unit->BuildPlayer(card, false, nullptr, false);
        unit->SetUseLOD(false);
        // Reads the unit's radius and height, so it has to come after BuildPlayer.
        unit->SetColliderSize(unit->GetRadius(), unit->GetHeight());
        // A lobby hero stands at full strength.
        if (NAbilityBase* ability = unit->m_Ability.Get()) {
            ability->SetHp(ability->GetTotalLifeMax());
            ability->SetMana(ability->GetTotalManaMax());
        }
        if (auto prefab = AssetLoader::LoadAsset<NObjectTemplate>(
                kHeadUpPath, true, GameLoad::CachingType::Mortality_LoadStep)) {
            if (eng::SceneObject* label = NGuiBase::AddChild(UI_Cam(), *prefab, false)) {
                if (auto* headUp = label->GetComponent<NPlayerHeadUpGui>()) {
                    headUp->UpdatePlayerHeadUpGui(unit);
                }
                // Kept even if the label has no NPlayerHeadUpGui, so that DestroyMainTroops can
                // still remove it.
                m_PlayerHeadUpGuiList.emplace_back(label);
            }
        }
        if (unit->m_Ai) {
            unit->m_Ai->AniState_Stand(1);
            unit->m_Ai->PlayAniState("idlestand", 0, 0.0f);
        }
        // One hero is built per frame, which spreads the cost of the models. Skipped entries cost
        // no frame.
        co_await eng::EndOfFrame{};
    }
    // Runs after the last card. A unit is judged by whether it holds a card, not by whether this
    // run filled it, so one that kept its card from an earlier spawn stays visible unless
    // DestroyMainTroops came first.
    for (const eng::Ref<NPlayer>& slot : *m_SpawnObjList) {
        if (NPlayer* unit = slot.Get(); unit && !unit->CardInst()) {
            unit->Owner().SetActive(false);
        }
    }
}

void NLobbyManager::DestroyMainTroops() {
    // The units are the scene's slots, so they are emptied and hidden, not destroyed, and the next
    // spawn fills the same ones.
    if (m_SpawnObjList) {
        for (const eng::Ref<NPlayer>& slot : *m_SpawnObjList) {
            if (NPlayer* unit = slot.Get()) {
                unit->ClearModel();
                // The card must go too, or the last step of OnSpawnMainTroopsCo would take the
                // unit for an occupied one and not hide it.
                unit->SetCardInst(nullptr);
                unit->Owner().SetActive(false);
            }
        }
    }
    for (const eng::Ref<eng::SceneObject>& label : m_PlayerHeadUpGuiList) {
        if (eng::SceneObject* live = label.Get()) {
            eng::World::Destroy(live);
        }
    }
    m_PlayerHeadUpGuiList.clear();
}

// Reaches only the labels made so far; one added later by a spawn still running is not affected.
void NLobbyManager::ShowPlayerHeadUpGui(bool show) {
    for (const eng::Ref<eng::SceneObject>& label : m_PlayerHeadUpGuiList) {
        if (eng::SceneObject* live = label.Get()) {
            live->SetActive(show);
        }
    }
}

// The level goes into the path unchecked, so it must be one that has a scene: 3 gives a path
// ending in sceneLobbyLv3.
void NLobbyManager::LoadLobbyLevel(int lobbyLevel) {
    AssetLoader::LoadLevel("bundle/scene/inlobby/sceneLobbyLv" + std::to_string(lobbyLevel), false, false);
}

void NLobbyManager::OpenEventWebPage(std::string_view url) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    // An event page shows pages of our own hosts only: any other address opens nothing.
    if (!NEventPageGate::IsAllowed(url)) {
        // Refused before the dialog is pushed, so no empty page is left open. The log line leaves
        // the address out.
        eng::Log::Warning("OpenEventWebPage: address refused");
        return;
    }
    eng::SceneObject* dialog =
        manager->PushDialog(kEventWebPagePath, GameLoad::CachingType::Mortality_LoadStep);
    if (NWebPage* page = dialog ? dialog->GetComponent<NWebPage>() : nullptr) {
        page->SetURL(url, true);
    }
}
