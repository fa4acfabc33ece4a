// The second hero book screen's templates: seven category tabs (the epic category's button hidden by the
// screen), the sort drop-down and direction toggle, the table of titled lists in a scroll view, and the
// list template with its card grid. Each category has a range of two title ids.
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupListLocalize.h"
#include "client/heroes/GameSort.h"
#include "client/items/books/NBookCardListGui.h"
#include "client/items/books/NGameBooksRootGuiV2.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// NGameBooksRootGuiV2 finds the list template under this same path, so the registration at the end
// and the lookup in BuildBooksRootV2 both go through the constant.
constexpr const char* kCardListPath = "bundle/gui/book/NBookCardListGui";
constexpr const char* kListCardPath = "bundle/gui/book/NBookCard";
constexpr int kBookCategories = 7;
// The category tabs share this group number, while the sort direction toggle is added with group 0
// and so stays out of their one-of-many choice.
constexpr int kCategoryTabGroup = 64;

// Builds one titled list: the title sits at the root and the grid 80 units below it. Six cells of
// 130 make a row 780 wide, and the cards themselves come later from m_CardPrefab.
void BuildBookListV2(eng::SceneObject& root) {
    auto* list = root.AddComponent<NBookCardListGui>();
    list->m_txListTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTitle", 0.0f));
    auto* grid = NMessageBoxSlots::AddChild(root, "Grid", 0.0f, -80.0f)->AddComponent<eng::GuiGrid>();
    grid->SetMaxPerLine(6);
    grid->SetCellWidth(130.0f);
    grid->SetCellHeight(140.0f);
    list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    list->m_CardPrefab = NObjectTemplate::Find(kListCardPath);
}

void BuildBooksRootV2(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NGameBooksRootGuiV2>();
    // The callbacks hold this reference instead of the raw pointer and test Get() at each call, so
    // a toggle that fires after the screen has gone does nothing.
    const eng::Ref<NGameBooksRootGuiV2> held(screen);
    for (int tab = 0; tab < kBookCategories; ++tab) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Category" + std::to_string(tab),
                                                             -400.0f + 130.0f * tab, 280.0f, kCategoryTabGroup);
        toggle->onChange.emplace_back([held, tab] {
            if (NGameBooksRootGuiV2* self = held.Get()) {
                self->OnClick_Category(tab);
            }
        });
        screen->m_ToggleHeroCategory.emplace_back(toggle);
        // The two title ids of the tab, kept as a range: tab 0 gives 1 to 2, tab 3 gives 31 to 32.
        // The inner loop below derives the same ids, so both formulas must change together.
        screen->m_SelectIndexMinMax.emplace_back(10.0f * tab + 1.0f, 10.0f * tab + 2.0f);
        for (int title = 1; title <= 2; ++title) {
            const int id = 10 * tab + title;
            // For tab 3 this adds ids 31 and 32 with the keys Label_Book_Title_31 and
            // Label_Book_Title_32.
            screen->m_IndexTitle.push_back({tab, id, "Label_Book_Title_" + std::to_string(id)});
        }
    }
    // Index 5 is read straight from the list, so this has to follow the tab loop and
    // kBookCategories must stay above 5. The object is kept, not the toggle, so that the whole
    // button can be switched off.
    screen->m_btnEpicCategory = eng::Ref<eng::SceneObject>(&screen->m_ToggleHeroCategory[5]->Owner());
    auto* popup = NMessageBoxSlots::AddPopupList(root, "PopupSort", -200.0f, 260.0f, 160);
    eng::SceneObject* popupObject = &popup->Owner();
    // Walks the enum by number from Grade to Critical, both included, so the entries stand in enum
    // order and a sort type inserted between the two appears here by itself.
    for (int type = static_cast<int>(GameSort::SortType::Grade);
         type <= static_cast<int>(GameSort::SortType::Critical); ++type) {
        popup->AddItem(GameSort::SortTool::GetSortString(static_cast<GameSort::SortType>(type)));
    }
    popup->SetLabel(NMessageBoxSlots::AddLabel(*popupObject, "Label", 0.0f));
    // Bound by name: the string has to match the screen's operation, and renaming that means
    // changing it here and at the direction toggle too.
    popup->onChange.emplace_back(screen, "UpdateGui");
    screen->m_PopupSort = eng::Ref<eng::GuiPopupList>(popup);
    eng::GuiToggle* highLow = NMessageBoxSlots::AddToggle(root, "ToggleHighLow", 0.0f, 260.0f, 0);
    highLow->onChange.emplace_back(screen, "UpdateGui");
    screen->m_ToggleHighLow = eng::Ref<eng::GuiToggle>(highLow);
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(root, "Scroll", 0.0f, 0.0f);
    auto* view = scroll->AddComponent<eng::GuiScrollView>();
    // The bar hangs under the root, beside the scroll object, while the table goes inside it, so
    // the bar is not part of the scrolled content.
    auto* bar = NMessageBoxSlots::AddChild(root, "ScrollBar", 480.0f, 0.0f)->AddComponent<eng::GuiProgressBar>();
    view->SetVerticalScrollBar(bar);
    screen->m_ScrollView = eng::Ref<eng::GuiScrollView>(view);
    screen->m_ScrollBar = eng::Ref<eng::GuiProgressBar>(bar);
    screen->m_Table =
        eng::Ref<eng::GuiTable>(NMessageBoxSlots::AddChild(*scroll, "Table", 0.0f, 0.0f)->AddComponent<eng::GuiTable>());
    screen->m_CardGroupPrefab = NObjectTemplate::Find(kCardListPath);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PrepStage", "Tag_Back");
}

}  // namespace

void NGameBooksRootGuiV2::RegisterTemplates() {
    NObjectTemplate::Register(kCardListPath, "UI", BuildBookListV2);
    NObjectTemplate::Register(kPath, "UI", BuildBooksRootV2);
}
