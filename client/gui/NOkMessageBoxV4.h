#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string>
#include <string_view>

// The one-button box of its own template, shown over the package-offer dialog and used directly by the
// lost-connection and result-code messages. Behaves as the standard box but remembers no content label.
class NOkMessageBoxV4 : public NGuiBase {
    ENG_CLASS(NOkMessageBoxV4, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV4PreFab.prefab";

    using OkMessageBoxEvent = NEventDelegate::Callback;

    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* callbackObj, std::string_view callbackFunc);
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               std::string_view buttonText, eng::Component* callbackObj,
                               std::string_view callbackFunc);
    static void CloseMessageBox();

    // The class-wide event raised on every confirm.
    static void AddDidMessageBoxOKEvent(OkMessageBoxEvent handler);
    static void RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler);

    // The confirm button and the close button alike.
    void Execute();
    void OnClick_Close() override;

    static void RegisterTemplate();

private:
    static inline NMessageBoxSlots::Subscribers DidMessageBoxOKEvent;
};

ENG_OPERATIONS(NOkMessageBoxV4, ENG_OP(Execute))
