/*
 * Draws an order as a ribbon whose tip, m_CurPos, travels from the start to the goal, then puts a
 * marker there. InitTargetConnect sets the ends and starts UpdateLineCo, which moves the tip each
 * frame and calls Arrived when it gets there; Arrived spawns the marker through SpawnEnd.
 * UpdatePoint and UpdateEnd change a line that has been set up, and both the line's colour and its
 * marker follow from m_EndPointType.
 */
#include "client/battle/screen/tactical/NTargetConnect.h"

#include "client/app/NZeroTimeUpdater.h"
#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/RibbonLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

void NTargetConnect::Start() {
    // The same value as the member's default, so a line set up before Start runs is drawn at the
    // same height.
    m_Offset = eng::Vector3(0.0f, 0.1f, 0.0f);
    if (auto* updater = Owner().GetComponent<NZeroTimeUpdater>()) {
        updater->m_ForceActive = true;
        updater->StartZeroTimeUpdater();
    }
}

void NTargetConnect::OnDestroy() {
    if (m_EndPointdObj) {
        eng::World::Destroy(m_EndPointdObj.Get());
    }
}

void NTargetConnect::InitTargetConnect(const eng::Vector3& stPos, const eng::Vector3& edPos,
                                       const eng::Vector3& endScale, NEndPointType endPointType,
                                       const eng::Vector3& spawnPos) {
    m_StartPos = stPos;
    m_EndPos = edPos;
    m_SpawnPos = spawnPos;
    const eng::Vector3 d = edPos - stPos;
    // The tip starts 0.05 along the way so that the ribbon has a direction: from (0,0,0) to
    // (4,0,3), length 5, it starts at (0.04,0,0.03). The zero test avoids dividing by no length.
    m_CurPos = NUtil::IsVecZero(d, 0.001f) ? stPos : stPos + d / eng::Magnitude(d) * 0.05f;
    m_EndPointType = endPointType;
    m_EndScale = eng::Vector3(endScale.x, 1.0f, endScale.z);
    m_Arrived = false;
    UpdateLineColor();
    // With both ends equal there is nothing to grow, so the marker appears at once and no task
    // starts.
    if (stPos == edPos) {
        m_CurPos = edPos;
        UpdateLineMesh();
        Arrived();
        return;
    }
    UpdateLineMesh();
    StartTask(UpdateLineCo(), "UpdateLineCo");
}

eng::Task NTargetConnect::UpdateLineCo() {
    while (true) {
        co_await eng::EndOfFrame{};
        if (m_Arrived) {
            co_await eng::NextFrame{};
            co_return;
        }
        const eng::Vector3 d = m_EndPos - m_CurPos;
        const float len = eng::Magnitude(d);
        const float step = m_LineSpeed * eng::Time::UnscaledDeltaTime();
        // At speed 5 and a frame of 0.02 s the step is 0.1, so with 0.06 left the tip snaps to the
        // goal instead of passing it. After UpdatePoint the remaining length is 0, which also
        // counts as arriving, even when the step is 0.
        if (step >= len) {
            m_CurPos = m_EndPos;
            UpdateLineMesh();
            Arrived();
        } else if (len > 0.0f) {
            m_CurPos += d / len * step;
            UpdateLineMesh();
        }
    }
}

void NTargetConnect::Arrived() {
    m_Arrived = true;
    SpawnEnd();
}

void NTargetConnect::UpdatePoint(const eng::Vector3& newStartPoint, const eng::Vector3& newEndPoint) {
    m_StartPos = newStartPoint;
    m_EndPos = newEndPoint;
    m_CurPos = newEndPoint;
    if (eng::SceneObject* holder = m_EndPointdObj.Get()) {
        holder->SetPosition(m_EndPos);
    }
    UpdateLineMesh();
}

// The early return spares repeated calls from rebuilding the marker; a real change also recolours
// the line, through SpawnEnd.
void NTargetConnect::UpdateEnd(NEndPointType endPointType) {
    if (endPointType == m_EndPointType) {
        return;
    }
    m_EndPointType = endPointType;
    SpawnEnd();
}

