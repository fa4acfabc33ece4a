#pragma once

#include "client/data/NGuildSkillType.h"
#include "client/model/NTroopDic.h"
#include "client/model/battle/NEnemySideTally.h"
#include "client/model/guild/NGuildAuthority.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildLastScreen.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/wire/NGuildGrade.h"
#include "client/wire/NGuildWarState.h"
#include "client/wire/NetGuildCardInfo.h"
#include "client/wire/NetGuildHistory.h"
#include "client/wire/NetGuildJoinReqInfo.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "client/wire/NetGuildLabInfo.h"
#include "client/wire/NetGuildPermission.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "client/wire/NetGuildTrainingInfo.h"
#include "client/wire/NetGuildTroopInfo.h"
#include "client/wire/NetGuildTroopSimpleInfo.h"
#include "client/wire/NetGuildWarHistory.h"
#include "client/wire/NetGuildWarInfo.h"
#include "client/wire/NetGuildWarRankInfo.h"
#include "client/wire/NetItemInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NItemInstance;

// The player's guild state.
class NGuildInven : public eng::Component {
    ENG_CLASS(NGuildInven, eng::Component)
public:
    static inline eng::Ref<NGuildInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The player belongs to a guild (guild sequence not 0).
    bool ExistGuild() const { return m_GuildSeq != 0; }
    // The own guild's number; 0 for none.
    std::uint64_t GuildSeq() const { return m_GuildSeq; }
    void SetGuildSeq(std::uint64_t guildSeq) { m_GuildSeq = guildSeq; }
    // The own guild's level: its record's (kept as the last known) while it is held, else the level the
    // login gave; 0 before any. Set or read, it stays within 1 and the highest guild level.
    int GuildLevel() const;
    void SetGuildLevel(int level);
    // Forgets the own guild: grade back to Normal, no war, every dirty mark set again (the war-result wait
    // excepted), the reward marks off, then InfoClear. Name, level, last screen, permissions and the refresh
    // times stay.
    void Clear();
    // The marks of Clear without forgetting the guild.
    void DirtyClear();
    // Empties every list and the dictionary of guilds seen.
    void InfoClear();

    NGuildGrade GuildGrade() const { return m_GuildGrade; }
    void SetGuildGrade(NGuildGrade grade) { m_GuildGrade = grade; }
    // The own guild's record name when it is held, else the name the login gave.
    std::string GuildName() const;
    NGuildLastScreen GuildLastScreen() const { return m_GuildLastScreen; }
    // Setting it first tells the open member root screen, which then leaves it to the next root screen.
    void SetGuildLastScreen(NGuildLastScreen screen) {
        sm_OnGuildLastScreenSet.Run();
        m_GuildLastScreen = screen;
    }
    static inline eng::Hooks<> sm_OnGuildLastScreenSet;
    // The sub-master permissions; all false until an answer told them.
    NetGuildPermission& GuildPermission();
    void SetGuildPermission(NetGuildPermission permission) { m_GuildPermission = permission; }
    // A master holds every authority, a sub-master those the permissions allow, anyone else none.
    bool HaveAuthority(NGuildAuthority authority);
    // A lobby mark: a reward to take, training news, a waiting join request or skills under research.
    bool IsLobbyNew() const;

    // Adds the record, or replaces the record of a guild already seen (its members and castle stay).
    void Push_GuildInfo(const NetGuildInfo& net);
    void Push_GuildInfo(const std::vector<NetGuildInfo>& nets);
    // The entry of the guild, made bare when not yet seen; none for 0.
    std::shared_ptr<NGuildInstance> Push_GuildInst(std::uint64_t guildSeq, const std::string& guildName);
    const NetGuildInfo* Find_NetGuildInfo(std::uint64_t guildSeq) const;
    // A member's grade in the own guild; Normal without the own guild's record.
    NGuildGrade GetGuildGrade(std::uint64_t userSeq) const;
    // The first member of the own guild holding Master, or none; and its user number (0 for none).
    const NetGuildMemberInfo* GetMaster() const;
    std::uint64_t GetMasterUserSeq() const;
    void UpdateChangeGuildGrade(std::uint64_t userSeq, NGuildGrade grade);

