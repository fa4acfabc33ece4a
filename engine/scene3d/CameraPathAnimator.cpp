#include "engine/scene3d/CameraPathAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/CameraPath.h"

namespace eng {

SceneObject* CameraPathAnimator::AnimationObject() const {
    return m_Object.Get();
}

void CameraPathAnimator::SetAnimationObject(SceneObject* object) {
    m_Object = object;
}

void CameraPathAnimator::Play() {
    m_Percentage = 0.0f;
    m_Playing = true;
}

void CameraPathAnimator::Stop() {
    m_Playing = false;
}

void CameraPathAnimator::Update() {
    if (!m_Playing) {
        return;
    }
    auto* path = Owner().GetComponent<CameraPath>();
    m_Percentage = m_Duration > 0.0f ? Mathf::Clamp01(m_Percentage + Time::DeltaTime() / m_Duration) : 1.0f;
    SceneObject* object = m_Object.Get();
    if (path && object && m_Orientation != OrientationMode::FollowTransform) {
        object->SetPosition(path->GetPathPosition(m_Percentage));
        if (m_Orientation == OrientationMode::Custom) {
            object->LookAt(object->Position() + path->GetPathDirection(m_Percentage));
        }
    }
    if (m_Percentage >= 1.0f) {
        m_Playing = false;
    }
}

}  // namespace eng
