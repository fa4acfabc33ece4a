#include "client/model/NUserInstance.h"

#include "client/app/NConfigManager.h"
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"

#include <algorithm>
#include <iterator>

void NUserInstance::Awake() {
    sm_Instance = eng::Ref<NUserInstance>(this);
}

void NUserInstance::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NUserInstance::IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty,
                                   NAdvStageDepth world) const {
    return m_ClearChapters.count({chapter, levelOfDifficulty, world}) > 0;
}

void NUserInstance::SetClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) {
    m_ClearChapters.insert({chapter, levelOfDifficulty, world});
}

const WealthInfo* NUserInstance::GetWealthInfo(WealthType type) const {
    auto found = m_Wealth.find(type);
    return found != m_Wealth.end() ? &found->second : nullptr;
}

void NUserInstance::SetCampTypeLevel(NFormationType campType, std::uint16_t value) {
    int index = static_cast<int>(campType) - static_cast<int>(NFormationType::FormationType_32);
    if (index >= 0 && index < 4) {
        m_CampTypeLevel[index] = value;
    }
}

std::uint16_t NUserInstance::CampTypeLevel(NFormationType campType) const {
    int index = static_cast<int>(campType) - static_cast<int>(NFormationType::FormationType_32);
    return index >= 0 && index < 4 ? m_CampTypeLevel[index] : std::uint16_t{0};
}

bool NUserInstance::IsForceTutorial() const {
    return m_LastTutorialIndex < NConfigManager::ForceTutorialIndex();
}

std::optional<std::vector<std::string>> NUserInstance::GetTutorialPathList(int triedStageIndex) const {
    std::vector<int> tutorials;
    if (m_LastTutorialIndex == 0 && triedStageIndex == 90001) {
        tutorials = {1, 10};
    } else if (m_LastTutorialIndex == 1 && triedStageIndex == 90001) {
        tutorials = {10};
    } else if (m_LastTutorialIndex == 6 && triedStageIndex == 4) {
        tutorials = {35};
    } else {
        return std::nullopt;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::vector<std::string> paths;
    for (int tutorial : tutorials) {
        std::shared_ptr<const NTutoData> row = data ? data->FindTutoData(tutorial) : nullptr;
        paths.push_back(row && !row->m_TutoStepList.empty() ? row->m_TutoStepList.front().m_GuiPath
                                                            : std::string());
    }
    return paths;
}

void NUserInstance::Clear() {
    m_BaseInfo = NUserInfo();
    std::fill(std::begin(m_CampTypeLevel), std::end(m_CampTypeLevel), std::uint16_t{0});
    MasterCardInst.reset();
    m_Invade_history.reset();
    m_UserType = static_cast<UserTypeCode>(0);
    LastRaid = LastStageIdx = 0;
    ClearProgress();
    m_ClearChapters.clear();
    m_LastTutorialIndex = 0;
    m_Wealth.clear();
    m_ClearStages.clear();
    Introduction.clear();
    m_AttendenceInstance.clear();
    m_AttendenceCheckList.clear();
    m_LastRaidSeq = 0;
    ShowRaid = false;
    LastLoginTime = eng::DateTime();
    m_SkillMacro.Clear();
}
