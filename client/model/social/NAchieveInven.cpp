/*
 * Holds the account's achievements in one map by id, which two streams change. Reply headers come
 * in through a static sink that Awake installs: removed ids leave the map and the parsed records
 * are filed. Game code reports progress through UpdateAchieveCondition, which advances matching
 * records on the client at once and queues new completions for the lobby. The reward queries scan
 * the same map, and the make-count total is mirrored onto the platform's achievements.
 */
#include "client/model/social/NAchieveInven.h"

#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

#include <algorithm>

namespace {

// Brings one running achievement's current step forward by the reported progress; true when it changed.
bool Advance(NAchieveInven::AchieveInstance& instance, NAchieveDetailType type,
             const NAchieveInven::AchieveCondition& reported) {
    // State None means the step still runs. A complete or rewarded step takes no more progress, so
    // it turns Complete here once even when several entries of one report match it.
    if (!instance.Unit || !instance.m_Data || instance.Unit->state != NAchieveState::None) {
        return false;
    }
    AchievementParser::Achievement::Unit& unit = *instance.Unit;
    const NAchieveData::DetailStep* step = instance.m_Data->GetDetail(unit.step);
    if (!step || step->DetailType() != type) {
        return false;
    }
    const bool listed = std::find(step->m_Condition.begin(), step->m_Condition.end(), reported.condition) !=
                        step->m_Condition.end();
    switch (step->m_MethodType) {
        case NAchieveMethod::Condition:
            // The open conditions are the record's own, not the row's. Erasing a value closed
            // before, or never part of the step, returns 0, so a repeated report changes nothing.
            if (unit.conditionList.erase(reported.condition) == 0) {
                return false;
            }
            if (unit.conditionList.empty()) {
                unit.state = NAchieveState::Complete;
            }
            return true;
        case NAchieveMethod::Count:
        case NAchieveMethod::ConditionCount:
            // ConditionCount insists on a listed condition, Count does so only when the row lists
            // some. With the list {3, 7}, condition 5 is refused by both; with an empty list Count
            // takes any condition and ConditionCount none.
            if (reported.count == 0 ||
                ((step->m_MethodType == NAchieveMethod::ConditionCount || !step->m_Condition.empty()) &&
                 !listed)) {
                return false;
            }
            // With a goal of 10, a count of 8 and a report of 3, the count becomes 11 and the
            // state Complete. The step number stays, and the surplus is kept in the count.
            unit.count += reported.count;
            if (unit.count >= step->m_ConditionCount) {
                unit.state = NAchieveState::Complete;
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

void NAchieveInven::Awake() {
    sm_Instance = eng::Ref<NAchieveInven>(this);
    // Every reply's achievement changes reach the store while it exists.
    ResponsePacketHeader::sm_AchievementSink = [](const std::vector<std::uint32_t>& deleteList,
                                                  const std::string& updateRawData) {
        // The sink captures nothing and looks the store up on each call, so it holds no pointer
        // that could outlive the store.
        if (NAchieveInven* store = sm_Instance.Get()) {
            store->ApplyReplyAchievement(deleteList, updateRawData);
        }
    };
}

void NAchieveInven::OnDestroy() {
    // Only the registered store takes the sink down; one that a later Awake has replaced must
    // leave its successor's registration alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        ResponsePacketHeader::sm_AchievementSink = nullptr;
    }
}

std::uint32_t NAchieveInven::AchieveInstance::Data_ID() const {
    if (m_Data) {
        return static_cast<std::uint32_t>(m_Data->m_AchieveDataIndex);
    }
    return Unit ? Unit->id : 0;
}

NAchieveType NAchieveInven::AchieveInstance::AchieveType() const {
    return m_Data ? m_Data->m_AchieveType : NAchieveType::None;
}

bool NAchieveInven::AchieveInstance::IsCompleteAll() const {
    if (!m_Data || m_Data->m_DetailStep.empty() || State() == NAchieveState::None) {
        return false;
    }
    // Step counts from 0: with three steps in the row, step 2 gives 2 + 1 >= 3. A row without
    // steps is turned away above, because 0 + 1 >= 0 would pass as finished.
    return Step() + 1u >= m_Data->m_DetailStep.size();
}

void NAchieveInven::Clear() {
    m_Achieves.clear();
    m_AchieveNotifyList.clear();
    m_SchoolNotifyList.clear();
    AchieveObjectGuiForShortCut.Reset();
    m_LastListDate = eng::DateTime::MinValue();
    Dirty_Reward = true;
    NewAchievementFromServer = false;
    NewAchievementSchoolFromServer = false;
    m_Dirty = true;
}

namespace {

// The kind of a held achievement that waits for its reward; nullopt for one still running or rewarded.
std::optional<NAchieveType> CompleteKind(const NAchieveInven::AchieveInstance& instance) {
    // The kind comes from the row, so a completed record held without one counts in none of the
    // reward queries.
    if (!instance.Unit || instance.Unit->state != NAchieveState::Complete || !instance.m_Data) {
        return std::nullopt;
    }
    return instance.m_Data->m_AchieveType;
}

}  // namespace

bool NAchieveInven::IsRemainAchieveComplete() const {
    // An empty map is read as a list that has not come yet. An account whose held achievements
    // were all removed therefore falls back on the mark as well.
    if (m_Achieves.empty()) {
        return NewAchievementFromServer;
    }
    return std::any_of(m_Achieves.begin(), m_Achieves.end(), [](const auto& entry) {
        const std::optional<NAchieveType> kind = CompleteKind(entry.second);
        return kind && IsOrdinaryKind(*kind);
    });
}

bool NAchieveInven::IsRemainAdvSchoolComplete() const {
    if (m_Achieves.empty()) {
        return NewAchievementSchoolFromServer;
    }
    return std::any_of(m_Achieves.begin(), m_Achieves.end(),
                       [](const auto& entry) { return CompleteKind(entry.second) == NAchieveType::School; });
}

bool NAchieveInven::IsRemainCompleteOf(NAchieveType type) const {
    return std::any_of(m_Achieves.begin(), m_Achieves.end(),
                       [type](const auto& entry) { return CompleteKind(entry.second) == type; });
}

bool NAchieveInven::IsRemainEventMissionComplete() const {
    return IsRemainCompleteOf(NAchieveType::Event_Mission);
}

bool NAchieveInven::IsRemainBingGoComplete() const {
    return IsRemainCompleteOf(NAchieveType::Event_Bingo);
}

bool NAchieveInven::IsRemainAppointTargetComplete() const {
    return IsRemainCompleteOf(NAchieveType::Event_AppointTarget);
}

bool NAchieveInven::IsEventReturnMissionComplete() const {
    return IsRemainCompleteOf(NAchieveType::Event_ReturnMission);
}

// The pointer leads into the map itself. Other entries may come and go without touching it, but it
// dies when this id is erased or the store is cleared.
NAchieveInven::AchieveInstance* NAchieveInven::FindAchieveInstances(int id) {
    auto found = m_Achieves.find(id);
    return found == m_Achieves.end() ? nullptr : &found->second;
}

void NAchieveInven::Recv_RemoveAchievement(const std::vector<std::uint32_t>& ids) {
    for (std::uint32_t id : ids) {
        m_Achieves.erase(static_cast<int>(id));
        // An announcement of a removed achievement would name nothing.
        std::erase(m_AchieveNotifyList, static_cast<int>(id));
        std::erase(m_SchoolNotifyList, static_cast<int>(id));
    }
}

void NAchieveInven::PushComplete(int id, const AchieveInstance& instance) {
    const bool school = instance.m_Data && instance.m_Data->m_AchieveType == NAchieveType::School;
    std::vector<int>& list = school ? m_SchoolNotifyList : m_AchieveNotifyList;
    if (std::find(list.begin(), list.end(), id) == list.end()) {
        list.push_back(id);
    }
}

bool NAchieveInven::IsArchiveComplete(NAchieveDetailType detailType) const {
    return std::any_of(m_Achieves.begin(), m_Achieves.end(), [detailType](const auto& entry) {
        const AchieveInstance& instance = entry.second;
        return instance.m_Data && instance.m_Data->HaveDetailStep(detailType) && instance.IsCompleteAll();
    });
}

// Stops at the first id whose row has a notice kind in the GrowStrong range, so one call opens one
// page at most. The ids stay listed: until something clears them, the next call picks the same
// one.
void NAchieveInven::TryPushCompleteAchieve() {
    for (int id : m_AchieveNotifyList) {
        const AchieveInstance* instance = FindAchieveInstances(id);
        const NAchieveData* row = instance ? instance->m_Data.get() : nullptr;
        if (!row) {
            continue;
        }
        const NAchieveData::NoticeGuiType kind = row->m_GuiType;
        if (kind >= NAchieveData::NoticeGuiType::GrowStrong_01 &&
            kind <= NAchieveData::NoticeGuiType::GrowStrong_04) {
            sm_OnOpenPicturePage.Run(static_cast<int>(kind) - 1);
            return;
        }
    }
}

bool NAchieveInven::RunShortCutAfterPostList() {
    // The entry is taken out before it runs, so one registration runs once, and a shortcut that
    // the operation registers anew is not wiped afterwards.
    eng::Component* entry = AchieveObjectGuiForShortCut.Get();
    AchieveObjectGuiForShortCut.Reset();
    return entry && entry->CallOperation("OnClick_ShortCut");
}

void NAchieveInven::ApplyReplyAchievement(const std::vector<std::uint32_t>& deleteList,
                                          const std::string& updateRawData) {
    // Removal goes first so that an id named in both parts ends up held with its new record
    // instead of being lost.
    Recv_RemoveAchievement(deleteList);
    Recv_AchieveList(AchievementParser::Achievement::Parse(updateRawData));
}

void NAchieveInven::UpdateAchieveCondition(NAchieveDetailType type,
                                           const std::vector<AchieveCondition>& conditions) {
    bool changed = false;
    for (auto& [id, instance] : m_Achieves) {
        for (const AchieveCondition& reported : conditions) {
            if (Advance(instance, type, reported)) {
                changed = true;
                if (instance.State() == NAchieveState::Complete) {
                    PushComplete(id, instance);
                }
            }
        }
    }
    // The hook runs once, after the loop, so its listeners see the whole report applied and may
    // change the map without breaking the iteration.
    if (changed) {
        sm_OnAchieveConditionChanged.Run();
    }
}

void NAchieveInven::UpdateAchieveCondition(NAchieveDetailType type, std::uint32_t condition,
                                           std::uint32_t count) {
    UpdateAchieveCondition(type, std::vector<AchieveCondition>{{condition, count}});
}

std::uint64_t NAchieveInven::ProgressTotal(const AchieveInstance& instance, const NAchieveData* row) {
    std::uint64_t total = instance.Count();
    // With goals 1, 4 and 10, step 2 and count 3, the total is 1 + 4 + 3 = 8; the current step's
    // own goal is left out.
    for (int step = 0; row && step < instance.Step(); ++step) {
        if (const NAchieveData::DetailStep* detail = row->GetDetail(step)) {
            total += detail->m_ConditionCount;
        }
    }
    return total;
}

void NAchieveInven::UnlockPlatformAchievement(std::string_view key) {
    const std::string id = eng::Platform::Config().Get(key);
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    if (kit.HasAchievement(id) && !kit.IsAchievementUnlocked(id)) {
        kit.UnlockAchievement(id);
    }
}

void NAchieveInven::UnlockPlatformAchievements(std::uint64_t total,
                                               std::initializer_list<std::uint64_t> thresholds,
                                               std::uint64_t margin, const std::string& key) {
    // The thresholds must ascend, since the first one not reached ends the walk. A total of 16
    // with margin 0 and {1, 5, 15, 30, 50} unlocks the keys ending in 1, 5 and 15; a margin of 1
    // would ask 6 for the threshold 5.
    for (std::uint64_t threshold : thresholds) {
        if (total < threshold + margin) {
            return;
        }
        UnlockPlatformAchievement(key + std::to_string(threshold));
    }
}

void NAchieveInven::UnlockMakeCountAchievements() {
    constexpr int kMakeCountAchieve = 40101;
    NAchieveInven* achieves = sm_Instance.Get();
    const AchieveInstance* instance = achieves ? achieves->FindAchieveInstances(kMakeCountAchieve) : nullptr;
    if (!instance) {
        return;
    }
    // A missing row adds nothing for the steps before the current one: the current count still counts.
    const NAchieveData* row = instance->m_Data.get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!row && data) {
        row = data->FindAchieveDataMap(kMakeCountAchieve).get();
    }
    UnlockPlatformAchievements(ProgressTotal(*instance, row), {1, 5, 15, 30, 50}, 0, "achievement.makeCount");
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kAchieveInvenStore{13, "NAchieveInven",
                                                     &NSessionStores::ClearInstance<NAchieveInven>};
