#pragma once

#include "engine/core/Component.h"
#include "engine/input/Gesture.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

// The touch surface of a quest page map: a drag pans the scene camera within the page's bounds, a pinch
// zooms it.
class NQuestWorldFrame : public eng::Component {
    ENG_CLASS(NQuestWorldFrame, eng::Component)
public:
    // Tags of GUI elements over which a drag still pans.
    std::vector<std::string> m_ThroughGuiTagList;
    // Bounds of the camera's position and look-at point on x and z; a bound of 0 is no bound.
    eng::Vector3 m_CamMoveMin{0.0f};
    eng::Vector3 m_CamMoveMax{0.0f};
    // Whether the drag under way pans.
    bool m_Drag = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void On_DragStart(const eng::Gesture& gesture);
    void On_Drag(const eng::Gesture& gesture);
    void On_TouchStart2Fingers(const eng::Gesture& gesture);
    void On_PinchIn(const eng::Gesture& gesture);
    void On_PinchOut(const eng::Gesture& gesture);
    void On_PinchEnd(const eng::Gesture& gesture);

    // The point moved by the pan offset, held within the bounds on x and z.
    eng::Vector3 ClampToBounds(const eng::Vector3& point) const;

private:
    void Unsubscribe();

    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NQuestWorldFrame)
