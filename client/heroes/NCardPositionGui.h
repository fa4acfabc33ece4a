#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NUpdateCardInstInfo;

// A marker that follows the hero list's card of one hero data id, showing that hero on its own card.
class NCardPositionGui : public eng::Component {
    ENG_CLASS(NCardPositionGui, eng::Component)
public:
    int m_FindCardIndex = 0;
    // Set once the marker's own card shows the hero; later frames only move the marker.
    bool m_UpdateFlag = false;
    eng::Ref<NUpdateCardInstInfo> m_FindCardInstInfo;

    void Awake() override;
    void Update() override;
};

ENG_OPERATIONS(NCardPositionGui)
