#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string_view>

namespace eng {
class GuiLabel;
}

// The yes/no box with a callback record for each answer, given as component and operation name. At most
// one is open; the first answer runs its record and drops the other, so one box answers once.
class NYNMessageBox : public NGuiBase {
    ENG_CLASS(NYNMessageBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NYNMessageBoxPreFab.prefab";

    static inline eng::Ref<NYNMessageBox> sm_Instance;
    static inline eng::Ref<eng::SceneObject> sm_YNMessageBox;
    static inline NMessageBoxSlots::Record sm_YesMessageBoxEvent;
    static inline NMessageBoxSlots::Record sm_NoMessageBoxEvent;

    eng::Ref<eng::GuiLabel> m_Label_Yes;
    eng::Ref<eng::GuiLabel> m_Label_No;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    static void CloseMessageBox();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_Yes();
    // The No button and any close button.
    void OnClick_Close() override;
    void OnNotify_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NYNMessageBox, ENG_OP(OnClick_Yes))
