#pragma once

#include "client/base/NSaveData.h"
#include "client/data/NAdvStageDepth.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NPolicyLockContent.h"
#include "client/data/NRewardData.h"
#include "client/data/NShopPage.h"
#include "client/data/WealthType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillMacroInven.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInfo.h"
#include "client/model/shop/WealthInfo.h"
#include "client/wire/NAccount1st.h"
#include "client/wire/NCardLIbraryInfo.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NetAttendenceCheckInfo.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetInvadeHistory.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetSaveData.h"
#include "client/wire/NetTutorialInfo.h"
#include "client/wire/UserTypeCode.h"
#include "client/wire/WebResultCode.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct NStageData;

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
    std::uint64_t UserExp() const { return m_BaseInfo.user_exp; }
    void SetUserExp(std::uint64_t value) { m_BaseInfo.user_exp = value; }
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
    // "Now" of the account: the game's clock, NSession::ServerNow.
    static eng::DateTime GetNow();
    // Registers the crystal, dagger and skull state objects, each only when absent.
    void CreateWealthInfo();
    // Stops the charge check and drops every state object.
    void ClearWealth();
    // Registers the state objects and runs the first charge check on the next frame.
    void StartWealthSync();
    bool IsWealthSyncRunning() const { return m_UpdateWealthSync; }
    // The charge check keeps in step the currency the top menu shows and the one the running battle's mode
    // spends; the higher rooms answer which (none without a top menu, none without a battle).
    static inline std::function<std::optional<WealthType>()> sm_ShownWealthQuery;
    static inline std::function<std::optional<WealthType>()> sm_BattleWealthQuery;
    // The crystal charge cap: grows with the account level.
    std::uint32_t CrystalAutoChargeCount() const;
    static std::uint32_t CrystalAutoChargeCountOf(const NUserInstance* user);
    // Runs OnChangeLoginTime when the calendar date of now differs from that of the last login.
    void UpdateChangeLoginTime();
    void OnChangeLoginTime();
    // The login day changed; runs after the stores have marked their day lists stale.
    static inline eng::Hooks<> sm_OnChangeLoginTime;
    // False for an empty guid or without a master hero.
    bool IsMasterCard(std::string_view cardGuid) const;
    // QA, GM, Admin and Bot accounts.
    static bool IsCommander();
    // Whether the player signed in as a guest: the publisher SDK's answer for the regional publisher, else
    // the sign-in platform; false without a session.
    static bool IsGuestLogin();
    // The regional publisher's SDK answer to "signed in as a guest"; false when unset.
    static inline std::function<bool()> sm_PublisherGuestLoginQuery;
    bool NotifyUserLevel() const { return m_NotifyUserLevel; }
    void SetNotifyUserLevel(bool value) { m_NotifyUserLevel = value; }
    bool Dirty_LobbyInfo() const { return m_Dirty_LobbyInfo; }
    // The chapter's crystal information is asked once per chapter (0..19) and difficulty (0..3).
    bool Request_AdventureCrystalInfo(int chapter, NLevelOfDifficulty difficulty);
    bool IsChapterInfoDirty(int chapter, NLevelOfDifficulty difficulty) const;
    // Marks the chapter's information as due again: its request failed, so the next visit asks once more.
    void RearmChapterInfo(int chapter, NLevelOfDifficulty difficulty);

    // ---- Balance, storage-space and content-lock checks: they change nothing but the remembered shop page
    // and the package offer; the popup forms also open their box.
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                   std::string& error, std::int64_t& short_wealth, int PoupType);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                   std::string& error);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::int64_t& short_wealth);
    static bool CheckWealthBalance(WealthType eWealth, std::int64_t check_count, int PoupType);
    // A failed balance check of the popup form 2: the box that names the shortage and offers the shop
    // (name, error text, wealth, shortage, the account).
    static inline eng::Hooks<const std::string&, const std::string&, WealthType, int, NUserInstance*>
        sm_OnWealthShortage;
    // Opens the shop at the page the last failed balance check remembered.
    void GoShop();
    // GoShop while the shop is open: the remembered page is the shop's page to show now.
    static inline eng::Hooks<> sm_OnShopPageChosen;
    NShopPage m_NSopPage = NShopPage::ShopPage_None;
    // The storage cap of a wealth store (NConstantsCS::WealthDefine: GOLD_CNT_MAX and the others), which the
    // room checks below count against and the game server fills a grant up to; none for a store without one.
    static std::optional<std::int64_t> WealthStoreCap(NRewardReposit reposit);
    // Whether a grant of amount fits whole into a wealth store holding held, below its storage cap (a store
    // without one always fits): the room check of the post box's take and of the game server's refusals.
    static bool WealthFits(NRewardReposit reposit, std::int64_t held, std::int64_t amount);
    static WebResultCode CheckRepositAvailableSpace(NRewardReposit reposit, std::int64_t check_num);
    static WebResultCode CheckRepositAvailableSpace(const NRewardData* reward_data);
    static bool CheckRepositAvailableSpace(std::string& error_message, NRewardReposit reposit,
                                           std::int64_t check_num);
    static bool CheckRepositAvailableSpace(std::string& error_message, const NRewardData* reward_data);
    // The new item slots a reward needs.
    static int RewardItemInvenCheckSumCount(const NRewardData::NRewardBase& reward);
    // Whether the server policy switches the content off on this platform.
    static bool IsLockContent(NPolicyLockContent content, bool openMessageBox);

    // Whether the world's ladder reaches the chapter's last stage at that difficulty; false when the stage
    // table has none.
    bool IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) const;

    // The last tutorial the player finished.
    int GetLastTutorialIndex() const { return m_LastTutorialIndex; }
    void SetLastTutorialIndex(int index) { m_LastTutorialIndex = index; }
    // True while the forced tutorial chain is unfinished.
    bool IsForceTutorial() const;
    // The forced chain's last tutorial (45).
    static int GetForceTutorial();
    // The player's record of that tutorial; an empty one is made and kept when there is none.
    NetTutorialInfo& GetTutorialInfo(std::uint32_t tutorialIndex);
    // The first record of that tutorial carries the clear state; false without one (or a negative index).
    bool IsTutorialClear(int tutoIdx) const;
    // The first tutorial row, in table order, above the last cleared index; that index itself when no row
    // follows.
    int GetNextTutorialIndex() const;
    // The first-step screens of the opening tutorials to preload for the stage being tried (by its index);
    // none for any other stage or progress. A tutorial without its row or first step gives empty text.
    std::optional<std::vector<std::string>> GetTutorialPathList(int triedStageIndex) const;
    // The account level the level table gives for the account experience.
    int UserLevel() const;
    // The player's auto-charging resource of that kind, or null.
    WealthInfo* GetWealthInfo(WealthType type) const;
    // Registers a state object in place of any of that type.
    void SetWealthInfo(WealthType type, std::unique_ptr<WealthInfo> info);
    // The account's base record (nickname, experience, wealth).
    NUserInfo& BaseInfo() { return m_BaseInfo; }
    const NUserInfo& BaseInfo() const { return m_BaseInfo; }
    // The upgrade level of a formation type 1 to 4; other types are ignored (and read 0).
    void SetCampTypeLevel(NFormationType campType, std::uint16_t value);
    std::uint16_t CampTypeLevel(NFormationType campType) const;
    // The last invasion of the player's base, or none.
    std::optional<NetInvadeHistory> m_Invade_history;
    // The login's part of the account: the self-introduction, the attendance boards and the server time of
    // the last login.
    std::string Introduction;
    eng::DateTime LastLoginTime;
    // The kind of account; 0 until the login says.
    UserTypeCode m_UserType = static_cast<UserTypeCode>(0);
    // The player's leader hero; none before one is known.
    std::shared_ptr<NCardInstance> MasterCardInst;

    // Last-play positions.
    int LastStageIdx = 0;

    // Prepares the model for the next login.
    void Clear();

    // Warnings the player accepted once for the rest of the run at an adventure start.
    bool m_AdventureWealthPass = false;
    bool m_AdventurePeriodCardPass = false;
    bool m_AdventurePeriodItemPass = false;
    bool m_AdventureOverridePass = false;

    // A jump into an adventure stage asked by another screen (or by the collection screens), taken by the
    // adventure screen when it starts.
    bool AdvMoveStage = false;
    std::shared_ptr<const NStageData> AdvMoveStageData;
    bool CollectMoveStage = false;
    std::shared_ptr<const NStageData> CollectMoveStageData;

    // The tutorial progress; none until the tutorial list arrived. The tutorial code owns it, the account
    // model only drops it in Clear, so that the next lobby asks again.
    std::optional<std::vector<NetTutorialInfo>> m_Tutolist;
    // The list is the server's (its list reply came), not only the records the start and clear replies of a
    // battle before the first lobby made: the lobby asks for it until then.
    bool m_TutolistListed = false;
    // The highest tutorial below 9000 whose record is cleared, 0 when none: the later indexes are
    // side tutorials that do not count as progress.
    static int LastClearedTutorialIndex(const std::vector<NetTutorialInfo>& list);
    // The trigger check that screens and battle phases run: it may start a tutorial, never a request.
    virtual void ProcessTutorial() { ProcessForceTutorial2(); }
    // The trigger rules (defined with the tutorial screens, which they start): the optional tutorials once
    // the forced chain is done, then the row of the next tutorial by scene, wave and progress.
    void ProcessForceTutorial2();
    // The optional tutorials' rules; true when one started.
    bool ProcessTutorialCondition2();
    // Watches the battle of stage 3 and starts tutorial 35 when either side is half down or 10 s passed.
    eng::Task CheckTutorial6();
    // The run key of each tutorial's last accepted start, sent back with its clear: a tutorial cleared in a
    // later step than the one that started it still carries its key.
    std::map<int, std::string> m_TutoGameKeys;
    // Set when a tutorial step that ends inside the post box finishes: the lottery post's answer clears it
    // and resumes the tutorial (`ProcessTutorialCo`, a frame later, once the post box has redrawn).
    bool m_ContinueTuto = false;
    eng::Task ProcessTutorialCo();