    // The daily war-matching window; both ends inclusive, closed while either bound is unset.
    bool IsGuildEnableTime() const;
    // Time to the window's next edge as hh:mm:ss; empty while the window is unset.
    std::string GetGuildEnableTimeString() const;
    eng::DateTime WarEnableStart;
    eng::DateTime WarEnableEnd;
    // Takes the castle answer's daily window: the one open now or the next. A window whose end hour comes
    // before its start hour crosses midnight and ends on the day after it starts.
    void SetGuildWarWindow(const eng::DateTime& now, int startHour, int startMinute, int endHour,
                           int endMinute);

    // Emblem sprite names ("GuildFrame03") and the number a layer's sprite name carries (0 for none).
    static std::string GetGuildMarkFrame(int idx);
    static std::string GetGuildMarkSymbol(int idx);
    static int FindGuildMarkIndex(std::string_view strName);
    // Whether the index is one of the emblem table's for the layer (0 the frame, any later the symbol): 1 to
    // the layer's count. The founding dialog and the stand-in's founding hold marks to it.
    static bool IsGuildMarkIndex(std::size_t layer, int index);
    // Whether a guild in that war state keeps its members as they are: matched, at war or resting from one,
    // nobody leaves, joins, is accepted or expelled, and the guild is not closed. The member screens and the
    // stand-in's membership families hold to it.
    static bool MembershipHeldByWar(NGuildWarState state);

    // Asks for a guild's record: the own guild when forced or more than 10 minutes after the last ask (or
    // when not held), another guild only while it is not held. True when a request went out.
    bool Request_GuildInfo(std::uint64_t guild_seq, bool force);
    // Asks for the sub-master permissions once per dirty mark.
    bool Request_GuildSubMasterPermission();

    // Membership (NGuildInvenMembers.cpp).
    // The guild's member list when marked dirty, more than MemberListWait (5 minutes) after the last ask, or
    // forced. The member screens count their refresh down to the same wait.
    bool Request_GuildMemberList(std::uint64_t guild_seq, bool force);
    static inline const eng::TimeSpan MemberListWait = eng::TimeSpan::FromMinutes(5);
    void Push_GuildMembers(std::uint64_t guild_seq, const std::vector<NetGuildMemberInfo>& members);
    void Push_GuildMember(std::uint64_t guild_seq, const NetGuildMemberInfo& member);
    void Pop_GuildMember(std::uint64_t guild_seq, std::uint64_t user_seq);
    const NetGuildMemberInfo* Find_GuildMember(std::uint64_t guild_seq, std::uint64_t user_seq) const;
    // The first member of the guild whose nickname is exactly that text (case counts). Nicknames change
    // and repeat, so the player's own row is found by user number instead.
    const NetGuildMemberInfo* Find_GuildMemberByNickName(std::uint64_t guild_seq,
                                                         std::string_view nick_name) const;
    // The join requests the player sent: fetched once while guildless, then kept by the replies.
    bool Request_GuildJoinReqList();
    bool IsExist_JoinReq(std::uint64_t guild_seq) const;
    bool Exit_RequestGuild(std::uint64_t guild_seq) const { return IsExist_JoinReq(guild_seq); }
    bool IsJoinRequest() const { return !_Requests.empty(); }
    void Push_JoinReqList(const std::vector<NetGuildJoinReqInfo>& list);
    // One entry per guild: a second request to the same guild refreshes the entry.
    void Push_JoinReq(const NetGuildJoinReqInfo& guild);
    void Pop_JoinReq(std::uint64_t guild_seq);
    const std::vector<NetGuildJoinReqInfo>& Requests() const { return _Requests; }
    // The join requests the own guild received; refused while a fetch is outstanding.
    bool Request_GuildJoinReqRecvList();
    void Push_GuildJoinReqRecvList(const std::vector<NetGuildJoinReqRecvInfo>& list);
    void Pop_GuildJoinReqRecv(std::uint64_t seq);
    // A received-list fetch that failed: the next call asks again.
    void RearmGuildJoinReqRecvList() { m_Dirty_GuildJoinReqRecvList = true; }
    const std::vector<NetGuildJoinReqRecvInfo>& RequestRecvs() const { return _RequestRecvs; }
    // Recommendations: at least 1 minute apart unless marked dirty.
    bool Request_GuildRecommendList();
    void Push_Recommends(const std::vector<NetGuildInfo>& list);
    const std::vector<NetGuildInfo>& Recommends() const { return _Recommends; }
    // Ranking pages of RANK_PAGE_MAX guilds; one page request at a time.
    bool Request_GuildRankList(int page_mark, bool myGuildRank, bool bForce);
    void Push_Rank(const std::vector<NetGuildInfo>& list);
    // The page answer (or its failure) arrived: the next page may be asked.
    void RankPageSettled() { m_RankPageInFlight = false; }
    bool RankPageInFlight() const { return m_RankPageInFlight; }
    void ClearRankList() { _RankList.clear(); }
    const std::vector<NetGuildInfo>& RankList() const { return _RankList; }
    int GetFirstRank() const;
    int GetRankPage() const;
    int GetRankListCount() const { return static_cast<int>(_RankList.size()); }
    // The guild log: more than 1 minute apart unless forced (a forced ask starts from the top).
    bool Request_GuildHistory(bool forceReq);
    std::uint64_t GetLastHistoryIndex() const;
    // Merges a page into the log: entries already held (kind, time and text) are dropped once each, the
    // rest appended, the tail moved to the new count and the log sorted newest first.
    void AddGuildHistoryList(const std::vector<NetGuildHistory>& list);
    void ClearGuildHistoryList();
    const std::optional<std::vector<NetGuildHistory>>& GuildHistoryList() const { return m_GuildHistoryList; }
    // Own membership and member news: every 5 minutes, or at once when asked so.
    bool Request_GuildMyInfoUpdate(bool bImmediately);
    bool Request_GuildMemberNotify();
    // The newest member registration the last member news told (the root screen's new-member mark).
    eng::DateTime m_LastMemberRegTime;

