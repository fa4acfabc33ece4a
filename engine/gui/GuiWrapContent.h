#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

namespace eng {

class GuiCenterOnChild;

// A wrap-around wheel list: its children stand one item apart top to bottom in a loop, the centred one (of
// the wheel on the same object) in the middle, so turning past the last entry comes back to the first.
class GuiWrapContent : public Component, public GuiDumpable {
    ENG_CLASS(GuiWrapContent, Component)
public:
    int ItemSize() const { return m_ItemSize; }
    void SetItemSize(int size) { m_ItemSize = size; }
    // Places the children around the centred one (the first child without a wheel): half of the rest above,
    // half below, each in child order and wrapping around the ends.
    void WrapContent();
    // Turns the wheel on this object by that many entries (negative: back), wrapping around, and places the
    // children again; false without a wheel or children.
    bool Step(int steps);

    const char* DumpKind() const override { return "wrap"; }
    void DumpFields(std::string& out) const override;

private:
    GuiCenterOnChild* Wheel() const;
    int CenteredIndex() const;

    int m_ItemSize = 40;
};

ENG_OPERATIONS(GuiWrapContent)

}  // namespace eng
