// The lobby, school and post screens that the lobby and school tutorial elements drive.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/achievements/NAdventureSchoolObjGui.h"
#include "client/social/achievements/NAdventureSchoolPopup.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "client/social/post/NPostObjectGui.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace {

using Touch = NTutoLobbyLinks::Touch;
using Target = NTutoLobbyLinks::Target;
using Mode = NBattleSelectDlgGui::BattleMode;

// Null when the school dialog is absent and also when its detail view is unset, so callers need
// only one test.
NAdventureSchoolObjGui* SchoolDetail() {
    NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get();
    return school ? school->m_DetailView.Get() : nullptr;
}

// The popup's single achievement entry, or null. The touches, the state query, the copy and the
// find all go through here and so agree on which entry they mean.
NAchieveObjectGui* PopupEntry() {
    NAdventureSchoolPopup* popup = NAdventureSchoolPopup::sm_Instance.Get();
    return popup ? popup->m_AdvObject.Get() : nullptr;
}

// `mode` is a BattleMode passed as an int. Some buttons go by another name than their mode: Tower
// presses Infinity and DeathTemple presses Survival. A mode without a button here gives false and
// presses nothing.
bool PressMode(NBattleSelectDlgGui& menu, int mode) {
    switch (static_cast<Mode>(mode)) {
    case Mode::Tower: menu.OnClick_Infinity(); return true;
    case Mode::Pvp: menu.OnClick_Pvp(); return true;
    case Mode::Daily: menu.OnClick_Daily(); return true;
    case Mode::Raid: menu.OnClick_Raid(); return true;
    case Mode::RoadTrial: menu.OnClick_RoadTrial(); return true;
    case Mode::Invade: menu.OnClick_Invade(); return true;
    case Mode::DeathTemple: menu.OnClick_Survival(); return true;
    case Mode::Arena: menu.OnClick_Arena(); return true;
    default: return false;
    }
}

// True means the target existed and was called, not that the game accepted the click. `arg` is an
// on/off value for the folder, lobby and head-up touches and a mode number for BattleMenuMode; the
// other touches ignore it.
bool DoTouch(Touch touch, int arg) {
    NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get();
    NBattleSelectDlgGui* menu = NBattleSelectDlgGui::sm_Instance.Get();
    switch (touch) {
    case Touch::LobbyBattle:
        if (lobby) lobby->OnClick_Battle();
        return lobby != nullptr;
    case Touch::LobbySchool:
        if (lobby) lobby->OnClick_AdvSchoolDlg();
        return lobby != nullptr;
    case Touch::LobbyRtFolder:
        if (!lobby || !lobby->m_TgRtFolder) return false;
        // Zero switches the folder off and any other number on, so -1 counts as on too.
        lobby->m_TgRtFolder->Set(arg != 0);
        return true;
    case Touch::LobbyShow:
        if (!lobby) return false;
        lobby->Owner().SetActive(arg != 0);
        return true;
    case Touch::HeadUp:
        if (NLobbyManager* manager = NLobbyManager::sm_Instance.Get()) {
            manager->ShowPlayerHeadUpGui(arg != 0);
            return true;
        }
        return false;
    case Touch::RegistAttendence:
        if (NRtLobbyManager* manager = NRtLobbyManager::sm_RtInstance.Get()) {
            // The same call the attendance hooks make when the boards are updated, here on a
            // tutorial's demand.
            manager->RegistAttendence(true);
            return true;
        }
        return false;
    case Touch::BattleMenuScroll:
        if (menu) menu->UpdateCOC();
        return menu != nullptr;
    // The menu is tested first, so PressMode never gets a null reference; with no menu the answer
    // is false.
    case Touch::BattleMenuMode: return menu && PressMode(*menu, arg);
    case Touch::SchoolDetailShortCut:
        if (NAdventureSchoolObjGui* detail = SchoolDetail()) {
            detail->OnClick_ShortCut();
            return true;
        }
        return false;
    case Touch::SchoolDetailReward:
        if (NAdventureSchoolObjGui* detail = SchoolDetail()) {
            detail->OnClick_TakeReward();
            return true;
        }
        return false;
    case Touch::SchoolClose:
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            school->OnClick_Close();
            return true;
        }
        return false;
    case Touch::PopupShortCut:
        if (NAchieveObjectGui* entry = PopupEntry()) {
            entry->OnClick_ShortCut();
            return true;
        }
        return false;
    case Touch::PopupReward:
        if (NAchieveObjectGui* entry = PopupEntry()) {
            entry->OnClick_TakeReward();
            return true;
        }
        return false;
    case Touch::HeroChoiceSelect:
        if (NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get()) {
            choice->OnClick_Select();
            return true;
        }
        return false;
    case Touch::MessageYes:
    case Touch::MessageNo:
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            // Both touches share the lookup, and only here does the touch pick the button. The box
            // is not used after the click, which may close it.
            touch == Touch::MessageYes ? box->OnClick_Yes() : box->OnClick_No();
            return true;
        }
        return false;
    case Touch::ClosePostBox:
        if (NPostBoxGui* post = NPostBoxGui::sm_NPostBoxGui.Get()) {
            post->OnClick_Close();
            return true;
        }
        return false;
    case Touch::HideHeroChoiceScroll:
        // Needs both the dialog and its scroll view. Only the scroll view is hidden, so the rest
        // of the dialog stays up.
        if (NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
            choice && choice->mScrollView) {
            choice->mScrollView->SetActive(false);
            return true;
        }
        return false;
    }
    return false;
}