    // Attendance, rewards and gold (NGuildInvenRewards.cpp).
    // Attendance and the reward state once per calendar day (the reward state also when forced). True when
    // at least one went out.
    bool Request_Guild_AttendenceAndRewardInfo(bool bForce);
    // An attendance that failed is asked again on the next check.
    void RearmAttendence() { m_Dirty_Attend = true; }
    // The guild's gold, at most once a minute unless asked at once.
    bool Request_GuildGoldInfoUpdate(bool bImmediately);
    bool IsReward() const { return m_IsAttendReward || m_IsContributivenessReward || m_IsTaxReward; }
    // The player's gold sends today (the own member row, by user number); 0 without the gold authority.
    std::uint8_t GetSendGoldCount();
    void SetSendGoldCount(std::uint8_t sendGold);

    // Asks for the guild's skills when forced, when they are marked stale, or when more than 10 s passed
    // since the last ask; complete_key names the skill whose research the caller believes finished (0 for
    // none). True when the request went out.
    bool Request_GuildSkillInfo(bool force, std::uint32_t complete_key);
    // Takes an answer's skills: into an empty store the list comes as sent; otherwise it updates the records
    // of the same skill and appends the others; records absent from the answer stay.
    void SetGuildSkillInfo(const std::vector<NetGuildSkillInfo>& list);
    eng::DateTime LastGuildSkillInfoTime;
    bool m_Dirty_GuildLabSkillInfo = true;
    // The player's guild, or none without a guild or without a player account.
    NGuildInstance* MyGuildInst() const;
    // Files the record as the own guild's entry (under the own guild number).
    void SetMyGuildInst(std::shared_ptr<NGuildInstance> guild) { _GuildInsts[m_GuildSeq] = std::move(guild); }
    // The player is the own guild's master: the member holding Master is the player (by user number), or,
    // before the member list came, the grade the server gave the player.
    bool IsMaster() const;

    // The guild storage as its replies last told it, one entry per stack.
    std::vector<std::shared_ptr<NItemInstance>> m_StorageItemMap;
    const std::vector<std::shared_ptr<NItemInstance>>& StorageItemMap() const { return m_StorageItemMap; }
    // What the storage still takes of the item: its free slots (of MAX_INVEN_SLOT), and for a stacking item
    // the free slots times its stack size plus the room left in the stored stacks of the same item.
    int GetStorageSpace(const NItemInstance* item) const;
    // The skill's sprite ("skGuildAd"): a skill and its added-amount kind share their base kind's sprite.
    static std::string GetSkillSpriteName(NGuildSkillType eType);
    // The castle's remaining health, 0 to 1: each standing gate weighs a quarter by its share of hit points.
    static float GetGuildHpValue(const NGuildCastleInstance* ci);

    // A guild record seen before (the enemy of a war among them), or none.
    std::shared_ptr<NGuildInstance> Find_GuildInst(std::uint64_t guildSeq) const;
    void AddGuildInst(std::uint64_t guildSeq, std::shared_ptr<NGuildInstance> guild) {
        _GuildInsts[guildSeq] = std::move(guild);
    }

