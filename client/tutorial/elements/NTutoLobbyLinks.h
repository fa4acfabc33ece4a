#pragma once

#include "client/data/NAchieveState.h"

#include <functional>
#include <optional>
#include <vector>

namespace eng {
class Component;
class SceneObject;
}  // namespace eng
class NTutoElementGui;
class NUpdateCardInstInfo;

// The lobby, school and post screens that the lobby and school elements drive live in rooms beside this
// one; the content fills these links at start-up. An unset link, or one that answers null/false, stands for
// an absent screen: the element skips that action.
struct NTutoLobbyLinks {
    // Touches an element makes for the player; the int is the touch's argument (a battle mode, a flag).
    enum class Touch {
        LobbyBattle,           // the lobby's battle button
        LobbySchool,           // the lobby's school button (opens the school dialog)
        LobbyRtFolder,         // sets the lobby's right-hand folder toggle to the argument
        LobbyShow,             // shows or hides the lobby screen's object
        HeadUp,                // shows or hides the player head-up widgets
        RegistAttendence,      // queues the due attendance popups and shows them now
        BattleMenuScroll,      // the battle menu's scroll to the preselected mode
        BattleMenuMode,        // the battle menu's button of the mode in the argument
        SchoolDetailShortCut,  // the school dialog's detail entry: shortcut
        SchoolDetailReward,    // the school dialog's detail entry: take reward
        SchoolClose,           // closes the school dialog
        PopupShortCut,         // the school popup's mission entry: shortcut
        PopupReward,           // the school popup's mission entry: take reward
        HeroChoiceSelect,      // the hero choice dialog's select button
        MessageYes,            // the open yes/no box's yes
        MessageNo,             // the open yes/no box's no
        ClosePostBox,          // closes the post box when open
        HideHeroChoiceScroll,  // hides the hero choice dialog's own scroll view object
    };
    // Screens and controls an element looks for; the int is the mode for BattleMenuEntry.
    enum class Target {
        Lobby,
        LobbySchoolButton,
        BattleMenu,
        BattleMenuReady,       // the battle menu, once it reports Init
        BattleMenuEntry,       // the menu's entry of the mode in the argument
        SchoolDlg,
        AchieveRewardResult,
        SchoolPopupEntry,
        PostBoxReady,          // the post box, once its posts are laid out
        HeroChoice,
        HeroChoiceChosen,      // the choice dialog's chosen card, once it has a card row
    };
    // The post entry to take and its take button.
    struct Post {
        eng::Component* entry = nullptr;
        eng::SceneObject* takeButton = nullptr;
    };

    static inline std::function<bool(Touch, int)> sm_Touch;
    static inline std::function<eng::SceneObject*(Target, int)> sm_Find;
    // The battle menu's preselected mode (its static, kept while no menu is open); -1 = none.
    static inline std::function<int()> sm_GetBattleMode;
    static inline std::function<void(int)> sm_SetBattleMode;
    // The school popup entry's mission state; empty without the entry.
    static inline std::function<std::optional<NAchieveState>()> sm_PopupState;
    // Copies the school popup entry's mission into an element's own entry and redraws it.
    static inline std::function<void(eng::Component*)> sm_CopyPopupEntry;
    // Sorts the post box's attendance hero-choice posts first and answers the first of them.
    static inline std::function<Post()> sm_FindChoicePost;
    // The take touch of a post entry found by sm_FindChoicePost.
    static inline std::function<bool(eng::Component*)> sm_TakePost;
    // The card widgets under the hero choice dialog's card grid, in order; none without the dialog.
    static inline std::function<std::vector<NUpdateCardInstInfo*>()> sm_HeroChoiceCards;

    static void Clear();

    // Each answers false (or null) where the link is unset.
    static bool Press(Touch touch, int arg = 0);
    static eng::SceneObject* Find(Target target, int arg = 0);

};
