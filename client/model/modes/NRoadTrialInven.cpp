#include "client/model/modes/NRoadTrialInven.h"

#include <algorithm>
#include <cmath>
#include "client/net/session/NSessionStores.h"

void NRoadTrialInven::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInven>(this);
}

void NRoadTrialInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kRoadTrialInvenStore{17, "NRoadTrialInven",
                                                       &NSessionStores::ClearInstance<NRoadTrialInven>};
std::uint16_t NRoadTrialInven::NextGate() const {
    return static_cast<std::uint16_t>((RoadTrialInfo ? RoadTrialInfo->stageClearIndex : 0) + 1);
}

std::uint16_t NRoadTrialInven::LevelOfDifficulty() const {
    if (!RoadTrialInfo) {
        return 0;
    }
    const auto& list = RoadTrialInfo->difficulty;
    const std::size_t next = RoadTrialInfo->stageClearIndex;
    return next < list.size() ? list[next] : 0;
}

std::uint8_t NRoadTrialInven::CardStateRate(std::int64_t value, std::int64_t maximum) {
    if (maximum <= 0) {
        return 0;
    }
    const float rate = static_cast<float>(value) / static_cast<float>(maximum) * 100.0f;
    const float rounded = std::nearbyint(rate);
    if (!std::isfinite(rounded)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0f, 100.0f));
}

void NRoadTrialInven::Clear() {
    RoadTrialInfo.reset();
    SeasonId = 0;
    StartDT = eng::DateTime();
    EndDT = eng::DateTime();
    CalculateEndDT = eng::DateTime();
    RoadTrialMatchInfo.reset();
    DirtyFlag_Info = true;
    RoadTrialInit = false;
}