    // The member with that user sequence number among every guild known (the player's and those seen), or
    // none; the pointer lives until that guild's member list changes.
    const NetGuildMemberInfo* Find_GuildMember(std::uint64_t userSeq) const;

    // The guild's laboratory record of that kind, or none; the pointer lives until the list changes.
    const NetGuildLabInfo* FindGuildLabinfo(NGuildLaboratory guildTechType) const;
    // The training record of the hero with that sequence number, or none.
    const NetGuildTrainingInfo* FindGuildTraininfo(std::uint64_t cardSeq) const;
    // Experience per training step for a training laboratory of that level: 35 + 3.5 x level.
    static float GetLabAbility_Training_ExpPerTime(std::uint16_t level);
    // What a guild skill of that level gives a hero: a percentage (level x 0.2) or an added amount (level +
    // 5; life: level x 5 + 45), and what the guild gate laboratory of that level adds (levels clamped to 1 up
    // to the highest gate level).
    static float GetSkillAbility_Ad(std::uint32_t level);
    static float GetSkillAbility_Armor(std::uint32_t level);
    static float GetSkillAbility_Ap(std::uint32_t level);
    static float GetSkillAbility_Resist(std::uint32_t level);
    static float GetSkillAbility_Life(std::uint32_t level);
    static float GetSkillAbility_AdAdd(std::uint32_t level);
    static float GetSkillAbility_ArmorAdd(std::uint32_t level);
    static float GetSkillAbility_ApAdd(std::uint32_t level);
    static float GetSkillAbility_ResistAdd(std::uint32_t level);
    static float GetSkillAbility_LifeAdd(std::uint32_t level);
    // The laboratories' level formulas (NGuildInvenFormulas.cpp): single-precision steps each rounded on its
    // own, results rounded to the nearest whole number with halves to even.
    static int GetLabAbility_Castle_MaxGuildMember(std::uint16_t level);
    static int GetLabAbility_Castle_GuildSupportGold(std::uint16_t level);
    static int GetLabAbility_Castle_MaxGuildSupportGold(std::uint16_t level);
    static int GetLabAbility_Castle_Building(std::uint16_t level);
    static int GetLabAbility_Shop_ProductLevel(std::uint16_t level);
    static int GetLabAbility_Shop_PurchaseCnt(std::uint16_t level);
    static int GetLabAbility_Dungeon_Difficult(std::uint16_t level);
    static int GetLabAbility_Dungeon_DunCnt(std::uint16_t level);
    static int GetLabAbility_Dungeon_DunUseCnt(std::uint16_t level);
    static int GetLabAbility_Gate_GateLevel(std::uint16_t labLevel);
    static int GetLabAbility_Castle_Hp(std::uint32_t gateLevel);
    static int GetLabAbility_Training_TrainMemberCnt(std::uint16_t level);
    static int GetLabAbility_Training_NextTrainMemberCnt(std::uint16_t level);
    static int GetLabAbility_Training_NeedFlag(std::uint16_t level);
    static int GetTrainingExp(double total_min, float exp_per_min);
    // Minutes of training that still bring needExp experience at expPerStep a step, in whole steps; 0 when
    // nothing is needed.
    static double TrainingMinutesLeft(float needExp, float expPerStep);
    // A training in its last minutes before the maximum level cannot be stopped (the stop dialog's and the
    // server's one rule).
    static bool MayStopTraining(double minutesLeft);
    static int GetLabAbility_Skill_SkillLevel(std::uint16_t level);
    static int GetLabAbility_Skill_NeedLabLevel(std::uint16_t toLevel);
    static float GetSkillAbility_CardChance(std::uint32_t level);
    static float GetSkillAbility_GoldPersent(std::uint32_t level);
    static float GetSkillAbility_ItemChance(std::uint32_t level);
    // Research of level L (from L - 1): guild gold and minutes.
    static std::uint32_t GuildLabResearchGold(NGuildLaboratory labType, std::uint16_t labLevel);
    static int GuildLabResearchTime(NGuildLaboratory labType, std::uint16_t toLevel);
    static int GetResearch_SkillMin(int level);
    static std::uint32_t GetResearch_SkillGold(std::uint16_t skillLevel);
    // Minutes an assist takes off a research: whole minutes per gold and per ruby, laboratories and skills
    // alike (the client's notice and the server's new end date).
    static int AssistMinutes(std::uint32_t gold, std::uint32_t ruby);
    // An assist shortens a research, it never finishes one: none within ASSIST_ABLE_MIN minutes of the end,
    // nor an offer that would reach the end (the dialog's offer and the server's refusal alike).
    static bool AssistAllowed(double minutesLeft, std::uint32_t gold, std::uint32_t ruby);
    static int GetLabAbility_Gate_ADAP(std::uint32_t gateLevel);
    static int GetLabAbility_Gate_ArmorRegi(std::uint32_t gateLevel);
    static int GetLabAbility_Gate_Hp(std::uint32_t gateLevel);

