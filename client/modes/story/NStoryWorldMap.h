#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
}
class NStorySlot;

// The root of a story chapter map: its slots in slot order and the crystal materials of open and closed
// slots.
class NStoryWorldMap : public eng::Component {
    ENG_CLASS(NStoryWorldMap, eng::Component)
public:
    std::vector<eng::Ref<NStorySlot>> m_StorySlotList;
    int m_Chapter = 0;
    std::shared_ptr<eng::Material> m_OpenMaterial;
    std::shared_ptr<eng::Material> m_OpenTrMaterial;
    std::shared_ptr<eng::Material> m_CloseMaterial;
    std::shared_ptr<eng::Material> m_CloseTrMaterial;

    // Refreshes every slot against the story progress of the world at the difficulty.
    void UpdateStoryWorldMap(int world, int difficulty);
};

ENG_OPERATIONS(NStoryWorldMap)
