/*
 * Stands in for drawing: each blit appends names and material values to a shared static list, and
 * shader support is kept as a set of exceptions.
 */
#include "engine/scene3d/Graphics.h"

#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderTexture.h"

namespace eng {

void Graphics::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                    int pass) {
    BlitRecord record;
    record.source = source ? source->Name() : std::string();
    record.destination = destination ? destination->Name() : std::string();
    // The pass counts only with a material: a plain copy called with pass 2 still records -1.
    record.pass = material ? pass : -1;
    if (material) {
        record.vectors = material->Vectors();
        record.textures = material->TextureNames();
    }
    sm_Blits.push_back(std::move(record));
}

bool Graphics::IsShaderSupported(std::string_view shaderName) {
    // A name that was not marked unsupported counts as supported, even an unknown one.
    return !sm_UnsupportedShaders.contains(shaderName);
}

void Graphics::SetShaderSupported(std::string_view shaderName, bool supported) {
    if (supported) {
        // Erasing goes through an iterator because std::set takes a string_view key in erase only
        // from C++23.
        if (auto found = sm_UnsupportedShaders.find(shaderName); found != sm_UnsupportedShaders.end()) {
            sm_UnsupportedShaders.erase(found);
        }
    } else {
        sm_UnsupportedShaders.emplace(shaderName);
    }
}

void Graphics::Reset() {
    sm_Blits.clear();
    sm_ImageEffects = true;
    sm_RenderTextures = true;
    sm_UnsupportedShaders.clear();
}

}  // namespace eng
