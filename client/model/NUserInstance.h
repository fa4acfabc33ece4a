#pragma once

#include "client/data/NAttendanceData.h"
#include "client/data/NLevelOfDifficulty.h"
#include "client/model/NAdvStageDepth.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillMacroInven.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInfo.h"
#include "client/net/NAccount1st.h"
#include "client/net/NFormationType.h"
#include "client/net/NSaveData.h"
#include "client/net/NetAttendenceCheckInfo.h"
#include "client/net/NetAttendenceInfo.h"
#include "client/net/NetInvadeHistory.h"
#include "client/net/NetRewardData.h"
#include "client/net/NetSaveData.h"
#include "client/net/UserTypeCode.h"
#include "client/shop/WealthInfo.h"
#include "client/shop/WealthType.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The player-account model; absent before login.
struct NStageData;

class NUserInstance : public eng::Component {
    ENG_CLASS(NUserInstance, eng::Component)
public:
    static inline eng::Ref<NUserInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) const;
    // Recorded from the campaign progress that the login reply carries.
    void SetClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world);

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
    std::uint64_t m_LastRaidSeq = 0;
    bool ShowRaid = false;
    eng::DateTime LastLoginTime;
    // The kind of account; 0 until the login says.
    UserTypeCode m_UserType = static_cast<UserTypeCode>(0);
    // The player's leader hero; none before one is known.
    std::shared_ptr<NCardInstance> MasterCardInst;

    // Last-play positions.
    int LastRaid = 0;
    int LastStageIdx = 0;

    // Empties the account: nothing of a previous account survives into the next one.
    void Clear();

private:
    NUserInfo m_BaseInfo;
    std::uint16_t m_CampTypeLevel[4] = {};
    int m_LastTutorialIndex = 0;
    std::map<WealthType, WealthInfo> m_Wealth;
    std::set<int> m_ClearStages;
    std::set<std::tuple<int, NLevelOfDifficulty, NAdvStageDepth>> m_ClearChapters;

    // ---- stage progress, best stars and saved play positions ----
