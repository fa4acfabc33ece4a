/*
 * Opens a yes/no box and routes its answer to one of two callback records. The open box and both
 * records are static, so they describe one box at a time. OpenMessageBox fills them, a button
 * click hands them to NMessageBoxSlots::Answer, and CloseMessageBox empties them.
 */
#include "client/gui/NYNMessageBox.h"

#include "client/app/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

void NYNMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                   eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                   eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    // The previous box goes first, because the static slots filled below can hold only one.
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    // Without a box no record is stored, so neither callback is left waiting for an answer.
    if (!box) {
        return;
    }
    sm_YNMessageBox = eng::Ref<eng::SceneObject>(box);
    NMessageBoxSlots::SetTexts(*box, cationText, contentText, nullptr);
    sm_YesMessageBoxEvent = NMessageBoxSlots::MakeRecord(yesCallbackObj, yesCallbackFunc);
    sm_NoMessageBoxEvent = NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc);
}

void NYNMessageBox::CloseMessageBox() {
    // Close takes only the Yes record, so the No record is reset separately.
    NMessageBoxSlots::Close(sm_YNMessageBox, sm_YesMessageBoxEvent);
    sm_NoMessageBoxEvent.reset();
}

void NYNMessageBox::Awake() {
    sm_Instance = eng::Ref<NYNMessageBox>(this);
}

void NYNMessageBox::Start() {
    NGuiBase::Start();
    if (eng::GuiLabel* label = m_Label_Yes.Get()) {
        label->SetText(NUtil::Localize("Label_Yes"));
    }
    if (eng::GuiLabel* label = m_Label_No.Get()) {
        label->SetText(NUtil::Localize("Label_No"));
    }
}

void NYNMessageBox::OnDestroy() {
    // A newer box may have taken sm_Instance in its Awake; only the current holder clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NYNMessageBox::OnClick_Yes() {
    // The chosen record comes first and the one to drop second; OnClick_Close passes them the
    // other way round.
    NMessageBoxSlots::Answer(sm_YNMessageBox, Owner(), sm_YesMessageBoxEvent, sm_NoMessageBoxEvent);
    NGuiBase::OnClick_Close();
}

void NYNMessageBox::OnClick_Close() {
    NMessageBoxSlots::Answer(sm_YNMessageBox, Owner(), sm_NoMessageBoxEvent, sm_YesMessageBoxEvent);
    NGuiBase::OnClick_Close();
}

// A box already replaced by a newer one ends alone; the slots belong to its successor.
void NYNMessageBox::OnNotify_Close() {
    if (sm_YNMessageBox.Get() == &Owner()) {
        CloseMessageBox();
    } else {
        eng::World::Destroy(&Owner());
    }
}

void NYNMessageBox::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        // The buttons call the box by operation name, so the names given here must match its
        // registered operations. No uses OnClick_Close, which makes closing the box the same as
        // answering No.
        auto* box = root.AddComponent<NYNMessageBox>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        auto* yes =
            NMessageBoxSlots::AddButton(root, "Btn_Yes", -120.0f, -100.0f, box, "OnClick_Yes", "Label_Yes");
        auto* no =
            NMessageBoxSlots::AddButton(root, "Btn_No", 120.0f, -100.0f, box, "OnClick_Close", "Label_No");
        // Each label is found below its own button, so that Start can localise it.
        box->m_Label_Yes = eng::Ref<eng::GuiLabel>(yes->Owner().GetComponentInChildren<eng::GuiLabel>());
        box->m_Label_No = eng::Ref<eng::GuiLabel>(no->Owner().GetComponentInChildren<eng::GuiLabel>());
    });
}
