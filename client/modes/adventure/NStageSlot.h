#pragma once

#include "client/modes/adventure/NStageSlotState.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Material;
class Renderer;
struct Gesture;
}  // namespace eng

// A stage marker on the 3D world map: closed, open, next to play or cleared; a tap opens the stage's start
// dialog. The world map places its slots and hands them what they read of it.
class NStageSlot : public eng::Component {
    ENG_CLASS(NStageSlot, eng::Component)
public:
    // What a slot reads of its world map: the chapter shown, the crystal materials by state, and whether
    // this difficulty of the world is fully cleared.
    struct MapLook {
        int chapter = 0;
        std::shared_ptr<eng::Material> openMaterial;
        std::shared_ptr<eng::Material> openTrMaterial;
        std::shared_ptr<eng::Material> closeMaterial;
        std::shared_ptr<eng::Material> closeTrMaterial;
        bool clearLevelOfDifficulty = false;
    };

    NStageSlotState m_StageSlotState = NStageSlotState::Close;
    eng::Ref<eng::SceneObject> m_OpenCrystal;
    eng::Ref<eng::SceneObject> m_CloseCrystal;
    std::vector<eng::Ref<eng::Renderer>> m_CrystalRdList;
    std::vector<eng::Ref<eng::Renderer>> m_CrystalTrRdList;
    // Tags of screen elements a tap on the slot passes through.
    std::vector<std::string> m_ThroughGuiTagList;
    int m_ChapterIndex = 0;
    int m_StageSlot = 0;
    int m_StageIndex = 0;

    int ChapterIndex() const { return m_ChapterIndex; }
    int StageSlot() const { return m_StageSlot; }
    int StageIndex() const { return m_StageIndex; }

    // Places the slot (slotIdx is 0-based, the others 1-based) and shows its state.
    void UpdateStageSlot(const MapLook& map, int slotIdx, int nextChapter, int nextSlot, int lastClearSlot);
    // The state rule alone.
    static NStageSlotState SlotState(int mapChapter, int slotIdx, int nextChapter, int nextSlot,
                                     int lastClearSlot, bool clearLevelOfDifficulty);
    // Whether a tap is this slot's: it picked the slot and no screen element stands over it (elements
    // whose tag is in the pass-through list do not count).
    bool AcceptsTap(const eng::Gesture& gesture) const;
    // Puts a copy of the map screen's next-stage effect (the boss one for the crystal slot's boss) under
    // the slot; the world map removes it before it updates the slots again.
    static void PlaceNextStageEffect(eng::SceneObject& slot, bool boss);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyLook(const MapLook& map);
    void OnSimpleTap(const eng::Gesture& gesture);
    int m_TapSubscription = 0;
};

ENG_OPERATIONS(NStageSlot)
