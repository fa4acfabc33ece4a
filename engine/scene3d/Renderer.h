#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/scene3d/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// What would be drawn for an object: its materials, sorting and bounds. Shared materials are shared
// with every renderer that was given them; reading Materials() gives this renderer its own copies first.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_SharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Instance materials: copied from the shared ones on first use, then this renderer's alone.
    const std::vector<std::shared_ptr<Material>>& Materials();
    std::shared_ptr<Material> GetMaterial();
    bool HasInstanceMaterials() const { return m_Instanced; }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    // Enabled and on an active object: what a camera would see.
    bool IsVisible() const { return IsActiveAndEnabled(); }
    // The kind of renderer for dumps ("mesh", "skinned", "sprite", "line", "trail", "particle").
    virtual const char* Kind() const { return "mesh"; }

private:
    std::vector<std::shared_ptr<Material>> m_SharedMaterials;
    bool m_Instanced = false;
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    Bounds m_Bounds;
};

}  // namespace eng
