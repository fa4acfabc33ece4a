/*
 * Keeps a run's progress and the opponent held for one gate, reached through the instance that
 * Awake registers. The number of cleared gates drives the lookups: it doubles as the zero-based
 * slot of the next gate in the difficulty list, while gate numbers themselves start at 1. A run
 * that has not arrived yet reads as nothing cleared and no difficulty chosen. Clear drops run and
 * opponent together and marks the information stale.
 */
#include "client/model/modes/NRoadTrialInven.h"

#include <algorithm>
#include <cmath>
#include "client/data/NConstantsCS.h"
#include "client/model/NSessionStores.h"

void NRoadTrialInven::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInven>(this);
}

void NRoadTrialInven::OnDestroy() {
    // A component destroyed after another one has registered must leave that newer registration in
    // place.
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

void NRoadTrialInven::SetLevelOfDifficulty(std::uint16_t value) {
    if (!RoadTrialInfo) {
        return;
    }
    auto& list = RoadTrialInfo->difficulty;
    const std::size_t next = RoadTrialInfo->stageClearIndex;
    // With 2 gates cleared and a list of {1}, the list grows to {1, 0, 0} and the choice lands in
    // slot 2.
    if (list.size() <= next) {
        list.resize(next + 1, 0);
    }
    list[next] = value;
}

std::uint16_t NRoadTrialInven::GetLevelOfDifficulty(int clear_index) const {
    if (clear_index < 0 || !RoadTrialInfo) {
        return 0;
    }
    const auto& list = RoadTrialInfo->difficulty;
    return static_cast<std::size_t>(clear_index) < list.size() ? list[static_cast<std::size_t>(clear_index)]
                                                               : 0;
}

std::uint16_t NRoadTrialInven::LastLevelOfDifficulty() const {
    const int cleared = RoadTrialInfo ? RoadTrialInfo->stageClearIndex : 0;
    // After 3 cleared gates the last one's difficulty is in slot 2. With none cleared, slot 0 is
    // read instead of -1.
    return GetLevelOfDifficulty(cleared == 0 ? 0 : cleared - 1);
}

bool NRoadTrialInven::IsSearchState() const {
    if (!RoadTrialInfo) {
        return false;
    }
    // The clamp keeps a run that has cleared the last gate comparing against that gate, not one
    // beyond it.
    const int next = std::clamp(RoadTrialInfo->stageClearIndex + 1, 1,
                                static_cast<int>(NConstantsCS::RoadTrialDefine::MAX_STAGE_INDEX));
    return !RoadTrialMatchInfo || RoadTrialMatchInfo->m_Gate != next;
}

bool NRoadTrialInven::IsSearchState(std::uint16_t gate_num) const {
    return !RoadTrialMatchInfo || RoadTrialMatchInfo->m_Gate != gate_num;
}

bool NRoadTrialInven::IsExistMatchDeck() const {
    return RoadTrialMatchInfo && RoadTrialMatchInfo->m_TroopDic.Count() != 0;
}

int NRoadTrialInven::RemainResetCount(int initCount) {
    using Define = NConstantsCS::RoadTrialDefine;
    return std::max(0, Define::MAX_INIT_COUNT + Define::MAX_INIT_RUBY_COUNT - initCount);
}

void NRoadTrialMatchInfo::Clear() {
    const std::uint16_t gate = m_Gate;
    const std::uint32_t season = m_Season;
    *this = NRoadTrialMatchInfo();
    m_Gate = gate;
    m_Season = season;
}

std::uint8_t NRoadTrialInven::CardStateRate(std::int64_t value, std::int64_t maximum) {
    if (maximum <= 0) {
        return 0;
    }
    // 1 of 8 gives 12.5 and rounds to 12; 1 of 1000 gives 0.1 and shows 0 although something
    // remains.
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
