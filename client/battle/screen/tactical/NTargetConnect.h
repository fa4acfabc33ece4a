#pragma once

#include "client/battle/screen/tactical/NEndPointType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>

namespace eng {
class Renderer;
class RibbonLine;
}  // namespace eng

// The line of an order, from a unit to its goal: a flat ribbon lifted above the ground that grows towards
// the goal on real time and, once there, shows an end marker whose shape tells the kind of order.
// The screen dump names its order, its ends, its colour and whether it reached its goal and shows the marker.
class NTargetConnect : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NTargetConnect, eng::Component)
public:
    std::optional<NObjectTemplate> m_MoveEndPoint;
    std::optional<NObjectTemplate> m_EnemyEndPoint;
    std::optional<NObjectTemplate> m_TeamEndPoint;
    std::optional<NObjectTemplate> m_SkillEndPoint;
    std::optional<NObjectTemplate> m_SkillEndRect;
    // The template's ribbon has exactly 3 points: start, middle and tip.
    eng::Ref<eng::RibbonLine> m_Line;
    eng::Ref<eng::Renderer> m_LineRenderer;
    float m_LineSpeed = 5.0f;
    float m_Width = 0.2f;
    eng::Color m_MoveLineColor = eng::Color::White();
    eng::Color m_EnemyLineColor = eng::Color::White();
    eng::Color m_TeamLineColor = eng::Color::White();
    eng::Color m_SkillLineColor = eng::Color::White();

    void Start() override;
    void OnDestroy() override;

    void InitTargetConnect(const eng::Vector3& stPos, const eng::Vector3& edPos, const eng::Vector3& endScale,
                           NEndPointType endPointType, const eng::Vector3& spawnPos);
    // The line reached its end: the end marker appears there.
    void Arrived();
    // Moves both ends at once, without growth.
    void UpdatePoint(const eng::Vector3& newStartPoint, const eng::Vector3& newEndPoint);
    // A new kind of end brings its marker; the same kind changes nothing.
    void UpdateEnd(NEndPointType endPointType);

    const eng::Vector3& StartPos() const { return m_StartPos; }
    const eng::Vector3& EndPos() const { return m_EndPos; }
    const eng::Vector3& CurPos() const { return m_CurPos; }
    const eng::Vector3& EndScale() const { return m_EndScale; }
    NEndPointType EndPointType() const { return m_EndPointType; }
    bool IsArrived() const { return m_Arrived; }
    // The marker holder at the goal, none before the line arrived, and the marker in it.
    eng::SceneObject* EndPointdObj() const { return m_EndPointdObj.Get(); }
    eng::SceneObject* EndPointdEff() const { return m_EndPointdEff.Get(); }
    // The colour of the line for its kind of end.
    eng::Color LineColor() const;

    const char* DumpKind() const override { return "target line"; }
    void DumpFields(std::string& out) const override;

private:
    eng::Task UpdateLineCo();
    void UpdateLineMesh();
    void UpdateLineColor();
    void SpawnEnd();

    eng::Vector3 m_StartPos{0.0f};
    eng::Vector3 m_EndPos{0.0f};
    eng::Vector3 m_SpawnPos{0.0f};
    eng::Vector3 m_EndScale{1.0f};
    eng::Vector3 m_CurPos{0.0f};
    bool m_Arrived = false;
    eng::Ref<eng::SceneObject> m_EndPointdEff;
    eng::Ref<eng::SceneObject> m_EndPointdObj;
    NEndPointType m_EndPointType = NEndPointType::Move;
    eng::Vector3 m_Offset{0.0f, 0.1f, 0.0f};
};

ENG_OPERATIONS(NTargetConnect)
