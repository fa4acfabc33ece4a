// What the lower feature rooms (the battle's slot widgets, the shop's top menu counters, the items'
// dialogs, the modes', social and lobby screens) ask of and tell the rooms above them.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NContentHooks.h"
#include "client/guild/war/NGuildDeckManager.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NPanelSkillInfoGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/modes/quest/NSceneQuestRootGui.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/events/pages/NEventAttendanceGui.h"
#include "client/social/events/pages/NEventCoinDozerGui.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"

#include <optional>

namespace {

// The lambdas capture nothing, which is what lets them be stored as plain functions. Whatever they
// report is read from the singletons at the moment of the question, so an answer must not be kept
// across frames.
void InstallSlotQueries() {
    NUpdateItemInfo::sm_RecipeNodeQuery = [](const NUpdateItemInfo& slot) {
        const eng::SceneObject& owner = slot.Owner();
        // A slot is a recipe node only if its own object has the combine component and lacks the
        // list component. An object that carries both answers false.
        return !owner.GetComponent<NItemCombineListGui>() && owner.GetComponent<NItemCombineObject>();
    };
    NUpdateItemInfo::sm_EnhanceOpenQuery = [] { return static_cast<bool>(NItemEnhanceManager::sm_Instance); };
    NUpdateItemInfo::sm_PotentialOpenQuery = [] {
        return static_cast<bool>(NCardPotentialManager::sm_Instance);
    };
    NUpdateCardInstInfo::sm_TutorialPostChoiceQuery = [] {
        // Both must exist: a tutorial without the hero choice, or the choice outside a tutorial,
        // answers false.
        return NTutorialManagerGui::sm_Instance && NPostHeroChoiceGui::sm_Instance;
    };
    NUpdateCardInstInfo::sm_GuildWarDeckQuery = [] {
        // Either screen is enough here, unlike the tutorial query above.
        return NGuildDeckManager::sm_GuildDeckManagerInst || NGuildWarAttackDlg::sm_Instance;
    };
    NUpdateCardInstInfo::sm_GuildSendTroopListQuery = [] {
        return static_cast<bool>(NGuildSendTroopListGui::sm_Instance);
    };
    NUpdateCardInstInfo::sm_EnhanceOpenQuery = [] { return static_cast<bool>(NEnhanceManager::sm_Instance); };
    // The answer has two levels. An empty optional means that the level-up manager does not exist,
    // while an optional holding a null pointer means that it exists but has no target card.
    // Testing only the pointer would mix the two up. The raw pointer carries no ownership, so it
    // should be used at once and not stored.
    NUpdateCardInstInfo::sm_LevelUpTargetQuery = []() -> std::optional<const NCardInstance*> {
        const NCardLevelUpManager* levelUp = NCardLevelUpManager::sm_Instance.Get();
        return levelUp ? std::optional<const NCardInstance*>(levelUp->TargetCardInst().get()) : std::nullopt;
    };
    NUpdateCardInstInfo::sm_PotentialOpenQuery = [] {
        return static_cast<bool>(NCardPotentialManager::sm_Instance);
    };
    // An empty optional tells a missing top menu apart from every real menu type, so no menu value
    // has to be reserved for that case.
    NTopMenuWealthInfo::sm_TopMenuTypeQuery = []() -> std::optional<NManagerBase::NTopMenu> {
        const NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get();
        return menu ? std::optional(menu->MenuType()) : std::nullopt;
    };
}

void InstallHeroScreenHooks() {
    NSceneHeroV3RootGui::sm_OnDeckModeShown.Add([] {
        if (NPanelItemInfoBaseGui* itemInfo = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            itemInfo->OnClick_Close();
        }
    });
    NHeroDetailMenuGui::sm_OnMenuPageChanged.Add([] {
        if (NPanelItemInfoBaseGui* info = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            // This calls Close, where the deck mode hook above calls OnClick_Close. They are
            // separate methods, so do not merge the two callbacks without comparing what each
            // does.
            info->Close();
        }
    });
    NHeroDetailInfoGui::sm_ItemGridOpenQuery = [] { return static_cast<bool>(NPanelItemInvenGui::sm_Instance); };
    // Follows the same two-level rule as the level-up target: empty when the book's detail manager
    // is absent, and a held null when it exists without a player.
    NPanelSkillInfoGui::sm_BookPlayerQuery = []() -> std::optional<NPlayer*> {
        const NBookCharDetailManager* book = NBookCharDetailManager::sm_Instance.Get();
        return book ? std::optional<NPlayer*>(book->m_Player.Get()) : std::nullopt;
    };
}

// Two different questions are answered here. The adventure query asks only whether the tutorial
// manager exists, while the quest, attendance and lobby queries ask whether a tutorial is playing.
// Exchanging them would change the answer for a manager that exists but is idle.
void InstallTutorialQueries() {
    NAdventureManager::sm_TutorialOpenQuery = [] { return static_cast<bool>(NTutorialManagerGui::sm_Instance); };
    NSceneQuestRootGui::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
    NAdventureSchoolDlgGui::sm_TutorialIndexQuery = [] {
        const NTutorialManagerGui* tutorial = NTutorialManagerGui::sm_Instance.Get();
        // Zero is the answer without a tutorial manager, so the asker cannot tell that case from a
        // tutorial whose index is 0.
        return tutorial ? tutorial->TutoIndex() : 0;
    };
    NEventAttendanceGui::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
    NRtLobbyManager::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
}

void InstallLobbyHooks() {
    // The invade screen asks about NLobbyManager's instance, while the coin dozer page below asks
    // about the one in NRtLobbyManager::sm_RtInstance. The two pointers are separate, so one
    // cannot stand in for the other.
    NSceneLobbyInvadeRootGui::sm_LobbyOpenQuery = [] { return static_cast<bool>(NLobbyManager::sm_Instance); };
    NSceneLobbyInvadeRootGui::sm_OnTroopShown.Add([](int troop) {
        if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
            lobby->SpawnMainDeckForInvade(troop);
        }
    });
    // One callback serves the back events of both the invade and the visit screen. It captures
    // nothing, so the copies in the two lists share no state and depend on no local that ends with
    // this function.
    const auto back = [] {
        if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
            lobby->ChangePreStage();
        }
    };
    NSceneLobbyInvadeRootGui::sm_OnBack.Add(back);
    NSceneVisitRootGui::sm_OnBack.Add(back);
    NEventCoinDozerGui::sm_LobbyOpenQuery = [] { return static_cast<bool>(NRtLobbyManager::sm_RtInstance); };
    NEventCoinDozerGui::sm_OnLoadStage.Add([] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            lobby->LoadToSceneStage();
        }
    });
    // Closes an adventure drop dialog that is still open when the item dialog announces that its
    // way-to-get view is opening.
    NPanelItemInfoDlgGui::sm_OnWayToGetOpening.Add([] {
        if (NAdventureDropItemDlgGui* drops = NAdventureDropItemDlgGui::sm_Instance.Get()) {
            drops->OnClick_Close();
        }
    });
}

}  // namespace

