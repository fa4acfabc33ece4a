#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/WealthType.h"

#include <string_view>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The warning that an action would bring gold or ruby above its maximum, so that the excess is lost: yes
// goes on, no does not. One is open at a time.
class NSkipWealthDlg : public NGuiBase {
    ENG_CLASS(NSkipWealthDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NSkipWealthDlg_Path;

    static inline eng::Ref<NSkipWealthDlg> sm_Instance;
    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;
    static inline NMessageBoxSlots::Record sm_NoMessageBoxEvent;

    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxMessage;
    eng::Ref<eng::GuiLabel> m_TxYes;

    // Nothing for None; closes an open one first. Each callback is kept only when both its component and
    // operation are given.
    static void OpenMessageBox(WealthType use, eng::Component* callbackObj, std::string_view callbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    static void CloseMessageBox();

    void Awake() override;
    void OnDestroy() override;
    void OnNotify_Close() override;
    void OnClick_Yes();
    void OnClick_No();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSkipWealthDlg, ENG_OP(OnClick_Yes), ENG_OP(OnClick_No))
