/*
 * Draws a recipe as a tree of material nodes that can be scrolled and pinched, beside the gold
 * still needed and a grid of recipes using the selected item's material key. A recipe is first
 * flattened into rows by depth, then nodes are created row by row under their parents, laid out
 * from the bottom up, centred and measured. The gold, the grid and the selected slot follow the
 * session's selected item, not the recipe passed in, so that selection has to be set before they
 * are updated.
 */
#include "client/items/crafting/tree/NItemCombineFrame.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/items/crafting/tree/NItemCombineInfo.h"
#include "client/items/crafting/tree/NItemCombineMaterialGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The recipe row of an id, or none.
std::shared_ptr<const NItemCombineData> RecipeOf(int index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Ids below 1 mean that no recipe makes the item, so they are never looked up.
    return data && index >= 1 ? std::shared_ptr<const NItemCombineData>(data->FindItemCombineDataMap(index))
                              : nullptr;
}

// Grows the list until the depth exists: depth 2 on an empty list adds three rows. The reference
// holds only until a later call grows the vector, so it has to be used at once.
NItemCombineFrame::NMaterialStep& StepAt(std::vector<NItemCombineFrame::NMaterialStep>& steps, int depth) {
    while (static_cast<int>(steps.size()) <= depth) {
        steps.emplace_back();
    }
    return steps[static_cast<std::size_t>(depth)];
}

// The row of the session's selected item; the gold label and the grid log a missing one under the grid's
// name.
std::shared_ptr<const NItemData> RowOfSelectedItem(bool logMissing = true) {
    NSession* session = NSession::Existing();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::int32_t index = session ? session->m_SelectItemDataIndex : 0;
    std::shared_ptr<const NItemData> row = data ? std::shared_ptr<const NItemData>(data->FindItemData(index)) : nullptr;
    if (!row && logMissing) {
        eng::Log::Info("UpdateCombineGrid::noItemData:: {}", index);
    }
    return row;
}

}  // namespace

void NItemCombineFrame::Awake() {
    sm_Instance = eng::Ref<NItemCombineFrame>(this);
    m_ItemCombineStepInfoList.clear();
    if (eng::GuiWidget* tree = m_ItemCombineTable.Get()) {
        // The size the widget has here becomes the least size a tree gives it;
        // UpdateItemCombineTable grows it from this base.
        m_BaseSize = {static_cast<float>(tree->Width()), static_cast<float>(tree->Height())};
    }
}

void NItemCombineFrame::OnEnable() {
    // The subscriptions are released in OnDestroy, so enabling the frame again must not add a
    // second set, which would zoom twice for one pinch.
    if (!m_Subscriptions.empty()) {
        return;
    }
    const eng::Ref<NItemCombineFrame> self(this);
    const auto add = [&](eng::GestureType type, void (NItemCombineFrame::*handler)(const eng::Gesture&)) {
        // The callback holds a Ref and looks the frame up at each gesture, so a gesture that finds
        // no frame does nothing.
        m_Subscriptions.push_back(eng::GestureRecognizer::Subscribe(type, [self, handler](const eng::Gesture& g) {
            if (NItemCombineFrame* frame = self.Get()) {
                (frame->*handler)(g);
            }
        }));
    };
    add(eng::GestureType::TouchStart2Fingers, &NItemCombineFrame::On_TouchStart2Fingers);
    add(eng::GestureType::PinchIn, &NItemCombineFrame::On_PinchIn);
    add(eng::GestureType::PinchOut, &NItemCombineFrame::On_PinchOut);
    add(eng::GestureType::PinchEnd, &NItemCombineFrame::On_PinchEnd);
}

