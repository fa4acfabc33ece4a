#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/data/NPolicyLockContent.h"
#include "client/data/NRewardData.h"
#include "client/data/NShopPage.h"
#include "client/model/NAdvStageDepth.h"
#include "client/model/NCardInstance.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInfo.h"
#include "client/net/NFormationType.h"
#include "client/net/NRewardReposit.h"
#include "client/net/NetAttendenceInfo.h"
#include "client/net/NetInvadeHistory.h"
#include "client/net/NetSaveData.h"
#include "client/net/UserTypeCode.h"
#include "client/net/WebResultCode.h"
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
#include <string_view>
#include <tuple>
#include <vector>

// The player-account model: one component for the whole run, reachable through its static instance.
class NUserInstance : public eng::Component {
    ENG_CLASS(NUserInstance, eng::Component)
public:
    static inline eng::Ref<NUserInstance> sm_Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Account record and wealth counters. Every setter stores the server's absolute total.
    std::int64_t Gold() const { return m_BaseInfo.gold; }
    void SetGold(std::int64_t value);
    std::uint32_t Ruby() const { return m_BaseInfo.ruby; }
    void SetRuby(std::uint32_t value) { m_BaseInfo.ruby = value; }
    std::uint32_t Diamond() const { return m_BaseInfo.diamond; }
    void SetDiamond(std::uint32_t value) { m_BaseInfo.diamond = value; }
    std::uint32_t Honor() const { return m_BaseInfo.honor; }
    void SetHonor(std::uint32_t value) { m_BaseInfo.honor = value; }
    std::uint32_t Flag() const { return m_BaseInfo.flag; }
    void SetFlag(std::uint32_t value) { m_BaseInfo.flag = value; }
    std::uint32_t Scales() const { return m_BaseInfo.scales; }
    void SetScales(std::uint32_t value) { m_BaseInfo.scales = value; }
    std::uint32_t Scales2() const { return m_BaseInfo.scales2; }
    void SetScales2(std::uint32_t value) { m_BaseInfo.scales2 = value; }
    std::uint32_t Scales3() const { return m_BaseInfo.scales3; }
    void SetScales3(std::uint32_t value) { m_BaseInfo.scales3 = value; }
    std::uint32_t Seal() const { return m_BaseInfo.seal; }
    void SetSeal(std::uint32_t value) { m_BaseInfo.seal = value; }
    std::uint32_t Trophy() const { return m_BaseInfo.trophy; }
    void SetTrophy(std::uint32_t value) { m_BaseInfo.trophy = value; }
    std::uint32_t Mileage() const { return m_BaseInfo.mileage; }
    void SetMileage(std::uint32_t value) { m_BaseInfo.mileage = value; }
    std::uint32_t Daily() const { return m_BaseInfo.daily; }
    void SetDaily(std::uint32_t value) { m_BaseInfo.daily = value; }
    std::uint32_t UserExp() const { return m_BaseInfo.user_exp; }
    void SetUserExp(std::uint32_t value) { m_BaseInfo.user_exp = value; }
    std::uint32_t SkillIndex() const { return m_BaseInfo.user_skill; }
    void SetSkillIndex(std::uint32_t value) { m_BaseInfo.user_skill = value; }
    std::uint32_t SpecialSkillIndex() const { return m_BaseInfo.user_special_skill; }
    void SetSpecialSkillIndex(std::uint32_t value) { m_BaseInfo.user_special_skill = value; }
    // The auto-charging counters read their state object once it has been synchronised with the server.
    std::uint32_t Crystal() const { return ChargedCount(WealthType::Crystal, m_BaseInfo.crystal); }
    void SetCrystal(std::uint32_t value);
    std::uint32_t GCrystal() const { return Crystal(); }
    void SetGCrystal(std::uint32_t value) { SetCrystal(value); }
    std::uint32_t Dagger() const { return ChargedCount(WealthType::Dagger, m_BaseInfo.dagger); }
    void SetDagger(std::uint32_t value);
    std::uint32_t SkulStamina() const { return ChargedCount(WealthType::Skull, m_BaseInfo.skull); }
    void SetSkulStamina(std::uint32_t value);
    std::uint32_t TowerKey() const { return ChargedCount(WealthType::LightKey, m_BaseInfo.light_key); }
    void SetTowerKey(std::uint32_t value);
    const std::string& m_NickName() const { return m_BaseInfo.nick_name; }
    void Setm_NickName(std::string value) { m_BaseInfo.nick_name = std::move(value); }
    eng::DateTime m_SupportGoldTime() const { return m_BaseInfo.support_gold_time; }
    void Setm_SupportGoldTime(eng::DateTime value) { m_BaseInfo.support_gold_time = value; }
    eng::DateTime m_LastStaminaTime() const { return m_BaseInfo.stamina_update_time; }
    void Setm_LastStaminaTime(eng::DateTime value) { m_BaseInfo.stamina_update_time = value; }
    // The count of the state object registered for that type; 0 without one (not a general counter getter).
    std::uint32_t GetWealthCount(WealthType type) const;
    // Hands the count to the registered state object; nothing without one.
    void UpdateWealthCount(WealthType type, std::uint32_t count);
    void SetBaseInfo(NUserInfo info) { m_BaseInfo = std::move(info); }