private:
    std::uint32_t ChargedCount(WealthType type, std::uint32_t field) const;
    // Stores the record field, then lets the state object restart its charge timer.
    void SetCharged(std::uint32_t& field, WealthType type, std::uint32_t value);
    void RunWealthCheck();
    // Without a chapter table the grid keeps its first 20 chapters.
    static constexpr int kChapterCount = 20;
    static constexpr int kDifficultyCount = 4;
    // Chapters 0 up to the chapter table's highest id are asked for.
    static bool IsChapterInRange(int chapter, NLevelOfDifficulty difficulty);
    void MarkChapterInfoDirty();
    // Formation types 1 to 4 (FormationType_32 onwards) have a level; -1 for any other type.
    static constexpr int kCampTypeCount = 4;
    static int CampIndex(NFormationType campType);

    std::map<WealthType, std::unique_ptr<WealthInfo>> m_WealthInfoMap;
    bool m_UpdateWealthSync = false;
    float m_ProcTime = 0.0f;
    bool m_Dirty_LobbyInfo = true;
    // The cells (chapter, difficulty) asked for since the last reset; every other cell in range is due.
    std::set<std::pair<int, int>> m_AskedChapterInfo;
    NUserInfo m_BaseInfo;
    std::uint16_t m_CampTypeLevel[kCampTypeCount] = {};
    int m_LastTutorialIndex = 0;

    // ---- stage progress, best stars and saved play positions ----
