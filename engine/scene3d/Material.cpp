/*
 * Stores a material's properties in separate maps, one per value type, each keyed by name. Setters
 * add or overwrite; getters return a fixed default for an absent name and leave the maps alone, so
 * a read does not make HasProperty true.
 */
#include "engine/scene3d/Material.h"

namespace eng {

Material::Material(std::string name, std::string shaderName)
    : m_Name(std::move(name)), m_ShaderName(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
    // The maps are independent: one name can hold a float and a colour at once, and a match in one
    // map is enough.
    return m_Colors.contains(name) || m_Floats.contains(name) || m_Vectors.contains(name) ||
           m_Textures.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    auto it = m_Colors.find(name);
    return it == m_Colors.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view name, const Color& color) {
    m_Colors.insert_or_assign(std::string(name), color);
}

float Material::GetFloat(std::string_view name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    m_Floats.insert_or_assign(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_Vectors.find(name);
    return it == m_Vectors.end() ? Vector4(0.0f) : it->second;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    m_Vectors.insert_or_assign(std::string(name), value);
}

std::string Material::GetTexture(std::string_view name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? std::string() : it->second;
}

void Material::SetTexture(std::string_view name, std::string texture) {
    // An empty texture name is stored too: HasProperty then answers true, while GetTexture returns
    // the same empty text as for an absent property.
    m_Textures.insert_or_assign(std::string(name), std::move(texture));
}

}  // namespace eng
