#pragma once

#include "engine/math/Vector.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Material;
class RenderTexture;

// Full-screen draws and what the device can draw. The headless renderer draws nothing: each draw is recorded
// with the material's vectors and textures as they stood, and the device's abilities are settings a test
// can change.
class Graphics {
public:
    struct BlitRecord {
        std::string source;
        std::string destination;  // empty: the screen
        int pass = -1;
        std::map<std::string, Vector4, std::less<>> vectors;
        std::map<std::string, std::string, std::less<>> textures;
    };

    // Draws the source into the destination (null: the screen) through the material's pass, or copies it.
    static void Blit(const RenderTexture* source, RenderTexture* destination,
                     const Material* material = nullptr, int pass = -1);
    static const std::vector<BlitRecord>& Blits() { return sm_Blits; }
    static void ClearBlits() { sm_Blits.clear(); }

    static bool SupportsImageEffects() { return sm_ImageEffects; }
    static bool SupportsRenderTextures() { return sm_RenderTextures; }
    static bool IsShaderSupported(std::string_view shaderName);
    static void SetSupportsImageEffects(bool supported) { sm_ImageEffects = supported; }
    static void SetSupportsRenderTextures(bool supported) { sm_RenderTextures = supported; }
    static void SetShaderSupported(std::string_view shaderName, bool supported);
    // Everything supported again and no draws recorded (tests).
    static void Reset();

private:
    static inline std::vector<BlitRecord> sm_Blits;
    static inline bool sm_ImageEffects = true;
    static inline bool sm_RenderTextures = true;
    static inline std::set<std::string, std::less<>> sm_UnsupportedShaders;
};

}  // namespace eng
