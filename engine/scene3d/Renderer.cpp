/*
 * Keeps one material list that starts out shared. The first Materials() call replaces its entries
 * with copies in place, and setting materials clears the flag, so the next Materials() call copies
 * afresh.
 */
#include "engine/scene3d/Renderer.h"

namespace eng {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_SharedMaterials = std::move(materials);
    m_Instanced = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_SharedMaterials.empty() ? nullptr : m_SharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_SharedMaterials.empty()) {
        m_SharedMaterials.push_back(std::move(material));
    } else {
        m_SharedMaterials.front() = std::move(material);
    }
    m_Instanced = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!m_Instanced) {
        for (auto& material : m_SharedMaterials) {
            // A null slot stays null, so indexes into the list keep their meaning.
            if (material) {
                auto copy = std::make_shared<Material>(*material);
                copy->SetName(material->Name() + " (Instance)");
                material = std::move(copy);
            }
        }
        // Without this flag every read would copy the copies again and lose changes made to them.
        m_Instanced = true;
    }
    return m_SharedMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& materials = Materials();
    return materials.empty() ? nullptr : materials.front();
}

}  // namespace eng
