#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NUpdateItemInfo;

// A pointer that follows the item grid's slot of one item index, showing that item on its own slot once.
class NItemPositionGui : public eng::Component {
    ENG_CLASS(NItemPositionGui, eng::Component)
public:
    int m_FindItemIndex = 0;
    // Set once the mirror shows the found item; later frames only move the pointer.
    bool m_UpdateFlag = false;
    eng::Ref<NUpdateItemInfo> m_FindUpdateItemInfo;

    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NItemPositionGui)