    // The guild's laboratories, one record per kind, and the heroes in its training slots, as the guild
    // replies last told them.
    std::vector<NetGuildLabInfo> m_GuildLabInfo;
    std::vector<NetGuildTrainingInfo> m_TrainingInfoList;
    const std::vector<NetGuildLabInfo>& GuildLabInfo() const { return m_GuildLabInfo; }
    void SetGuildLabInfo(std::vector<NetGuildLabInfo> list) { m_GuildLabInfo = std::move(list); }
    const std::vector<NetGuildTrainingInfo>& TrainingInfoList() const { return m_TrainingInfoList; }
    void SetTrainingInfoList(std::vector<NetGuildTrainingInfo> list) { m_TrainingInfoList = std::move(list); }
    int NewLab() const { return m_NewLab; }
    int NewSkill() const { return m_NewSkill; }
    bool NewTraining() const { return m_NewTraining; }

    // Research, training and storage (NGuildInvenResearch.cpp).
    // The laboratories when forced, marked stale or more than 10 s after the last ask; completeLab names the
    // laboratory whose research the caller believes finished (Max for none). True when the request went out.
    bool Request_GuildLabInfo(bool force, NGuildLaboratory completeLab);
    // The training list when forced or marked stale (no time throttle).
    bool Request_GuildTrainingInfo(bool force);
    // The storage once per stale mark; true when the mark was taken, even without a session.
    bool Request_StorageInven();
    // Merges an answer's laboratories (same kind updated, others appended) and counts the researches; an
    // empty answer changes nothing.
    void UpdateGuildLabinfo(const std::vector<NetGuildLabInfo>& list);
    // Writes a research answer's record into the laboratory's (appended when not held).
    void SetGuildLabinfo(const NetGuildLabInfo& lab);
    // Writes a research answer's record into the skill's (appended when not held).
    void SetGuildSkillinfo(const NetGuildSkillInfo& skill);
    NetGuildSkillInfo* FindGuildSkillinfo(std::uint32_t guildSkillSeq);
    // The first skill whose row is of that kind; skills without a row are skipped.
    const NetGuildSkillInfo* FindGuildSkillinfo(NGuildSkillType guildSkillType) const;
    void RemoveGuildTraininfo(std::uint64_t cardSeq);
    // Training slots of the training laboratory (none without one) against the heroes in training.
    bool IsEmptyGuildTrainSlot() const;
    int GetGuildTrainSlotCount() const;
    // The flags one hero's training costs at the training laboratory's level (0 without one).
    int GetTraingNeedFlag() const;
    // The marks: laboratories and skills under research, and a hero whose training reached the top level.
    void Update_NewLab();
    void Update_NewSkill();
    void Update_NewTraining();
    // The storage: cleared first when asked, every entry put (a count of 0 removes the stack), and marked
    // stale so that the next ask fetches again.
    void UpdateItems(const std::vector<NetItemInfo>& items, bool bForceClear);
    void UpdateItem(const NetItemInfo& item);
    void AddItem(const NetItemInfo& item);
    // Storage items that member may still receive today: all of them on a new calendar day.
    static int GetRecvItemCnt(const NetGuildMemberInfo* net);

