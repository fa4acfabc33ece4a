#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

struct NetEventInfo;

// One boost of a boost event record as a multiplier with its daily hour window and icon.
class NEventBurningGui : public eng::Component {
    ENG_CLASS(NEventBurningGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxTime;
    eng::Ref<eng::GuiLabel> m_TxName;
    // One icon per boost, in record order.
    std::vector<eng::Ref<eng::SceneObject>> m_IconList;

    // Shows boost `type` (1 to 5) of the record; any other type empties the name and shows no icon.
    void SetEvent(const NetEventInfo* eventInfo, int type);
    void SetIcon(int index);
};

ENG_OPERATIONS(NEventBurningGui)
