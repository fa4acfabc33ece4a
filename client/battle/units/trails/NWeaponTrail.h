#pragma once

#include "client/battle/units/effects/NcEffectBase.h"
#include "client/battle/units/trails/TronTrailSection.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <deque>
#include <memory>
#include <vector>

namespace eng {
class Mesh;
}

// The ribbon a weapon leaves as it swings. It follows an attack node of the model, samples the node's path
// a few milliseconds apart between two frames (a fast swing stays smooth at a low frame rate) and turns the
// recent samples into a strip that fades from the newest to the oldest end.
class NWeaponTrail : public NcEffectBase {
    ENG_CLASS(NWeaponTrail, NcEffectBase)
public:
    eng::Ref<eng::SceneObject> m_AttackNode;
    eng::Quaternion m_OffsetRot = eng::Quaternion::Identity();
    float height = 2.0f;
    float startHeight = 1.0f;
    float time = 2.0f;
    bool alwaysUp = false;
    float minDistance = 0.1f;
    float timeTransitionSpeed = 1.0f;
    float desiredTime = 2.0f;
    eng::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool m_ProcTrail = false;
    eng::Vector3 position{0.0f};
    float now = 0.0f;
    TronTrailSection currentSection;
    eng::Matrix4x4 localSpaceTransform{1.0f};
    std::shared_ptr<eng::Mesh> mesh;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Color> colors;
    std::vector<eng::Vector2> uv;
    float tm = 0.033f;
    float mm = 0.0f;
    eng::Vector3 lastEulerAngles{0.0f};
    eng::Vector3 lastPosition{0.0f};
    eng::Vector3 interpEulerAngles{0.0f};
    eng::Vector3 interpPosition{0.0f};
    float tempT = 0.0f;
    bool gatherDeltaTimeAutomatically = true;
    float animationIncrement = 0.003f;
    // Newest first.
    std::deque<TronTrailSection> sections;

    void Start() override;
    void LateUpdate() override;

    void StartTrail(float timeToTweenTo, float fadeInTime, const eng::Vector3& lastPos,
                    const eng::Vector3& lastEuler);
    void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
    void FadeOut(float fadeTime);
    void ClearTrail();
    // Takes a sample of the component's pose stamped t, unless it has not moved far enough.
    void Itterate(float t);
    // Drops the expired samples and rebuilds the strip.
    void UpdateTrail(float currentTime, float deltaTime);
};

ENG_OPERATIONS(NWeaponTrail, ENG_OP(ClearTrail))
