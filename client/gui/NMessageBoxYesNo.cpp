/*
 * Shows a yes/no question and runs the record of the button pressed. The three open functions
 * build on one another: the shortest replaces the current box, pushes a new one and fills in
 * defaults, and the longer ones then overwrite the title and button texts. Both buttons lead to
 * Answer, which lets a single press through, empties both records, runs the chosen one and closes.
 * sm_Instance is shared by all openings, so a new question removes the one before it.
 * RegisterTemplate ties the prefab path to the code that builds the box and links its labels.
 */
#include "client/gui/NMessageBoxYesNo.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

namespace {

// A box whose template did not link this label simply goes without the text.
void SetLabel(const eng::Ref<eng::GuiLabel>& label, std::string_view text) {
    if (eng::GuiLabel* found = label.Get()) {
        found->SetText(std::string(text));
    }
}

}  // namespace

NMessageBoxYesNo* NMessageBoxYesNo::OpenMessageBoxYesNo(std::string_view txMessage,
                                                        const NMessageBoxSlots::Record& yesEvent,
                                                        const NMessageBoxSlots::Record& noEvent) {
    // The replaced question is destroyed without an answer, so neither of its records runs.
    if (NMessageBoxYesNo* previous = sm_Instance.Get()) {
        eng::World::Destroy(&previous->Owner());
    }
    // Cleared before the push, so that a failed push reads as no box below instead of handing back
    // the old one.
    sm_Instance.Reset();
    if (eng::SceneObject* object = NMessageBoxSlots::Push(kPrefabPath)) {
        sm_Instance = eng::Ref<NMessageBoxYesNo>(object->GetComponent<NMessageBoxYesNo>());
    }
    NMessageBoxYesNo* box = sm_Instance.Get();
    // Covers both a push that gave no object and an object without this component.
    if (!box) {
        return nullptr;
    }
    box->SetMESSAGE(txMessage);
    box->m_EventYes = yesEvent;
    box->m_EventNo = noEvent;
    box->SetTxTitle(NUtil::Localize("Label_Common_Notify"));
    box->SetTxYes(NUtil::Localize("Label_Yes"));
    box->SetTxNo(NUtil::Localize("Label_No"));
    box->m_bOnClick = false;
    return box;
}

NMessageBoxYesNo* NMessageBoxYesNo::OpenMessageBoxYesNo(std::string_view title, std::string_view txMessage,
                                                        const NMessageBoxSlots::Record& yesEvent,
                                                        const NMessageBoxSlots::Record& noEvent) {
    NMessageBoxYesNo* box = OpenMessageBoxYesNo(txMessage, yesEvent, noEvent);
    if (box) {
        // Written even when empty, so an empty title blanks the default one, unlike the button
        // texts in the longest overload.
        box->SetTxTitle(title);
    }
    return box;
}

NMessageBoxYesNo* NMessageBoxYesNo::OpenMessageBoxYesNo(std::string_view title, std::string_view txMessage,
                                                        std::string_view txBtnYes, std::string_view txBtnNo,
                                                        const NMessageBoxSlots::Record& yesEvent,
                                                        const NMessageBoxSlots::Record& noEvent) {
    NMessageBoxYesNo* box = OpenMessageBoxYesNo(title, txMessage, yesEvent, noEvent);
    // With "Buy" and an empty second text, the box shows "Buy" beside the default "No" caption.
    if (box && !txBtnYes.empty()) {
        box->SetTxYes(txBtnYes);
    }
    if (box && !txBtnNo.empty()) {
        box->SetTxNo(txBtnNo);
    }
    return box;
}

std::string NMessageBoxYesNo::MESSAGE() const {
    eng::GuiLabel* label = m_TextMessage.Get();
    // An empty result can mean either a missing label or a label with no text.
    return label ? label->Text() : std::string();
}

void NMessageBoxYesNo::SetMESSAGE(std::string_view text) {
    SetLabel(m_TextMessage, text);
}
void NMessageBoxYesNo::SetTxTitle(std::string_view text) {
    SetLabel(m_lbTitle, text);
}
void NMessageBoxYesNo::SetTxYes(std::string_view text) {
    SetLabel(m_lbYes, text);
}
void NMessageBoxYesNo::SetTxNo(std::string_view text) {
    SetLabel(m_lbNo, text);
}

void NMessageBoxYesNo::OnClick_Yes() {
    Answer(true);
}

void NMessageBoxYesNo::OnClick_No() {
    Answer(false);
}

// Taken out before it runs, so a record that opens the next question leaves that box's records alone.
void NMessageBoxYesNo::Answer(bool yes) {
    if (m_bOnClick) {
        return;
    }
    // Set before the record runs, so a second press arriving during the callback or the close
    // stops at the test above.
    m_bOnClick = true;
    NMessageBoxSlots::Record chosen = yes ? std::move(m_EventYes) : std::move(m_EventNo);
    // Moving from an optional leaves it engaged, so the chosen slot needs a reset as well as the
    // other one.
    m_EventYes.reset();
    m_EventNo.reset();
    // An absent record is allowed: the press then just closes the box.
    if (chosen) {
        chosen->Execute();
    }
    OnClick_Close();
}

void NMessageBoxYesNo::CloseMessageBox() {
    // Emptied before the close starts, so a press that still reaches Answer while the box fades
    // finds nothing to run.
    m_EventYes.reset();
    m_EventNo.reset();
    OnClick_Close();
}

void NMessageBoxYesNo::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxYesNo>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::HoldTouches(root);
        box->m_lbTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Label_Title", 120.0f));
        box->m_TextMessage =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Label_Message", 20.0f));
        // The operation names have to match those listed in ENG_OPERATIONS. At 240 apart and 160
        // wide each, the two buttons leave a gap of 80.
        auto* yes =
            NMessageBoxSlots::AddButton(root, "Btn_Yes", -120.0f, -100.0f, box, "OnClick_Yes", "Label_Yes");
        auto* no =
            NMessageBoxSlots::AddButton(root, "Btn_No", 120.0f, -100.0f, box, "OnClick_No", "Label_No");
        // Links the caption labels that AddButton made, so that SetTxYes and SetTxNo can write
        // over the captions taken from the terms.
        box->m_lbYes = eng::Ref<eng::GuiLabel>(yes->Owner().GetComponentInChildren<eng::GuiLabel>());
        box->m_lbNo = eng::Ref<eng::GuiLabel>(no->Owner().GetComponentInChildren<eng::GuiLabel>());
    });
}
