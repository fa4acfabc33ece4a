/*
 * Advances a percentage each frame, places the object on the path and sends the events that have
 * been passed. The path is looked up on the owner at every update, and time runs on even without a
 * path or an object. The object is placed before the events go out, so their receivers find it at
 * this frame's position.
 */
#include "engine/scene3d/CameraPathAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/CameraPath.h"

#include <algorithm>
#include <cmath>

namespace eng {

SceneObject* CameraPathAnimator::AnimationObject() const {
    return m_Object.Get();
}

void CameraPathAnimator::SetAnimationObject(SceneObject* object) {
    m_Object = object;
}

// A percentage that is not finite counts as 0. Events at equal percentages keep the order in which
// they were added.
void CameraPathAnimator::AddEvent(float percentage, std::string operation, SceneObject* receiver) {
    const float at = std::isfinite(percentage) ? Mathf::Clamp01(percentage) : 0.0f;
    PathEvent event{at, std::move(operation), Ref<SceneObject>(receiver)};
    // Kept in path order, so that one long frame still sends them in the order they are passed.
    auto it = std::upper_bound(m_Events.begin(), m_Events.end(), at,
                               [](float value, const PathEvent& e) { return value < e.percentage; });
    m_Events.insert(it, std::move(event));
}

void CameraPathAnimator::SetEndEvent(std::string operation, SceneObject* receiver) {
    m_EndEvent = PathEvent{1.0f, std::move(operation), Ref<SceneObject>(receiver)};
}

void CameraPathAnimator::ClearEvents() {
    m_Events.clear();
    m_EndEvent = PathEvent{1.0f, {}, {}};
}

void CameraPathAnimator::Send(const PathEvent& event) {
    if (event.operation.empty()) {
        return;
    }
    SceneObject* receiver = event.receiver.Get();
    (receiver ? receiver : &Owner())->SendMessage(event.operation);
}

// Restarts from the beginning even after Stop. The object moves only at the next Update, which
// also sends events placed at 0.
void CameraPathAnimator::Play() {
    m_Percentage = 0.0f;
    m_Playing = true;
    for (PathEvent& event : m_Events) {
        event.fired = false;
    }
}

void CameraPathAnimator::Stop() {
    m_Playing = false;
}

void CameraPathAnimator::Update() {
    if (!m_Playing) {
        return;
    }
    auto* path = Owner().GetComponent<CameraPath>();
    // Half a second of a 10 second duration adds 0.05. A duration of zero or less finishes in a
    // single update.
    m_Percentage = m_Duration > 0.0f ? Mathf::Clamp01(m_Percentage + Time::DeltaTime() / m_Duration) : 1.0f;
    SceneObject* object = m_Object.Get();
    if (path && object && m_Orientation != OrientationMode::FollowTransform) {
        object->SetPosition(path->GetPathPosition(m_Percentage));
        if (m_Orientation == OrientationMode::Custom) {
            object->LookAt(object->Position() + path->GetPathDirection(m_Percentage));
        }
    }
    Ref<CameraPathAnimator> self(this);
    for (std::size_t i = 0; i < m_Events.size() && self && m_Playing; ++i) {
        if (!m_Events[i].fired && m_Events[i].percentage <= m_Percentage) {
            m_Events[i].fired = true;
            // Sent from a copy, because the receiver may add or clear events and so move or
            // destroy the stored one.
            const PathEvent event = m_Events[i];
            Send(event);
        }
    }
    if (self && m_Playing && m_Percentage >= 1.0f) {
        // Cleared before sending, so that an end event which calls Play starts a new run that
        // stays running.
        m_Playing = false;
        const PathEvent end = m_EndEvent;
        Send(end);
    }
}

}  // namespace eng
