/*
 * Shows the guild's stored items as a sorted grid with a fill counter. Start asks the guild model
 * for the storage, and UpdateGui rebuilds everything from the model's list: it clears the old
 * slots, sorts, adds a slot per item and writes the count. AddTo must have set the grid, prefab
 * and label before that can show anything.
 */
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelGuildStorageInvenGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelGuildStorageInvenGui>(this);
}

void NPanelGuildStorageInvenGui::Start() {
    NAddScrollViewItem::Start();
    UpdateGuiCheckSession();
}

void NPanelGuildStorageInvenGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// A true result means a request went out, so the old content is left alone here and UpdateGui has
// to be called once the answer is in.
void NPanelGuildStorageInvenGui::UpdateGuiCheckSession() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->Request_StorageInven()) {
        UpdateGui();
    }
}

int NPanelGuildStorageInvenGui::ItemSort(const NItemInstance* a, const NItemInstance* b) {
    return NPanelItemInvenGui::CompareItems(a, b, m_IsLow);
}

void NPanelGuildStorageInvenGui::UpdateGui() {
    UnActiveChild();
    // These references belong to the rows just put away; AddItemGui collects the new ones.
    m_UpdateItemInfoList.clear();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    std::size_t stacks = 0;
    if (guilds) {
        // A reference, not a copy: the sort below reorders the guild model's own list, so other
        // readers of it see the new order too.
        std::vector<std::shared_ptr<NItemInstance>>& items = guilds->m_StorageItemMap;
        if (items.size() > 1) {
            // A negative result puts a first. Items that compare equal keep their order, so they
            // do not change places between redraws.
            std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
                return ItemSort(a.get(), b.get()) < 0;
            });
        }
        AddItemGui(items);
        stacks = items.size();
    }
    ResetPosition();
    if (eng::GuiLabel* count = m_lbCount.Get()) {
        count->SetText(eng::TextFormat::Format("{0} / {1}", stacks, NConstantsCS::GuildInven::MAX_INVEN_SLOT));
    }
}

void NPanelGuildStorageInvenGui::AddItemGui(const std::vector<std::shared_ptr<NItemInstance>>& items) {
    for (const std::shared_ptr<NItemInstance>& item : items) {
        if (!item) {
            continue;
        }
        eng::SceneObject* row = AddItem(mChildPrefab, false);
        NUpdateItemInfo* slot = row ? row->GetComponent<NUpdateItemInfo>() : nullptr;
        // A row without a slot component is passed over, so m_UpdateItemInfoList can be shorter
        // than the item list and its indexes need not match.
        if (!slot) {
            continue;
        }
        row->SetActive(true);
        slot->SetItem_Inst(item);
        m_UpdateItemInfoList.emplace_back(slot);
    }
}

NPanelGuildStorageInvenGui* NPanelGuildStorageInvenGui::AddTo(eng::SceneObject& object) {
    auto* list = object.AddComponent<NPanelGuildStorageInvenGui>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(object, "Scroll", 0.0f, 0.0f);
    list->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 200.0f)->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(110.0f);
    grid->SetMaxPerLine(5);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    list->m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "lbCount", 0.0f, 280.0f, 160));
    return list;
}
