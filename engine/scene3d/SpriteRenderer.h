#pragma once

#include "engine/math/Color.h"
#include "engine/scene3d/Renderer.h"

namespace eng {

// A 2D sprite drawn in the scene (outside the GUI kit), tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    const char* Kind() const override;

private:
    Color m_Color = Color::White();
};

}  // namespace eng
