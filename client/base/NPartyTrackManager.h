#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reports installs, payments and two progress events to the advertising-attribution tracker, reached
// through the native side as the kit "PartyTrack". Only the events of its table are ever reported.
class NPartyTrackManager : public eng::Component {
    ENG_CLASS(NPartyTrackManager, eng::Component)
public:
    // The enumerator's name is the parameter name sent to the tracker.
    ENG_ENUM_IN_CLASS(NPTE, std::int32_t, (None)(account_level)(stage_id))

    struct NPartyTrackEvent {
        NPTE event_type = NPTE::None;
        std::int32_t param_value = 0;
        std::int32_t event_id = 0;
    };

    static constexpr const char* kTrackerKit = "PartyTrack";
    // The tracker's app id and app key (build settings).
    static inline std::int32_t PARTY_TRACK_APP_ID = 0;
    static inline std::string PARTY_TRACK_APP_KEY;
    static inline eng::Ref<NPartyTrackManager> sm_Instance;

    // The event table in insertion order, and whether the tracker's debug output is on at start.
    std::vector<NPartyTrackEvent> m_PartyTrackEvents;
    bool m_SetDebugMode = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartPartytrack();
    // Ignores an id of 0 or less and an id already present.
    void Add_PartyTrackEvent(const NPartyTrackEvent& entry);
    const NPartyTrackEvent* FindEvent(NPTE npte, std::int32_t value) const;

    static void SendPayment(std::string_view item_name, std::int32_t item_num,
                            std::string_view item_price_currency, double item_price);
    static void SendCustomEvent(NPTE eType, std::int32_t param_value);
};

ENG_OPERATIONS(NPartyTrackManager)
