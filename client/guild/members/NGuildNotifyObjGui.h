#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// A guild notification's row: a title and a picture, as its template draws them.
class NGuildNotifyObjGui : public eng::Component {
    ENG_CLASS(NGuildNotifyObjGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_Title;
    eng::Ref<eng::GuiSprite> m_Pic;

    void Start() override {}
    void Update() override {}
    void UpdateGui() {}
};

ENG_OPERATIONS(NGuildNotifyObjGui, ENG_OP(UpdateGui))
