#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiEventListener.h"

// The invisible drag area over the tower select scene: a vertical drag moves the camera up and down the
// tower within the scene's height limits; a horizontal one does nothing (the toggle turns the towers).
// The screen dump shows the height the camera looks from and at, the view of the tower the player has.
class NInfiniteSelectDragGui : public eng::Component, public eng::GuiEventListener, public eng::GuiDumpable {
    ENG_CLASS(NInfiniteSelectDragGui, eng::Component)
public:
    // Camera height per GUI unit of vertical drag.
    float m_HeightRate = 0.3f;

    void OnDrag(const eng::Vector2& delta) override;

    const char* DumpKind() const override { return "tower view"; }
    void DumpFields(std::string& out) const override;
};

ENG_OPERATIONS(NInfiniteSelectDragGui)
