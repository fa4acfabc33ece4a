// The older combine scenes as the sample bundle lists them: the combine scene (every recipe in a list, the
// tree of the one picked with its gold, combine and back) and its presentation scene.
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/crafting/NCraftingSceneParts.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/combine/NItemCombineDataListGui.h"
#include "client/items/crafting/combine/NItemCombinePresentManager.h"
#include "client/items/crafting/combine/NSceneItemCombinePresentRootGui.h"
#include "client/items/crafting/combine/NSceneItemCombineRootGui.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/items/crafting/tree/NItemCombineInfo.h"
#include "client/items/crafting/tree/NItemCombineMaterialGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWidget.h"

namespace item_combine_scenes {

constexpr const char* kRootPath = "bundle/gui/itemcombine/NSceneItemCombineRootGui.prefab";
constexpr const char* kEntryPath = "bundle/gui/itemcombine/NItemCombineInfo.prefab";
constexpr const char* kNodePath = "bundle/gui/itemcombine/NItemCombineMaterialGui.prefab";
constexpr const char* kResultPath = "bundle/gui/itemmake/NItemCombineResultDlg.prefab";
constexpr const char* kPresentRootPath = "bundle/gui/itemcombine/NSceneItemCombinePresentRootGui.prefab";
constexpr const char* kCombineScenePath = "bundle/scene/inlobby/sceneItemCombine";
constexpr const char* kPresentScenePath = "bundle/scene/inlobby/sceneItemCombinePresnet";
constexpr int kNodeWidth = 100;
constexpr int kNodeGap = 40;
constexpr float kPresentWaitSeconds = 1.0f;

void RegisterParts() {
    NObjectTemplate::Register(kEntryPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(90, 90);
        auto* entry = root.AddComponent<NItemCombineInfo>();
        entry->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", -55.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Open", 0.0f, 0.0f, entry, "OnClick_OpenItemCombineTable", "");
    });
    NObjectTemplate::Register(kNodePath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(kNodeWidth, kNodeWidth);
        root.AddComponent<NUpdateItemInfo>()->m_TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", -55.0f));
        auto* node = root.AddComponent<NItemCombineMaterialGui>();
        const auto sprite = [&root](const char* name) {
            return eng::Ref<eng::GuiSprite>(
                eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiSprite>());
        };
        node->m_UpLink = sprite("UpLink");
        node->m_DnLink = sprite("DnLink");
        node->m_SideLink = sprite("SideLink");
        eng::SceneObject* table = NMessageBoxSlots::AddChild(root, "Table", 0.0f, -140.0f);
        node->m_Table = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
        node->m_ItemCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCount", -75.0f));
    });
}

void AddRecipeList(eng::SceneObject& root) {
    eng::SceneObject* holder = NMessageBoxSlots::AddChild(root, "RecipeList", -420.0f, 0.0f);
    auto* list = holder->AddComponent<NItemCombineDataListGui>();
    list->mChildPrefab = NObjectTemplate::Find(kEntryPath);
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*holder, "ScrollView", 0.0f, 200.0f);
    list->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    grid->SetCellHeight(110.0f);
    grid->SetMaxPerLine(1);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
}

void AddTree(eng::SceneObject& root) {
    eng::SceneObject* holder = NMessageBoxSlots::AddChild(root, "CombineFrame", 120.0f, 0.0f);
    auto* frame = holder->AddComponent<NItemCombineFrame>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*holder, "ScrollView", 0.0f, 0.0f);
    frame->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* table = NMessageBoxSlots::AddChild(*view, "Table", 0.0f, 200.0f)->AddComponent<eng::GuiWidget>();
    table->SetDimensions(600, 400);
    frame->m_ItemCombineTable = eng::Ref<eng::GuiWidget>(table);
    frame->m_BaseSize = {600.0f, 400.0f};
    frame->m_ItemMaterialPreFab = NObjectTemplate::Find(kNodePath);
    frame->m_ItemMaterialWidth = kNodeWidth;
    frame->m_ItemMaterialGapHeight = kNodeGap;
    frame->m_SelectedItemInfo =
        eng::Ref<NUpdateItemInfo>(NCraftingSceneParts::AddSlot(*holder, "SelectedItem", 0.0f, 300.0f));
    frame->m_NeedGold =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*holder, "lbNeedGold", 0.0f, -260.0f, 200));
}

void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemCombineRootGui>();
        AddRecipeList(root);
        AddTree(root);
        NMessageBoxSlots::AddButton(root, "Btn_Combine", 420.0f, -300.0f, screen, "OnClick_ItemCombine",
                                    "Label", "Label_Combine");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "ChangeToPreSceneStage",
                                    "Tag_Back");
    });
    NObjectTemplate::Register(kPresentRootPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NSceneItemCombinePresentRootGui>();
    });
}

}  // namespace item_combine_scenes

void NItemCombineManager::RegisterScene() {
    using namespace item_combine_scenes;
    RegisterParts();
    RegisterRoot();
    eng::SceneManager::Register(kCombineScenePath, [](eng::Scene&) {
        auto* manager =
            NCraftingSceneParts::AddManager<NItemCombineManager>("NItemCombineManager", kRootPath);
        manager->m_ResultDlg = NObjectTemplate::Find(kResultPath);
    });
    eng::SceneManager::Register(kPresentScenePath, [](eng::Scene&) {
        auto* manager = NCraftingSceneParts::AddManager<NItemCombinePresentManager>(
            "NItemCombinePresentManager", kPresentRootPath);
        manager->m_ItemCombineResultPath = kResultPath;
        manager->m_PresentWaitTime = kPresentWaitSeconds;
    });
}
