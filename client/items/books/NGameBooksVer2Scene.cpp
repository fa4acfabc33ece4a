// The third hero book screen's template: two page tabs (the second the core page), nine job tabs (the last
// two the page's collection sets), the card grid with its width fitter in a scroll view, one hidden holder
// that both parks and gives the cards, the no-hero panel, the collection reward button, the relations panel
// with its mode button, tester page buttons and the back button.
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/items/books/NGameBooksRootGuiVer2.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <string>

namespace {

constexpr const char* kVer2CardPath = "bundle/gui/book/NBookCard";
// Drives three loops, the page tabs, the relation paths and the tester buttons, so the three stay
// equal in number.
constexpr int kVer2Pages = 2;
constexpr int kVer2CorePage = 1;
// Pages and jobs need different group numbers, since choosing a job must not release the chosen
// page tab.
constexpr int kVer2PageGroup = 65;
constexpr int kVer2JobGroup = 66;

// Builds the whole screen under the root and hands each part to the screen's fields as a
// reference. The card panel and the relations panel are separate subtrees of equal size, each with
// its own alpha tween, so one can be faded against the other.
void BuildBooksRootVer2(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NGameBooksRootGuiVer2>();
    const eng::Ref<NGameBooksRootGuiVer2> held(screen);
    for (int page = 0; page < kVer2Pages; ++page) {
        eng::GuiToggle* tab = NMessageBoxSlots::AddToggle(root, "Tab" + std::to_string(page),
                                                          -400.0f + 130.0f * page, 280.0f, kVer2PageGroup);
        // The page is captured by value, so each tab reports its own index, and the reference is
        // tested first because the callback may outlive the screen.
        tab->onChange.emplace_back([held, page] {
            if (NGameBooksRootGuiVer2* self = held.Get()) {
                self->OnChange_Toggle(page);
            }
        });
        screen->m_Toggles.emplace_back(tab);
    }
    screen->m_CoreToggleIndex = kVer2CorePage;
    // Tabs are stored in job order, so an index in m_Jobs equals the number passed to
    // OnChange_Job. They start at -500 and step by 110, which puts job 8 at 380.
    for (int job = 0; job < NGameBooksRootGuiVer2::kLists; ++job) {
        eng::GuiToggle* tab = NMessageBoxSlots::AddToggle(root, "Job" + std::to_string(job),
                                                          -500.0f + 110.0f * job, 260.0f, kVer2JobGroup);
        tab->onChange.emplace_back([held, job] {
            if (NGameBooksRootGuiVer2* self = held.Get()) {
                self->OnChange_Job(job);
            }
        });
        screen->m_Jobs.emplace_back(tab);
    }
    eng::SceneObject* cards = NMessageBoxSlots::AddChild(root, "CardPanel", 0.0f, 0.0f);
    cards->AddComponent<eng::GuiSprite>()->SetDimensions(1000, 440);
    // The tween sits on the panel object itself. The scroll view, its bar and the no-hero notice
    // are all children of that object, so they belong to the panel being faded.
    screen->m_AlphaCardDlg = eng::Ref<eng::GuiTweenAlpha>(cards->AddComponent<eng::GuiTweenAlpha>());
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(*cards, "Scroll", 0.0f, 0.0f);
    auto* view = scroll->AddComponent<eng::GuiScrollView>();
    view->SetVerticalScrollBar(
        NMessageBoxSlots::AddChild(*cards, "ScrollBar", 480.0f, 0.0f)->AddComponent<eng::GuiProgressBar>());
    screen->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view);
    eng::SceneObject* gridObject = NMessageBoxSlots::AddChild(*scroll, "Grid", -400.0f, 180.0f);
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    // Six columns of 130 take 780 units, which fits the 800 given to the width fitter below. The
    // cell height of 140 is passed there as well, so change the two together.
    grid->SetMaxPerLine(6);
    grid->SetCellWidth(130.0f);
    grid->SetCellHeight(140.0f);
    screen->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
    // The cards fill the frame's width, the grid centred under it. The scroll view is the screen's own: it
    // keeps the place the player left the list at (a fit would reset it).
    screen->m_ResizeGrid = eng::Ref<NResizeGridOnlyWidth>(NResizeGridOnlyWidth::AddTo(*grid, 800, 140));
    // The card template is only looked up here; RegisterTemplates below registers the screen
    // alone.
    screen->m_Child = NObjectTemplate::Find(kVer2CardPath);
    eng::SceneObject* hide = NMessageBoxSlots::AddChild(root, "HideCard", 0.0f, 0.0f);
    // Inactive, so that cards hung under it are not shown. Both fields below must name this one
    // object, or a card put away through one would not be found through the other.
    hide->SetActive(false);
    screen->m_HideGroup = eng::Ref<eng::SceneObject>(hide);
    screen->m_HideCard = eng::Ref<eng::SceneObject>(hide);
    eng::SceneObject* none = NMessageBoxSlots::AddChild(*cards, "NotExistHero", 0.0f, 0.0f);
    // Only the key is set, on the NLocalize component beside the label, so the notice carries no
    // fixed text in one language.
    NMessageBoxSlots::AddLabel(*none, "TxNotExist", 0.0f)->Owner().AddComponent<NLocalize>()->key =
        "Label_Book_NotExistHero";
    screen->m_NotExistHero = eng::Ref<eng::SceneObject>(none);
    eng::GuiButton* reward = NMessageBoxSlots::AddButton(root, "Btn_CollectReward", 460.0f, -280.0f, screen,
                                                         "OnClick_RewardCollect", "Label_Collection_Reward");
    screen->m_BtnCollectReward = eng::Ref<eng::SceneObject>(&reward->Owner());
    eng::SceneObject* relations = NMessageBoxSlots::AddChild(root, "RelationPanel", 0.0f, 0.0f);
    auto* relationSprite = relations->AddComponent<eng::GuiSprite>();
    relationSprite->SetDimensions(1000, 440);
    // The relations panel lies exactly over the card panel, both 1000 by 440 at the centre. It
    // starts fully transparent, so the cards are what is seen until its alpha is raised.
    relationSprite->SetAlpha(0.0f);
    screen->m_AlphaRelationDlgObj = eng::Ref<eng::GuiTweenAlpha>(relations->AddComponent<eng::GuiTweenAlpha>());
    screen->m_SV_Relationship = eng::Ref<eng::GuiScrollView>(
        NMessageBoxSlots::AddChild(*relations, "Scroll", 0.0f, 0.0f)->AddComponent<eng::GuiScrollView>());
    for (int page = 0; page < kVer2Pages; ++page) {
        // Path numbers start at 1 while pages start at 0: page 0 gets the prefix followed by 1,
        // the core page the prefix followed by 2.
        screen->m_RelationshipPathList.push_back(std::string(NGameBooksRootGui::kRelationPathPrefix) +
                                                 std::to_string(page + 1));
    }
    // Group 0 keeps this toggle apart from the page and job tabs, so switching the mode leaves
    // both choices as they are.
    eng::GuiToggle* mode = NMessageBoxSlots::AddToggle(root, "Btn_Relationship", 400.0f, 280.0f, 0);
    mode->onChange.emplace_back([held] {
        if (NGameBooksRootGuiVer2* self = held.Get()) {
            // Passes the toggle that is current when the callback runs, not a captured pointer, so
            // the handler can read its state itself.
            self->OnToggle_Relationship(eng::GuiToggle::Current());
        }
    });
    screen->m_RelationshipBtnObj = eng::Ref<eng::SceneObject>(&mode->Owner());
    screen->m_lbRelationship = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(mode->Owner(), "TxMode", 0.0f));
    eng::SceneObject* editor = NMessageBoxSlots::AddChild(root, "EditorGroups", -560.0f, 0.0f);
    for (int page = 0; page < kVer2Pages; ++page) {
        eng::SceneObject* object =
            NMessageBoxSlots::AddChild(*editor, "Btn_Page" + std::to_string(page), 0.0f, 60.0f * page);
        auto* sprite = object->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(120, 50);
        // The button is assembled by hand, so the sprite must supply the collider that receives
        // the click. At 50 high and 60 apart, the buttons leave a gap of 10.
        sprite->SetCollider(true);
        object->AddComponent<eng::GuiButton>()->onClick.emplace_back([held, page] {
            if (NGameBooksRootGuiVer2* self = held.Get()) {
                self->OnClick_EditorGroup(page);
            }
        });
    }
    // The parent object is listed, not the single buttons, so showing or hiding it covers every
    // page button at once.
    screen->m_EditorVisible.emplace_back(editor);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen, "OnClick_PrepStage", "Tag_Back");
}

}  // namespace

void NGameBooksRootGuiVer2::RegisterTemplates() {
    NObjectTemplate::Register(kPath, "UI", BuildBooksRootVer2);
}
