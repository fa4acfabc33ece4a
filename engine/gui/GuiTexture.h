#pragma once

#include "engine/gui/GuiWidget.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

namespace eng {

struct Picture;

// A widget showing a whole texture (by name), or the part of it given by a UV rectangle.
class GuiTexture : public GuiWidget {
public:
    const std::string& TextureName() const { return m_Texture; }
    void SetTextureName(std::string texture) { m_Texture = std::move(texture); }
    const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& rect) { m_UvRect = rect; }
    const std::string& ShaderName() const { return m_Shader; }
    void SetShaderName(std::string shader) { m_Shader = std::move(shader); }

    // A downloaded picture as the main texture: named by its address.
    void SetMainTexture(std::shared_ptr<const Picture> picture);
    const std::shared_ptr<const Picture>& MainPicture() const { return m_Picture; }

    const char* DumpKind() const override { return "texture"; }
    void DumpFields(std::string& out) const override;

private:
    std::string m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::string m_Shader;
    std::shared_ptr<const Picture> m_Picture;
};

}  // namespace eng
