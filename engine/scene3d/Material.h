#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A material as a property record: shader name, render queue and named colours, floats, vectors and
// texture names. Nothing is drawn; screens read and write the values as a renderer would.
class Material {
public:
    explicit Material(std::string name = {}, std::string shaderName = {});

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& ShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string shaderName) { m_ShaderName = std::move(shaderName); }
    // -1 means the shader's own queue.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    bool HasProperty(std::string_view name) const;
    // Absent properties read as their type's default (white for colours, as shaders default "_Color").
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture);

    // "_Color" and "_MainTex", the names renderers use by default.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    const std::map<std::string, Color, std::less<>>& Colors() const { return m_Colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }
    const std::map<std::string, Vector4, std::less<>>& Vectors() const { return m_Vectors; }
    const std::map<std::string, std::string, std::less<>>& TextureNames() const { return m_Textures; }

private:
    std::string m_Name;
    std::string m_ShaderName;
    int m_RenderQueue = -1;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Textures;
};

}  // namespace eng