// Finds things without pressing them. Null means "not there" or, for the Ready and Chosen targets,
// "not yet", so a caller can ask again later. The objects belong to the scene. `arg` is used only
// by BattleMenuEntry.
eng::SceneObject* DoFind(Target target, int arg) {
    NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get();
    NBattleSelectDlgGui* menu = NBattleSelectDlgGui::sm_Instance.Get();
    switch (target) {
    case Target::Lobby: return lobby ? &lobby->Owner() : nullptr;
    case Target::LobbySchoolButton: return lobby ? lobby->m_BtnSchool.Get() : nullptr;
    case Target::BattleMenu: return menu ? &menu->Owner() : nullptr;
    // Unlike BattleMenu, this also calls Init and gives the menu only if that answers true.
    case Target::BattleMenuReady: return menu && menu->Init() ? &menu->Owner() : nullptr;
    case Target::BattleMenuEntry:
        // With eight entries, 0 to 7 are valid while -1 and 8 give null. The size is cast to int
        // to keep the comparison signed, and the negative test must come before the cast to size_t
        // below, where -1 would become a huge index.
        if (!menu || arg < 0 || arg >= static_cast<int>(menu->m_ModeGos.size())) return nullptr;
        return menu->m_ModeGos[static_cast<std::size_t>(arg)].Get();
    case Target::SchoolDlg: {
        NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get();
        return school ? &school->Owner() : nullptr;
    }
    case Target::AchieveRewardResult: {
        // The result dialog keeps no instance of its own: it is pushed anew for every claim.
        auto* result = eng::World::Get().FindObjectOfType<NAchieveRewardResultDlg>();
        return result ? &result->Owner() : nullptr;
    }
    case Target::SchoolPopupEntry: {
        NAchieveObjectGui* entry = PopupEntry();
        return entry ? &entry->Owner() : nullptr;
    }
    case Target::PostBoxReady: {
        NPostBoxGui* post = NPostBoxGui::sm_NPostBoxGui.Get();
        // A box that is open but whose m_InitPost is not set yet counts as not ready.
        return post && post->m_InitPost ? &post->Owner() : nullptr;
    }
    case Target::HeroChoice: {
        NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
        return choice ? &choice->Owner() : nullptr;
    }
    case Target::HeroChoiceChosen: {
        NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
        NUpdateCardInstInfo* card = choice ? choice->m_SelectCard.Get() : nullptr;
        // The card widget can exist before a hero is chosen, so its data is what decides.
        return card && card->Card_Data() ? &card->Owner() : nullptr;
    }
    }
    return nullptr;
}

