#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace eng {
class Renderer;
class SceneObject;
}  // namespace eng

// The tower select scene's turntable: half a turn brings the chosen tower to the front, and the scene's fog
// (and the sky's colour) blends to the chosen side's colour for the pattern's attribute.
class NInfiniteTowerSpin : public eng::Component {
    ENG_CLASS(NInfiniteTowerSpin, eng::Component)
public:
    bool m_Forward = true;
    float m_ForwardYaw = 0.0f;
    float m_SpinSpeed = 180.0f;
    eng::Ref<eng::SceneObject> m_TowerRoot;
    eng::Ref<eng::SceneObject> m_SkyRoot;
    // Fog colours by attribute index (value − 1): the tower list while the dragon tower comes to the front,
    // the dragon list while the angel tower does.
    std::vector<eng::Color> m_TowerFogList;
    std::vector<eng::Color> m_DragonFogList;
    float m_FogChangeDuration = 1.0f;
    // The parents of the two tower models and the models' resource paths by attribute index (value − 1).
    eng::Ref<eng::SceneObject> m_TowerObj;
    eng::Ref<eng::SceneObject> m_DragonObj;
    std::vector<std::string> m_TowerPathList;
    std::vector<std::string> m_DragonPathList;
    eng::Ref<eng::SceneObject> m_TowerInst;
    eng::Ref<eng::SceneObject> m_DragonInst;

    bool SpinProgress() const { return m_SpinProc; }
    // Turns the side to the front (true: the angel tower); during a turn only the side for the fog changes.
    void SpinForward(bool forward);
    // Makes the pattern's two tower models (attribute index, Fire = 0); the dragon tower takes the angel
    // model where its own list has no entry.
    void CreateTower(int attribute);
    // The drag does not turn the towers.
    void SpinDrag(float) {}
    // The yaw that shows the side, within 0..360.
    static float TargetYaw(float forwardYaw, bool forward);

    void Start() override;
    void Update() override;

private:
    eng::Color FogTarget() const;

    bool m_SpinProc = false;
    float m_RotYaw = 0.0f;
    float m_ClockWise = 1.0f;
    bool m_FogProc = false;
    float m_FogProcTime = 0.0f;
    eng::Color m_FromFogColor = eng::Color::White();
    eng::Color m_ToFogColor = eng::Color::White();
    eng::Ref<eng::Renderer> m_SkyRenderer;
};

ENG_OPERATIONS(NInfiniteTowerSpin)
