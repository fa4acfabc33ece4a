#pragma once

#include <functional>

namespace eng {
class SceneObject;
}

// The adventure map, its start dialog, the lobby manager, the lobby's package buttons and the hero, enhance
// and item screens that the adventure elements drive live in rooms beside this one; the content fills these
// links at start-up. An unset link, or one that answers null/false, stands for an absent screen: the element
// skips that action.
struct NTutoAdventureLinks {
    // Touches an element makes for the player; the int is the touch's argument (a slot id).
    enum class Touch {
        HideDifficulties,   // hides every difficulty object of the adventure map
        SelectSlot,         // presses the map's stage slot of the slot id (opens its start dialog)
        ClearSlots,         // destroys the map's slot widgets
        HideStartDlg,       // hides the adventure start dialog's object
        StartGame,          // the adventure start dialog's start button
        SpawnMainTroops,    // the lobby manager spawns the main troop's heroes again
        HideHeroScreen,     // hides the hero screen's object
        HideEnhanceScreen,  // hides the enhance screen's object
        HideItemScreen,     // hides the item screen's object
    };
    // Screens and controls an element looks for; the int is the slot id for Slot.
    enum class Target {
        Slot,             // the adventure map's stage slot widget of the slot id
        StartDlg,         // the adventure start dialog, while it is open
        Package7Day,      // the lobby's 7-day package button
        Package7DayRuby,  // the lobby's 7-day ruby package button
    };

    static inline std::function<bool(Touch, int)> sm_Touch;
    static inline std::function<eng::SceneObject*(Target, int)> sm_Find;

    static void Clear();

    // Each answers false (or null) where the link is unset.
    static bool Press(Touch touch, int arg = 0);
    static eng::SceneObject* Find(Target target, int arg = 0);
};