// Gives the first choice-card post together with its take button's object. An empty result covers
// a closed box, a missing grid and a box without such a post.
NTutoLobbyLinks::Post FindChoicePost() {
    NPostBoxGui* post = NPostBoxGui::sm_NPostBoxGui.Get();
    if (!post || !post->m_PostGrid) {
        return {};
    }
    // Reorders the open box for this item type, and must come before the rows are read so that the
    // scan below sees the new order.
    post->Tutorial_Sort(NItemType::AttendChoiceCardLottery);
    // The shown rows in the box's order: a pooled row stays hidden under the grid with the post it last
    // showed, which may be gone from the box.
    for (const eng::Ref<NPostObjectGui>& row : post->Rows()) {
        NPostObjectGui* entry = row.Get();
        if (entry && entry->GetPostItemType() == NItemType::AttendChoiceCardLottery) {
            // A row without a take button is still returned, with null in the button's place, so
            // the caller has to test the two separately.
            return {entry, entry->m_btnTake ? &entry->m_btnTake->Owner() : nullptr};
        }
    }
    return {};
}

}  // namespace

// Clear comes first so that no link from an earlier install survives; every link set below would
// be lost if it came later.
void NContentHooks::InstallTutorialLobbyElements() {
    NTutoLobbyLinks::Clear();
    NTutoLobbyLinks::sm_Touch = DoTouch;
    NTutoLobbyLinks::sm_Find = DoFind;
    NTutoLobbyLinks::sm_GetBattleMode = [] { return static_cast<int>(NBattleSelectDlgGui::sm_BattleMode); };
    NTutoLobbyLinks::sm_SetBattleMode = [](int mode) {
        // The mode crosses the link as a plain int and the cast checks no range, so the caller
        // must pass a BattleMode value, such as one read through sm_GetBattleMode.
        NBattleSelectDlgGui::sm_BattleMode = static_cast<Mode>(mode);
    };
    NTutoLobbyLinks::sm_PopupState = []() -> std::optional<NAchieveState> {
        NAchieveObjectGui* entry = PopupEntry();
        // An empty optional means there is no popup entry, which keeps that case apart from every
        // real state.
        return entry ? std::optional<NAchieveState>(entry->State()) : std::nullopt;
    };
    NTutoLobbyLinks::sm_CopyPopupEntry = [](eng::Component* target) {
        NAchieveObjectGui* entry = PopupEntry();
        auto* copy = dynamic_cast<NAchieveObjectGui*>(target);
        // The cast gives null for a null target or one of another type. Copying the entry onto
        // itself is skipped as well.
        if (!entry || !copy || copy == entry) {
            return;
        }
        copy->SetUnit(entry->AchievementId());
        copy->SetStep(entry->Step());
        copy->SetDataKey(entry->DataKey());
        // Redrawn last, once the id, step and data key are all in place, so the copy is not drawn
        // from a mix of old and new values.
        copy->UpdateGui();
    };
    NTutoLobbyLinks::sm_FindChoicePost = FindChoicePost;
    NTutoLobbyLinks::sm_HeroChoiceCards = [] {
        std::vector<NUpdateCardInstInfo*> cards;
        NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
        eng::SceneObject* grid = choice ? choice->mGrid.Get() : nullptr;
        // The grid test sits in the loop condition, so a missing dialog or grid yields an empty
        // list. Children without a card component are left out, so positions can shift: if only
        // children 0 and 2 have one, child 2 is at index 1.
        for (int i = 0; grid && i < grid->ChildCount(); ++i) {
            if (auto* card = grid->GetChild(i)->GetComponent<NUpdateCardInstInfo>()) {
                cards.push_back(card);
            }
        }
        return cards;
    };
    NTutoLobbyLinks::sm_TakePost = [](eng::Component* entry) {
        // The entry comes in as a plain component, such as the one sm_FindChoicePost gives. Null
        // or another type fails the cast, and the link answers false without a click.
        auto* post = dynamic_cast<NPostObjectGui*>(entry);
        if (post) {
            post->OnClick_Take();
        }
        return post != nullptr;
    };
}
