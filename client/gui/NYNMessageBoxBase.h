#pragma once

#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <string_view>

// The yes/no box over its concrete class Box, which names its template in Box::kPrefabPath. Each Box keeps
// slots of its own (these statics exist once per Box): at most one box of a class is open, and the first
// answer runs its record and drops the other, so one box answers once. A Box with an m_Label_No member has
// its No label localised too; one with a static AddTemplateParts(root, box) adds its own children to the
// built-in template.
template <class Box>
class NYNMessageBoxBase : public NGuiBase {
public:
    static inline eng::Ref<Box> sm_Instance;
    static inline eng::Ref<eng::SceneObject> sm_YNMessageBox;
    static inline NMessageBoxSlots::Record sm_YesMessageBoxEvent;
    static inline NMessageBoxSlots::Record sm_NoMessageBoxEvent;

    eng::Ref<eng::GuiLabel> m_Label_Yes;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
        CloseMessageBox();
        eng::SceneObject* box = NMessageBoxSlots::Push(Box::kPrefabPath);
        if (!box) {
            return;
        }
        sm_YNMessageBox = eng::Ref<eng::SceneObject>(box);
        NMessageBoxSlots::SetTexts(*box, cationText, contentText, nullptr);
        sm_YesMessageBoxEvent = NMessageBoxSlots::MakeRecord(yesCallbackObj, yesCallbackFunc);
        sm_NoMessageBoxEvent = NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc);
    }

    static void CloseMessageBox() {
        NMessageBoxSlots::Close(sm_YNMessageBox, sm_YesMessageBoxEvent);
        sm_NoMessageBoxEvent.reset();
    }

    void Awake() override { sm_Instance = eng::Ref<Box>(static_cast<Box*>(this)); }

    void Start() override {
        NGuiBase::Start();
        if (eng::GuiLabel* label = m_Label_Yes.Get()) {
            label->SetText(NUtil::Localize("Label_Yes"));
        }
        if constexpr (requires { &Box::m_Label_No; }) {
            if (eng::GuiLabel* label = static_cast<Box*>(this)->m_Label_No.Get()) {
                label->SetText(NUtil::Localize("Label_No"));
            }
        }
    }

    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
        NGuiBase::OnDestroy();
    }

    void OnClick_Yes() {
        NMessageBoxSlots::Answer(sm_YNMessageBox, Owner(), sm_YesMessageBoxEvent, sm_NoMessageBoxEvent);
        NGuiBase::OnClick_Close();
    }

    // The No button and any close button.
    void OnClick_Close() override {
        NMessageBoxSlots::Answer(sm_YNMessageBox, Owner(), sm_NoMessageBoxEvent, sm_YesMessageBoxEvent);
        NGuiBase::OnClick_Close();
    }

    // A box already replaced by a newer one ends alone; the slots belong to its successor.
    void OnNotify_Close() override {
        if (sm_YNMessageBox.Get() == &Owner()) {
            CloseMessageBox();
        } else {
            eng::World::Destroy(&Owner());
        }
    }

    static void RegisterTemplate() {
        NObjectTemplate::Register(Box::kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
            auto* box = root.AddComponent<Box>();
            NMessageBoxSlots::BuildTextFrame(root, *box);
            eng::GuiButton* yes = NMessageBoxSlots::AddButton(root, "Btn_Yes", -120.0f, -100.0f, box,
                                                              "OnClick_Yes", "Label_Yes");
            [[maybe_unused]] eng::GuiButton* no = NMessageBoxSlots::AddButton(
                root, "Btn_No", 120.0f, -100.0f, box, "OnClick_Close", "Label_No");
            box->m_Label_Yes = eng::Ref<eng::GuiLabel>(yes->Owner().GetComponentInChildren<eng::GuiLabel>());
            if constexpr (requires { &Box::m_Label_No; }) {
                box->m_Label_No =
                    eng::Ref<eng::GuiLabel>(no->Owner().GetComponentInChildren<eng::GuiLabel>());
            }
            if constexpr (requires { &Box::AddTemplateParts; }) {
                Box::AddTemplateParts(root, *box);
            }
        });
    }
};
