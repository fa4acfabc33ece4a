#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng

// A talk choice of a cut-scene step. No step creates one yet; the director only clears them.
class NCutSceneTalkGui : public eng::Component {
    ENG_CLASS(NCutSceneTalkGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_SpFrame;
    eng::Ref<eng::GuiLabel> m_Talk;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_TwPos;
    int m_TalkSlot = 0;
    eng::Ref<eng::GuiButton> m_BtnSelect;
    eng::Ref<eng::GuiSprite> m_spSelected;

    // Enables or disables the choice and fades it to full or to 0.4.
    void ButtonEnable(bool enabled);
    void OnClick_SelectTalk() {}
};

ENG_OPERATIONS(NCutSceneTalkGui, ENG_OP(OnClick_SelectTalk))