void NTargetConnect::UpdateLineMesh() {
    eng::RibbonLine* line = m_Line.Get();
    if (!line || line->Points().size() != 3) {
        return;
    }
    std::vector<eng::RibbonLine::Point>& points = line->Points();
    points[0].position = m_StartPos + m_Offset;
    // The middle point is halfway between start and tip, so it has to be recomputed whenever
    // either moves.
    points[1].position = (m_StartPos + m_CurPos) * 0.5f + m_Offset;
    points[2].position = m_CurPos + m_Offset;
    line->Rebuild();
}

eng::Color NTargetConnect::LineColor() const {
    switch (m_EndPointType) {
        case NEndPointType::Move:
            return m_MoveLineColor;
        case NEndPointType::Enemy:
            return m_EnemyLineColor;
        case NEndPointType::buff:
            return m_TeamLineColor;
        case NEndPointType::Skill_Ring:
        case NEndPointType::Skill_Rect:
            return m_SkillLineColor;
        default:
            return eng::Color::White();
    }
}

void NTargetConnect::DumpFields(std::string& out) const {
    const eng::Color colour = LineColor();
    // Clamps before scaling, so out-of-range channels still fit two hex digits: 0.5 becomes 128,
    // printed as 80, and 1.5 becomes ff.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[160];
    // On the ground plane: the lift above it says nothing of where the order leads.
    std::snprintf(buffer, sizeof buffer, " order=%s from=%.1f,%.1f to=%.1f,%.1f colour=%02x%02x%02x %s",
                  std::string(eng::EnumName(m_EndPointType)).c_str(), m_StartPos.x, m_StartPos.z, m_EndPos.x,
                  m_EndPos.z, byte(colour.r), byte(colour.g), byte(colour.b),
                  m_Arrived ? "arrived" : "growing");
    out += buffer;
    if (EndPointdObj()) {
        out += " marker";
    }
}

void NTargetConnect::UpdateLineColor() {
    eng::Renderer* renderer = m_LineRenderer.Get();
    if (!renderer || !renderer->SharedMaterial()) {
        return;
    }
    renderer->SharedMaterial()->SetColor("_TintColor", LineColor());
}

void NTargetConnect::SpawnEnd() {
    // The holder is created once and reused; later calls only empty it, so a new marker replaces
    // the old one.
    if (!m_EndPointdObj) {
        m_EndPointdObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("EndPoint", &Owner()));
        m_EndPointdObj->SetPosition(m_EndPos);
    } else {
        NUtil::DestroyChildren(m_EndPointdObj.Get());
    }
    const std::optional<NObjectTemplate>* marker = &m_MoveEndPoint;
    switch (m_EndPointType) {
        case NEndPointType::Enemy:
            marker = &m_EnemyEndPoint;
            break;
        case NEndPointType::buff:
            marker = &m_TeamEndPoint;
            break;
        case NEndPointType::Skill_Ring:
            marker = &m_SkillEndPoint;
            break;
        case NEndPointType::Skill_Rect:
        case NEndPointType::Skill_RectSpot:
            marker = &m_SkillEndRect;
            break;
        default:
            break;
    }
    // A kind without a template leaves the holder empty, but the line is still recoloured below.
    if (*marker) {
        if (m_EndPointdEff) {
            eng::World::Destroy(m_EndPointdEff.Get());
        }
        eng::SceneObject* eff = (*marker)->Instantiate(m_EndPointdObj.Get());
        m_EndPointdEff = eng::Ref<eng::SceneObject>(eff);
        if (eff) {
            eff->SetLocalScale(m_EndScale);
            // Height is dropped to keep the marker level: a goal 3 across, 2 up and 4 ahead gives
            // (3,0,4). With no horizontal distance there is no direction, so the rotation stays as
            // it was.
            const eng::Vector3 flat(m_EndPos.x - m_StartPos.x, 0.0f, m_EndPos.z - m_StartPos.z);
            if (eng::SqrMagnitude(flat) > 0.0f) {
                eff->SetLocalRotation(eng::Quaternion::LookRotation(flat));
            }
            eff->SetLocalPosition(eng::Vector3(0.0f));
            // This kind sits at the spawn position instead of the goal, so it must come after the
            // local position is zeroed.
            if (m_EndPointType == NEndPointType::Skill_Rect) {
                eff->SetPosition(m_SpawnPos);
            }
            NZeroTimeUpdater::StartForced(*eff);
        }
    }
    UpdateLineColor();
}
