// The special book scene: its manager and screen, with the tab grid the page tabs are made in, the card grid
// in a scroll view, one holder that both parks and gives the cards (so parked cards are reused), and the back
// button.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/gui/NToggle.h"
#include "client/items/books/NGameSpecialBooksRootGui.h"
#include "client/items/books/NSpecialBooksManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace {

constexpr const char* kSpecialTabPath = "bundle/gui/book/NSpecialBookTab";
constexpr const char* kSpecialCardPath = "bundle/gui/book/NSpecialBookCard";
// Every tab made from the template joins this one toggle group.
constexpr int kSpecialTabGroup = 62;

void RegisterSpecialRows() {
    NObjectTemplate::Register(kSpecialTabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Tab");
        auto* sprite = root.AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(160, 60);
        sprite->SetCollider(true);
        root.AddComponent<eng::GuiToggle>()->SetGroup(kSpecialTabGroup);
        auto* named = root.AddComponent<NToggle>();
        // The label is entered in NToggle's name list, so the tab's caption can be reached through
        // that component.
        named->m_txToogleNameList.emplace_back(NMessageBoxSlots::AddLabel(root, "TxName", 0.0f));
    });
    NObjectTemplate::Register(kSpecialCardPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Card");
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(120, 120);
        picture->SetCollider(true);
        // The click is bound by the method's name as a string, so the compiler does not notice
        // when OnClick_Pic is renamed; the two must be changed together.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(card, "OnClick_Pic");
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", -50.0f));
        // The mark is a child of its own, so it can be shown or hidden apart from the picture. It
        // is not switched off here; that is left to the card, through m_spNotExistCard.
        auto* notOwned =
            NMessageBoxSlots::AddChild(root, "NotExist", 0.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        notOwned->SetSpriteName("book_not_exist");
        card->m_spNotExistCard = eng::Ref<eng::GuiSprite>(notOwned);
    });
}

void BuildSpecialBooksRoot(eng::SceneObject& root) {
    // The screen component comes first because the steps below store their objects in its fields
    // and the back button calls it.
    auto* screen = root.AddComponent<NGameSpecialBooksRootGui>();
    auto* tabs = NMessageBoxSlots::AddChild(root, "Tabs", -400.0f, 280.0f)->AddComponent<eng::GuiGrid>();
    // Cells of 170 around tabs 160 wide leave a gap of 10.
    tabs->SetCellWidth(170.0f);
    screen->m_GridToggles = eng::Ref<eng::GuiGrid>(tabs);
    screen->m_GridChildObj = NObjectTemplate::Find(kSpecialTabPath);
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(root, "Scroll", 0.0f, 0.0f);
    auto* view = scroll->AddComponent<eng::GuiScrollView>();
    // The bar hangs under the root and not under the scroll object, so it is not part of the
    // content that scrolls.
    view->SetVerticalScrollBar(
        NMessageBoxSlots::AddChild(root, "ScrollBar", 480.0f, 0.0f)->AddComponent<eng::GuiProgressBar>());
    screen->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view);
    eng::SceneObject* gridObject = NMessageBoxSlots::AddChild(*scroll, "Grid", -400.0f, 200.0f);
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    // Six cells of 130 take 780, which fits the width of 800 given to the resizer below. The
    // pictures are 120 by 120, so neighbours stand 10 apart across and 20 apart down. A wider cell
    // or a seventh column would need that width changed too.
    grid->SetMaxPerLine(6);
    grid->SetCellWidth(130.0f);
    grid->SetCellHeight(140.0f);
    screen->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
    // The cards fill the frame's width, the grid centred under it. The scroll view is the screen's own: it
    // keeps the place the player left the list at (a fit would reset it).
    screen->m_ResizeGrid = eng::Ref<NResizeGridOnlyWidth>(NResizeGridOnlyWidth::AddTo(*grid, 800, 140));
    // Tabs and cards are handed over as templates, found by the paths RegisterSpecialRows used;
    // the screen makes its own copies from them.
    screen->m_Child = NObjectTemplate::Find(kSpecialCardPath);
    eng::SceneObject* hide = NMessageBoxSlots::AddChild(root, "HideCard", 0.0f, 0.0f);
    // The holder is inactive, so a card parked under it is not drawn, whatever the card's own
    // active state is.
    hide->SetActive(false);
    screen->m_HideGroup = eng::Ref<eng::SceneObject>(hide);
    screen->m_HideCard = eng::Ref<eng::SceneObject>(hide);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PrepStage", "Tag_Back");
}

void BuildSpecialBooksScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    // The manager's fields are filled after AddComponent returns, so code that runs inside that
    // call cannot count on the paths or the menu kind yet.
    auto* manager = eng::SceneObject::Create("NSpecialBooksManager")->AddComponent<NSpecialBooksManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NGameSpecialBooksRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
}

}  // namespace

void NGameSpecialBooksRootGui::RegisterTemplates() {
    // The rows are registered first because BuildSpecialBooksRoot looks both of them up by path.
    RegisterSpecialRows();
    NObjectTemplate::Register(kPath, "UI", BuildSpecialBooksRoot);
}

void NSpecialBooksManager::RegisterScene() {
    // The scene names its screen only by kPath, so the screen's template has to be registered
    // before the scene can be opened.
    NGameSpecialBooksRootGui::RegisterTemplates();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildSpecialBooksScene(); });
}
