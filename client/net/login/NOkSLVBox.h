#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/Hooks.h"

#include <string_view>

// The service-info box: the host's message with one OK button that runs the caller's operation.
class NOkSLVBox : public NGuiBase {
    ENG_CLASS(NOkSLVBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkSLVBoxPreFab.prefab";

    static inline eng::Ref<eng::SceneObject> sm_OkSLVBox;
    static inline NMessageBoxSlots::Record sm_OkSLVBoxEvent;
    // Raised after an OK press, before the stored callback runs.
    static inline eng::Hooks<> DidSLVBoxOKEvent;

    static void OpenSLVBox(std::string_view cationText, std::string_view contentText,
                           eng::Component* callbackObj, std::string_view callbackFunc);
    static void CloseSLVBox();

    // The OK button.
    void Execute();
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NOkSLVBox, ENG_OP(Execute))
