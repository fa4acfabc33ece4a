#pragma once

#include "client/battle/units/trails/NGroundPlanRotation.h"
#include "engine/core/Object.h"

#include <vector>

class NPlayer;
namespace eng {
class SceneObject;
}

// One unit's quads in the shared ground mesh: which material each layer draws with, its half-size and
// turn, where its vertices and first indices lie, and how far it has faded in.
class NGroundPlanInfo {
public:
    bool m_Render = true;
    std::vector<int> m_UselayerList;
    std::vector<float> m_ScaleLayerList;
    std::vector<NGroundPlanRotation> m_RotList;
    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::SceneObject> m_AttachNode;
    int m_VB_Start = 0;
    int m_IB_Start = 0;
    float m_Alpha = 1.0f;
    // Layers that got vertices at the last rebuild (the layers the renderer has materials for).
    int m_VB_LayerCount = 0;

    bool Render() const { return m_Render; }
    void SetRender(bool render) { m_Render = render; }
};
