/*
 * Displays the free and the paid part of a ruby balance as two separate counts. The UpdateGui
 * overload with arguments stores both counts and redraws; the one without arguments draws whatever
 * is stored, which is also what Start does for the first display.
 */
#include "client/shop/screens/NPanelCheckRubbyDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelCheckRubbyDlg::Awake() {
    sm_Instance = eng::Ref<NPanelCheckRubbyDlg>(this);
}

void NPanelCheckRubbyDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelCheckRubbyDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves the reference alone when another dialog has registered itself since.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelCheckRubbyDlg::UpdateGui(std::uint32_t free, std::uint32_t pay) {
    // Stored before the redraw, because the overload called below reads the members.
    m_Free = free;
    m_Pay = pay;
    UpdateGui();
}

void NPanelCheckRubbyDlg::UpdateGui() {
    if (eng::GuiLabel* label = m_lbFreeRuby.Get()) {
        // The pattern groups thousands and keeps a digit for zero: 1234567 reads 1,234,567 and 0
        // reads 0.
        label->SetText(eng::TextFormat::Format("{0:#,0}", m_Free));
    }
    if (eng::GuiLabel* label = m_lbPayRuby.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", m_Pay));
    }
}

void NPanelCheckRubbyDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelCheckRubbyDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 300);
        NMessageBoxSlots::AddCaptionAt(root, "Label_CheckRuby", 0.0f, 110.0f, 400);
        // Each count stands beside the caption that says which part of the balance it is.
        NMessageBoxSlots::AddCaptionAt(root, "Label_CheckRuby_Free", -110.0f, 40.0f, 200);
        NMessageBoxSlots::AddCaptionAt(root, "Label_CheckRuby_Pay", -110.0f, -20.0f, 200);
        // The label shares its height with its caption, 40 for free and -20 for paid, so moving a
        // row means changing both.
        dialog->m_lbFreeRuby =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxFreeRuby", 110.0f, 40.0f, 200));
        dialog->m_lbPayRuby =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxPayRuby", 110.0f, -20.0f, 200));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
