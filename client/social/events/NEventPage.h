#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NEventType.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The base of every event page. The window sets the kind after the page wakes and before it starts; the
// page takes its record itself. While a record is set, the page hides its tab once the event's dates have
// passed.
class NEventPage : public eng::Component {
    ENG_CLASS(NEventPage, eng::Component)
public:
    NEventType m_EventType = NEventType::None;
    // The held record the page shows (the store's own, so replies landing in place are seen); none until set.
    const NetEventInfo* m_EventInfo = nullptr;

    // Redraws from the current models; the base has nothing to draw.
    virtual void UpdateGui() {}
    // Hides the tab once the record's dates have passed. When the store has replaced its list since the
    // page last looked, the page's own record is looked up again first (the old one is gone).
    void UpdateTime(const NetEventInfo* eventInfo);

    // The pages' period texts: "{0} {1} ~ {2} {3}", each date "yyyy-MM-dd" with its hour "{0:00}:00:00";
    // and the dates alone, "{0} ~ {1}".
    static std::string PeriodWithHours(const NetEventInfo& info);
    static std::string PeriodDates(const NetEventInfo& info);
    // The store's running record of that kind (dates and hours applied); none without a store.
    static const NetEventInfo* RunningEvent(NEventType type);
    // Sends a row's event claim, one at a time: nothing without a session or while the row's last claim is
    // on its way (a second press would claim twice). `requesting` is the row's own flag, set until the
    // answer; then, if the row still exists, the flag is cleared and `answered` runs.
    // Loads that scene stage (with a session and a scene manager), then, with `closeWindow`, closes the
    // event window.
    static void LoadStage(NSceneStage stage, bool closeWindow);
    // A reward row's two slots at x in a row template: the item slot and the hero card, one over the other
    // (the reward preview shows the one that fits).
    static void AddRewardSlots(eng::SceneObject& row, float x, eng::Ref<NUpdateItemInfo>& item,
                               eng::Ref<NUpdateCardInstInfo>& card);
    // A hero widget template's card: the hero's picture with its name under it, as an event page shows the
    // heroes it favours.
    static void AddShownHero(eng::SceneObject& root);
    // A claim may name the stacks it pays with.
    static bool SendClaim(eng::Component& row, bool& requesting, NEventType type, int eventNum, int step,
                          std::function<void()> answered, std::vector<NetUseMaterial> materials = {});

    void Update() override;

private:
    std::optional<std::uint64_t> m_SeenRevision;
};

ENG_OPERATIONS(NEventPage, ENG_OP(UpdateGui))
