#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}

// The one-button box over its concrete class Box, which names its template in Box::kPrefabPath and closes
// itself in Box::CloseMessageBox. Each Box keeps slots and an OK event of its own (these statics exist once
// per Box).
template <class Box>
class NOkMessageBoxBase : public NGuiBase {
public:
    using OkMessageBoxEvent = NEventDelegate::Callback;

    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;

    // The class-wide event raised on every confirm.
    static void AddDidMessageBoxOKEvent(OkMessageBoxEvent handler) {
        NMessageBoxSlots::Subscribe(DidMessageBoxOKEvent, std::move(handler));
    }
    static void RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler) {
        NMessageBoxSlots::Unsubscribe(DidMessageBoxOKEvent, handler);
    }

    // The confirm button and the close button alike. The OK step raises the event within the confirming
    // call; its frame wait had nothing after it.
    void Execute() {
        NMessageBoxSlots::Confirm(DidMessageBoxOKEvent, sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent);
        NGuiBase::OnClick_Close();
    }
    void OnClick_Close() override { Execute(); }

    static void RegisterTemplate() {
        NObjectTemplate::Register(Box::kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
            auto* box = root.AddComponent<Box>();
            NMessageBoxSlots::BuildTextFrame(root, *box);
            NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, box, "Execute", "Label_Ok");
        });
    }

protected:
    // Closes the open box, pushes a new one with its texts and record; answers its content label, or null
    // when nothing could be pushed.
    static eng::GuiLabel* Show(std::string_view cationText, std::string_view contentText,
                               std::string_view buttonText, eng::Component* callbackObj,
                               std::string_view callbackFunc) {
        Box::CloseMessageBox();
        eng::SceneObject* box = NMessageBoxSlots::Push(Box::kPrefabPath);
        if (!box) {
            return nullptr;
        }
        sm_OkMessageBox = eng::Ref<eng::SceneObject>(box);
        std::string button(buttonText);
        eng::GuiLabel* content = NMessageBoxSlots::SetTexts(*box, cationText, contentText, &button);
        sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
        return content;
    }

private:
    static inline NMessageBoxSlots::Subscribers DidMessageBoxOKEvent;
};
