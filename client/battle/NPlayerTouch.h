#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class NPlayer;
namespace eng {
struct Gesture;
}

// Touches on a hero model shown outside battle (lobby, hero screens, costume and book screens, the visited
// hero, the modes' deck screens): a tap plays the intro gesture, hands the hero to the lobby or opens its
// detail; a drag turns the model about its vertical axis; while it is touched the camera drag is locked.
class NPlayerTouch : public eng::Component {
    ENG_CLASS(NPlayerTouch, eng::Component)
public:
    // The model's unit; the unit on this object when unset.
    eng::Ref<NPlayer> m_Player;
    // Tags of GUI elements a tap or touch may pass through.
    std::vector<std::string> m_ThroughGuiTagList;
    // Turning degrees per GUI unit of drag, halved (see On_Drag).
    float m_DragMoveAcc = 1.0f;
    // While set, taps are ignored.
    bool m_LockSimpleTouch = false;
    // Taps still to swallow.
    std::int32_t m_LockSimpleTouchCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Whether the current scene lets the model be turned and lock the camera drag.
    static bool GetStagePermission();

    void On_SimpleTap(const eng::Gesture& gesture);
    void On_TouchDown(const eng::Gesture& gesture);
    void On_TouchUp(const eng::Gesture& gesture);
    void On_TouchStart2Fingers(const eng::Gesture& gesture);
    void On_DragStart(const eng::Gesture& gesture);
    void On_Drag(const eng::Gesture& gesture);
    void On_DragEnd(const eng::Gesture& gesture);

private:
    void UnsubscribeEvent();
    NPlayer* Player() const;
    // The gesture began on this model.
    bool PickedHere(const eng::Gesture& gesture) const;
    // The GUI lets the touch through to the model.
    bool PassesGui(const eng::Gesture& gesture) const;
    // The camera drag's lock, where this scene lets the model take it.
    void LockCameraDrag(bool lock, bool needsCard) const;
    void PlayIntro() const;
    void HeroScreenTap() const;

    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NPlayerTouch)