    // ---- Lifecycle, auto-charge and day change.
    // "Now" of the account: the session's server clock, or the device clock without a session.
    static eng::DateTime GetNow();
    // Registers the crystal, dagger and skull state objects, each only when absent.
    void CreateWealthInfo();
    // Stops the charge check and drops every state object.
    void ClearWealth();
    // Registers the state objects and runs the first charge check on the next frame.
    void StartWealthSync();
    bool IsWealthSyncRunning() const { return m_UpdateWealthSync; }
    // The crystal charge cap: grows with the account level.
    std::uint32_t CrystalAutoChargeCount() const;
    static std::uint32_t CrystalAutoChargeCountOf(const NUserInstance* user);
    // Runs OnChangeLoginTime when the calendar date of now differs from that of the last login.
    void UpdateChangeLoginTime();
    void OnChangeLoginTime();
    // False for an empty guid or without a master hero.
    bool IsMasterCard(std::string_view cardGuid) const;
    // QA, GM, Admin and Bot accounts.
    static bool IsCommander();
    bool NotifyUserLevel() const { return m_NotifyUserLevel; }
    void SetNotifyUserLevel(bool value) { m_NotifyUserLevel = value; }
    bool Dirty_LobbyInfo() const { return m_Dirty_LobbyInfo; }
    // The chapter's crystal information is asked once per chapter (0..19) and difficulty (0..3).
    bool Request_AdventureCrystalInfo(int chapter, NLevelOfDifficulty difficulty);
    bool IsChapterInfoDirty(int chapter, NLevelOfDifficulty difficulty) const;

    // ---- Balance, storage-space and content-lock checks: they change nothing but the remembered shop page
    // and the package offer; the popup forms also open their box.
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                   std::string& error, std::int64_t& short_wealth, int PoupType);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                   std::string& error);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::int64_t& short_wealth);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, int PoupType);
    // Opens the shop at the page the last failed balance check remembered.
    void GoShop();
    NShopPage m_NSopPage = NShopPage::ShopPage_None;
    static WebResultCode CheckRepositAvailableSpace(NRewardReposit reposit, std::int64_t check_num);
    static WebResultCode CheckRepositAvailableSpace(const NRewardData* reward_data);
    static bool CheckRepositAvailableSpace(std::string& error_message, NRewardReposit reposit,
                                           std::int64_t check_num);
    static bool CheckRepositAvailableSpace(std::string& error_message, const NRewardData* reward_data);
    // The new item slots a reward needs.
    static int RewardItemInvenCheckSumCount(const NRewardData::NRewardBase& reward);
    // Whether the server policy switches the content off on this platform.
    static bool IsLockContent(NPolicyLockContent content, bool openMessageBox);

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
    // The account level the level table gives for the account experience.
    int UserLevel() const;
    // The player's auto-charging resource of that kind, or null.
    WealthInfo* GetWealthInfo(WealthType type) const;
    // Registers a state object in place of any of that type.
    void SetWealthInfo(WealthType type, std::unique_ptr<WealthInfo> info);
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

    // Prepares the model for the next login.
    void Clear();

    // Warnings the player accepted once for the rest of the run at an adventure start.
    bool m_AdventureWealthPass = false;
    bool m_AdventurePeriodCardPass = false;
    bool m_AdventurePeriodItemPass = false;
    bool m_AdventureOverridePass = false;

private:
    std::uint32_t ChargedCount(WealthType type, std::uint32_t field) const;
    // Stores the record field, then lets the state object restart its charge timer.
    void SetCharged(std::uint32_t& field, WealthType type, std::uint32_t value);
    void RunWealthCheck();

    std::map<WealthType, std::unique_ptr<WealthInfo>> m_WealthInfoMap;
    std::vector<WealthInfo*> m_CheckWealthInfos;
    bool m_UpdateWealthSync = false;
    float m_ProcTime = 0.0f;
    bool m_Dirty_LobbyInfo = true;
    bool m_NotifyUserLevel = false;
    bool m_Dirty_ChapterInfo[20][4] = {};
    NUserInfo m_BaseInfo;
    std::uint16_t m_CampTypeLevel[4] = {};
    std::map<NStageDepth, int> m_StageDepth;
    NLevelOfDifficulty m_LastLevelOfDifficulty = NLevelOfDifficulty::Easy;
    int m_LastTutorialIndex = 0;
    std::set<int> m_ClearStages;
    std::set<std::tuple<int, NLevelOfDifficulty, NAdvStageDepth>> m_ClearChapters;
};

ENG_OPERATIONS(NUserInstance)
