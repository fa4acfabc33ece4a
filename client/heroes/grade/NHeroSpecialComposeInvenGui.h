#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

class NUpdateCardInstInfo;
struct NCardData;

namespace eng {
class GuiScrollView;
}
struct NCardSpecialRebirth;

// The special-compose recipe list: every recipe in its sort order, each marked when the player holds its
// hero and item materials. The list rows and the recipe pages come with the special compose screen's own
// work.
class NHeroSpecialComposeInvenGui : public NGuiBase {
    ENG_CLASS(NHeroSpecialComposeInvenGui, NGuiBase)
public:
    struct RecipeRow {
        int m_Index = 0;
        bool m_MakeCheck = false;
    };

    static inline eng::Ref<NHeroSpecialComposeInvenGui> sm_Instance;

    std::vector<RecipeRow> m_RecipeList;
    eng::Ref<eng::GuiScrollView> m_Scroll;

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds the list from the recipe table and the held heroes and items; refresh brings the list back
    // to its start.
    void UpdateHeroDeckInvenBySession(bool refresh);
    // The player holds enough of every hero and item material of the recipe.
    static bool MakeCheck(const NCardSpecialRebirth& recipe);

    // ---- The list's hero cards and their choice (needed by the card taps) ----
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardList;
    // The cards of that row are marked as check; every other marked card is unmarked.
    void ShowSelectBox(const std::shared_ptr<const NCardData>& row, bool check);
};

ENG_OPERATIONS(NHeroSpecialComposeInvenGui)
