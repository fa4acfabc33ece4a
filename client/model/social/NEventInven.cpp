#include "client/model/social/NEventInven.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/session/NSessionStores.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void NEventInven::Awake() {
    sm_Instance = eng::Ref<NEventInven>(this);
}

void NEventInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventInven::Clear() {
    m_EventInfoList.clear();
    m_LastEventType = NEventType::None;
    m_LastJoinTime = eng::DateTime();
    m_TodayJoinTime = 0.0;
    m_StartTime = 0.0;
}

void NEventInven::OnChangeLoginTime() {
    m_LastJoinTime = NUserInstance::GetNow();
    m_TodayJoinTime = 0.0;
    m_StartTime = eng::Time::UnscaledTime();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kEventInvenStore{24, "NEventInven",
                                                   &NSessionStores::ClearInstance<NEventInven>};
const NetEventInfo* NEventInven::FindEventInfo(NEventType type) const {
    for (const NetEventInfo& held : m_EventInfoList) {
        if (held.eventType == type) {
            return &held;
        }
    }
    return nullptr;
}

void NEventInven::NetEventInfo_DeepCopy(NetEventInfo* target, const NetEventInfo* origin) {
    if (!target || !origin) {
        return;
    }
    const NEventType type = target->eventType;
    *target = *origin;
    target->eventType = type;
}

void NEventInven::SetEventInfo(const NetEventInfo& info) {
    for (NetEventInfo& held : m_EventInfoList) {
        if (held.eventType == info.eventType && held.eventNum == info.eventNum) {
            NetEventInfo_DeepCopy(&held, &info);
        }
    }
}

void NEventInven::SetEventInfo(const std::vector<NetEventInfo>& list) {
    for (const NetEventInfo& info : list) {
        SetEventInfo(info);
    }
}

bool NEventInven::IsEnable(const NetEventInfo* info, bool checkActive) {
    if (!info) {
        return false;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    if (now < info->beginDate || now > info->endDate) {
        return false;
    }
    return !checkActive || (info->beginHour <= now.Hour() && now.Hour() < info->endHour);
}

bool NEventInven::IsAlive(const NetEventInfo* info) const {
    return IsEnable(info, false);
}

bool NEventInven::IsEnableDate(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    return info->beginDate.Date().AddHours(info->beginHour) <= now &&
           now <= info->endDate.Date().AddHours(info->endHour);
}

bool NEventInven::IsEnableHour(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    const eng::DateTime today = now.Date();
    return today.AddHours(info->beginHour) <= now && now <= today.AddHours(info->endHour);
}

eng::DateTime NEventInven::GetEndDateTime(const NetEventInfo* info) {
    if (!IsEnable(info, false)) {
        return eng::DateTime::MinValue();
    }
    if (info->beginHour == 0 && info->endHour == 24) {
        return info->endDate;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    if (info->beginHour <= now.Hour() && now.Hour() < info->endHour) {
        return now.Date().AddHours(info->endHour);
    }
    return eng::DateTime::MinValue();
}

eng::TimeSpan NEventInven::GetRemainDateEvent(const NetEventInfo* info) const {
    if (!info || info->eventType != NEventType::ShopRepurchaseDiscount) {
        return eng::TimeSpan();
    }
    // The offer's length goes through single precision on its way, as the server computes it.
    const eng::DateTime deadline =
        info->resetDate.AddMinutes(static_cast<double>(static_cast<float>(info->Data4)));
    const eng::DateTime now = NUserInstance::GetNow();
    if (now < deadline && (deadline - now).TotalSeconds() > 0.0) {
        return deadline - now;
    }
    return eng::TimeSpan();
}

bool NEventInven::IsRemainTimeEvent(NEventType type, int number) const {
    const NetEventInfo* info = GetEnableEvent(type, number);
    return info && GetRemainDateEvent(info).TotalSeconds() > 0.0;
}

bool NEventInven::IsRemainTimeEvent(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    return info && GetRemainDateEvent(info).TotalSeconds() > 0.0;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventList() const {
    std::vector<const NetEventInfo*> list;
    for (const NetEventInfo& held : m_EventInfoList) {
        const bool seen = std::any_of(list.begin(), list.end(), [&held](const NetEventInfo* kept) {
            return kept->eventType == held.eventType && kept->eventNum == held.eventNum;
        });
        if (!seen) {
            list.push_back(&held);
        }
    }
    return list;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventList(NEventType type) const {
    std::vector<const NetEventInfo*> list = GetEnableEventList();
    std::erase_if(list, [type](const NetEventInfo* info) { return info->eventType != type; });
    return list;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventListByType(bool checkActive) const {
    std::vector<const NetEventInfo*> list;
    for (const NetEventInfo& held : m_EventInfoList) {
        const bool kindTaken = std::any_of(list.begin(), list.end(), [&held](const NetEventInfo* kept) {
            return kept->eventType == held.eventType;
        });
        if (!kindTaken && IsEnable(&held, checkActive)) {
            list.push_back(&held);
        }
    }
    return list;
}

const NetEventInfo* NEventInven::GetEnableEvent(NEventType type) const {
    for (const NetEventInfo* info : GetEnableEventListByType(true)) {
        if (info->eventType == type) {
            return info;
        }
    }
    return nullptr;
}

const NetEventInfo* NEventInven::GetEnableEvent(NEventType type, int number) const {
    if (number < 0) {
        return nullptr;
    }
    for (const NetEventInfo* info : GetEnableEventList()) {
        if (info->eventType == type && info->eventNum == static_cast<std::uint32_t>(number)) {
            return info;
        }
    }
    return nullptr;
}

int NEventInven::GetEnableEventListByTabCount() const {
    const auto list = GetEnableEventListByType(true);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const NetEventInfo* info) {
        return info->eventType != NEventType::StageClearAttendence;
    }));
}

bool NEventInven::IsEventTab(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    // Returning-player missions and attendance boards name their achievement or board by number, or by
    // Data1 where the number is not set.
    const auto boardIndex = [info] {
        const int number = static_cast<std::int32_t>(info->eventNum);
        return number > 0 ? number : info->Data1;
    };
    switch (info->eventType) {
        case NEventType::ShopFirstRubyPurchase:
            return info->UserData2 < info->Data1;
        case NEventType::StageClearAttendence:
        case NEventType::PurchaseTime:
            return false;
        case NEventType::ExpeditionReturnUser: {
            NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
            return achieve && achieve->FindAchieveInstances(boardIndex()) != nullptr;
        }
        case NEventType::Attendence: {
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            const int index = boardIndex();
            return user && index >= 0 &&
                   user->FindAttendenceByIndex(static_cast<std::uint32_t>(index)) != nullptr;
        }
        default:
            return true;
    }
}

std::optional<std::vector<int>> NEventInven::GetEvent_StageDataIndex(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    if (!info) {
        return std::nullopt;
    }
    std::vector<int> stages;
    const auto add = [&stages](int stage) {
        if (stage > 0 && std::find(stages.begin(), stages.end(), stage) == stages.end()) {
            stages.push_back(stage);
        }
    };
    if (type == NEventType::SpecialMerit) {
        // Each merit stage counts only with a merit amount in the field after it.
        const std::pair<int, int> pairs[] = {{info->Data15, info->Data16}, {info->Data17, info->Data18},
                                             {info->Data19, info->Data20}, {info->Data21, info->Data22},
                                             {info->Data23, info->Data24}, {info->Data25, info->Data26},
                                             {info->Data27, info->Data28}, {info->Data29, info->Data30}};
        for (const auto& [stage, merit] : pairs) {
            if (merit > 0) {
                add(stage);
            }
        }
    } else if (type == NEventType::AdventStage) {
        for (int stage : {info->Data5, info->Data7, info->Data9, info->Data11, info->Data13, info->Data15,
                          info->Data17, info->Data19, info->Data21, info->Data23}) {
            add(stage);
        }
    }
    return stages;
}

std::optional<std::vector<int>> NEventInven::GetEvent_HeroGroupIndex(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    if (!info) {
        return std::nullopt;
    }
    std::vector<int> groups;
    if (type == NEventType::SpecialMerit) {
        for (int group : {info->Data1, info->Data2, info->Data3, info->Data4, info->Data5}) {
            if (group > 0 && std::find(groups.begin(), groups.end(), group) == groups.end()) {
                groups.push_back(group);
            }
        }
    }
    return groups;
}

std::vector<int> NEventInven::FindEventRewardDropByStageIndex(int stageIndex) const {
    const auto stages = GetEvent_StageDataIndex(NEventType::AdventStage);
    const NetEventInfo* info = GetEnableEvent(NEventType::AdventStage);
    if (!stages || !info || info->Data2 <= 0 ||
        std::find(stages->begin(), stages->end(), stageIndex) == stages->end()) {
        return {};
    }
    return {info->Data2};
}

std::optional<std::vector<int>> NEventInven::FindEventItemDropByStageIndex(int stageIndex) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto stage = data ? data->FindStageData(stageIndex) : nullptr;
    if (!stage) {
        return std::nullopt;
    }
    std::vector<int> items;
    if (const NetEventInfo* exchange = GetEnableEvent(NEventType::ExchangeObject)) {
        int flag = 0;
        switch (stage->m_GameMode) {
            case NGameMode::Adventure:
                flag = exchange->Data1;
                break;
            case NGameMode::Challenge:
                flag = exchange->Data2;
                break;
            case NGameMode::Raid:
                flag = exchange->Data3;
                break;
            default:
                break;
        }
        if (flag > 0) {
            items.push_back(static_cast<int>(NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX));
        }
    }
    const auto merit = GetEvent_StageDataIndex(NEventType::SpecialMerit);
    const int meritItem = static_cast<int>(NConstantsCS::EventGame::EVENT_SPECIALMERIT_ITEM_INDEX);
    if (merit && std::find(merit->begin(), merit->end(), stageIndex) != merit->end() &&
        std::find(items.begin(), items.end(), meritItem) == items.end()) {
        items.push_back(meritItem);
    }
    return items;
}