public:
    // The highest cleared stage index of that ladder; 0 for a kind outside the ladders.
    int GetStageDepth(NStageDepth kind) const;
    // With check_clear the depth only rises; without it the value is stored as given.
    void SetStageDepth(NStageDepth kind, int depth, bool check_clear);
    bool IsClearStage(NStageDepth kind, int index) const { return GetStageDepth(kind) >= index; }
    bool IsClearStage(const NStageData* stage) const;
    // The difficulty the player has reached in the adventure; Easy for any other ladder.
    NLevelOfDifficulty GetLevelOfDifficulty(NStageDepth kind) const;
    bool IsClearAdventure(NAdvStageDepth world) const;
    bool IsClearAdventure(NAdvStageDepth world, NLevelOfDifficulty levelOfDifficulty) const;
    int GetAdvStageDepthMax() const { return 0; }

    std::uint8_t GetStageClearStar(int stageIdx) const;
    // Keeps the best grade; index or grade 0 stores nothing.
    void SetStageClearStar(int stageIdx, std::uint8_t grade);
    // A chapter's star text ("3,2,0,1": stage i + 1 has the i-th grade); tokens that are no number are
    // skipped.
    void SetStageClearStar(int chapter, NLevelOfDifficulty difficulty, std::string_view clearstar);
    bool IsPerfectChapterClear(int chapter, int lod) const;

    // Play positions kept in saved settings under "Adv" or "Story" and the value's name.
    int GetWorldSaveData(NSaveData type);
    void SetWorldSaveData(NSaveData type, int val);
    void SendWorldSaveData();
    int GetStorySaveData(NSaveData type);
    void SetStorySaveData(NSaveData type, int val);
    void SendStorySaveData();
    int LastAdvWorld() { return GetWorldSaveData(NSaveData::LastPlayWorld); }
    void SetLastAdvWorld(int value) { SetWorldSaveData(NSaveData::LastPlayWorld, value); }
    int LastChapter() { return GetWorldSaveData(NSaveData::LastPlayChapter); }
    void SetLastChapter(int value) { SetWorldSaveData(NSaveData::LastPlayChapter, value); }
    int LastAdvStage() { return GetWorldSaveData(NSaveData::LastPlayStage); }
    void SetLastAdvStage(int value) { SetWorldSaveData(NSaveData::LastPlayStage, value); }
    NLevelOfDifficulty LastLevelOfDifficulty() {
        return static_cast<NLevelOfDifficulty>(GetWorldSaveData(NSaveData::LastPlayDifficulty));
    }
    void SetLastLevelOfDifficulty(NLevelOfDifficulty value) {
        SetWorldSaveData(NSaveData::LastPlayDifficulty, static_cast<int>(value));
    }
    int LastStoryWorld() { return GetStorySaveData(NSaveData::LastPlayWorld); }
    void SetLastStoryWorld(int value) { SetStorySaveData(NSaveData::LastPlayWorld, value); }
    int LastStoryChapter() { return GetStorySaveData(NSaveData::LastPlayChapter); }
    void SetLastStoryChapter(int value) { SetStorySaveData(NSaveData::LastPlayChapter, value); }
    int LastStoryStage() { return GetStorySaveData(NSaveData::LastPlayStage); }
    void SetLastStoryStage(int value) { SetStorySaveData(NSaveData::LastPlayStage, value); }
    int LastStoryLevelOfDifficulty() { return GetStorySaveData(NSaveData::LastPlayDifficulty); }
    void SetLastStoryLevelOfDifficulty(int value) { SetStorySaveData(NSaveData::LastPlayDifficulty, value); }

    // The level of formation types 1 to 4; 1 for any other type.
    int GetCampTypeLevel(NFormationType type) const;

    // The adventure positions; null until first used (the save-data reply replaces them).
    std::optional<std::vector<NetSaveData>> m_WorldSaveDataList;
    bool m_WorldSaveDirty = false;
    std::optional<std::vector<NetSaveData>> m_StorySaveDataList;
    bool m_StorySaveDirty = false;

private:
    void ClearProgress();
    std::array<int, 6> m_StageDepthList{};
    std::map<int, std::uint8_t> m_StageClearStars;

    // ---- reward application ----
public:
    // A hero kind the account has owned, and whether one of that kind reached the top hero level.
    struct NCardLIbraryInfo {
        std::uint32_t card_index = 0;
        bool is_max_level = false;
    };
    // Brings a reply's rewards into the models; a null list does nothing.
    static void ApplyRewardDatas(const std::vector<NetRewardData>* reward_array);
    // Records a newly owned hero kind in the hero library.
    void UpdateExistedCard(const NCardInstance* card);
    std::optional<std::map<std::uint32_t, NCardLIbraryInfo>> ExistedCardData;
    bool m_Dirty_ExistedCard = true;
    bool m_NotifyUserLevel = false;
    void SetGold(std::uint32_t value) { m_BaseInfo.gold = value; }
    void SetRuby(std::uint32_t value) { m_BaseInfo.ruby = value; }
    void SetFlag(std::uint32_t value) { m_BaseInfo.flag = value; }
    void SetCrystal(std::uint32_t value) { m_BaseInfo.crystal = value; }
    void SetDiamond(std::uint32_t value) { m_BaseInfo.diamond = value; }
    void SetHonor(std::uint32_t value) { m_BaseInfo.honor = value; }
    void SetDagger(std::uint32_t value) { m_BaseInfo.dagger = value; }
    void SetTowerKey(std::uint32_t value) { m_BaseInfo.light_key = value; }
    void SetSkulStamina(std::uint32_t value) { m_BaseInfo.skull = value; }
    void SetScales(std::uint32_t value) { m_BaseInfo.scales = value; }
    void SetSeal(std::uint32_t value) { m_BaseInfo.seal = value; }
    void SetTrophy(std::uint32_t value) { m_BaseInfo.trophy = value; }
    void SetScales2(std::uint32_t value) { m_BaseInfo.scales2 = value; }
    void SetScales3(std::uint32_t value) { m_BaseInfo.scales3 = value; }
    std::uint32_t UserExp() const { return m_BaseInfo.user_exp; }
    void SetUserExp(std::uint32_t value) { m_BaseInfo.user_exp = value; }