void NItemCombineFrame::OnDestroy() {
    for (int id : m_Subscriptions) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
    m_Subscriptions.clear();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemCombineFrame::UpdateItemCombine(std::shared_ptr<const NItemCombineData> itemCombineData,
                                          bool refresh) {
    if (!itemCombineData) {
        return;
    }
    // The slot is filled first because the recipe pointer is moved away in the last call.
    if (NUpdateItemInfo* slot = m_SelectedItemInfo.Get()) {
        slot->SetItem_Data(itemCombineData->m_ItemData);
        slot->ReflashItem();
    }
    UpdateItemCombineTableReset(std::move(itemCombineData), refresh);
}

void NItemCombineFrame::UpdateItemCombineTableReset(std::shared_ptr<const NItemCombineData> itemCombineData,
                                                    bool refresh) {
    UpdateItemCombineTable(std::move(itemCombineData), refresh);
    // The scroll position is reset even when the table was left as it was because the same recipe
    // was asked for again.
    if (eng::GuiScrollView* scroll = m_UIScrollView.Get()) {
        scroll->ResetPosition();
    }
}

// Adds the recipe to row nStep and its materials to the row below, descending into each material
// that has a recipe of its own. Recipe 7 made from plain item A and recipe 9, with 9 made from
// plain item B, gives the rows [7], [A, 9] and [B].
void NItemCombineFrame::BuildUpItemMaterialRecur(int nStep, const NItemCombineData* parentCombineData,
                                                 const std::shared_ptr<const NItemCombineData>& curCombineData,
                                                 std::vector<NMaterialStep>& matSteplist, std::vector<int>& path) {
    if (!curCombineData) {
        return;
    }
    const int id = curCombineData->m_ItemCombineIndex;
    if (nStep > kMaxRecipeDepth) {
        eng::Log::Error("NItemCombineFrame: recipe {} lies deeper than {} recipes; its tree is cut there", id,
                        kMaxRecipeDepth);
        return;
    }
    // The path holds only the recipes from the root down to the parent, so one recipe may appear
    // in two branches but not beneath itself.
    if (NItemCombineData::LeadsBack(path, id)) {
        return;
    }
    auto self = std::make_shared<MaterialData>();
    // The owner is a raw pointer that UpdateItemCombineTable reads later, so the parent's recipe
    // row has to outlive this record.
    self->m_OwnerData = parentCombineData;
    self->m_MaterialItemData = curCombineData->m_ItemData;
    self->m_MaterialItemCount = 1;
    self->m_MaterialCombineIndex = id;
    StepAt(matSteplist, nStep).m_MatList.push_back(std::move(self));
    StepAt(matSteplist, nStep + 1);
    path.push_back(id);
    for (const auto& material : curCombineData->m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        if (material->m_MaterialCombineIndex < 1) {
            // A plain material's record is shared with the recipe, not copied. From the third row
            // down, the m_OwnerData it already carries decides which node it hangs from.
            StepAt(matSteplist, nStep + 1).m_MatList.push_back(material);
        } else if (const auto sub = RecipeOf(material->m_MaterialCombineIndex)) {
            BuildUpItemMaterialRecur(nStep + 1, curCombineData.get(), sub, matSteplist, path);
        }
    }
    // Taking the id off again lets a sibling branch use the same recipe.
    path.pop_back();
}

void NItemCombineFrame::ClearCombineTalble() {
    if (NItemCombineMaterialGui* root = m_RootIcm.Get()) {
        // The other nodes hang below the root and go with it. The step list holds raw pointers to
        // them, so it must be emptied in the same call.
        eng::World::DestroyImmediate(&root->Owner());
    }
    m_RootIcm.Reset();
    m_ItemCombineStepInfoList.clear();
}

void NItemCombineFrame::UpdateItemCombineTable(std::shared_ptr<const NItemCombineData> itemCombineData,
                                               bool refresh) {
    // The recipe already shown is rebuilt only on refresh, which is needed when something other
    // than the recipe has changed.
    if (!itemCombineData || (!refresh && itemCombineData == m_ItemCombineData)) {
        return;
    }
    ClearCombineTalble();
    eng::GuiWidget* tree = m_ItemCombineTable.Get();
    if (!tree || !m_ItemMaterialPreFab) {
        return;
    }
    // Undoes the zoom of the former tree, so each new tree starts at scale 1.
    tree->Owner().SetLocalScale(eng::Vector3{1.0f});
    m_ItemCombineData = itemCombineData;
    if (eng::SceneObject* none = m_NoCombineData.Get()) {
        none->SetActive(false);
    }
    std::vector<NMaterialStep> steps;
    std::vector<int> path;
    BuildUpItemMaterialRecur(0, nullptr, itemCombineData, steps, path);

    const float below = -static_cast<float>(m_ItemMaterialWidth + m_ItemMaterialGapHeight);
    for (std::size_t depth = 0; depth < steps.size(); ++depth) {
        // The row is appended before its nodes are made, so that depth - 1 is the index of the
        // finished row above.
        NItemCombineStepInfo& info = m_ItemCombineStepInfoList.emplace_back();
        for (const auto& record : steps[depth].m_MatList) {
            eng::SceneObject* parent = nullptr;
            if (depth == 0) {
                parent = &tree->Owner();
            } else if (depth == 1) {
                // Every record of the second row belongs to the one root, so no search is needed;
                // without a root the row is skipped.
                parent = m_RootIcm && m_RootIcm->m_Table ? &m_RootIcm->m_Table->Owner() : nullptr;
            } else if (record->m_MaterialItemData && record->m_OwnerData) {
                // The first node of the depth above made by the owner recipe whose row has no node of this
                // item yet: a sub-recipe met twice gives each copy its own set of materials.
                for (NItemCombineMaterialGui* above : m_ItemCombineStepInfoList[depth - 1].m_MatStepList) {
                    if (!above->m_ItemCombineMatData || !above->m_Table ||
                        above->m_ItemCombineMatData->m_MaterialCombineIndex !=
                            record->m_OwnerData->m_ItemCombineIndex) {
                        continue;
                    }
                    const auto holds = [&record](eng::SceneObject* child) {
                        const auto* node = child->GetComponent<NItemCombineMaterialGui>();
                        return node && node->m_ItemCombineMatData && node->m_ItemCombineMatData->m_MaterialItemData &&
                               node->m_ItemCombineMatData->m_MaterialItemData->m_ItemIndex ==
                                   record->m_MaterialItemData->m_ItemIndex;
                    };
                    // The tables filled so far show which copies are served. If recipe 9 stands
                    // twice in the row above and needs item 40, the first 40 goes under the first
                    // copy; the second finds it there and goes under the second copy.
                    eng::SceneObject& table = above->m_Table->Owner();
                    bool taken = false;
                    for (int i = 0; i < table.ChildCount() && !taken; ++i) {
                        taken = holds(table.GetChild(i));
                    }
                    if (!taken) {
                        parent = &table;
                        break;
                    }
                }
            }
            if (!parent) {
                continue;
            }
            eng::SceneObject* object = NGuiBase::AddChild(parent, *m_ItemMaterialPreFab, false);
            NItemCombineMaterialGui* node = object ? object->GetComponent<NItemCombineMaterialGui>() : nullptr;
            if (!node) {
                if (object) {
                    // An object without the node component is removed at once, or it would stay in
                    // its parent's table and be laid out with the real nodes.
                    eng::World::DestroyImmediate(object);
                }
                continue;
            }
            if (NUpdateItemInfo* slot = object->GetComponent<NUpdateItemInfo>()) {
                slot->SetItem_Data(record->m_MaterialItemData);
            }
            if (auto* relay = object->GetComponent<eng::GuiDragScrollView>(); relay && m_UIScrollView) {
                // Lets a drag that begins on a node scroll the whole tree.
                relay->SetScrollView(m_UIScrollView.Get());
            }
            // With the width of 100 and gap of 80 that AddTree sets, a node below the root starts
            // at -180; its table's Reposition then lays out the row.
            object->SetLocalPosition(depth == 0 ? eng::Vector3{0.0f} : eng::Vector3{0.0f, below, 0.0f});
            // This must be set before the next record is placed, because the search for a free
            // parent reads it from the nodes already there.
            node->m_ItemCombineMatData = record;
            // The first node made is always the root, since deeper rows find no parent without
            // one. Nothing lies above it, so its upward line is hidden.
            if (!m_RootIcm) {
                m_RootIcm = eng::Ref<NItemCombineMaterialGui>(node);
                if (eng::GuiSprite* up = node->m_UpLink.Get()) {
                    up->Owner().SetActive(false);
                }
            }
            info.m_MatStepList.push_back(node);
        }
    }
    // Each row is laid out after the rows below it.
    for (auto step = m_ItemCombineStepInfoList.rbegin(); step != m_ItemCombineStepInfoList.rend(); ++step) {
        for (NItemCombineMaterialGui* node : step->m_MatStepList) {
            if (eng::GuiTable* table = node->m_Table.Get()) {
                table->Reposition();
            }
        }
    }
    if (!m_RootIcm) {
        NeedGoldUpdate();
        return;
    }
    // The links are updated once the layout has placed the nodes, and before the bounds are taken.
    m_RootIcm->UpdateLinkSprite();
    eng::SceneObject& root = m_RootIcm->Owner();
    const eng::Bounds bounds = eng::GuiTools::CalculateRelativeWidgetBounds(root, root);
    // Moves the middle of the tree onto the widget's origin: with the root at 0 and a bounds
    // centre of y -180, the root goes up to 180.
    root.SetLocalPosition(root.LocalPosition() - bounds.center);
    NeedGoldUpdate();
    tree->ClearAnchors();
    const eng::Vector3 size = bounds.Size();
    const float width = std::max(size.x, m_BaseSize.x);
    const float height = std::max(size.y, m_BaseSize.y);
    // The tree never makes the widget smaller than its base. With a base of 600 by 400, a tree of
    // 850.5 by 300 gives 960 by 400, as only the width gets the extra 110.
    tree->SetDimensions(static_cast<int>(std::floor(width)) + 110, static_cast<int>(std::floor(height)));
    tree->SetCollider(true);
}

// Prices the recipe found for the selected item's material key. When the item, the recipe or the
// label is missing, the old text stays.
void NItemCombineFrame::NeedGoldUpdate() {
    const std::shared_ptr<const NItemData> row = RowOfSelectedItem();
    if (!row) {
        return;
    }
    // No null check is needed: a row was found, so the manager exists.
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemCombineData> recipe = data->GetItemCombineDataByMaterial(row->m_MaterialKey);
    eng::GuiLabel* label = m_NeedGold.Get();
    if (!recipe || !label) {
        return;
    }
    // The owned counts by item index, used up as the walk meets their materials.
    std::map<int, int> owned;
    for (const auto& item : NItemInven::Instance().Items()) {
        if (item) {
            // Stacks of one item are added up in 64 bits and capped: 2,000,000,000 and 500,000,000
            // give 2,147,483,647 instead of overflowing.
            const std::int64_t sum = std::int64_t{owned[item->m_ItemIndex()]} + item->ItemCount();
            owned[item->m_ItemIndex()] = static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
        }
    }
    label->SetText(NUtil::GetMoneyString(recipe->GetItemCombineNeedGoldRecursive(owned), 0));
}

void NItemCombineFrame::ClearCombineGrid() {
    if (eng::GuiGrid* grid = m_CombineGrid.Get()) {
        eng::SceneObject& owner = grid->Owner();
        // The loop ends only because DestroyImmediate takes the child out at once; a deferred
        // destroy would leave the count unchanged and never finish.
        while (owner.ChildCount() > 0) {
            eng::World::DestroyImmediate(owner.GetChild(owner.ChildCount() - 1));
        }
    }
}

void NItemCombineFrame::UpdateCombineGrid() {
    if (!m_CombineGrid) {
        eng::Log::Info("NItemCombineFrame m_CombineGrid is null");
    }
    // The old entries go first, so a missing prefab or selected item leaves an empty grid, not one
    // for the former item.
    ClearCombineGrid();
    eng::GuiGrid* grid = m_CombineGrid.Get();
    if (!grid || !m_ItemCombineInfoPreFab) {
        return;
    }
    const std::shared_ptr<const NItemData> row = RowOfSelectedItem();
    if (!row) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const auto& recipe : data->GetItemCombineDataListByMaterial(row->m_MaterialKey)) {
        if (!recipe || !recipe->m_ItemData) {
            continue;
        }
        eng::SceneObject* object = NGuiBase::AddChild(&grid->Owner(), *m_ItemCombineInfoPreFab, false);
        if (NItemCombineInfo* entry = object ? object->GetComponent<NItemCombineInfo>() : nullptr) {
            entry->SetItemCombineData(recipe);
            entry->SetItem_Data(recipe->m_ItemData);
        }
    }
    grid->Reposition();
    // Without refresh, a recipe already shown keeps its nodes. If the key has no recipe, the
    // current tree stays, and in both cases only the scroll position is reset.
    UpdateItemCombineTableReset(data->GetItemCombineDataByMaterial(row->m_MaterialKey), false);
}

