#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}

// The standard one-button box: a caption, a content text and a confirm button whose callback record runs
// once. At most one is open; opening another closes it at once with its record unrun. While the package-offer
// dialog is open the four-argument open shows the V4 box instead.
class NOkMessageBox : public NGuiBase {
    ENG_CLASS(NOkMessageBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxPreFab.prefab";

    using OkMessageBoxEvent = NEventDelegate::Callback;

    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;
    static inline eng::Ref<eng::GuiLabel> sm_ContentText;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* callbackObj, std::string_view callbackFunc);
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               std::string_view buttonText, eng::Component* callbackObj,
                               std::string_view callbackFunc);
    static void CloseMessageBox();
    // Replaces the content text of the open box.
    static void SetText(std::string_view text);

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

ENG_OPERATIONS(NOkMessageBox, ENG_OP(Execute))
