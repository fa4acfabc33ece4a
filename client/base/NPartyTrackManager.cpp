/*
 * Passes payments and selected progress events to the tracker kit over the native bridge. Awake
 * publishes the component in sm_Instance and keeps it across scene loads; Start then fills the
 * event table and starts the kit. SendCustomEvent needs that instance to look up its event,
 * whereas SendPayment goes straight to the bridge and works without one.
 */
#include "client/base/NPartyTrackManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/text/NumberText.h"

#include <algorithm>

namespace {

std::string Tell(std::string_view method, std::vector<std::string> arguments = {}) {
    return eng::Platform::GetNativeBridge().CallStatic(NPartyTrackManager::kTrackerKit, method,
                                                       std::move(arguments));
}

}  // namespace

void NPartyTrackManager::Awake() {
    sm_Instance = eng::Ref<NPartyTrackManager>(this);
    Owner().DontDestroyOnLoad();
}

void NPartyTrackManager::Start() {
    StartPartytrack();
}

void NPartyTrackManager::OnDestroy() {
    // A newer manager may have taken over sm_Instance in its Awake; the older one must not clear
    // that reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPartyTrackManager::StartPartytrack() {
    // The default events go in only when the table is empty, so entries set beforehand replace
    // them as a whole.
    if (m_PartyTrackEvents.empty()) {
        Add_PartyTrackEvent({NPTE::account_level, 5, 73782});
        Add_PartyTrackEvent({NPTE::stage_id, 6, 73781});
        Add_PartyTrackEvent({NPTE::stage_id, 7, 73900});
    }
    if (m_SetDebugMode) {
        Tell("setDebugMode", {"true"});
    }
    Tell("start", {std::to_string(PARTY_TRACK_APP_ID), PARTY_TRACK_APP_KEY});
    eng::Log::Info("PartyTrack started");
}

// Ids are unique in the table, but type and value pairs need not be: FindEvent then returns the
// earliest entry.
void NPartyTrackManager::Add_PartyTrackEvent(const NPartyTrackEvent& entry) {
    if (entry.event_id <= 0 ||
        std::any_of(m_PartyTrackEvents.begin(), m_PartyTrackEvents.end(),
                    [&entry](const NPartyTrackEvent& known) { return known.event_id == entry.event_id; })) {
        return;
    }
    m_PartyTrackEvents.push_back(entry);
}

// The match is exact, not a threshold: with the default table, stage_id 8 finds nothing. The
// pointer leads into the vector and is good only until the table changes.
const NPartyTrackManager::NPartyTrackEvent* NPartyTrackManager::FindEvent(NPTE npte,
                                                                          std::int32_t value) const {
    for (const NPartyTrackEvent& entry : m_PartyTrackEvents) {
        if (entry.event_type == npte && entry.param_value == value) {
            return &entry;
        }
    }
    return nullptr;
}

void NPartyTrackManager::SendPayment(std::string_view item_name, std::int32_t item_num,
                                     std::string_view item_price_currency, double item_price) {
    Tell("sendPayment", {std::string(item_name), std::to_string(item_num), std::string(item_price_currency),
                         eng::NumberText::ToShortest(item_price)});
    eng::Log::Info("PartyTrack payment {} x{} {} {}", item_name, item_num, item_price_currency, item_price);
}

void NPartyTrackManager::SendCustomEvent(NPTE eType, std::int32_t param_value) {
    NPartyTrackManager* manager = sm_Instance.Get();
    const NPartyTrackEvent* entry = manager ? manager->FindEvent(eType, param_value) : nullptr;
    if (!entry) {
        eng::Log::Info("PartyTrack: no event for {} {}", eng::EnumName(eType), param_value);
        return;
    }
    const std::string name(eng::EnumName(entry->event_type));
    // The table is public, so an entry may have got in without the id check of
    // Add_PartyTrackEvent.
    if (entry->event_id == 0 || name.empty()) {
        eng::Log::Warning("PartyTrack: event without id or name");
        return;
    }
    // The parameter goes first because sendEvent carries nothing but the id. For stage_id 6 the
    // calls pass "stage_id" and "6", then "73781".
    Tell("setCustomEventParameter", {name, std::to_string(param_value)});
    Tell("sendEvent", {std::to_string(entry->event_id)});
    eng::Log::Info("PartyTrack event {} {} sent as {}", name, param_value, entry->event_id);
}
