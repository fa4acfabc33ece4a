#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string_view>

// The service-info box: the host's message with one OK button that runs the caller's operation.
class NOkSLVBox : public NGuiBase {
    ENG_CLASS(NOkSLVBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkSLVBoxPreFab.prefab";

    static inline eng::Ref<eng::SceneObject> sm_SLVBox;
    static inline NMessageBoxSlots::Record sm_SLVBoxEvent;

    static void OpenSLVBox(std::string_view cationText, std::string_view contentText,
                           eng::Component* callbackObj, std::string_view callbackFunc);
    static void CloseSLVBox();

    void OnClick_Ok();
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NOkSLVBox, ENG_OP(OnClick_Ok))
