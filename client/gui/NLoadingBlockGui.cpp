/*
 * Drives a single blocking panel through static calls that reach it by sm_Instance. Opening
 * removes the previous panel, pushes a new one on the current manager's dialog stack and stores
 * it. SetSliderMax then sets the number of steps and AddSlider advances by one; both do nothing
 * without a panel or slider. RegisterTemplates supplies the templates behind the three paths.
 */
#include "client/gui/NLoadingBlockGui.h"

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSlider.h"

#include <string>

void NLoadingBlockGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A panel destroyed late must not clear the reference when it already points to a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
}

void NLoadingBlockGui::OpenLoadingBlockGui(std::string_view comment, int style) {
    // Comes before the manager check, so a call that opens nothing still removes the old panel.
    DestroyCloseLoadingBlockGui();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    // Styles other than 1 and 2 fall back to kPath, whose template has no slider, so the slider
    // calls have no effect there.
    const char* path = style == 1 ? kPathStyle1 : style == 2 ? kPathStyle2 : kPath;
    eng::SceneObject* panel = manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    NLoadingBlockGui* gui = panel ? panel->GetComponent<NLoadingBlockGui>() : nullptr;
    sm_Instance = gui;
    if (gui && gui->m_Comment) {
        gui->m_Comment->SetText(std::string(comment));
    }
}

void NLoadingBlockGui::CloseLoadingBlockGui() {
    if (NLoadingBlockGui* gui = sm_Instance.Get()) {
        gui->OnClick_Close();
    }
}

void NLoadingBlockGui::DestroyCloseLoadingBlockGui() {
    if (NLoadingBlockGui* gui = sm_Instance.Get()) {
        // Immediate destruction takes the old panel away before its successor is pushed;
        // CloseLoadingBlockGui goes through the panel's own close handler instead.
        eng::World::DestroyImmediate(&gui->Owner());
    }
    sm_Instance = nullptr;
}

void NLoadingBlockGui::SetSliderMax(int sliderMax) {
    NLoadingBlockGui* gui = sm_Instance.Get();
    if (gui && gui->m_Slider) {
        gui->m_SliderCount = 0;
        gui->m_SliderMax = sliderMax;
    }
}

void NLoadingBlockGui::AddSlider() {
    NLoadingBlockGui* gui = sm_Instance.Get();
    // A maximum of zero is refused before the division; with a maximum of 4, the second call shows
    // 2 / 4 = 0.5.
    if (gui && gui->m_Slider && gui->m_SliderMax > 0) {
        ++gui->m_SliderCount;
        gui->m_Slider->SetValue(static_cast<float>(gui->m_SliderCount) /
                                static_cast<float>(gui->m_SliderMax));
    }
}

void NLoadingBlockGui::RegisterTemplates() {
    for (const char* path : {kPath, kPathStyle1, kPathStyle2}) {
        bool withSlider = path != kPath;
        // The flag is captured by value, so the builder does not depend on the loop variable once
        // the loop has moved on.
        NObjectTemplate::Register(path, "UI", [withSlider](eng::SceneObject& root) {
            root.AddComponent<eng::GuiPanel>()->SetDepth(1400);
            auto* gui = root.AddComponent<NLoadingBlockGui>();
            gui->m_Comment = eng::SceneObject::Create("Label_Comment", &root)->AddComponent<eng::GuiLabel>();
            if (withSlider) {
                gui->m_Slider = eng::SceneObject::Create("Slider", &root)->AddComponent<eng::GuiSlider>();
            }
        });
    }
}
