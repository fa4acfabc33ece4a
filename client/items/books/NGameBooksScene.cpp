// The hero book scene: its manager and first-generation root screen, with the page tabs (the last one the
// core page), the two sort bars, the group and card templates with their hidden pools, the relations panel
// and the mode button.
#include "client/base/NClientPaths.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupListLocalize.h"
#include "client/items/books/NBookCardGroupGui.h"
#include "client/items/books/NBookRelationCardGui.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/items/books/NGameBooksRootGuiV2.h"
#include "client/items/books/NGameBooksRootGuiVer2.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <string>

namespace {

constexpr const char* kGroupPath = "bundle/gui/book/NBookCardGroup";
constexpr const char* kCardPath = "bundle/gui/book/NBookCard";
constexpr int kPages = 2;
constexpr int kCorePage = 1;
// Shared by the page tabs; the other toggles of this screen pass 0.
constexpr int kTabGroup = 61;
// The card panel's size and its groups' grid: six cards a line, each in a 130-pixel cell.
constexpr int kCardPanelWidth = 1000;
constexpr int kCardPanelHeight = 480;
// Six cells of 130 make 780, which leaves 110 free on either side of the 1000-wide panel.
constexpr int kGroupColumns = 6;
constexpr float kCardCell = 130.0f;
// Wider than a cell, and used twice: for the name label on the card and for the table's start in
// BuildBooksRoot, which has to allow for half of it.
constexpr int kCardNameWidth = 500;
// Both term lists hold eight entries, the count SortBar passes to SortList as a plain 8, so lists
// and count have to change together.
constexpr const char* kJobTerms[] = {"Label_Book_Sort_AllJob",       "Label_Book_Category_King",
                                     "Label_Book_Category_Executor", "Label_Book_Category_Warrior",
                                     "Label_Book_Category_Wizard",   "Label_Book_Category_Hunter",
                                     "Label_Book_Category_Epic",     "Label_Book_Category_Core"};
constexpr const char* kElementTerms[] = {
    "Label_Book_Sort_AllElemental", "Label_Elemental_Fire", "Label_Elemental_Water", "Label_Elemental_Wind",
    "Label_Elemental_Earth",        "Label_Elemental_Dark", "Label_Elemental_Light", "Label_Elemental_Super"};

eng::SceneObject* BooksChild(eng::SceneObject& parent, const char* name, float x, float y) {
    return NMessageBoxSlots::AddChild(parent, name, x, y);
}

// The sample's relation chart of the first page: three heroes with the markers of their relations.
void RegisterRelationCharts() {
    // The suffix 1 belongs to page 0: BuildBooksRoot lists the chart paths as the prefix plus page
    // + 1.
    NObjectTemplate::Register(std::string(NGameBooksRootGui::kRelationPathPrefix) + "1", "UI",
                              [](eng::SceneObject& root) {
        struct Hero {
            int row;
            float x;
            // Pointers to members name the lists the markers go into, so one loop below can fill
            // whichever lists a hero's row gives.
            std::vector<std::vector<eng::Ref<eng::GuiSprite>> NBookRelationCardGui::*> markers;
        };
        const Hero heroes[] = {
            {1001, -300.0f, {&NBookRelationCardGui::m_FamilyList, &NBookRelationCardGui::m_GoodList}},
            {1002, 0.0f, {&NBookRelationCardGui::m_GoodList, &NBookRelationCardGui::m_EnemyList}},
            {1003, 300.0f, {&NBookRelationCardGui::m_EnemyList, &NBookRelationCardGui::m_LoveList}},
        };
        for (const Hero& hero : heroes) {
            eng::SceneObject* object =
                BooksChild(root, ("Hero" + std::to_string(hero.row)).c_str(), hero.x, 0.0f);
            auto* relation = object->AddComponent<NBookRelationCardGui>();
            relation->m_CardIndex = hero.row;
            eng::SceneObject* cardObject = BooksChild(*object, "Card", 0.0f, 0.0f);
            auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
            cardObject->AddComponent<eng::GuiSprite>()->SetDimensions(120, 120);
            // The card reaches 60 below its centre, so -70 puts the name just under it.
            card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "TxName", -70.0f));
            relation->m_UpdateCardInstInfo = eng::Ref<NUpdateCardInstInfo>(card);
            // Markers stack upward above the card, whose top edge is at 60: the first is centred
            // at 80, the second at 100, each 10 high with 10 between them.
            float y = 80.0f;
            for (auto list : hero.markers) {
                // The list is recognised by comparing member pointers, and whatever is none of the
                // first three is named Love. A fifth list would need its own test here.
                const bool family = list == &NBookRelationCardGui::m_FamilyList;
                const bool good = list == &NBookRelationCardGui::m_GoodList;
                const bool enemy = list == &NBookRelationCardGui::m_EnemyList;
                const char* name = family ? "Family" : good ? "Good" : enemy ? "Enemy" : "Love";
                auto* marker = BooksChild(*object, name, 0.0f, y)->AddComponent<eng::GuiSprite>();
                marker->SetDimensions(100, 10);
                (relation->*list).emplace_back(marker);
                y += 20.0f;
            }
        }
    });
}

