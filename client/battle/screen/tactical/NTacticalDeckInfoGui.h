#pragma once

#include "client/battle/screen/NDeckInfoGui.h"

namespace eng {
class GuiTweenAlpha;
class GuiTweenPosition;
class GuiTweenScale;
}  // namespace eng

// The deck-bar card of the tactical mode: a tap selects its hero.
class NTacticalDeckInfoGui : public NDeckInfoGui {
    ENG_CLASS(NTacticalDeckInfoGui, NDeckInfoGui)
public:
    eng::Ref<eng::GuiTweenScale> m_FrameTwScale;
    eng::Ref<eng::GuiTweenAlpha> m_FrameTwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_FrameTwPos;

    void OnClick_SelectPlayer();
};

ENG_OPERATIONS(NTacticalDeckInfoGui, ENG_OP(OnClick_SelectPlayer))
