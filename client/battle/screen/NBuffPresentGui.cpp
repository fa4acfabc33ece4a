/*
 * Composes the popup's text from m_BuffString and m_BuffPresentValue, which have to be set before
 * Start draws them. The buff row is stored for readers and adds nothing to the text; setting it on
 * an active popup just triggers a redraw.
 */
#include "client/battle/screen/NBuffPresentGui.h"

#include "client/battle/NcAutoDestruct.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NBuffPresentGui::Start() {
    NGuiAttachment::Start();
    UpdateBuffPresentGui();
}

void NBuffPresentGui::UpdateBuffPresentGui() {
    eng::GuiLabel* label = m_BuffLabel.Get();
    if (!label) {
        return;
    }
    // An empty string keeps the label's present text, so a number is never shown alone.
    if (m_BuffString.empty()) {
        return;
    }
    // "Shield" with 30 gives "Shield(30)", with -5 "Shield(-5)" and with 0 plain "Shield".
    label->SetText(m_BuffPresentValue != 0 ? m_BuffString + "(" + std::to_string(m_BuffPresentValue) + ")"
                                           : m_BuffString);
}

void NBuffPresentGui::SetBuffData(std::shared_ptr<const NBuffData> buffData) {
    m_BuffData = std::move(buffData);
    // An inactive popup just stores the row; its text is drawn by Start or a later call.
    if (Owner().ActiveInHierarchy()) {
        UpdateBuffPresentGui();
    }
}

void NBuffPresentGui::SetTextColor(const eng::Color& color) {
    if (eng::GuiLabel* label = m_BuffLabel.Get()) {
        label->SetColor(color);
    }
}

void NBuffPresentGui::RegisterTemplates() {
    NObjectTemplate::Register(std::string(kTemplatePath), "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NBuffPresentGui>();
        popup->m_BuffLabel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txBuff", 0.0f));
        // The text rises from just above the unit's head and drifts up after a moment.
        popup->m_Offset = eng::Vector3{0.0f, 1.0f, 0.0f};
        popup->m_Velocity = eng::Vector3{0.0f, 0.5f, 0.0f};
        popup->m_WaitTime = 0.5f;
        root.AddComponent<NcAutoDestruct>()->m_fLifeTime = 1.5f;
    });
}