public:
    // The highest cleared stage index of that ladder; 0 for a kind outside the ladders.
    int GetStageDepth(NStageDepth kind) const;
    // With check_clear the depth only rises; without it the value is stored as given.
    void SetStageDepth(NStageDepth kind, int depth, bool check_clear);
    bool IsClearStage(NStageDepth kind, int index) const { return GetStageDepth(kind) >= index; }
    bool IsClearStage(const NStageData* stage) const;
    // Whether the stage with that index is cleared; false when the stage table has no such stage.
    bool IsClearStage(int stageIdx) const;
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
    using NCardLIbraryInfo = ::NCardLIbraryInfo;
    // Brings a reply's rewards into the models; a null list does nothing.
    static void ApplyRewardDatas(const std::vector<NetRewardData>* reward_array);
    // Whether a session is on the battle stage (a hero rewarded there is kept for the result screen); defined
    // with the session (client/net).
    static bool InGameStage();
    // Records a newly owned hero kind in the hero library.
    void UpdateExistedCard(const NCardInstance* card);
    std::optional<std::map<std::uint32_t, NCardLIbraryInfo>> ExistedCardData;
    bool m_Dirty_ExistedCard = true;
    // Whether the hero library holds that hero kind; false before the library has come.
    bool IsExistedCardData(std::uint32_t index) const {
        return ExistedCardData && ExistedCardData->contains(index);
    }
    // Asks the server for the whole library when it is marked dirty or when forced; the mark drops at once,
    // so one request serves every screen that asks before the answer. Always false.
    bool RequestExistedCardList(bool bForce);
    bool m_NotifyUserLevel = false;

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
    // A claim's answer for the board `dataIndex`: the held board takes the reply's step, day, today's flag
    // and reward count (its index and registration stay) and stamps its check; a claim of a seven-day board
    // also records the claimed step once. A board not held changes nothing.
    void Recv_AttendenceCheck(std::uint32_t dataIndex, const NetAttendenceInfo& reply);
    NetAttendenceCheckInfo* FindAttendenceCheckInfo(std::uint32_t attendenceIndex, std::uint8_t day);
    // Every lobby frame: asks the server for fresh boards once the day has turned, at most every 5 seconds.
    void Check_UpdateAttendence();
    // Reports the first of several screens opened after adventure stage 3, once per installation.
    void Account1stDone(NAccount1st kind);
    bool IsSetBirthday() const;
    bool IsBirthday() const;

    std::vector<AttendenceInstance> m_AttendenceInstance;
    std::vector<NetAttendenceCheckInfo> m_AttendenceCheckList;
    eng::DateTime m_AttendenceUpdateTime;
    // The player's birthday, when the account record carries one.
    std::optional<eng::DateTime> m_Birthday;
    // The birthday gift was taken while the application runs.
    bool m_IsGetBirthdayReward = false;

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
    // Skill macro requests.
    // The server's macros replace every list, so that a second reply does not double the entries.
    void ReloadSkillMacro(const std::vector<NetSkillMacroData>& list) {
        m_SkillMacro.Clear();
        m_SkillMacro.LoadSkillMacro(list);
    }
    // Refreshes the platform achievements and new marks after heroes or items were gained.
    static void UpdateAchievement(int nGetCardCnt, int nGetCard6Grade, int nGetItemCnt);
    // Runs last in UpdateAchievement: the new marks may have changed.
    static inline eng::Hooks<> sm_OnAchievementUpdated;
    // Adds one hero from a full server record (hero composition); a null record does nothing.
    static void ApplyRewardCard(NetCardInfo* newNetCardInfo);

