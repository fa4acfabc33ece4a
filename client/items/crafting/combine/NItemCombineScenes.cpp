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
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <vector>

namespace item_combine_scenes {

constexpr const char* kRootPath = "bundle/gui/itemcombine/NSceneItemCombineRootGui.prefab";
constexpr const char* kEntryPath = "bundle/gui/itemcombine/NItemCombineInfo.prefab";
constexpr const char* kNodePath = "bundle/gui/itemcombine/NItemCombineMaterialGui.prefab";
constexpr const char* kResultPath = "bundle/gui/itemmake/NItemCombineResultDlg.prefab";
constexpr const char* kPresentRootPath = "bundle/gui/itemcombine/NSceneItemCombinePresentRootGui.prefab";
constexpr const char* kCombineScenePath = "bundle/scene/inlobby/sceneItemCombine";
constexpr const char* kPresentScenePath = "bundle/scene/inlobby/sceneItemCombinePresnet";
constexpr int kNodeWidth = 100;
constexpr int kNodeGap = 80;
constexpr float kPresentWaitSeconds = 1.0f;

void RegisterParts() {
    // A recipe entry is its item's picture, tapped to show its tree, over the item's name.
    NObjectTemplate::Register(kEntryPath, "UI", [](eng::SceneObject& root) {
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        auto* entry = root.AddComponent<NItemCombineInfo>();
        entry->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        entry->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, -55.0f, 200));
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(entry, "OnClick_OpenItemCombineTable");
    });
    // A node: its item's picture with its name and the count held against the count needed under it, a
    // line up to its parent, and under it a line down to the row of its own materials and one across it.
    NObjectTemplate::Register(kNodePath, "UI", [](eng::SceneObject& root) {
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(kNodeWidth, kNodeWidth);
        auto* slot = root.AddComponent<NUpdateItemInfo>();
        slot->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        slot->m_TxName = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, -kNodeWidth * 0.6f, kNodeWidth + kNodeGap));
        auto* node = root.AddComponent<NItemCombineMaterialGui>();
        // The node's button: on the make screen's tree view a node made by a recipe selects that recipe.
        picture->SetCollider(true);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(node, "OnClick_SelectItemMaterial");
        node->m_ItemCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "lbCount", 0.0f, -kNodeWidth * 0.85f, kNodeWidth + kNodeGap));
        const auto line = [&root](const char* name, float y, int width, int height) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, y);
            auto* sprite = object->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(width, height);
            return eng::Ref<eng::GuiSprite>(sprite);
        };
        const float below = kNodeWidth + kNodeGap;
        node->m_UpLink = line("UpLink", kNodeWidth * 0.5f + kNodeGap * 0.25f, 4, kNodeGap / 2);
        node->m_DnLink = line("DnLink", -kNodeWidth * 0.5f - kNodeGap * 0.5f, 4, kNodeGap / 2);
        node->m_SideLink = line("SideLink", -below + kNodeWidth * 0.5f + kNodeGap * 0.5f, kNodeWidth, 4);
        eng::SceneObject* table = NMessageBoxSlots::AddChild(root, "Table", 0.0f, -below);
        auto* row = table->AddComponent<eng::GuiTable>();
        node->m_Table = eng::Ref<eng::GuiTable>(row);
        // The table lays the materials out from its left edge; the row is then centred under the node, so
        // that the line down from the node meets the middle of the line across its materials.
        row->onReposition.emplace_back([held = eng::Ref<eng::GuiTable>(row)] {
            eng::GuiTable* laid = held.Get();
            const std::vector<eng::SceneObject*> children = laid ? laid->GetChildList() : std::vector<eng::SceneObject*>{};
            if (children.empty()) {
                return;
            }
            float least = children.front()->LocalPosition().x;
            float most = least;
            for (const eng::SceneObject* child : children) {
                least = std::min(least, child->LocalPosition().x);
                most = std::max(most, child->LocalPosition().x);
            }
            const float middle = (least + most) * 0.5f;
            for (eng::SceneObject* child : children) {
                eng::Vector3 at = child->LocalPosition();
                at.x -= middle;
                child->SetLocalPosition(at);
            }
        });
    });
}

void AddRecipeList(eng::SceneObject& root) {
    eng::SceneObject* holder = NMessageBoxSlots::AddChild(root, "RecipeList", -420.0f, 0.0f);
    auto* list = holder->AddComponent<NItemCombineDataListGui>();
    list->mChildPrefab = NObjectTemplate::Find(kEntryPath);
    // The list scrolls inside a clip the height of the screen's middle.
    eng::GuiScrollView* scroll = nullptr;
    eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(*holder, "ScrollView", 0.0f, 0.0f, 240.0f, 560.0f, &scroll);
    list->mScrollView = eng::Ref<eng::GuiScrollView>(scroll);
    auto* grid = NMessageBoxSlots::AddChild(*lines, "Grid", 0.0f, -60.0f)->AddComponent<eng::GuiGrid>();
    grid->SetCellHeight(110.0f);
    grid->SetMaxPerLine(1);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
}

void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemCombineRootGui>();
        AddRecipeList(root);
        NItemCombineManager::AddTree(root, "CombineFrame", 120.0f, 0.0f, 760.0f, 460.0f);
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

NItemCombineFrame* NItemCombineManager::AddTree(eng::SceneObject& parent, const char* name, float x, float y,
                                                 float width, float height) {
    using namespace item_combine_scenes;
    eng::SceneObject* holder = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* frame = holder->AddComponent<NItemCombineFrame>();
    // The tree scrolls inside the clip; its widget grows with the tree from a base a little smaller.
    eng::GuiScrollView* scroll = nullptr;
    eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(*holder, "ScrollView", 0.0f, 0.0f, width, height, &scroll);
    frame->m_UIScrollView = eng::Ref<eng::GuiScrollView>(scroll);
    const float baseWidth = width - 160.0f;
    const float baseHeight = height - 60.0f;
    auto* table =
        NMessageBoxSlots::AddChild(*lines, "Table", 0.0f, -baseHeight * 0.5f + 20.0f)->AddComponent<eng::GuiWidget>();
    table->SetDimensions(static_cast<int>(baseWidth), static_cast<int>(baseHeight));
    frame->m_ItemCombineTable = eng::Ref<eng::GuiWidget>(table);
    frame->m_BaseSize = {baseWidth, baseHeight};
    frame->m_ItemMaterialPreFab = NObjectTemplate::Find(kNodePath);
    frame->m_ItemMaterialWidth = kNodeWidth;
    frame->m_ItemMaterialGapHeight = kNodeGap;
    // The item over the clip, the gold still needed under it.
    frame->m_SelectedItemInfo = eng::Ref<NUpdateItemInfo>(
        NCraftingSceneParts::AddSlot(*holder, "SelectedItem", 0.0f, height * 0.5f + 70.0f));
    frame->m_NeedGold = eng::Ref<eng::GuiLabel>(
        NMessageBoxSlots::AddLabelAt(*holder, "lbNeedGold", 0.0f, -(height * 0.5f + 30.0f), 200));
    return frame;
}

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