void NItemCombineFrame::UpdateSelectedItemInfo() {
    NUpdateItemInfo* slot = m_SelectedItemInfo.Get();
    if (!slot) {
        return;
    }
    // Clearing first keeps the former item from staying in the slot when no row is found.
    slot->InitItemInfo();
    if (const std::shared_ptr<const NItemData> row = RowOfSelectedItem(false)) {
        slot->SetItem_Data(row);
    }
}

// Climbs from the touched object through its parents, so a touch on a node deep in the tree counts
// as well. With nothing picked, or no tree, the answer is false.
bool NItemCombineFrame::OverTree(const eng::Gesture& gesture) const {
    const eng::GuiWidget* tree = m_ItemCombineTable.Get();
    for (const eng::SceneObject* at = gesture.pickedObject; tree && at; at = at->Parent()) {
        if (at == &tree->Owner()) {
            return true;
        }
    }
    return false;
}

void NItemCombineFrame::On_TouchStart2Fingers(const eng::Gesture& gesture) {
    if (OverTree(gesture)) {
        // These switches belong to the recognizer, not to this frame, so twist stays off for other
        // listeners too until On_PinchEnd turns it back on.
        eng::GestureRecognizer::SetEnableTwist(false);
        eng::GestureRecognizer::SetEnablePinch(true);
    }
}

