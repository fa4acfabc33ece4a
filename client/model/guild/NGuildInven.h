#pragma once

#include "client/model/NTroopDic.h"
#include "client/model/battle/NEnemySideTally.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/net/wire/NGuildWarState.h"
#include "client/net/wire/NetGuildLabInfo.h"
#include "client/net/wire/NetGuildSkillInfo.h"
#include "client/net/wire/NetGuildTrainingInfo.h"
#include "engine/core/Component.h"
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
    int GuildLevel() const { return m_GuildLevel; }
    // Never below 1.
    void SetGuildLevel(int level) { m_GuildLevel = level < 1 ? 1 : level; }
    // Forgets the account's guild.
    void Clear() {
        m_GuildSeq = 0;
        m_GuildLevel = 1;
        m_GuildName.clear();
        m_GuildGrade = 0;
        m_MyGuildInst.reset();
        m_GuildLabInfo.clear();
        m_TrainingInfoList.clear();
        GuildSkillInfo.clear();
        m_Dirty_GuildLabSkillInfo = true;
        m_Dirty_GuildWarSimpleInfo = true;
    }

    // Starts the war-state poll. The compact war-state request sends nothing to the server, so the poll only
    // records when it was started; the war state follows the war, castle and guild answers.
    void Start_Request_GuildWarSimpleInfo(bool restart);
    // Asks for the guild's skills when forced, when they are marked stale, or when more than 10 s passed
    // since the last ask; complete_key names the skill whose research the caller believes finished (0 for
    // none). True when the request went out.
    bool Request_GuildSkillInfo(bool force, std::uint32_t complete_key);
    // Seconds between castle refreshes: short while a war is being matched or fought.
    double RefreshSecond() const;
    // With a war record, asks for the enemy guild's castle when forced or once RefreshSecond has passed
    // since the last ask. True when the ask was made (the request goes out only with a session).
    bool RefreshEnemyCastleInfo(bool bForce);
    eng::DateTime LastEnemyCastleInfo;
    bool m_Dirty_EnemyGuildCastleInfo = true;
    // Takes an answer's skills: into an empty store the list comes as sent; otherwise it updates the records
    // of the same skill and appends the others; records absent from the answer stay.
    void SetGuildSkillInfo(const std::vector<NetGuildSkillInfo>& list);
    eng::DateTime LastGuildSkillInfoTime;
    eng::DateTime m_WarSimpleInfoLastTime;
    bool m_Dirty_GuildLabSkillInfo = true;
    bool m_Dirty_GuildWarSimpleInfo = true;
    // The player's guild, or none without a guild or without a player account.
    NGuildInstance* MyGuildInst() const;
    void SetMyGuildInst(std::shared_ptr<NGuildInstance> guild) { m_MyGuildInst = std::move(guild); }
    // The player has a guild whose master's nickname is the player's.
    bool IsMaster() const;
    // The war state of the player's guild; None without a guild.
    NGuildWarState WarState() const;

    // The hero with that sequence number among the heroes sent to the player's guild castle (every member's,
    // as the castle's list filed them); none for an empty text, without a guild or castle, or when absent.
    NTroopDic::CardPtr Find_CardInst(std::string_view seq) const;

    // The player's heroes sent to the guild (the collection's heroes marked as sent), as last refreshed.
    const NTroopDic::CardList& MySendTroops() const { return m_MySendTroops; }
    void Update_MySendTroops();

    // The guild storage as its replies last told it: the stored items and the number of slots.
    std::vector<std::shared_ptr<NItemInstance>> m_GuildStorageItems;
    int m_GuildStorageMax = 0;
    // What the storage still takes of the item: its free slots, and for a stacking item the free slots
    // times its stack size plus the room left in the stored stacks of the same item.
    int GetStorageSpace(const NItemInstance* item) const;

    // A guild record seen before (the enemy of a war among them), or none.
    std::shared_ptr<NGuildInstance> Find_GuildInst(std::uint64_t guildSeq) const;
    void AddGuildInst(std::uint64_t guildSeq, std::shared_ptr<NGuildInstance> guild) {
        m_GuildCache[guildSeq] = std::move(guild);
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
    static int GetLabAbility_Gate_ADAP(std::uint32_t gateLevel);
    static int GetLabAbility_Gate_ArmorRegi(std::uint32_t gateLevel);
    static int GetLabAbility_Gate_Hp(std::uint32_t gateLevel);

    // The guild's laboratories, one record per kind, and the heroes in its training slots, as the guild
    // replies last told them.
    std::vector<NetGuildLabInfo> m_GuildLabInfo;
    std::vector<NetGuildTrainingInfo> m_TrainingInfoList;

    // The current guild war, or none.
    std::shared_ptr<NGuildWarInstance> GuildWarInst;
    // The enemy guild of the current war; 0 when none. The gate of its castle the player attacks.
    std::uint64_t EnemyGuildSeq = 0;
    NGuildGate EnemyGuildGate = NGuildGate::None;
    // What the last gate attack's answer told: the damage it counted for the player, the player's war
    // total, and the gold it paid; and the war state the last attack ended in.
    std::uint32_t m_GetWar_Contributiveness = 0;
    std::uint32_t m_TotalWar_contributiveness = 0;
    std::uint32_t m_LastGetGold = 0;
    NGuildWarState LastWarState = NGuildWarState::None;
    std::uint64_t m_GuildSeq = 0;
    std::string m_GuildName;
    std::uint8_t m_GuildGrade = 0;
    eng::DateTime LastRepairTime;
    eng::DateTime LastEngineerSendTime;
    // The guild news mark.
    bool IsNew = false;
    int m_GuildLevel = 1;
    // The guild's researched skills, as the guild replies last told them.
    std::vector<NetGuildSkillInfo> GuildSkillInfo;

    // The damage a guild-war battle did to the gate: a share of the factor by the enemy side's kills over
    // its roster, plus the bonus when every enemy fell; 0 without an enemy side.
    static int GetTotalGateDamage();
    // The running battle's enemy side; none without one.
    static inline std::function<std::optional<NEnemySideTally>()> sm_EnemySideQuery;

private:
    std::shared_ptr<NGuildInstance> m_MyGuildInst;
    NTroopDic::CardList m_MySendTroops;
    std::map<std::uint64_t, std::shared_ptr<NGuildInstance>> m_GuildCache;
};

ENG_OPERATIONS(NGuildInven)
