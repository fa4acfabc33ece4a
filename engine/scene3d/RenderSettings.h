#pragma once

#include <memory>

namespace eng {

class Material;

// Scene-wide drawing settings: the sky material (none draws no sky).
class RenderSettings {
public:
    static const std::shared_ptr<Material>& Skybox() { return sm_Skybox; }
    static void SetSkybox(std::shared_ptr<Material> material) { sm_Skybox = std::move(material); }
    static void Reset() { sm_Skybox.reset(); }

private:
    static inline std::shared_ptr<Material> sm_Skybox;
};

}  // namespace eng
