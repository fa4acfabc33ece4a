#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string_view>

// A plain one-button box placed straight under the GUI camera, outside the dialog stack. Its confirm runs
// the record once; its close button is the plain close, which runs nothing.
class NOkMessageBoxV2 : public NGuiBase {
    ENG_CLASS(NOkMessageBoxV2, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV2PreFab.prefab";

    using OkMessageBoxEvent = NEventDelegate::Callback;

    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* callbackObj, std::string_view callbackFunc);
    static void CloseMessageBox();
    static void AddDidMessageBoxOKEvent(OkMessageBoxEvent handler);
    static void RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler);

    void Execute();

    static void RegisterTemplate();

private:
    static inline NMessageBoxSlots::Subscribers DidMessageBoxOKEvent;
};

ENG_OPERATIONS(NOkMessageBoxV2, ENG_OP(Execute))