// Every query is cleared first and then set by one of the four helpers. The clearing keeps an
// earlier function from surviving if a helper no longer sets its query, so a new query needs a
// line in both places.
void NContentHooks::InstallFeatureRooms() {
    // Query hooks are plain functions that the hook lists' reset leaves alone.
    NUpdateItemInfo::sm_RecipeNodeQuery = nullptr;
    NUpdateItemInfo::sm_EnhanceOpenQuery = nullptr;
    NUpdateItemInfo::sm_PotentialOpenQuery = nullptr;
    NUpdateCardInstInfo::sm_TutorialPostChoiceQuery = nullptr;
    NUpdateCardInstInfo::sm_GuildWarDeckQuery = nullptr;
    NUpdateCardInstInfo::sm_GuildSendTroopListQuery = nullptr;
    NUpdateCardInstInfo::sm_EnhanceOpenQuery = nullptr;
    NUpdateCardInstInfo::sm_LevelUpTargetQuery = nullptr;
    NUpdateCardInstInfo::sm_PotentialOpenQuery = nullptr;
    NTopMenuWealthInfo::sm_TopMenuTypeQuery = nullptr;
    NAdventureManager::sm_TutorialOpenQuery = nullptr;
    NSceneQuestRootGui::sm_TutorialPlayingQuery = nullptr;
    NAdventureSchoolDlgGui::sm_TutorialIndexQuery = nullptr;
    NEventAttendanceGui::sm_TutorialPlayingQuery = nullptr;
    NRtLobbyManager::sm_TutorialPlayingQuery = nullptr;
    NSceneLobbyInvadeRootGui::sm_LobbyOpenQuery = nullptr;
    NEventCoinDozerGui::sm_LobbyOpenQuery = nullptr;
    NHeroDetailInfoGui::sm_ItemGridOpenQuery = nullptr;
    NPanelSkillInfoGui::sm_BookPlayerQuery = nullptr;

    // No two helpers set the same query or add to the same list, so their order among themselves
    // does not matter. They must all follow the clearing above, which would otherwise wipe out
    // what they set.
    InstallSlotQueries();
    InstallHeroScreenHooks();
    InstallTutorialQueries();
    InstallLobbyHooks();
}
