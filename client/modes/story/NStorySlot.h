#pragma once

#include "client/modes/adventure/NStageSlotState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class Renderer;
}
class NStoryWorldMap;

// One stage slot of a story chapter map: its stage and the crystal look of its state.
class NStorySlot : public eng::Component {
    ENG_CLASS(NStorySlot, eng::Component)
public:
    std::vector<eng::Ref<eng::Renderer>> m_CrystalRdList;
    std::vector<eng::Ref<eng::Renderer>> m_CrystalTrRdList;
    eng::Ref<eng::SceneObject> m_OpenCrystal;
    eng::Ref<eng::SceneObject> m_CloseCrystal;

    NStageSlotState m_StageSlotState = NStageSlotState::Close;
    int m_ChapterIndex = 0;
    int m_StageSlot = 0;
    int m_StageIndex = 0;

    int ChapterIndex() const { return m_ChapterIndex; }
    int StageSlot() const { return m_StageSlot; }
    int StageIndex() const { return m_StageIndex; }

    // Takes the slot's stage from its place on the map and its state from the next stage to play.
    void UpdateStageSlot(const NStoryWorldMap& map, int position, int nextChapter, int nextSlot,
                         bool cleared);

private:
    void ApplyLook(const NStoryWorldMap& map);
};

ENG_OPERATIONS(NStorySlot)
