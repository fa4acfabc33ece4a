/*
 * Draws a ribbon behind a moving attack node. LateUpdate walks the component's own object through
 * poses between the last frame and this one, Itterate turns poses that lie far enough apart into
 * samples, and UpdateTrail drops the old samples and builds the strip. They share time, which is
 * both the trail's length in seconds and its switch: at zero no sample is taken and no strip is
 * rebuilt. StartTrail, SetTime and FadeOut steer it, and UpdateTrail moves it towards desiredTime
 * frame by frame.
 */
#include "client/battle/units/trails/NWeaponTrail.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"

#include <cmath>

void NWeaponTrail::Start() {
    eng::MeshFilter* filter = Owner().GetComponent<eng::MeshFilter>();
    if (filter == nullptr) {
        return;
    }
    // A mesh already in the filter is kept. The trail writes into the filter's own mesh, so each
    // rebuilt strip needs no handing over.
    if (!filter->SharedMesh()) {
        filter->SetSharedMesh(std::make_shared<eng::Mesh>());
    }
    mesh = filter->SharedMesh();
}

void NWeaponTrail::LateUpdate() {
    eng::SceneObject* node = m_AttackNode.Get();
    if (node == nullptr) {
        return;
    }
    const eng::Vector3 nodePosition = node->Position();
    const eng::Vector3 nodeEuler = (node->Rotation() * m_OffsetRot).EulerAngles();
    if (tm > 0.0f) {
        interpEulerAngles = nodeEuler;
        interpPosition = nodePosition;
        const float frameTime = GetEngineTime();
        // Poses between the last frame's and this one's, animationIncrement apart; what is left of the
        // window carries into the next frame.
        while (tempT < tm) {
            // With the defaults, a window of 0.033 takes about eleven steps of 0.003, and a first
            // step from zero gives mm = 0.003 / 0.033, about 0.09. The increment must be above
            // zero or the loop does not end.
            tempT += animationIncrement;
            mm = tempT / tm;
            // Itterate reads the pose from the object, so the object itself is moved to each pose
            // in between and set on the final one after the loop.
            Owner().SetEulerAngles({eng::Mathf::LerpAngle(lastEulerAngles.x, interpEulerAngles.x, mm),
                                    eng::Mathf::LerpAngle(lastEulerAngles.y, interpEulerAngles.y, mm),
                                    eng::Mathf::LerpAngle(lastEulerAngles.z, interpEulerAngles.z, mm)});
            Owner().SetPosition(eng::Lerp(lastPosition, interpPosition, mm));
            if (time > 0.0f) {
                // The stamps fill the window that ends now: a first step of 0.003 is stamped
                // frameTime - 0.030.
                Itterate(frameTime - tm + tempT);
            } else {
                ClearTrail();
            }
        }
        tempT -= tm;
        Owner().SetEulerAngles(interpEulerAngles);
        Owner().SetPosition(interpPosition);
        lastEulerAngles = interpEulerAngles;
        lastPosition = interpPosition;
    }
    if (time > 0.0f) {
        UpdateTrail(GetEngineTime(), GetEngineDeltaTime());
    }
}

void NWeaponTrail::Itterate(float t) {
    now = t;
    position = Owner().Position();
    // Squared lengths avoid a root. With minDistance 0.1, a move of 0.05 is skipped, as 0.0025 <=
    // 0.01.
    if (!sections.empty() &&
        eng::SqrMagnitude(sections.front().point - position) <= minDistance * minDistance) {
        return;
    }
    currentSection = TronTrailSection(position, t);
    currentSection.upDir = alwaysUp ? eng::Vectors::Up : Owner().TransformDirection(eng::Vectors::Up);
    sections.push_front(currentSection);
}

