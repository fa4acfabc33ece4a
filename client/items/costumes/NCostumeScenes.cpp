// The costume and costume set scenes: each manager with its stage camera, presentation and the hero model
// the looks are shown on, and their root screens (the hero card, the costume list or the set's slots and
// prices, the buy, apply and back buttons).
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/costumes/NCostumeListGui.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

namespace {

// Builds the hero card block that both root screens share. The card component goes on first and
// the sprite on the same object. Only TxName is wired here, so any other reference of the card
// keeps its default.
NUpdateCardInstInfo* AddCard(eng::SceneObject& root) {
    eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(root, "CardInfo", -460.0f, 200.0f);
    auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
    cardObject->AddComponent<eng::GuiSprite>()->SetDimensions(120, 120);
    card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "TxName", -70.0f));
    return card;
}

// An empty widget that draws nothing. The screens hold it in m_WgCamCenter, and the set stage's
// manager passes it to SetPanRange to place the camera's pan range.
eng::GuiWidget* AddCamCenter(eng::SceneObject& root) {
    return NMessageBoxSlots::AddChild(root, "CamCenter", 0.0f, 0.0f)->AddComponent<eng::GuiWidget>();
}

// A scroll view holding one grid, as the slot lists lay them out.
eng::GuiGrid* AddScrollGrid(eng::SceneObject& parent, eng::GuiScrollView*& view) {
    // The scroll view is handed back through the reference parameter and the grid through the
    // return value, so a caller may read its view variable only after this call has finished.
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(parent, "Scroll", 300.0f, 200.0f);
    view = scroll->AddComponent<eng::GuiScrollView>();
    // The grid is a child of the scroll object, not of the parent, so the slots put into it belong
    // to the scroll view. It holds one slot per line, in cells 220 wide and 140 high.
    auto* grid = eng::SceneObject::Create("Grid", scroll)->AddComponent<eng::GuiGrid>();
    grid->SetMaxPerLine(1);
    grid->SetCellWidth(220.0f);
    grid->SetCellHeight(140.0f);
    return grid;
}

// The screen component is created before everything else because each piece built below is either
// stored in one of its references or, like the buttons, needs it as the target of a click.
void BuildCostumeRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneCostumeRootGui>();
    screen->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(AddCard(root));
    eng::SceneObject* listObject = NMessageBoxSlots::AddChild(root, "CostumeList", 0.0f, 0.0f);
    auto* list = listObject->AddComponent<NCostumeListGui>();
    eng::GuiScrollView* view = nullptr;
    // AddScrollGrid also fills view, which the next statement stores. Swapping the two would store
    // the null pointer set above and leave the list without its scroll view.
    list->mGrid = eng::Ref<eng::GuiGrid>(AddScrollGrid(*listObject, view));
    list->mScrollView = eng::Ref<eng::GuiScrollView>(view);
    list->mChildPrefab = NObjectTemplate::Find(NCostumeObjGui::kPath);
    screen->m_CostumeListGui = eng::Ref<NCostumeListGui>(list);
    screen->m_WgCamCenter = eng::Ref<eng::GuiWidget>(AddCamCenter(root));
    // The handler is passed as text, so the compiler does not check it. Renaming the method means
    // changing this string and its ENG_OP entry as well.
    NMessageBoxSlots::AddButton(root, "Btn_Apply", -100.0f, -300.0f, screen, "OnClick_ApplyCostume",
                                "Label_Costume_Apply");
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_Back", "Tag_Back");
}

// The set screen keeps some prices as lists of labels, all of which SetPriceString fills with the
// same number. This layout has one label for each such price, hence a list of one.
std::vector<eng::Ref<eng::GuiLabel>> OneLabel(eng::SceneObject& parent, const char* name, float y) {
    return {eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(parent, name, y))};
}

void BuildCostumeSetRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneCostumeSetRootGui>();
    screen->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(AddCard(root));
    screen->m_WgCamCenter = eng::Ref<eng::GuiWidget>(AddCamCenter(root));
    // The large slot is a normal costume slot made from kPath, while the grid's slots come from
    // kSetSlotPath, whose touch selects within the set. If the template is not found or makes no
    // object, m_SelectCostume stays empty and the screen skips the large slot when it redraws or
    // selects.
    if (std::optional<NObjectTemplate> slot = NObjectTemplate::Find(NCostumeObjGui::kPath)) {
        if (eng::SceneObject* large = slot->Instantiate(&root)) {
            large->SetName("SelectCostume");
            large->SetLocalPosition({-460.0f, -60.0f, 0.0f});
            screen->m_SelectCostume = eng::Ref<NCostumeObjGui>(large->GetComponent<NCostumeObjGui>());
        }
    }
    screen->m_SetName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "SetName", 300.0f));
    eng::GuiScrollView* view = nullptr;
    screen->m_UIGrid = eng::Ref<eng::GuiGrid>(AddScrollGrid(root, view));
    screen->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view);
    // The optional is stored as found. When it is empty, the screen's redraw makes no slots but
    // still writes the name and the prices.
    screen->m_Prefab = NObjectTemplate::Find(NCostumeObjGui::kSetSlotPath);
    // The nine price rows are spaced 20 apart, from 60 down to -100: two list prices, three sale
    // rows, two deductions and two final prices. A new row needs an offset of its own or it lands
    // on an existing one.
    eng::SceneObject* prices = NMessageBoxSlots::AddChild(root, "Prices", 0.0f, -220.0f);
    screen->m_lbPricePerUnitRuby = OneLabel(*prices, "PricePerUnitRuby", 60.0f);
    screen->m_lbPricePerUnitDia = OneLabel(*prices, "PricePerUnitDia", 40.0f);
    // The three sale labels hang under one object so that a single SetActive in the redraw shows
    // or hides them together. NoneSale below is its counterpart and is active exactly when Sale is
    // not.
    eng::SceneObject* sale = NMessageBoxSlots::AddChild(*prices, "Sale", 0.0f, 0.0f);
    screen->m_SaleObject = eng::Ref<eng::SceneObject>(sale);
    screen->m_lbCutPriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*sale, "CutPriceRuby", 20.0f));
    screen->m_lbCutPriceDia = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*sale, "CutPriceDia", 0.0f));
    screen->m_lbCutPercent = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*sale, "CutPercent", -20.0f));
    screen->m_NoneSaleObject = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*prices, "NoneSale", 0.0f, 0.0f));
    screen->m_lbExistDeductionPriceRuby = OneLabel(*prices, "DeductionRuby", -40.0f);
    screen->m_lbExistDeductionPriceDia = OneLabel(*prices, "DeductionDia", -60.0f);
    screen->m_lbFinalPriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*prices, "FinalRuby", -80.0f));
    screen->m_lbFinalPriceDia = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*prices, "FinalDia", -100.0f));
    // This button is kept, unlike Btn_Back, because the redraw disables it once no costume of the
    // set is left to buy.
    screen->m_BuyButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_Purchase", -100.0f, -300.0f, screen, "OnClick_Purchase", "Label_Shop_Buy"));
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_Back", "Tag_Back");
}

// Shared by both costume stages. A Manager type must be a component with an assignable
// m_MainGuiPath and an m_DetailPlayer member, otherwise the template does not compile.
template <class Manager>
void BuildScene(const char* name, const char* rootPath) {
    // The UI root template has to be registered before either scene opens, since the result of
    // Find is used here directly.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create(name);
    auto* manager = object->AddComponent<Manager>();
    // This must be the same path that the manager's RegisterScene registered its root screen
    // under, because the path is the only link between the stage and its screen.
    manager->m_MainGuiPath = rootPath;
    // The hero reference is passed as a pointer to member, so one BuildStage can fill
    // m_DetailPlayer in either manager class without a common base that declares it.
    NModelPreview::BuildStage(*manager, &Manager::m_DetailPlayer);
}

}  // namespace

// Nothing is built here: the root screen's builder and the scene's builder are only registered,
// and the scene's runs when the scene manager calls it. The slot template that BuildCostumeRoot
// looks up must therefore be registered by the time the scene opens, not before this call.
void NCostumeManager::RegisterScene() {
    NObjectTemplate::Register(NSceneCostumeRootGui::kPath, "UI", BuildCostumeRoot);
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        BuildScene<NCostumeManager>("NCostumeManager", NSceneCostumeRootGui::kPath);
    });
}

// Works as the costume scene's registration does, but its screen looks up two slot templates,
// kPath for the large slot and kSetSlotPath for the grid.
void NCostumeSetManager::RegisterScene() {
    NObjectTemplate::Register(NSceneCostumeSetRootGui::kPath, "UI", BuildCostumeSetRoot);
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        BuildScene<NCostumeSetManager>("NCostumeSetManager", NSceneCostumeSetRootGui::kPath);
    });
}