    // ---- The guild war (NGuildInvenWar.cpp) ----
    // The own guild's war state (its record's); None, and nothing written, while the own guild is not held.
    NGuildWarState WarState() const;
    void SetWarState(NGuildWarState state);
    // Set to War after each answered war battle: the guild scene asks for the result once the war is over.
    NGuildWarState LastWarState() const { return m_LastWarState; }
    void SetLastWarState(NGuildWarState state) { m_LastWarState = state; }
    // Seconds between castle refreshes: 10 while a war is being matched or fought, else 60.
    double RefreshSecond() const;
    // The current war record, or none.
    NGuildWarInstance* GuildWarInst() const { return m_GuildWarInst.get(); }
    // A war answer: the held record takes it (tried gate and enemy skills stay), or a record is made.
    void SetGuildWarInfo(const NetGuildWarInfo& guildWarInfo);
    void SetGuildWarInfo(const std::optional<NetGuildWarInfo>& guildWarInfo);
    // The war record's enemy guild; 0, and nothing written, without a war record.
    std::uint64_t EnemyGuildSeq() const;
    void SetEnemyGuildSeq(std::uint64_t guildSeq);
    // The enemy gate chosen for the next war battle.
    NGuildGate EnemyGuildGate() const { return m_EnemyGuildGate; }
    void SetEnemyGuildGate(NGuildGate gate) { m_EnemyGuildGate = gate; }

    // The war-state poll: a routine on this store (it outlives scenes) that waits out WarSimpleInfoTime_Max
    // unless marked, then starts the compact war-state request, which sends nothing. A restart replaces a
    // running poll and does not wait; without a restart a running poll is left alone.
    void Start_Request_GuildWarSimpleInfo(bool restart);
    // Stops (refresh false) and in any case forgets the running poll, and marks the next one not to wait.
    void Stop_Request_GuildWarSimpleInfo(bool refresh);
    eng::Task Request_GuildWarSimpleInfo();
    bool IsRunningWarSimpleInfo() const { return m_IEWarSimpleInfo.IsRunning(); }
    // The reaction to a compact war-state answer, given the state before it (no request calls it).
    void Recv_GuildWarSimpleInfo(NGuildWarState prepState);
    // Asks for the own castle's troop at the gate; always false.
    bool Request_GuildWarSimpleInfo(NGuildGate gate);

    // Throttled requests: true when one went out (the castles: when one was due; it goes out with a
    // session). Castles RefreshSecond apart at least, the war state 10 s at least, the contribution ranks
    // more than 60 s and never forced, the formations more than 30 s (their answer clears the mark).
    bool RefreshCastleInfo(bool bForce);
    bool RefreshEnemyCastleInfo(bool bForce);
    bool Request_GuildWarInfo(bool force);
    bool Request_GuildWarContributivenessRank();
    void Request_MyGuildTroopFormationInfo(bool bForce);
    // Every call fetches the gate's history (one gate is held at a time); false without a war record.
    bool Request_GuildWarHistory(NGuildGate guildGate);
    // Per gate of that guild's record, once per mark (a forced call marks it).
    bool Request_GuildWarCastleTroop(std::uint64_t guildSeq, NGuildGate guildGate, bool bForce);
    // Nothing while a battle runs. One result request at a time: its answer or its failure re-arms it.
    void Request_GuildWarResult(bool CheckEndOfWar);
    // The war-rank page before (-1), at (0) or after (+1) the held one; false below rank 0 or without a
    // session.
    bool Request_GuildWarRankList(int page_mark, bool myGuildRank, bool bForce);

    // One page of the war ranking, sorted by rank.
    const std::vector<NetGuildInfo>& WarRankList() const { return _WarRankList; }
    int GetWarRankListCount() const { return static_cast<int>(_WarRankList.size()); }
    void ClearWarRankList() { _WarRankList.clear(); }
    // The held page's first rank (1 when empty) and its page number.
    int GetFirstWarRank() const;
    int GetWarRankPage() const;
    // An empty answer keeps the held page; the own guild's entry updates its record.
    void Push_WarRank(const std::vector<NetGuildInfo>& guilds);

    // The members' contribution ranks and the player's own entry, and one gate's combat history.
    const std::optional<NetGuildWarRankInfo>& MyContributivenessRank() const {
        return _MyContributivenessRank;
    }
    void SetMyContributivenessRank(std::optional<NetGuildWarRankInfo> rank) {
        _MyContributivenessRank = std::move(rank);
    }
    const std::vector<NetGuildWarRankInfo>& ContributivenessRank() const { return _ContributivenessRank; }
    void SetContributivenessRank(std::vector<NetGuildWarRankInfo> ranks) {
        _ContributivenessRank = std::move(ranks);
    }
    const std::optional<std::vector<NetGuildWarHistory>>& WarHistory() const { return m_WarHistory; }
    void SetWarHistory(std::vector<NetGuildWarHistory> history) { m_WarHistory = std::move(history); }
    // What the last gate attack's answer told: the damage it counted for the player, the player's war
    // total, and the gold it paid.
    std::uint32_t m_GetWar_Contributiveness = 0;
    std::uint32_t m_TotalWar_contributiveness = 0;
    std::uint32_t m_LastGetGold = 0;
    int LastAttackGateNum = 0;

