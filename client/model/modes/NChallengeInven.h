#pragma once

#include "client/data/RankingsType.h"
#include "client/data/TierGroup.h"
#include "client/model/NCardInstance.h"
#include "client/model/NTroopDic.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/model/modes/NPvpRecords.h"
#include "client/wire/WebPacketPvpInfoRecords.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetHallOfFameInfo.h"
#include "client/wire/NetPvpRankingInfo.h"
#include "client/wire/NetRivalInfo.h"
#include "client/wire/NetSkillMacroInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSession;
namespace eng {
class SceneObject;
class Task;
}  // namespace eng


// The opponent of a player-versus-player match: who it is, its title hero and its defending heroes.
struct NPvpEnemyInfo {
    std::uint64_t m_Seq = 0;
    std::string m_NickName;
    std::uint32_t m_UserExp = 0;
    std::uint32_t m_UserSkill = 0;
    std::uint32_t m_UserSpecialSkill = 0;
    std::uint32_t m_PvpPoint = 0;
    NFormationType m_FormationType = NFormationType::FormationType_None;
    std::uint8_t m_FormationLevel = 0;
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;
    std::shared_ptr<NCardInstance> m_MasterCardInst;
    NTroopDic m_TroopDic;
    std::optional<std::vector<NetSkillMacroInfo>> m_PvpSkillMacroInfoList;

    // Forgets who the opponent is and its heroes; formation, guild skills, title hero and macros stay.
    void Clear();
};

// One row of a league ranking; a hall-of-fame row answers the same questions from its own record.
class NPvpUserRankInfo {
public:
    NPvpUserRankInfo() = default;
    explicit NPvpUserRankInfo(NetPvpRankingInfo net) : m_Net(std::move(net)) {}
    virtual ~NPvpUserRankInfo() = default;
    virtual std::uint64_t rank() const { return m_Net ? m_Net->rank : 0; }
    virtual std::uint64_t user_seq() const { return m_Net ? m_Net->user_seq : 0; }
    virtual std::uint32_t user_exp() const { return m_Net ? m_Net->user_exp : 0; }
    virtual std::uint32_t lp_point() const { return m_Net ? m_Net->lp_point : 0; }
    virtual std::uint32_t master_card_index() const { return m_Net ? m_Net->master_card_index : 0; }
    virtual std::string nick_name() const { return m_Net ? m_Net->nick_name : std::string(); }
    virtual double last_time() const { return m_Net ? m_Net->last_time : 0.0; }
    virtual std::string guild_name() const { return m_Net ? m_Net->guild_name : std::string(); }
    virtual std::uint32_t SeasonNumber() const { return 0; }

private:
    std::optional<NetPvpRankingInfo> m_Net;
};

class NPvpHofRankInfo : public NPvpUserRankInfo {
public:
    explicit NPvpHofRankInfo(NetHallOfFameInfo net) : m_Hof(std::move(net)) {}
    std::uint64_t rank() const override { return m_Hof.rank; }
    std::uint64_t user_seq() const override { return m_Hof.user_seq; }
    std::uint32_t user_exp() const override { return m_Hof.user_exp; }
    std::uint32_t lp_point() const override { return m_Hof.lp_point; }
    std::uint32_t master_card_index() const override { return m_Hof.master_card_index; }
    std::string nick_name() const override { return m_Hof.nick_name; }
    std::string guild_name() const override { return m_Hof.guild_name; }
    std::uint32_t SeasonNumber() const override { return m_Hof.season_number; }

private:
    NetHallOfFameInfo m_Hof;
};

// The player-versus-player league state: the league record, the offered and current opponents and the
// rankings. It lives for the whole session.
class NChallengeInven : public eng::Component {
    ENG_CLASS(NChallengeInven, eng::Component)
public:
    static inline eng::Ref<NChallengeInven> sm_Instance;
    ENG_ENUM_IN_CLASS(NChallengeFlag, std::int32_t,
                      (None, 0)(PvpInfo, 1)(PvpRegist, 2)(PvpRankTire, 4)(PvpRankHigh, 8)(PvpRankFriend, 16)(
                          PvpRankHOF, 32)(PvpMyRank, 64))
    // Filled by the league screens: a tier presentation was made from its template, with the tier's name.
    static inline eng::Hooks<eng::SceneObject&, const std::string&> sm_OnTierEffectMade;

