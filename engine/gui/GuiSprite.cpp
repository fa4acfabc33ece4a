/*
 * Keeps the fill within 0..1 and dumps the sprite's names before the widget's fields, adding the
 * fill for the Filled type only.
 */
#include "engine/gui/GuiSprite.h"

#include "engine/math/Mathf.h"

#include <fmt/format.h>

namespace eng {

void GuiSprite::SetFillAmount(float amount) {
    m_FillAmount = Mathf::Clamp01(amount);
}

void GuiSprite::DumpFields(std::string& out) const {
    out += fmt::format(" sprite={}/{}", m_Atlas, m_SpriteName);
    if (m_Type == Type::Filled) {
        out += fmt::format(" fill={:.2f}", m_FillAmount);
    }
    GuiWidget::DumpFields(out);
}

}  // namespace eng
