/*
 * Connects the model classes to the screens and battle managers, so that a store can ask about
 * live state or report a change without naming a screen itself. InstallModel first assigns the
 * query functions, which hand a value back to the store that asks, and then adds handlers to hook
 * lists, which push a change outwards. Screens and managers held as singletons are looked up at
 * call time, so one that does not exist gives an empty optional or a skipped redraw. Assigning a
 * query replaces the old one while Add appends, so the lists must be emptied before a second
 * install or handlers would run twice.
 */
#include "client/battle/NCardManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/content/NContentHooks.h"
#include "client/heroes/NHeroManager.h"
#include "client/lobby/NPanelGrowStrongImgGui.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NTroopDic.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NEnemySideTally.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/model/modes/NTempleInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/challenge/NSceneChallengeTierGui.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/shop/purchase/Hubkit_StoreManager.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/social/events/NEventDlg.h"

#include <optional>

namespace {

// An empty result means that no battle manager exists, which a caller can tell apart from any real
// mode. The troop and mercenary stores share this function, so both get the same answer.
std::optional<NGameMode> RunningBattleGameMode() {
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        return battle->GetGameMode();
    }
    return std::nullopt;
}

// Builds a snapshot by value at the moment of the call, so a tally kept by a caller does not
// follow later kills or waves. The guild, invade and survival stores share it. Empty means there
// is no enemy manager, which differs from a tally of zeros.
std::optional<NEnemySideTally> RunningBattleEnemySide() {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!enemy) {
        return std::nullopt;
    }
    // The values are matched to the tally's fields by position, so their order must follow its
    // declaration. The cast is explicit because size() is unsigned and braces reject a narrowing
    // conversion.
    return NEnemySideTally{enemy->m_WaveIndex, enemy->DeckTotalKill(),
                           static_cast<int>(enemy->m_PlayerList.size()), enemy->m_WaveUnitCount};
}

void RedrawLobbyNewMarks() {
    if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
        lobby->UpdateNewMarks();
    }
}

// Queries: a plain std::function is not emptied by eng::HookList::ClearAll, so each is set afresh here.
void InstallModelQueries() {
    // The sum is a static call that needs no running battle, and the team is fixed to the user's
    // side, so this query cannot serve an enemy deck.
    NTroopDic::sm_DeckBattleAbilityQuery = [](const NTroopDic::CardList& deck) {
        return NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
    };
    NCardTroopInven::sm_HeroScreenTroopTypeQuery = []() -> std::optional<TroopType> {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            return heroes->GetTroopType();
        }
        return std::nullopt;
    };
    NCardTroopInven::sm_BattleGameModeQuery = RunningBattleGameMode;
    NMercenaryInven::sm_BattleGameModeQuery = RunningBattleGameMode;
    NUserInstance::sm_ShownWealthQuery = []() -> std::optional<WealthType> {
        if (NPanelTopMenu* topMenu = NPanelTopMenu::sm_Instance.Get()) {
            return topMenu->MainWealthType;
        }
        return std::nullopt;
    };
    // Which wealth counts in a battle depends on its mode, so the manager is asked on each call
    // instead of a value being stored here.
    NUserInstance::sm_BattleWealthQuery = []() -> std::optional<WealthType> {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            return battle->GetWealthByMode();
        }
        return std::nullopt;
    };
    NUserInstance::sm_PublisherGuestLoginQuery = [] {
        return Hubkit_StoreManager::Instance().IsGuestLogin();
    };
    NGuildInven::sm_EnemySideQuery = RunningBattleEnemySide;
    // Tests just the presence of the battle manager, not the state the battle is in.
    NGuildInven::sm_BattleRunningQuery = [] { return static_cast<bool>(NGameManager::sm_GameManager); };
    NInvadeInven::sm_EnemySideQuery = RunningBattleEnemySide;
    NSurvivalInven::sm_EnemySideQuery = RunningBattleEnemySide;
    NInvadeInfoInstance::sm_NewBattleSeqQuery = [] { return NCardManager::NewBattleSeq(); };
}

}  // namespace

void NContentHooks::InstallModel() {
    InstallModelQueries();
    // The new effect object is handed in by the hook, so no singleton is looked up; an effect
    // without the tier component is left as it is.
    NChallengeInven::sm_OnTierEffectMade.Add([](eng::SceneObject& effect, const std::string& tier) {
        if (NSceneChallengeTierGui* gui = effect.GetComponent<NSceneChallengeTierGui>()) {
            gui->UpdateTier(tier);
        }
    });
    NUserInstance::sm_OnChangeLoginTime.Add([] {
        if (NSceneInvadeRootGui* invade = NSceneInvadeRootGui::sm_Instance.Get()) {
            invade->SetRefreshInfo(true);
        }
    });
    // The shortage details pass through unchanged to the price dialog, while the "GoShop" name and
    // the empty arguments are the same for each shortage.
    NUserInstance::sm_OnWealthShortage.Add([](const std::string& name, const std::string& error,
                                              WealthType eWealth, int shortage, NUserInstance* user) {
        NYSPriceDlg::OpenNYSPriceDlg(name, error, "", eWealth, shortage, user, "GoShop", nullptr, "");
    });
    WealthInfo::sm_OnSynced.Add([] {
        if (NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get()) {
            menu->UpdateWealtInfo();
        }
    });
    NUserInstance::sm_OnShopPageChosen.Add([] {
        if (NSceneShopRootGui* shop = NSceneShopRootGui::sm_Instance.Get()) {
            shop->UpdateTabPage();
        }
    });
    NUserInstance::sm_OnShowRaidChanged.Add([] {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            lobby->OnBattleNew();
        }
    });
    // The same redraw hangs on two lists, so the lobby's marks follow both an updated achievement
    // and a changed condition.
    NUserInstance::sm_OnAchievementUpdated.Add(RedrawLobbyNewMarks);
    NAchieveInven::sm_OnAchieveConditionChanged.Add(RedrawLobbyNewMarks);
    // The mission tabs' marks ask the achievement store.
    NAchieveInven::sm_OnAchieveConditionChanged.Add([] {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->UpdateNewMark();
        }
    });
    NAchieveInven::sm_OnOpenPicturePage.Add([](int page) { NPanelGrowStrongImgGui::Open(page); });
    // Just a map that is open now is notified; nothing is kept here for one opened later.
    NTempleInven::sm_OnAdventureOccupationAdded.Add([] {
        if (NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get()) {
            map->OnNotify_ChapterChangePresent(true, false);
        }
    });
}
