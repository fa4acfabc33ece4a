#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace eng {

class Material;

// Scene-wide drawing settings: the sky material (none draws no sky) and the fog colour.
class RenderSettings {
public:
    static const std::shared_ptr<Material>& Skybox() { return sm_Skybox; }
    static void SetSkybox(std::shared_ptr<Material> material) { sm_Skybox = std::move(material); }
    static Color FogColor() { return sm_FogColor; }
    static void SetFogColor(const Color& color) { sm_FogColor = color; }
    static void Reset() {
        sm_Skybox.reset();
        sm_FogColor = kDefaultFogColor;
    }

private:
    static constexpr Color kDefaultFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline std::shared_ptr<Material> sm_Skybox;
    static inline Color sm_FogColor = kDefaultFogColor;
};

}  // namespace eng
