#pragma once

#include "client/heroes/detail/NSceneDetailRootGui.h"

// A layout of the detail stage's root screen that slides the inventory between stored positions, with a
// second panel under it and the menu fading out, and no title slide.
class NTSceneDetailRootGui : public NSceneDetailRootGui {
    ENG_CLASS(NTSceneDetailRootGui, NSceneDetailRootGui)
public:
    eng::Ref<eng::GuiTweenAlpha> m_UnderItemInvenTwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_UnderItemInvenTwPos;
    eng::Vector3 m_UnderItemInvenInPos{0.0f};
    eng::Vector3 m_UnderItemInvenOutPos{0.0f};

    void Start() override;
    void SetDetailMode(DetailMode detailMode) override;
};

ENG_OPERATIONS(NTSceneDetailRootGui)
