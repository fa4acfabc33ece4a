#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"

#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The appoint-target event's page: the achievements the event names, as achievement rows, the highest id
// first.
class NEventIntentionPointGui : public NEventPage {
    ENG_CLASS(NEventIntentionPointGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventIntentionPointGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Prefab;

    void Start() override;
    void UpdateGui() override;
    // Data1 to Data20 in order, each above 0 and once; nothing without a record.
    static std::vector<int> GetAppointAchiveIndexs(const NetEventInfo* net);

    static void RegisterTemplates();
};

ENG_OPERATIONS(NEventIntentionPointGui, ENG_OP(UpdateGui))
