#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace eng {

class CameraPath;

// Plays an object (normally a camera) along the camera path on the same scene object, over a duration of
// scaled time. The orientation mode says who turns the object: in Custom the animator turns it along the
// path; in FollowTransform the animator leaves the placing to whoever steers the camera and only keeps time.
class CameraPathAnimator : public Component {
public:
    enum class OrientationMode { None, Custom, FollowTransform };

    OrientationMode Orientation() const { return m_Orientation; }
    void SetOrientation(OrientationMode mode) { m_Orientation = mode; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    SceneObject* AnimationObject() const;
    void SetAnimationObject(SceneObject* object);
    // How far along the path the animation stands (0..1).
    float Percentage() const { return m_Percentage; }

    // A named operation sent to the receiver (this object when none) when the animation passes the
    // percentage (0..1), once per play; the end event when it reaches the end.
    void AddEvent(float percentage, std::string operation, SceneObject* receiver = nullptr);
    void SetEndEvent(std::string operation, SceneObject* receiver = nullptr);
    void ClearEvents();

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }

    void Update() override;

private:
    struct PathEvent {
        float percentage;
        std::string operation;
        Ref<SceneObject> receiver;
        bool fired = false;
    };
    void Send(const PathEvent& event);

    std::vector<PathEvent> m_Events;
    PathEvent m_EndEvent{1.0f, {}, {}};
    OrientationMode m_Orientation = OrientationMode::Custom;
    float m_Duration = 10.0f;
    float m_Percentage = 0.0f;
    bool m_Playing = false;
    Ref<SceneObject> m_Object;
};

}  // namespace eng
