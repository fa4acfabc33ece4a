#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string_view>

namespace eng {
class GuiLabel;
}

// The yes/no box of its own template, which localises only its Yes label; otherwise as NYNMessageBox, with
// slots of its own.
class NYNMessageBoxV2 : public NGuiBase {
    ENG_CLASS(NYNMessageBoxV2, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NYNMessageBoxV2PreFab.prefab";

    static inline eng::Ref<NYNMessageBoxV2> sm_Instance;
    static inline eng::Ref<eng::SceneObject> sm_YNMessageBox;
    static inline NMessageBoxSlots::Record sm_YesMessageBoxEvent;
    static inline NMessageBoxSlots::Record sm_NoMessageBoxEvent;

    eng::Ref<eng::GuiLabel> m_Label_Yes;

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

ENG_OPERATIONS(NYNMessageBoxV2, ENG_OP(OnClick_Yes))