    // Cool-downs of the castle repair and the engineer send: the time left (negative once passed; the most
    // negative span without a session) and whether it has passed.
    eng::TimeSpan RemainRepairTime() const;
    bool PossibleRepair() const;
    eng::TimeSpan RemainEngineerSendTime() const;
    bool PossibleEngineerSend() const;

    // The damage a guild-war battle did to the gate: a share of the factor by the enemy side's kills over
    // the wave's units, plus the bonus when every one fell; 0 without an enemy side or without units.
    static int GetTotalGateDamage();
    // The running battle's enemy side; none without one.
    static inline std::function<std::optional<NEnemySideTally>()> sm_EnemySideQuery;
    // Whether a battle runs (a result request waits for its end); the battle room fills it.
    static inline std::function<bool()> sm_BattleRunningQuery;
    // A result request tells the result dialog (a higher room) whether it is for the war's end.
    static inline eng::Hooks<bool> sm_OnEndOfTheGuildWar;

    // ---- Heroes sent to the guild and the gate troops (NGuildInvenTroops.cpp) ----
    // The guild's pool of sent heroes, in answer order, one per card sequence number.
    NTroopDic::CardList SendTroops() const { return _SendTroops; }
    void Push_GuildSendTroopsList(const std::vector<NetGuildCardInfo>& infos);
    void Push_GuildSendTroopsList(const NetGuildCardInfo& info);
    void Pop_GuildSendTroopsList(std::uint64_t seq);
    void ClearSendTroops() { _SendTroops.clear(); }
    NTroopDic::CardPtr Find_CardInst_InSendTroops(std::uint64_t seq) const;
    NTroopDic::CardPtr Find_CardInst(std::uint64_t seq) const { return Find_CardInst_InSendTroops(seq); }
    // None for an empty text or one that is not a decimal number.
    NTroopDic::CardPtr Find_CardInst(std::string_view seq) const;
    // The pool when forced or 30 s after the last ask (inclusive), once per stale mark; never without a
    // guild.
    bool Request_GuildCardList(bool bForce);

    // The card sequence numbers of the player's own heroes lent to the guild: unique, never 0.
    std::vector<std::uint64_t> MySendTroops() const { return _MySendTroops; }
    bool Push_MySendTroops(std::uint64_t seq);
    bool Push_MySendTroops(const std::vector<std::uint64_t>& seqs);
    void Clear_MySendTroops() { _MySendTroops.clear(); }
    // Unlists the hero and clears its sent mark in the collection; false when it was not listed.
    bool Pop_MySendTroops(std::uint64_t seq);
    // Rebuilt from the collection's heroes marked as sent.
    void Update_MySendTroops();
    std::vector<std::uint64_t> SendTroopSeqs() const { return _SendTroopSeqs; }
    // The pool is always asked for whole: always the first request, never anything remaining.
    bool IsFirstRequestSendTroops() const { return m_SendTroopRequestPage == 0; }
    bool IsRemainSendTroops() const { return _SendTroops.size() < _SendTroopSeqs.size(); }

    // Rebuild the own castle's gate troops from the pool's heroes: one gate from its slot list, or all four
    // from a troop in/out answer. Nothing while the pool is stale (its next answer places them again).
    void RefreshTroopDicBySimpleInfo(NGuildGate gate, const std::vector<NetGuildTroopSimpleInfo>& simple);
    void RefreshTroopDicByInOut(const std::vector<NetGuildTroopInfo>& guild_troop_list);
    // Sends nothing: the castle's troop list is never asked for.
    bool Request_CastleTroopList(std::uint64_t guild_seq, std::uint64_t castle_seq);
    // A pool hero's row of the send-troop list must redraw (the list, a higher room, fills it).
    static inline eng::Hooks<std::uint64_t> sm_OnSendTroopChanged;
    eng::DateTime LastSendTroopTime;
    std::uint64_t m_GuildSeq = 0;
    std::string m_GuildName;
    NGuildGrade m_GuildGrade = NGuildGrade::Normal;
    NGuildLastScreen m_GuildLastScreen = NGuildLastScreen::None;
    std::uint64_t SearchInfo = 0;

