/*
 * Keeps a round count in step with a slider and a label, and hands it to the set-up dialog on OK.
 * The count is the master value: the step buttons change it and then move the slider, while a drag
 * runs the other way and derives the count from the slider's value. Both paths end in
 * OnChange_Count, which writes the label. m_UpdateSlider tells the two apart.
 */
#include "client/modes/adventure/NAdventureGameContinueCountDlg.h"

#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/adventure/NAdventureGameContinueDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <string>

namespace {

// The maximum must stay above the minimum, since UpdateSlider divides by their difference.
constexpr int kMin = NConstants::ADVENTURE_REPEAT_COUNT_MIN;
constexpr int kMax = NConstants::ADVENTURE_REPEAT_COUNT_MAX;

}  // namespace

void NAdventureGameContinueCountDlg::Awake() {
    sm_Instance = eng::Ref<NAdventureGameContinueCountDlg>(this);
}

void NAdventureGameContinueCountDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAdventureGameContinueCountDlg::Start() {
    NGuiBase::Start();
    UpdateSlider();
    // Written directly because the slider may already stand at this value, and then no change
    // event would fill the label.
    ShowCount();
}

void NAdventureGameContinueCountDlg::SetContinueCount(int count) {
    m_Count = std::clamp(count, kMin, kMax);
}

void NAdventureGameContinueCountDlg::UpdateSlider() {
    if (eng::GuiSlider* slider = m_Slider.Get()) {
        m_UpdateSlider = true;
        // Maps the count to 0..1 over the range: with bounds 2 and 100, a count of 51 gives 49 /
        // 98 = 0.5.
        slider->SetValue(static_cast<float>(m_Count - kMin) / static_cast<float>(kMax - kMin));
        // An unchanged value raises no change event to clear the flag, and the next tap would be taken
        // for the dialog's own move.
        m_UpdateSlider = false;
    }
}

void NAdventureGameContinueCountDlg::OnChange_Count() {
    if (!m_UpdateSlider) {
        const eng::GuiSlider* slider = m_Slider.Get();
        // The cast cuts the fraction off, so 0.999 gives 2 + 97 = 99 and only a full 1.0 reaches
        // 100. Reading back the dialog's own move could thus lose a round to float rounding, which
        // the flag prevents. Without a slider, 0 is clamped up to the minimum.
        SetContinueCount(slider ? kMin + static_cast<int>(slider->Value() * static_cast<float>(kMax - kMin))
                                : 0);
    }
    m_UpdateSlider = false;
    ShowCount();
}

void NAdventureGameContinueCountDlg::ShowCount() {
    if (eng::GuiLabel* label = m_lbCount.Get()) {
        label->SetText(std::to_string(m_Count));
    }
}

void NAdventureGameContinueCountDlg::OnClick_Up() {
    // At the upper bound the clamp leaves the count as it was. Otherwise the label follows through
    // the slider's change event, not from here.
    SetContinueCount(m_Count + 1);
    UpdateSlider();
}

void NAdventureGameContinueCountDlg::OnClick_Dn() {
    SetContinueCount(m_Count - 1);
    UpdateSlider();
}

void NAdventureGameContinueCountDlg::OnClick_OK() {
    // The count leaves the dialog only here, so cancelling keeps the set-up dialog's earlier
    // value. With no set-up dialog open, OK merely closes.
    if (NAdventureGameContinueDlg* setup = NAdventureGameContinueDlg::sm_Instance.Get()) {
        setup->UpdateContinueCount(m_Count);
    }
    OnClick_Close();
}

void NAdventureGameContinueCountDlg::OnClick_Cancle() {
    OnClick_Close();
}

void NAdventureGameContinueCountDlg::RegisterTemplate() {
    NObjectTemplate::Register(
        NConstants::NAdventureGameContinueCountDlg_Path, "GuiPopup", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NAdventureGameContinueCountDlg>();
            NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
            eng::SceneObject* bar = eng::SceneObject::Create("Slider", &root);
            // The bar's sprite is what the finger presses: the slider reads the touch along it.
            auto* back = bar->AddComponent<eng::GuiSprite>();
            back->SetDimensions(260, 40);
            back->SetDepth(1);
            back->SetCollider(true);
            auto* slider = bar->AddComponent<eng::GuiSlider>();
            // Bound by name, so the string has to match the operation listed for this class in
            // ENG_OPERATIONS.
            slider->onChange.emplace_back(dialog, "OnChange_Count");
            dialog->m_Slider = eng::Ref<eng::GuiSlider>(slider);
            dialog->m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCount", 60.0f));
            NMessageBoxSlots::AddButton(root, "Btn_Dn", -220.0f, 0.0f, dialog, "OnClick_Dn", "Label_Dn");
            NMessageBoxSlots::AddButton(root, "Btn_Up", 220.0f, 0.0f, dialog, "OnClick_Up", "Label_Up");
            NMessageBoxSlots::AddButton(root, "Btn_OK", 120.0f, -110.0f, dialog, "OnClick_OK", "Tag_Confirm");
            NMessageBoxSlots::AddButton(root, "Btn_Cancle", -120.0f, -110.0f, dialog, "OnClick_Cancle",
                                        "Tag_Cancel");
        });
}