private:
    void ApplyAccountExp(std::uint32_t gained);

    // ---- attendance boards and account milestones ----
public:
    // One board as the client keeps it: the server's record and when today's check was seen.
    struct AttendenceInstance {
        explicit AttendenceInstance(std::shared_ptr<NetAttendenceInfo> info) : net(std::move(info)) {
            CheckNow();
        }
        // Re-stamps the check time from TodayRewarded.
        void CheckNow();
        // Whether the board can be checked now: after a rewarded day has turned (a few seconds into the
        // minute), or while the board has steps left.
        bool NeedAttendenceCheck() const;

        std::shared_ptr<NetAttendenceInfo> net;
        eng::DateTime check_time;
    };
    void BuildAttendenceInstance(const std::vector<NetAttendenceInfo>& list);
    void Recv_UpdateAttendence(const std::vector<NetAttendenceInfo>& list) { BuildAttendenceInstance(list); }
    void AddAttendenceInst(const NetAttendenceInfo* info);
    void SetAttendenceInfo(const NetAttendenceInfo* info);
    AttendenceInstance* FindAttendenceByIndex(std::uint32_t index);
    NetAttendenceInfo* FindAttendenceInfo(std::uint32_t attendenceIndex);
    AttendenceInstance* FindAttendence(NAttendanceData::NAttendanceType type);
    void RemoveAttendence(std::uint32_t index);
    NetAttendenceCheckInfo* FindAttendenceCheckInfo(std::uint32_t attendenceIndex, std::uint8_t day);
    // Every lobby frame: asks the server for fresh boards once the day has turned, at most every 5 seconds.
    void Check_UpdateAttendence();
    // Reports the first of several screens opened after adventure stage 3, once per installation.
    void Account1stDone(NAccount1st kind);
    bool IsSetBirthday() const;
    bool IsBirthday() const;
    // "Now": the session's server clock, or the device clock without a session.
    static eng::DateTime Now();

    std::vector<AttendenceInstance> m_AttendenceInstance;
    std::vector<NetAttendenceCheckInfo> m_AttendenceCheckList;
    eng::DateTime m_AttendenceUpdateTime;
    // The player's birthday, when the account record carries one.
    std::optional<eng::DateTime> m_Birthday;

    // ---- skill macros ----
public:
    bool DirtySkillMacro() const { return m_SkillMacro.DirtySkillMacro(); }
    void LoadSkillMacro(const std::vector<NetSkillMacroData>& list) { m_SkillMacro.LoadSkillMacro(list); }
    NSkillMacroInven::MacroList* GetSkillMacro(TroopType type, NTroopsNo no) {
        return m_SkillMacro.GetSkillMacro(type, no);
    }
    void MatchSkillMacro(const NTroopDic::CardList* deckList, TroopType type, NTroopsNo no) {
        m_SkillMacro.MatchSkillMacro(deckList, type, no);
    }
    void RemoveSkillMacro(TroopType type, NTroopsNo no, int cardGroup) {
        m_SkillMacro.RemoveSkillMacro(type, no, cardGroup);
    }
    // Refreshes the platform achievements and new marks after heroes or items were gained.
    static void UpdateAchievement(int nGetCardCnt, int nGetCard6Grade, int nGetItemCnt);
    // Adds one hero from a full server record (hero composition); a null record does nothing.
    static void ApplyRewardCard(NetCardInfo* newNetCardInfo);

private:
    NSkillMacroInven m_SkillMacro;
};

ENG_OPERATIONS(NUserInstance)
