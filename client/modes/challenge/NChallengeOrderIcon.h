#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One icon of the battle order: the unit's portrait, its place and a frame in its side's colour.
class NChallengeOrderIcon : public eng::Component {
    ENG_CLASS(NChallengeOrderIcon, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_SpFrame;
    eng::Ref<eng::GuiSprite> m_SpPic;
    eng::Ref<eng::GuiLabel> m_TxOrder;
};

ENG_OPERATIONS(NChallengeOrderIcon)