    // Dirty marks: the cached data must be asked again (all true at first).
    bool m_Dirty_Recommends = true;
    bool m_Dirty_GuildJoinReqList = true;
    bool m_Dirty_GuildJoinReqRecvList = true;
    bool m_Dirty_GuildSendTroopsList = true;
    bool m_Dirty_GuildLabTechInfo = true;
    bool m_Dirty_GuildTrainingInfo = true;
    bool m_Dirty_GuildCastleInfo = true;
    bool m_Dirty_GuildWarInfo = true;
    bool m_Dirty_SubMasterPermission = true;
    bool m_Dirty_MemberNotify = true;
    bool m_Dirty_GuildMyInfoUpdate = true;
    bool m_Dirty_GuildGoldInfoUpdate = true;
    bool m_Dirty_GuildRewardInfo = true;
    bool m_Dirty_MyGuildTroopFormationInfo = true;
    bool m_Dirty_ContributivenessRank = true;
    bool m_Dirty_GuildWarHistory = true;
    bool m_Dirty_StorageInven = true;
    bool m_Dirty_WarResultWait = true;
    bool m_Dirty_EnemyGuildCastleInfo = true;
    bool m_Dirty_GuildWarSimpleInfo = true;
    eng::DateTime m_WarSimpleInfoLastTime;

    // When each request last went out.
    eng::DateTime LastWarInfoTime;
    eng::DateTime LastCastleInfo;
    eng::DateTime LastEnemyCastleInfo;
    eng::DateTime LastGateTroopInfoTime;
    eng::DateTime LastWarHistoryTime;
    eng::DateTime LastContributivenessRankTime;
    eng::DateTime LastRewardTime;
    eng::DateTime LastRecommendTime;
    eng::DateTime LastHistoryTime;
    eng::DateTime LastGuildInfoTime;
    eng::DateTime LastRepairTime;
    eng::DateTime LastNewMemberTime;
    eng::DateTime LastGuildMyInfoTime;
    eng::DateTime LastGuildGoldInfoTime;
    eng::DateTime LastGuildLabInfoTime;
    eng::DateTime LastEngineerSendTime;

    // Member news and the reward state.
    bool m_IsGuildNewMember = false;
    bool m_IsGuildReqMember = false;
    bool m_Dirty_Attend = true;
    bool m_IsAttendReward = false;
    bool m_IsContributivenessReward = false;
    int m_ContributivenessRewardIndex = 0;
    bool m_IsTaxReward = false;
    int m_TaxRewardIndex = 0;
    int m_GuildWarRewardIndex = 0;
    int m_NewLab = 0;
    int m_NewSkill = 0;
    bool m_NewTraining = false;
    int m_GuildHistoryTail = 0;
    // The guild news mark.
    bool IsNew = false;
    // Written by the level's getter too (the last level a record told).
    mutable int m_GuildLevel = 0;
    // The guild's researched skills, as the guild replies last told them.
    std::vector<NetGuildSkillInfo> GuildSkillInfo;

private:
    // Every guild record seen, by guild number; the own guild's among them.
    std::map<std::uint64_t, std::shared_ptr<NGuildInstance>> _GuildInsts;
    std::optional<NetGuildPermission> m_GuildPermission;
    std::shared_ptr<NGuildWarInstance> m_GuildWarInst;
    NGuildGate m_EnemyGuildGate = NGuildGate::GateNone;
    NGuildWarState m_LastWarState = NGuildWarState::None;
    eng::TaskHandle m_IEWarSimpleInfo;
    std::vector<NetGuildInfo> _WarRankList;
    std::optional<NetGuildWarRankInfo> _MyContributivenessRank;
    std::vector<NetGuildWarRankInfo> _ContributivenessRank;
    std::optional<std::vector<NetGuildWarHistory>> m_WarHistory;
    NTroopDic::CardList _SendTroops;
    std::vector<std::uint64_t> _MySendTroops;
    std::vector<std::uint64_t> _SendTroopSeqs;
    std::uint32_t m_SendTroopRequestPage = 0;
    std::vector<NetGuildJoinReqInfo> _Requests;
    std::vector<NetGuildJoinReqRecvInfo> _RequestRecvs;
    std::vector<NetGuildInfo> _Recommends;
    std::vector<NetGuildInfo> _RankList;
    bool m_RankPageInFlight = false;
    std::optional<std::vector<NetGuildHistory>> m_GuildHistoryList;
};

ENG_OPERATIONS(NGuildInven)
