/*
 * Passes the picture on unchanged by default and looks up named parameters, giving a default for a
 * name that was not set; a lookup does not add an entry.
 */
#include "engine/scene3d/ImageEffect.h"

#include "engine/scene3d/Graphics.h"

namespace eng {

void ImageEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
}

float ImageEffect::GetFloat(std::string_view name, float fallback) const {
    // The map's transparent std::less<> lets find take the string_view without building a
    // std::string.
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? fallback : it->second;
}

Color ImageEffect::GetColor(std::string_view name, const Color& fallback) const {
    auto it = m_Colors.find(name);
    return it == m_Colors.end() ? fallback : it->second;
}

Vector4 ImageEffect::GetVector(std::string_view name) const {
    auto it = m_Vectors.find(name);
    return it == m_Vectors.end() ? Vector4(0.0f) : it->second;
}

std::string ImageEffect::GetText(std::string_view name) const {
    auto it = m_Texts.find(name);
    return it == m_Texts.end() ? std::string() : it->second;
}

}  // namespace eng
