/*
 * Keeps the texture name in step with the downloaded picture: its source becomes the name, and a
 * null picture clears it.
 */
#include "engine/gui/GuiTexture.h"

#include "engine/net/PictureDownload.h"

#include <fmt/format.h>

namespace eng {

void GuiTexture::SetMainTexture(std::shared_ptr<const Picture> picture) {
    m_Picture = std::move(picture);
    m_Texture = m_Picture ? m_Picture->source : std::string();
}

void GuiTexture::DumpFields(std::string& out) const {
    out += fmt::format(" texture={}", m_Texture);
    GuiWidget::DumpFields(out);
}

}  // namespace eng
