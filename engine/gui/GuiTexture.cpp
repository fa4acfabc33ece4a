#include "engine/gui/GuiTexture.h"

#include <fmt/format.h>

namespace eng {

void GuiTexture::DumpFields(std::string& out) const {
    out += fmt::format(" texture={}", m_Texture);
    GuiWidget::DumpFields(out);
}

}  // namespace eng
