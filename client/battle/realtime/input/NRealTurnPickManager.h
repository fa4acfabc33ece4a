#pragma once

#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

class NPlayer;
class NTargetConnect;

// An older battle picker: dragging an own unit onto an enemy or the ground commands it as the battle picker
// does, without stopping time or moving the camera; a tap opens the tactical mode for the tapped unit.
class NRealTurnPickManager : public NPickManagerBase {
    ENG_CLASS(NRealTurnPickManager, NPickManagerBase)
public:
    static constexpr float kDragPixels = 5.0f;

    std::optional<NObjectTemplate> m_TargetConnectPrefab;
    float m_SerchRage = 1.0f;
    unsigned m_GroundMask = 0;
    unsigned m_EnemyLayer = 0;
    eng::Ref<NPlayer> m_TouchDownPlayer;
    eng::Vector3 m_InitScreenPos{0.0f};
    eng::Vector3 m_InitWorldPos{0.0f};
    eng::Ref<NTargetConnect> m_TargetConnect;
    bool m_SkipTacticsMode = false;

    unsigned GetColliderLayers() const override;
    void ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
    void ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                       const eng::Vector3& delta) override;
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;

private:
    void DestroyLine();
    void Command(NPlayer& unit, NPlayer* target);
};

ENG_OPERATIONS(NRealTurnPickManager)
