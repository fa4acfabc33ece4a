#pragma once

#include "client/wire/NEventType.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One tab of the event window: its label, icon and new mark, for one kind of event.
class NEventTab : public eng::Component {
    ENG_CLASS(NEventTab, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiLabel>> m_TxNameList;
    eng::Ref<eng::SceneObject> m_NewMark;
    eng::Ref<eng::GuiSprite> m_SpIcon;
    int m_Index = 0;
    NEventType m_EventType = NEventType::None;

    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    NEventType EventType() const { return m_EventType; }
    void SetEventType(NEventType type) { m_EventType = type; }

    void SetName(const std::string& name);
    // The mark shows when the kind's reward is due (the four mission kinds ask the achievement store).
    void UpdateNewMark();
    void UpdateGui() {}
    // Whether the kind's reward is due now; false for kinds without a mark.
    static bool IsNewMark(NEventType type);

    void Update() override { UpdateNewMark(); }
};

ENG_OPERATIONS(NEventTab, ENG_OP(UpdateNewMark))