void RegisterRows() {
    // The card template is registered ahead of the group, because the group's builder looks it up
    // by kCardPath and keeps it as the template of its cards.
    NObjectTemplate::Register(kCardPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Card");
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(120, 120);
        picture->SetCollider(true);
        // The handler is given by name as text, so renaming OnClick_Pic is not caught by the
        // compiler. The collider on the picture gives the button an area to be clicked.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(card, "OnClick_Pic");
        card->TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, -50.0f, kCardNameWidth));
        auto* notOwned = BooksChild(root, "NotExist", 0.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        notOwned->SetSpriteName("book_not_exist");
        card->m_spNotExistCard = eng::Ref<eng::GuiSprite>(notOwned);
    });
    NObjectTemplate::Register(kGroupPath, "UI", [](eng::SceneObject& root) {
        auto* group = root.AddComponent<NBookCardGroupGui>();
        // The title stands over the middle of the group's six columns.
        eng::GuiLabel* title = NMessageBoxSlots::AddLabel(root, "TxTitle", 0.0f);
        // The cards of a row stand at 0, 130 and so on to 650; 3 * 130 - 65 = 325 is the middle of
        // that row.
        title->Owner().SetLocalPosition({kGroupColumns * 0.5f * kCardCell - kCardCell * 0.5f, 0.0f, 0.0f});
        group->m_TitleLabel = eng::Ref<eng::GuiLabel>(title);
        auto* grid = BooksChild(root, "Grid", 0.0f, -80.0f)->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(kGroupColumns);
        grid->SetCellWidth(kCardCell);
        grid->SetCellHeight(140.0f);
        group->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        group->m_Child = NObjectTemplate::Find(kCardPath);
    });
}

// A drop-down of localisation terms in enumeration order; the localiser turns them into texts at the
// screen's first sort bar set-up.
eng::GuiPopupList* SortList(eng::SceneObject& parent, const std::string& name, float x, float y,
                            const char* const* terms, int count, NGameBooksRootGui& screen,
                            const char* handler) {
    auto* popup = NMessageBoxSlots::AddPopupList(parent, name, x, y, 180);
    eng::SceneObject* object = &popup->Owner();
    for (int i = 0; i < count; ++i) {
        popup->AddItem(terms[i]);
    }
    popup->SetLabel(NMessageBoxSlots::AddLabel(*object, "Label", 0.0f));
    auto* localise = object->AddComponent<NPopupListLocalize>();
    localise->m_AutoInit = false;
    localise->mList = eng::Ref<eng::GuiPopupList>(popup);
    // Attached after the items, so filling the list cannot reach the handler.
    popup->onChange.emplace_back(&screen, handler);
    return popup;
}

// One sort bar: job and element lists and the grade-order toggle (entry 0 the ordinary pages', 1 the core
// page's).
void SortBar(eng::SceneObject& root, NGameBooksRootGui& screen, int entry) {
    // Both bars take the same spot, and entry changes nothing but the object's name.
    eng::SceneObject* bar = BooksChild(root, entry == 0 ? "SortBar" : "SortBarCore", 0.0f, 260.0f);
    screen.m_PopupJob.emplace_back(
        SortList(*bar, "PopupJob", -100.0f, 0.0f, kJobTerms, 8, screen, "OnChange_Job"));
    screen.m_PopupElem.emplace_back(
        SortList(*bar, "PopupElem", 100.0f, 0.0f, kElementTerms, 8, screen, "OnChange_Elem"));
    // Right of the page tabs, left of the relations toggle.
    eng::GuiToggle* highLow =
        NMessageBoxSlots::AddToggle(*bar, "ToggleHighLow", 260.0f, 0.0f, 0, "Label_Guild_HighLow");
    highLow->onChange.emplace_back(&screen, "OnChange_HighLow");
    screen.m_ToggleHighLow.emplace_back(highLow);
}

void BuildBooksRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NGameBooksRootGui>();
    // The click lambdas below hold this reference instead of the raw pointer and test it when they
    // run, so they act only while it still yields a screen.
    const eng::Ref<NGameBooksRootGui> held(screen);
    for (int page = 0; page < kPages; ++page) {
        eng::GuiToggle* tab =
            NMessageBoxSlots::AddToggle(root, "Tab" + std::to_string(page), -400.0f + 130.0f * page, 280.0f,
                                        kTabGroup, page == kCorePage ? "Label_Book_Category_Core" : "Label_Lobby_Hero");
        // page is captured by value, as the loop variable is gone when the tab is clicked. Tabs
        // are appended in page order, so the number is also the tab's index in m_Toggles.
        tab->onChange.emplace_back([held, page] {
            if (NGameBooksRootGui* self = held.Get()) {
                self->OnChange_Toggle(page);
            }
        });
        screen->m_Toggles.emplace_back(tab);
    }
    screen->m_CoreToggleIndex = kCorePage;
    // Order matters: each call appends to the screen's sort lists, so the ordinary pages' bar must
    // come first to get index 0 and the core page's index 1.
    SortBar(root, *screen, 0);
    SortBar(root, *screen, 1);
    // The card panel: the groups stacked one under another in a table that scrolls inside the panel's clip
    // (a page's king group alone holds dozens of cards), from the panel's top, the columns centred.
    eng::SceneObject* cards = BooksChild(root, "CardPanel", 0.0f, 0.0f);
    cards->AddComponent<eng::GuiSprite>()->SetDimensions(kCardPanelWidth, kCardPanelHeight);
    screen->m_AlphaCardDlg = eng::Ref<eng::GuiTweenAlpha>(cards->AddComponent<eng::GuiTweenAlpha>());
    eng::SceneObject* scroll = BooksChild(*cards, "Scroll", 0.0f, 0.0f);
    auto* clip = scroll->AddComponent<eng::GuiPanel>();
    clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.0f, 0.0f, static_cast<float>(kCardPanelWidth), static_cast<float>(kCardPanelHeight)});
    // One above the enclosing panel's depth, so the clipped cards rank over it: with a parent at 4
    // the clip gets 5. Without a parent panel the default depth stays.
    if (const eng::GuiPanel* above = root.GetComponentInParent<eng::GuiPanel>()) {
        clip->SetDepth(above->Depth() + 1);
    }
    auto* view = scroll->AddComponent<eng::GuiScrollView>();
    // A child of the card panel, not of the clipped Scroll object, so it is not part of the
    // content that scrolls. 480 is 20 inside the panel's right edge at 500.
    auto* bar = BooksChild(*cards, "ScrollBar", 480.0f, 0.0f)->AddComponent<eng::GuiProgressBar>();
    view->SetVerticalScrollBar(bar);
    screen->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view);
    // The table lays a group out by its bounds, whose left edge is its first card's name: the first card
    // stands half a name in from the table's origin.
    const float firstCard = -kGroupColumns * 0.5f * kCardCell + kCardCell * 0.5f;
    // firstCard is -390 + 65 = -325, where the leftmost of six centred cards stands. Half a name,
    // 250, is taken off because the name's left edge lands on the table's origin: -575 + 250 =
    // -325 again. Vertically, 240 - 10 starts the table 10 below the panel's top.
    auto* table = BooksChild(*scroll, "Table", firstCard - kCardNameWidth * 0.5f, kCardPanelHeight * 0.5f - 10.0f)
                      ->AddComponent<eng::GuiTable>();
    table->SetColumns(1);
    table->SetPadding({0.0f, 10.0f});
    screen->m_UITable = eng::Ref<eng::GuiTable>(table);
    screen->m_Child = NObjectTemplate::Find(kGroupPath);
    eng::SceneObject* hideGroup = BooksChild(root, "HideGroup", 0.0f, 0.0f);
    // Both pool objects are inactive, so whatever is parked under them is hidden. They stand
    // outside the card panel and its table, which keeps parked objects out of the layout.
    hideGroup->SetActive(false);
    screen->m_HideGroup = eng::Ref<eng::SceneObject>(hideGroup);
    eng::SceneObject* hideCard = BooksChild(root, "HideCard", 0.0f, 0.0f);
    hideCard->SetActive(false);
    screen->m_HideCard = eng::Ref<eng::SceneObject>(hideCard);
    eng::SceneObject* none = BooksChild(*cards, "NotExistHero", 0.0f, 0.0f);
    NMessageBoxSlots::AddLabel(*none, "TxNotExist", 0.0f)->Owner().AddComponent<NLocalize>()->key =
        "Label_Book_NotExistHero";
    screen->m_NotExistHero = eng::Ref<eng::SceneObject>(none);
    // The relations panel, shown by the mode button.
    eng::SceneObject* relations = BooksChild(root, "RelationPanel", 0.0f, 0.0f);
    auto* relationSprite = relations->AddComponent<eng::GuiSprite>();
    relationSprite->SetDimensions(1000, 480);
    // Present but fully transparent at the start, as the books show first. The size repeats the
    // card panel's 1000 by 480 as plain numbers, so a change there has to be made here too.
    relationSprite->SetAlpha(0.0f);
    screen->m_AlphaRelationDlgObj =
        eng::Ref<eng::GuiTweenAlpha>(relations->AddComponent<eng::GuiTweenAlpha>());
    screen->m_SV_Relationship = eng::Ref<eng::GuiScrollView>(
        BooksChild(*relations, "Scroll", 0.0f, 0.0f)->AddComponent<eng::GuiScrollView>());
    for (int page = 0; page < kPages; ++page) {
        screen->m_RelationshipPathList.push_back(std::string(NGameBooksRootGui::kRelationPathPrefix) +
                                                 std::to_string(page + 1));
    }
    eng::GuiToggle* mode = NMessageBoxSlots::AddToggle(root, "Btn_Relationship", 400.0f, 280.0f, 0);
    mode->onChange.emplace_back([held] {
        if (NGameBooksRootGui* self = held.Get()) {
            self->OnToggle_Relationship(eng::GuiToggle::Current());
        }
    });
    screen->m_RelationshipBtnObj = eng::Ref<eng::SceneObject>(&mode->Owner());
    // The caption names the mode the button switches to: the books show first, so relations.
    eng::GuiLabel* modeCaption = NMessageBoxSlots::AddLabel(mode->Owner(), "TxMode", 0.0f);
    // Translated once, here; the label is handed to the screen through m_lbRelationship so that
    // the caption can be changed with the mode.
    modeCaption->SetText(NUtil::Localize("Label_HeroRelations"));
    screen->m_lbRelationship = eng::Ref<eng::GuiLabel>(modeCaption);
    // Tester page buttons, one per page.
    eng::SceneObject* editor = BooksChild(root, "EditorGroups", -560.0f, 0.0f);
    for (int page = 0; page < kPages; ++page) {
        // Steps of 60 with a height of 50 leave 10 between buttons: page 0 at 0, page 1 at 60.
        // Centred on -560 and 120 wide, they end at -500, the card panel's left edge.
        eng::SceneObject* object =
            BooksChild(*editor, ("Btn_Page" + std::to_string(page)).c_str(), 0.0f, 60.0f * page);
        auto* sprite = object->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(120, 50);
        sprite->SetCollider(true);
        object->AddComponent<eng::GuiButton>()->onClick.emplace_back([held, page] {
            if (NGameBooksRootGui* self = held.Get()) {
                self->OnClick_EditorGroup(page);
            }
        });
    }
    screen->m_EditorVisible.emplace_back(editor);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PrepStage", "Tag_Back");
}

void BuildBooksScene() {
    // The result of Find is used at once, so the UI root template must be registered before this
    // scene is built.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NGameBooksManager")->AddComponent<NGameBooksManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NGameBooksRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
}

}  // namespace

void NGameBooksRootGui::RegisterTemplates() {
    // Rows come first, since BuildBooksRoot looks up the group template that RegisterRows puts in.
    RegisterRows();
    RegisterRelationCharts();
    NObjectTemplate::Register(kPath, "UI", BuildBooksRoot);
}

void NGameBooksManager::RegisterScene() {
    // The screens' templates are registered before the scene, because the scene's builder gives
    // the manager a template path and not an object.
    NGameBooksRootGui::RegisterTemplates();
    NGameBooksRootGuiV2::RegisterTemplates();
    NGameBooksRootGuiVer2::RegisterTemplates();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildBooksScene(); });
}
