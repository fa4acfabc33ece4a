/*
 * Fills the item list with the rows that a filter keeps. Each selection passes its own test to
 * RefreshWhere, which checks the preconditions, collects the matching rows and starts the Refresh
 * task. Refresh rebuilds the list and then holds m_Refresh, the flag by which RefreshWhere turns
 * selections away.
 */
#include "client/devtools/debug/NDebugItemView.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/debug/NDebugGate.h"
#include "client/devtools/debug/NDebugItemInfo.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/resources/NAtlasSprites.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

template <class Keep>
void NDebugItemView::RefreshWhere(Keep keep) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_NAddScrollViewItem || !data || m_Refresh || !NDebugGate::Open()) {
        return;
    }
    std::vector<std::shared_ptr<const NItemData>> rows;
    for (const auto& [key, row] : data->DATA_ITEM_MAP()) {
        if (keep(*row)) {
            rows.push_back(row);
        }
    }
    // The rows move into the task's own parameter, so its shared pointers keep them alive while it
    // is suspended.
    StartTask(Refresh(std::move(rows)));
}

void NDebugItemView::RefreshItemInfosAll() {
    RefreshWhere([](const NItemData&) { return true; });
}

void NDebugItemView::RefreshItemInfosByErrorName() {
    RefreshWhere([](const NItemData& row) { return row.GetItemNameNS().empty(); });
}

void NDebugItemView::RefreshItemInfosByErrorSprite() {
    // Each atlas's list is read once a selection; an atlas that keeps none holds no sprite to find.
    std::map<std::string, std::optional<eng::SpriteNameList>, std::less<>> lists;
    // The reference to the local map works because RefreshWhere finishes filtering before it
    // returns; the task receives the chosen rows, not the filter.
    RefreshWhere([&lists](const NItemData& row) {
        const std::shared_ptr<const NObjectTemplate> atlas = row.GetItemAtlas();
        if (!atlas || row.GetItemSpriteName().empty()) {
            return true;
        }
        auto list = lists.find(atlas->path);
        if (list == lists.end()) {
            // An atlas without a list is stored as an empty optional, so it is not read again for
            // the next row.
            list = lists.emplace(atlas->path, AtlasSprites(*atlas)).first;
        }
        return !list->second || !list->second->Has(row.GetItemSpriteName());
    });
}

eng::Task NDebugItemView::Refresh(std::vector<std::shared_ptr<const NItemData>> items) {
    NAddScrollViewItem* list = m_NAddScrollViewItem.Get();
    // Leaving before the flag is set keeps later selections possible.
    if (!list) {
        co_return;
    }
    m_Refresh = true;
    list->ClearScrollView();
    for (auto& item : items) {
        if (!item) {
            continue;
        }
        eng::SceneObject* row = list->AddItemSelf();
        if (auto* info = row ? row->GetComponent<NDebugItemInfo>() : nullptr) {
            info->SetData(std::move(item));
        }
    }
    list->ResetPosition();
    co_await eng::Seconds(5.0f);
    m_Refresh = false;
}
