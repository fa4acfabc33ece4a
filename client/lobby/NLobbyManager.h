#pragma once

#include "client/model/NTroopDic.h"
#include "client/base/TroopType.h"
#include "client/net/login/NPreloadManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NPlayer;

// The lobby's screen manager: the heroes that stand in the lobby with their head-up labels, and one scene
// change per feature of the game. The real-time lobby manager placed in the lobby scenes derives from it.
class NLobbyManager : public NPreloadManager {
    ENG_CLASS(NLobbyManager, NPreloadManager)
public:
    static constexpr const char* kHeadUpPath = "bundle/gui/etc/NPlayerHeadUpGuiPrefab.prefab";
    static constexpr const char* kEventWebPagePath = "bundle/gui/etc/NEventWebPage.prefab";

    static inline eng::Ref<NLobbyManager> sm_Instance;

    std::vector<eng::Ref<eng::SceneObject>> m_PlayerHeadUpGuiList;
    std::string m_InvadeMusic;
    // The hero slots of the scene, whose places are the heroes' places; absent in a scene without slots.
    std::optional<std::vector<eng::Ref<NPlayer>>> m_SpawnObjList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The screen and the top menu wait for the lobby's GUI bundle when it is not loaded yet.
    using NPreloadManager::SetMainGui;
    void SetMainGui() override;
    void SetTopMenuGui(NTopMenu topMenu) override;
    bool IsGuiReady() const { return m_GuiReady; }

    // Sets the lobby up for the pending session action; the real-time manager fills it.
    virtual void InitLobby() {}
    virtual void OnTouch_Player(NPlayer* /*player*/) {}

    // Scene changes.
    void ChangeToAventure(bool bForce);
    void ChangeToShop();
    void ChangeToSummonShop();
    void ChangeToHero() override;
    void ChangeToItem();
    void ChangeToTrade();
    void ChangeToGuild();
    void ChangeToInfinity();
    void ChangeToQuest();
    void ChangeToStory();
    void ChangeToSurvival();
    void ChangeToArena();
    void ChangeToChallenge();
    void ChangeToDual();
    void ChangeToRaid();
    void ChangeToRoadTrial();
    void ChangeToFriend();
    void ChangeToAchieve();
    void ChangeToBooks();
    void ChangeToRune();
    void ChangeToInvade();
    void ChangeToMulti();
    void ChangeToItemMake();
    void ChangeToItemBook();
    void ChangeToLottery();
    void ChangeToCompose();
    void ChangeToSpecialCompose();
    void ChangeToDaily();
    void ChangeLobbyInvadeStage();
    // Back to the stage below this one; nothing while a fade runs.
    void ChangePreStage();

    // Lobby heroes.
    void SpawnMainTroops();
    void SpawnMainDeckForVisit(int deckNum);
    void SpawnMainDeckForInvade(int deckNum);
    void OnSpawnMainTroops(TroopType troopType, int troopsNo, const NTroopDic::CardList& cards);
    void DestroyMainTroops();
    void ShowPlayerHeadUpGui(bool show);
    // The slot a hero stands in: its list index for up to three heroes, else its deck slot position less 1.
    static int SpawnSlotOf(const NCardInstance& card, std::size_t index, std::size_t count,
                           TroopType troopType, int troopsNo);

    void LoadLobbyLevel(int lobbyLevel);
    // Opens the event page dialog on the address, when it is an https address of an allowed host.
    void OpenEventWebPage(std::string_view url);
    void UpdateInvedeNotify(bool /*notify*/) {}

protected:
    void GoTo(NSceneStage stage);
    // The rest of the scene start, once the lobby's GUI can be made.
    void StartLobby();
    eng::Task LoadLobbyGuiCo();
    eng::Task OnSpawnMainTroopsCo(TroopType troopType, int troopsNo, NTroopDic::CardList cards);

    bool m_GuiReady = false;
};

ENG_OPERATIONS(NLobbyManager, ENG_OP(InitLobby), ENG_OP(ChangeToShop), ENG_OP(ChangeToSummonShop),
               ENG_OP(ChangeToItem), ENG_OP(ChangeToTrade), ENG_OP(ChangeToGuild), ENG_OP(ChangeToInfinity),
               ENG_OP(ChangeToQuest), ENG_OP(ChangeToStory), ENG_OP(ChangeToSurvival), ENG_OP(ChangeToArena),
               ENG_OP(ChangeToChallenge), ENG_OP(ChangeToDual), ENG_OP(ChangeToRaid),
               ENG_OP(ChangeToRoadTrial), ENG_OP(ChangeToFriend), ENG_OP(ChangeToAchieve),
               ENG_OP(ChangeToBooks), ENG_OP(ChangeToRune), ENG_OP(ChangeToInvade), ENG_OP(ChangeToMulti),
               ENG_OP(ChangeToItemMake), ENG_OP(ChangeToItemBook), ENG_OP(ChangeToLottery),
               ENG_OP(ChangeToCompose), ENG_OP(ChangeToSpecialCompose), ENG_OP(ChangeToDaily),
               ENG_OP(ChangeLobbyInvadeStage), ENG_OP(ChangePreStage), ENG_OP(SpawnMainTroops),
               ENG_OP(DestroyMainTroops))
