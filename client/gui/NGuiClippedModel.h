#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace eng {
class GuiPanel;
class Material;
}  // namespace eng

// Lets a 3D model drawn inside a clipped GUI panel be clipped by it: every frame the panel's clip
// rectangle and edge sharpness go to the model's material, whose shader clips the model.
class NGuiClippedModel : public eng::Component {
    ENG_CLASS(NGuiClippedModel, eng::Component)
public:
    eng::Ref<eng::GuiPanel> _panel;
    std::shared_ptr<eng::Material> _material;
    std::string _panelSizeXProperty = "_PanelSizeX";
    std::string _panelSizeYProperty = "_PanelSizeY";
    std::string _panelOffsetAndSharpnessProperty = "_PanelOffsetAndSharpness";
    // The screen in the GUI's virtual pixels, taken on the first frame.
    float _virtualScreenWidth = 0.0f;
    float _virtualScreenHeight = 0.0f;

    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NGuiClippedModel)
