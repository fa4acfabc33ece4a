#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NItemInstance;

// The item dialog of the guild storage: the item to deposit or to take out. Its deposit and take-out
// buttons are the guild requests'.
class NPanelGuildStorageItemInfoDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildStorageItemInfoDlg, NGuiBase)
public:
    // The template an item slot of the storage screen pushes.
    static constexpr const char* kPath = "bundle/gui/item/NGuildStorageItemDlg.prefab";

    static inline eng::Ref<NPanelGuildStorageItemInfoDlg> sm_Instance;

    std::shared_ptr<NItemInstance> m_ItemInst;

    void Awake() override;
    void OnDestroy() override;

    // Shows the item.
    void UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> item);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildStorageItemInfoDlg)
