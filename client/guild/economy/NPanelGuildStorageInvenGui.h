#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <memory>
#include <vector>

class NItemInstance;
class NUpdateItemInfo;

namespace eng {
class GuiLabel;
}

// The item grid of the guild storage screen: the stored stacks, best first, and how full the storage is.
// Item slot clicks ask whether it is open.
class NPanelGuildStorageInvenGui : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildStorageInvenGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelGuildStorageInvenGui> sm_Instance;
    // The sort's direction: true lists the highest keys first. Nothing changes it.
    static inline bool m_IsLow = true;

    eng::Ref<eng::GuiLabel> m_lbCount;
    std::vector<eng::Ref<NUpdateItemInfo>> m_UpdateItemInfoList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks the guild for its storage anew; when nothing goes out, redraws at once.
    void UpdateGuiCheckSession();
    void UpdateGui();
    void AddItemGui(const std::vector<std::shared_ptr<NItemInstance>>& items);
    // Grade, amplification points, awaken count, enhancement and item index, in that order; -1 puts a first.
    // Items without a record or a data row go after every item with one, so that the order stays strict.
    static int ItemSort(const NItemInstance* a, const NItemInstance* b);

    // The grid's parts (scroll view, grid of item slots, the counter) on a template's object.
    static NPanelGuildStorageInvenGui* AddTo(eng::SceneObject& object);
};

ENG_OPERATIONS(NPanelGuildStorageInvenGui, ENG_OP(UpdateGui))
