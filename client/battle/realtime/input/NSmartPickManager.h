#pragma once

#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/screen/tactical/NEndPointType.h"

class NMainCamera;
class NPlayer;
class NTargetConnect;

// The battle's picker: pressing an own unit and dragging more than 20 pixels draws a command line to the
// ground or enemy under the finger and, outside the tactical mode, stops the battle time, darkens the scene
// around the units and pulls the camera back; the release on an enemy orders an attack, elsewhere a move,
// and puts time, shaders and camera back. Its ground layers are also the ground of unit navigation.
class NSmartPickManager : public NPickManagerBase {
    ENG_CLASS(NSmartPickManager, NPickManagerBase)
public:
    static constexpr float kDragPixels = 20.0f;

    static inline eng::Ref<NSmartPickManager> sm_Instance;

    float m_SerchRage = 1.0f;
    unsigned m_GroundMask = 0;
    unsigned m_EnemyLayer = 0;
    eng::Ref<NMainCamera> m_MainCamera;
    float m_AddCameraSpeed = 15.0f;
    eng::Ref<NPlayer> m_TouchDownPlayer;
    eng::Vector3 m_InitScreenPos{0.0f};
    eng::Vector3 m_InitWorldPos{0.0f};
    eng::Ref<NTargetConnect> m_TargetConnect;
    eng::Vector3 m_LastCamPos{0.0f};
    eng::Vector3 m_LastCamTar{0.0f};
    float m_LastScreenSafe = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    NPlayer* TouchDownPlayer() const { return m_TouchDownPlayer.Get(); }

    unsigned GetColliderLayers() const override;
    void ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
    void ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                       const eng::Vector3& delta) override;
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;

    // The ground under a world point (as the pressed unit's navigation can reach it, while one is pressed).
    eng::Vector3 AttachGround(const eng::Vector3& pos) const;
    // Removes the current command line.
    void ClearTargetConnect();

private:
    void BeginCommandDrag(NPlayer& unit);
    void PullCameraBack();
    void RestoreAfterDrag(NPlayer* unit);
    void OrderAttack(NPlayer& unit, NPlayer& target);
    void OrderMove(NPlayer& unit);
    // Places an order marker at the line's end; it animates while time stands when the tactical screen is
    // open.
    void PlaceMarker(bool attack);
};

ENG_OPERATIONS(NSmartPickManager)
