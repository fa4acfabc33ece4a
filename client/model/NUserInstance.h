#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/model/NAdvStageDepth.h"
#include "client/model/NCardInstance.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInfo.h"
#include "client/net/NFormationType.h"
#include "client/net/NetAttendenceInfo.h"
#include "client/net/NetInvadeHistory.h"
#include "client/net/NetSaveData.h"
#include "client/net/UserTypeCode.h"
#include "client/shop/WealthInfo.h"
#include "client/shop/WealthType.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The player-account model; absent before login.
class NUserInstance : public eng::Component {
    ENG_CLASS(NUserInstance, eng::Component)
public:
    static inline eng::Ref<NUserInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) const;
    // Recorded from the campaign progress that the login reply carries.
    void SetClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world);

    // The progress value of that kind; 0 for a kind the account does not hold.
    int GetStageDepth(NStageDepth stageDepth) const;
    void SetStageDepth(NStageDepth stageDepth, int depth);

    // The difficulty the player chose last (world save data).
    NLevelOfDifficulty LastLevelOfDifficulty() const { return m_LastLevelOfDifficulty; }
    void SetLastLevelOfDifficulty(NLevelOfDifficulty difficulty) { m_LastLevelOfDifficulty = difficulty; }

    // The last tutorial the player finished.
    int GetLastTutorialIndex() const { return m_LastTutorialIndex; }
    void SetLastTutorialIndex(int index) { m_LastTutorialIndex = index; }
    // True while the forced tutorial chain is unfinished.
    bool IsForceTutorial() const;
    // The first-step screens of the opening tutorials to preload for the stage being tried (by its index);
    // none for any other stage or progress. A tutorial without its row or first step gives empty text.
    std::optional<std::vector<std::string>> GetTutorialPathList(int triedStageIndex) const;
    // The account level the player sees.
    int UserLevel() const { return static_cast<int>(m_BaseInfo.level); }
    // The player's auto-charging resource of that kind, or null.
    const WealthInfo* GetWealthInfo(WealthType type) const;
    void SetWealthInfo(WealthType type, const WealthInfo& info) { m_Wealth[type] = info; }
    bool IsClearStage(int stageIndex) const { return m_ClearStages.contains(stageIndex); }
    void SetClearStage(int stageIndex) { m_ClearStages.insert(stageIndex); }
    // The account's base record (nickname, experience, wealth).
    NUserInfo& BaseInfo() { return m_BaseInfo; }
    const NUserInfo& BaseInfo() const { return m_BaseInfo; }
    // The upgrade level of a formation type 1 to 4; other types are ignored (and read 0).
    void SetCampTypeLevel(NFormationType campType, std::uint16_t value);
    std::uint16_t CampTypeLevel(NFormationType campType) const;
    // The last invasion of the player's base, or none.
    std::optional<NetInvadeHistory> m_Invade_history;
    // The login's part of the account: the self-introduction, the attendance boards, the raid under way
    // (with its mark) and the server time of the last login.
    std::string Introduction;
    std::vector<NetAttendenceInfo> m_AttendenceList;
    void BuildAttendenceInstance(const std::vector<NetAttendenceInfo>& list) { m_AttendenceList = list; }
    std::uint64_t m_LastRaidSeq = 0;
    bool ShowRaid = false;
    eng::DateTime LastLoginTime;
    // The play positions the server keeps (GetSaveData, SetSaveData).
    std::vector<NetSaveData> m_WorldSaveDataList;
    // The kind of account; 0 until the login says.
    UserTypeCode m_UserType = static_cast<UserTypeCode>(0);
    // The player's leader hero; none before one is known.
    std::shared_ptr<NCardInstance> MasterCardInst;

    // Last-play positions.
    int LastAdvStage = 0;
    int LastAdvWorld = 0;
    int LastChapter = 0;
    int LastRaid = 0;
    int LastStageIdx = 0;
    int LastStoryChapter = 0;
    int LastStoryLevelOfDifficulty = 0;
    int LastStoryStage = 0;
    int LastStoryWorld = 0;

    // Empties the account: nothing of a previous account survives into the next one.
    void Clear();

private:
    NUserInfo m_BaseInfo;
    std::uint16_t m_CampTypeLevel[4] = {};
    std::map<NStageDepth, int> m_StageDepth;
    NLevelOfDifficulty m_LastLevelOfDifficulty = NLevelOfDifficulty::Easy;
    int m_LastTutorialIndex = 0;
    std::map<WealthType, WealthInfo> m_Wealth;
    std::set<int> m_ClearStages;
    std::set<std::tuple<int, NLevelOfDifficulty, NAdvStageDepth>> m_ClearChapters;
};

ENG_OPERATIONS(NUserInstance)