    void Awake() override;
    void OnDestroy() override;

    NPvpInfo m_PvpInfo;
    // The current opponent, or none.
    std::shared_ptr<NPvpEnemyInfo> m_PvpEnemyInfo;
    // Made when first written.
    NPvpEnemyInfo& PvpEnemyInfo();

    // One offered opponent; its troop once fetched.
    struct RivalInstance {
        std::optional<NetRivalInfo> net;
        bool dirty = false;
        std::vector<NetCardInfo> rival_card_list;
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
    };
    std::optional<std::vector<RivalInstance>> m_SelectMatchList;
    std::uint8_t IsBot = 1;
    std::uint64_t TrySelectMatchSeq = 0;
    void ClearSelectMatchList();
    void RecvSelectMatchList(const std::vector<std::optional<NetRivalInfo>>* rivals);

    // The rankings, one list per kind (indexed by RankingsType), lowest rank first (the hall of fame by
    // season).
    std::array<std::vector<std::shared_ptr<NPvpUserRankInfo>>, 5> m_RankingDic;
    void OnRecv_PvpRankingLists(RankingsType kind, const std::vector<std::optional<NetPvpRankingInfo>>& rows);
    void OnRecv_Hof(const std::vector<std::optional<NetHallOfFameInfo>>& rows);
    // A copy of one kind's rows; none for RankingsType::None.
    std::vector<std::shared_ptr<NPvpUserRankInfo>> GetRankers(RankingsType kind) const;

    // The league record from its answer; nothing without one.
    void OnProcess_PvpInfo(const WebPacket::PvpInfoRecords::Response* recvData);

    // True while the bit is clear: the data has not been asked for in this session.
    bool GetDirtyFlag(NChallengeFlag flag) const {
        return (m_DirtyFlags & static_cast<std::int32_t>(flag)) == 0;
    }
    void SetDirtyFlag(NChallengeFlag flag) { m_DirtyFlags |= static_cast<std::int32_t>(flag); }
    // Marks the data stale; a ranking kept once per session is emptied with its bit, so that it is asked for
    // again rather than shown empty.
    void ClearDirtyFlag(NChallengeFlag flag);

    // Back to an empty league state for the next account.
    void Clear();

    // The league requests, each started on the session object; without one nothing is sent, false is
    // returned and the data stays stale. The league record is asked for when due: not while a finished
    // season is being settled, and at most every refresh interval unless forced.
    bool Request_PvpInfo(bool isForce);
    // Joins the running season; at most one registration is outstanding.
    void Request_PvpRegister();
    bool Request_PvpThisWeeklyRank();
    bool Request_PvpMyRank();
    bool Request_PvpTierRank(TierGroup group);
    bool Request_PvpHistoryInfo();
    // The friends' ranking and the hall of fame are fetched once, until their bit is cleared; false when
    // nothing was sent (the stored list is current).
    bool Request_PvpFriendRank();
    bool Request_PvpHallOfFameRank();
    // Asks for opponents only while none are offered; false when the offered ones stand.
    bool Request_PvpSelectMatch();

    // The tier presentation, run on the caller's object: the current tier's name over its group's template,
    // worded as a rise or a fall against the points before the last league battle. With changeOnly it
    // shows only a changed tier.
    eng::Task PlayTierEffect(float waitTime, bool changeOnly);
    // The presentation template of each tier group; empty for none.
    static const char* TierEffectPath(TierGroup group);

private:
    // Sends the family while its bit is clear, setting the bit; false when nothing was sent (the bit stays
    // clear without a session).
    bool RequestOnce(NChallengeFlag flag, eng::Task (NSession::*family)());

    std::int32_t m_DirtyFlags = 0;
    eng::DateTime m_LastReqInfoTime;
};

ENG_OPERATIONS(NChallengeInven)
