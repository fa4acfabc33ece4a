#pragma once

#include "client/social/events/NEventPage.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

class NEventMissionObjGui;

// The expedition pages (an expedition and the returning players' one, each its own page): one multi-step
// achievement drawn as a board of tiles, a marker on the current step's tile that walks tile by tile to a
// step reached since the page last drew.
class NEventExpeditionGui : public NEventPage {
    ENG_CLASS(NEventExpeditionGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventExpeditionGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    // Tile i stands for step i; entries may be empty.
    std::vector<eng::Ref<NEventMissionObjGui>> m_MissionTiles;
    eng::Ref<eng::SceneObject> m_PlayerObj;
    // Marker speed, in local units per second.
    float m_PlayerSpeed = 10.0f;
    // The running walk: the tile the marker last stood on and the tile where it ends; no walk while
    // m_MoveFrom is negative.
    int m_MoveFrom = -1;
    int m_MoveTo = -1;
    // The achievement shown last (0: none yet) and its step then.
    int m_UnitId = 0;
    std::uint16_t LastStep = 0;
    // The step button's counter.
    std::uint16_t temp = 0;

    void Start() override;
    void UpdateGui() override;
    void Update() override;
    // Where the marker stands on tile idx: the tile's place plus its stand's; zero for no such tile.
    eng::Vector3 GetBlockPos(int idx) const;
    // Starts a walk, or moves the end of the running one.
    void MovePlayer(std::uint16_t from, std::uint16_t to);
    void OnClick_NextMove();
    // The achievement an expedition record names: its number, or Data1 when the number is not above 0.
    static int MissionId(const NetEventInfo& info);

    static void RegisterTemplates();
    // The tiles of the built-in board.
    static constexpr int kTileCount = 10;
};

ENG_OPERATIONS(NEventExpeditionGui, ENG_OP(UpdateGui), ENG_OP(OnClick_NextMove))