private:
    NSkillMacroInven m_SkillMacro;

    // ---- reward caps, stage-locked contents, account skills and the new-raid mark ----
public:
    // The display name of the wealth when its counter plus addItemCount would reach the item table's cap
    // (gold, ruby, honor and trophy only); empty otherwise.
    static std::string CheckItemData(WealthType wealthType, NGameMode gameMode, int addItemCount);
    // False with the first capped wealth's name when a reward row would push a counter to its cap.
    static bool CheckWealthType(const NRewardData* rewardData, NGameMode gameMode, std::string& message);
    // False with the capped names joined by ", " when a mode's rewards would reach a cap; a won PvP battle
    // brings honor.
    static bool CheckWealthType(const std::vector<WealthType>* wealthTypeList, NGameMode gameMode,
                                std::string& message);
    // True (locked) until the stage is cleared; shows which stage opens the content when the table has it.
    bool UserLevelMessage(std::string_view contentsName, int RequiredLevel);
    // Whether the account level reaches what the account skill asks.
    bool IsActivePossibleASkill(int index) const;

    // The newest raid the server told of. Writing a new sequence raises the new-raid mark; 0 only lowers it.
    std::uint64_t LastRaid() const { return m_LastRaid; }
    void SetLastRaid(std::uint64_t value);
    bool ShowRaid() const { return m_bShowRaid; }
    // The mark stays down while the raid content is still locked behind its stage.
    void SetShowRaid(bool value);
    // The raid mark was set again (up or down).
    static inline eng::Hooks<> sm_OnShowRaidChanged;
    // The account's own user number, 0 while unknown; lists of other players tell the player apart by it.
    std::uint64_t UserSeq() const { return m_UserSeq; }
    void SetUserSeq(std::uint64_t value) { m_UserSeq = value; }

private:
    std::uint64_t m_UserSeq = 0;
    std::uint64_t m_LastRaid = 0;
    bool m_bShowRaid = false;
};

ENG_OPERATIONS(NUserInstance, ENG_OP(GoShop))
