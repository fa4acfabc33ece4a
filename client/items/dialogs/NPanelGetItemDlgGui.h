#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The item-gain dialog: one item view and a line naming the item, filled at the end of its first frame.
class NPanelGetItemDlgGui : public NGuiBase {
    ENG_CLASS(NPanelGetItemDlgGui, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/item/NPanelItemGetDlg.prefab";

    eng::Ref<eng::GuiLabel> m_TxMessage;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    std::shared_ptr<NItemInstance> m_ItemInst;

    static void OpenItemGetDlg(std::shared_ptr<NItemInstance> item_inst);
    static void RegisterTemplate();
    void StartUpdateGui();

private:
    eng::Task UpdateGuiCo();
};

ENG_OPERATIONS(NPanelGetItemDlgGui)
