#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class GuiSprite;
}

// A looping flip-book on game time: one sprite of the list shown at a time. The last sprite shows on the
// frame that passes the end of a pass; the others share the pass evenly.
class NSequenceSpriteGui : public eng::Component {
    ENG_CLASS(NSequenceSpriteGui, eng::Component)
public:
    float m_Duration = 0.0f;
    std::vector<eng::Ref<eng::GuiSprite>> m_Sprites;
    float m_ToPosTime = 0.0f;

    void Start() override;
    void Update() override;

private:
    void ShowFrame();
};

ENG_OPERATIONS(NSequenceSpriteGui)