void NItemCombineFrame::On_PinchIn(const eng::Gesture& gesture) {
    if (OverTree(gesture)) {
        // The minus makes an inward pinch shrink the tree: 0.02 seconds and a deltaPinch of 50
        // give a step of -0.1, so scale 1 becomes 0.9.
        Zoom(-eng::Time::DeltaTime() * gesture.deltaPinch * 0.1f);
    }
}

void NItemCombineFrame::On_PinchOut(const eng::Gesture& gesture) {
    if (OverTree(gesture)) {
        Zoom(eng::Time::DeltaTime() * gesture.deltaPinch * 0.1f);
    }
}

void NItemCombineFrame::On_PinchEnd(const eng::Gesture& gesture) {
    if (OverTree(gesture)) {
        eng::GestureRecognizer::SetEnableTwist(true);
    }
}

void NItemCombineFrame::Zoom(float step) {
    eng::GuiWidget* tree = m_ItemCombineTable.Get();
    if (!tree) {
        return;
    }
    eng::SceneObject& owner = tree->Owner();
    const eng::Vector3 scale = owner.LocalScale();
    const float next = scale.x + step;
    // Each limit is tested only in the direction of the step, so a tree at one limit can still
    // move back. With a maximum of 2, a scale of 1.95 and a step of 0.1 end at exactly 2. Only x
    // is compared, which relies on the scale being the same on every axis.
    if (step < 0.0f && next <= m_ZoomDistMin) {
        owner.SetLocalScale(eng::Vector3{m_ZoomDistMin});
    } else if (step > 0.0f && next >= m_ZoomDistMax) {
        owner.SetLocalScale(eng::Vector3{m_ZoomDistMax});
    } else {
        owner.SetLocalScale(scale + eng::Vector3{step});
    }
}
