#pragma once

#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <memory>
#include <vector>

namespace eng {
class Mesh;
class MeshFilter;
class Renderer;
}  // namespace eng

// Draws the flat quads under every registered unit (a shadow disc, a team ring) in one mesh with one
// sub-mesh per material. The topology is rebuilt only when a unit comes or goes; every other frame the
// quads are only put back on the ground under their units, and recoloured while one fades.
class NGroundPlanRenderer : public eng::Component {
    ENG_CLASS(NGroundPlanRenderer, eng::Component)
public:
    static inline eng::Ref<NGroundPlanRenderer> sm_Instance;

    unsigned m_GroundLayer = 0;
    eng::Ref<eng::MeshFilter> m_MeshFilter;
    eng::Ref<eng::Renderer> m_MeshRenderer;
    std::vector<std::unique_ptr<NGroundPlanInfo>> m_GroundPlanInfoList;
    std::shared_ptr<eng::Mesh> m_Mesh;
    std::vector<eng::Vector3> m_VB;
    std::vector<eng::Vector2> m_UV;
    std::vector<eng::Color> m_VCB;
    std::vector<std::vector<int>> m_SubIB;
    bool m_NeedReCalcMesh = false;
    bool m_NeedReCalcNormal = false;
    bool m_NeedReCalcBound = false;

    static constexpr std::array<eng::Vector3, 4> m_BaseVertices{
        eng::Vector3{-1.0f, 0.0f, 1.0f}, eng::Vector3{1.0f, 0.0f, 1.0f}, eng::Vector3{1.0f, 0.0f, -1.0f},
        eng::Vector3{-1.0f, 0.0f, -1.0f}};
    static constexpr std::array<eng::Vector2, 4> m_BaseUV{eng::Vector2{0.0f, 1.0f}, eng::Vector2{1.0f, 1.0f},
                                                          eng::Vector2{1.0f, 0.0f}, eng::Vector2{0.0f, 0.0f}};
    static constexpr std::array<eng::Color, 4> m_BaseColor{eng::Color::White(), eng::Color::White(),
                                                           eng::Color::White(), eng::Color::White()};
    static constexpr std::array<int, 6> m_BaseTriangles{0, 1, 2, 0, 2, 3};

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Registers the unit (or gives a registered one new layers and sizes) and returns its record; none
    // without a unit or layers.
    NGroundPlanInfo* CreateGroundPlan(NPlayer* player, std::vector<int> useLayers, std::vector<float> scales,
                                      std::vector<NGroundPlanRotation> rotations);
    NGroundPlanInfo* FindGroundPlanInfo(const NPlayer* player) const;
    void DestroyGroundPlan(const NGroundPlanInfo* info);

    void UpdateGroundPlanMesh();
    void UpdateGroundAlpha();
    void UpdateGroundPosition();

private:
    int MaterialCount() const;
    void ColorRecord(const NGroundPlanInfo& info);
};

ENG_OPERATIONS(NGroundPlanRenderer)
