#include "client/model/social/NEventInven.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSessionStores.h"
#include "engine/core/Time.h"

#include <algorithm>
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
    m_EventInfos.clear();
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
    for (const NetEventInfo& held : m_EventInfos) {
        if (held.eventType == type) {
            return &held;
        }
    }
    return nullptr;
}

void NEventInven::SetEventInfo(const NetEventInfo& info) {
    for (NetEventInfo& held : m_EventInfos) {
        if (held.eventType == info.eventType && held.eventNum == info.eventNum) {
            held = info;
            return;
        }
    }
    m_EventInfos.push_back(info);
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

const NetEventInfo* NEventInven::GetEnableEvent(NEventType type) const {
    for (const NetEventInfo& held : m_EventInfos) {
        if (held.eventType == type && IsEnable(&held, true)) {
            return &held;
        }
    }
    return nullptr;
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
