#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {

class Renderer;

// Levels of detail: each level lists its renderers and the screen height below which it gives way.
class LodGroup : public Component {
public:
    struct Level {
        float screenRelativeHeight = 0.0f;
        std::vector<Ref<Renderer>> renderers;
    };

    const std::vector<Level>& Levels() const { return m_Levels; }
    void SetLevels(std::vector<Level> levels) { m_Levels = std::move(levels); }
    int LodCount() const { return static_cast<int>(m_Levels.size()); }
    // Forces one level (-1 lets the distance decide).
    void ForceLod(int index) { m_Forced = index; }
    int ForcedLod() const { return m_Forced; }
    // The level shown for an object covering this fraction of the screen height.
    int LevelFor(float screenRelativeHeight) const;

private:
    std::vector<Level> m_Levels;
    int m_Forced = -1;
};

}  // namespace eng
