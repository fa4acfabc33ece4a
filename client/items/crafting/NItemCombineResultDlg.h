#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}  // namespace eng

// The dialog of one made item: its slot and its name. It is placed in the make screen's scene and pushed
// as a dialog when a single make ends.
class NItemCombineResultDlg : public NGuiBase {
    ENG_CLASS(NItemCombineResultDlg, NGuiBase)
public:
    static inline eng::Ref<NItemCombineResultDlg> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<eng::GuiLabel> m_lbItemName;

    void Awake() override;
    void OnDestroy() override;
    // Closes; in the enhance presentation it also goes back to the stage below.
    void OnClick_Close() override;

    // Shows the item at the frame's end; nothing changes for none.
    void Result(std::shared_ptr<NItemInstance> result_item);
    eng::Task ResultCo(std::shared_ptr<NItemInstance> result_item);
};

ENG_OPERATIONS(NItemCombineResultDlg)
