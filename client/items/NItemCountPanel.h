#pragma once

#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiWidget.h"

// The parts every item count dialog has (selling part of a stack, combining a number of items): the count,
// its slider, the gold it comes to, the step buttons, and the confirm and cancel buttons.
template <class Panel>
void BuildItemCountPanel(eng::SceneObject& root, Panel& panel, const char* confirmName,
                         const char* confirmOperation, const char* confirmTerm) {
    NMessageBoxSlots::BuildFrame(root, panel, 600, 400);
    panel.m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCount", 120.0f));
    eng::SceneObject* bar = eng::SceneObject::Create("Slider", &root);
    bar->SetLocalPosition({0.0f, 40.0f, 0.0f});
    bar->AddComponent<eng::GuiWidget>()->SetDimensions(400, 30);
    auto* slider = bar->AddComponent<eng::GuiSlider>();
    slider->SetValue(0.0f);
    slider->onChange.emplace_back(&panel, "OnChange_Count");
    panel.m_Slider = eng::Ref<eng::GuiSlider>(slider);
    panel.m_lbGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGold", -30.0f));
    NMessageBoxSlots::AddButton(root, "Btn_Min", -240.0f, 40.0f, &panel, "OnClick_Min", "Label_Min");
    NMessageBoxSlots::AddButton(root, "Btn_Dn", -120.0f, -90.0f, &panel, "OnClick_Dn", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Up", 120.0f, -90.0f, &panel, "OnClick_Up", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Max", 240.0f, 40.0f, &panel, "OnClick_Max", "Label");
    NMessageBoxSlots::AddButton(root, confirmName, -120.0f, -160.0f, &panel, confirmOperation, confirmTerm);
    NMessageBoxSlots::AddButton(root, "Btn_Cancle", 120.0f, -160.0f, &panel, "OnClick_Cancle", "Tag_Cancel");
}
