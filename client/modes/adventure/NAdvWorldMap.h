#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NAdvStageDepth.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class LightningBolt;
class Material;
}  // namespace eng
class NStageCrystalSlot;
class NStageSlot;

// The root of an adventure chapter map: its stage slots and crystal slot, how far the player has come on
// this map, and the lightning path that grows from slot to slot up to the next stage to play.
class NAdvWorldMap : public eng::Component {
    ENG_CLASS(NAdvWorldMap, eng::Component)
public:
    static inline eng::Ref<NAdvWorldMap> sm_Instance;

    // In slot order: entry i is slot number i + 1; the crystal slot comes after them.
    std::vector<eng::Ref<NStageSlot>> m_StageSlotList;
    eng::Ref<NStageCrystalSlot> m_StageCrystalSlot;
    int m_Chapter = 0;
    // The camera's x range over this map.
    eng::Vector2 m_X_MinMax{0.0f};
    eng::Ref<eng::LightningBolt> m_ThunderLine;
    float m_ThunderDelay = 0.5f;
    float m_ThunderSpawnTime = 0.2f;
    std::shared_ptr<eng::Material> m_OpenMaterial;
    std::shared_ptr<eng::Material> m_OpenTrMaterial;
    std::shared_ptr<eng::Material> m_CloseMaterial;
    std::shared_ptr<eng::Material> m_CloseTrMaterial;

    // The number of slots the lightning runs through, the next slot it takes, and its clock.
    int m_NextSlot = 0;
    int m_ThunderIdx = 0;
    float m_ThunderProcTime = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Tells every slot how far the player has come and restarts the lightning path.
    void UpdateAdvWorldMap(NAdvStageDepth world, NLevelOfDifficulty difficulty);
    // The first stage slot of that chapter and slot number, or null.
    NStageSlot* FindStageSlot(int chapter, int slot) const;
    int StageSlotCount() const { return static_cast<int>(m_StageSlotList.size()); }
    // The slots the lightning reaches on a map: all of them when the world is cleared at the difficulty
    // or the map lies behind the next chapter, up to the next slot on the next chapter, none beyond it.
    static int ReachedSlots(int mapChapter, int slotCount, int nextChapter, int nextSlot, bool cleared);

    // A chapter map of nine stage slots in a row over the camera's x range, then the crystal slot.
    static void RegisterChapterTemplate(const std::string& path, int chapter);
};

ENG_OPERATIONS(NAdvWorldMap)
