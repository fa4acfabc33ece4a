#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// Lays out the phone platform's sign-in button every frame: the square icon at the frame's left, the label
// after it, and the frame wide enough for both.
class NGoogleBtn : public eng::Component {
    ENG_CLASS(NGoogleBtn, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_GoogleIcon;
    eng::Ref<eng::GuiSprite> m_Btn;
    eng::Ref<eng::GuiLabel> m_label;

    // Every button on the frame's object takes the state.
    void SetEnable(bool enable);
    void SetText(std::string_view text);
    // Density-independent pixels at the screen's density (160 dpi is one to one).
    static float DpToPx(float dp);
    static float PxToDp(float px);

    void LateUpdate() override;
};

ENG_OPERATIONS(NGoogleBtn)