void NWeaponTrail::UpdateTrail(float currentTime, float deltaTime) {
    if (mesh) {
        mesh->Clear();
    }
    // The oldest sample is at the back, so the loop can stop at the first live one.
    while (!sections.empty() && currentTime > sections.back().time + time) {
        sections.pop_back();
    }
    const std::size_t count = sections.size();
    if (count > 1) {
        vertices.assign(count * 2, eng::Vector3{0.0f});
        colors.assign(count * 2, eng::Color{});
        uv.assign(count * 2, eng::Vector2{0.0f});
        // Samples are in world space and vertices in local space; a fresh matrix each frame keeps
        // the ribbon in place while the object moves on.
        localSpaceTransform = Owner().WorldToLocalMatrix();
        for (std::size_t i = 0; i < count; ++i) {
            const TronTrailSection& section = sections[i];
            const float u =
                i == 0 || time <= 0.0f ? 0.0f : eng::Mathf::Clamp01((currentTime - section.time) / time);
            const eng::Vector3 nearEdge = section.point + section.upDir * startHeight;
            const eng::Vector3 farEdge = section.point + section.upDir * height;
            vertices[i * 2] = eng::Vector3(localSpaceTransform * eng::Vector4(nearEdge, 1.0f));
            vertices[i * 2 + 1] = eng::Vector3(localSpaceTransform * eng::Vector4(farEdge, 1.0f));
            uv[i * 2] = {u, 0.0f};
            uv[i * 2 + 1] = {u, 1.0f};
            const eng::Color color = eng::Color::Lerp(startColor, endColor, u);
            colors[i * 2] = color;
            colors[i * 2 + 1] = color;
        }
        std::vector<int> triangles;
        triangles.reserve((count - 1) * 6);
        for (std::size_t k = 0; k + 1 < count; ++k) {
            const int a = static_cast<int>(k * 2);
            // Two triangles join neighbouring samples: k = 1 gives 2, 3, 4 and 4, 3, 5.
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
        if (mesh) {
            mesh->SetVertices(vertices);
            mesh->SetColors(colors);
            mesh->SetUv(uv);
            mesh->SetTriangles(std::move(triangles));
        }
    }
    time = eng::Mathf::MoveTowards(time, desiredTime, timeTransitionSpeed * deltaTime);
    // After FadeOut, a trail with fewer than two samples ends at once; a started one waits for
    // more.
    if (count <= 1 && !m_ProcTrail) {
        time = 0.0f;
    }
}

void NWeaponTrail::StartTrail(float timeToTweenTo, float fadeInTime, const eng::Vector3& lastPos,
                              const eng::Vector3& lastEuler) {
    lastPosition = lastPos;
    lastEulerAngles = lastEuler;
    desiredTime = timeToTweenTo;
    m_ProcTrail = true;
    if (time != timeToTweenTo) {
        if (fadeInTime > 0.0f) {
            // From 0.1 to 0.5 in 0.2 seconds gives a speed of 2 per second.
            timeTransitionSpeed = std::abs(timeToTweenTo - time) / fadeInTime;
        } else {
            // A fade-in of no length shows the whole trail at once.
            time = timeToTweenTo;
        }
    }
    // At zero LateUpdate would clear the trail, and desiredTime with it, before the fade-in could
    // begin.
    if (time <= 0.0f) {
        time = 0.01f;
    }
}

void NWeaponTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
    time = trailTime;
    timeTransitionSpeed = tweenSpeed;
    desiredTime = timeToTweenTo;
    if (time <= 0.0f) {
        ClearTrail();
    }
}

void NWeaponTrail::FadeOut(float fadeTime) {
    desiredTime = 0.0f;
    m_ProcTrail = false;
    if (time > 0.0f) {
        // The remaining length is spread over fadeTime: 0.5 over 0.25 seconds shrinks at 2 per
        // second.
        timeTransitionSpeed = fadeTime > 0.0f ? time / fadeTime : 1.0f;
    }
}

void NWeaponTrail::ClearTrail() {
    desiredTime = 0.0f;
    time = 0.0f;
    if (mesh) {
        mesh->Clear();
        sections.clear();
    }
}
