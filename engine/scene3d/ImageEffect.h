#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <map>
#include <string>
#include <string_view>

namespace eng {

class RenderTexture;

// A camera image effect (colour grading, ambient occlusion, depth of field, blurs, bloom) as a record of
// named parameters on the camera object; enabling it is what a screen can observe.
class ImageEffect : public Component {
public:
    explicit ImageEffect(std::string kind = {}) : m_Kind(std::move(kind)) {}

    const std::string& Kind() const { return m_Kind; }
    // The step after the camera has rendered: the picture in, the picture out (null: the screen). A plain
    // record passes the picture through.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value) { m_Floats.insert_or_assign(std::string(name), value); }
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    void SetColor(std::string_view name, const Color& value) {
        m_Colors.insert_or_assign(std::string(name), value);
    }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v) {
        m_Vectors.insert_or_assign(std::string(name), v);
    }
    std::string GetText(std::string_view name) const;
    void SetText(std::string_view name, std::string value) {
        m_Texts.insert_or_assign(std::string(name), std::move(value));
    }

    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }

private:
    std::string m_Kind;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Texts;
};

}  // namespace eng
