#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiEventListener.h"

namespace eng {

class GuiScrollView;

// Put on a row or any widget inside a scroll view: presses and drags on it drag the scroll view, so that
// a list scrolls wherever it is touched. Without a set view it finds the nearest one above it on start.
class GuiDragScrollView : public Component, public GuiEventListener {
public:
    GuiScrollView* ScrollView() const { return m_ScrollView.Get(); }
    void SetScrollView(GuiScrollView* view);

    void Start() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vector2& delta) override;

private:
    Ref<GuiScrollView> m_ScrollView;
    bool m_Pressed = false;
};

}  // namespace eng
