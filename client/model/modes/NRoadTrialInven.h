#pragma once

#include "client/model/NCardInfo.h"
#include "client/model/NTroopDic.h"
#include "client/net/wire/NFormationType.h"
#include "client/net/wire/NetGuildSkillSimpleInfo.h"
#include "client/net/wire/NetRoadTrialInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The road trial's opponent at a gate: who it is and its defending heroes.
struct NRoadTrialMatchInfo {
    std::uint16_t m_Gate = 0;
    std::uint32_t m_Season = 0;
    std::uint64_t m_User_seq = 0;
    std::string m_Nick_name;
    std::uint32_t m_User_exp = 0;
    std::uint32_t m_UserSkill = 0;
    std::uint32_t m_UserSpecialSkill = 0;
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;
    std::optional<NCardInfo> m_Master_card;
    NFormationType m_Fmt = NFormationType::FormationType_None;
    std::uint8_t m_Fmt_lv = 0;
    NTroopDic m_TroopDic;
    void Clear() { *this = NRoadTrialMatchInfo(); }
};

// The road-trial state: the run's progress and season, and the opponent of the gate last asked for.
class NRoadTrialInven : public eng::Component {
    ENG_CLASS(NRoadTrialInven, eng::Component)
public:
    static inline eng::Ref<NRoadTrialInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the gate's opponent, for the next account.

    // The run's progress, none until the server sent one.
    std::optional<NetRoadTrialInfo> RoadTrialInfo;
    std::uint64_t SeasonId = 0;
    eng::DateTime StartDT;
    eng::DateTime EndDT;
    eng::DateTime CalculateEndDT;
    // The gate's opponent, or none.
    std::shared_ptr<NRoadTrialMatchInfo> RoadTrialMatchInfo;
    bool DirtyFlag_Info = true;
    bool RoadTrialInit = false;
    // A road-trial reward waits: the lobby's battle mark and the mode dialog's road-trial mark, as the
    // display answer last told.
    bool NewRewardFlag = false;
    // The next gate: one after the gates cleared (1 without a run).
    std::uint16_t NextGate() const;
    // The difficulty chosen for the next gate; 0 without one.
    std::uint16_t LevelOfDifficulty() const;

    // A hero's remaining hit points or mana in percent of its maximum, rounded half to even in single
    // precision; 0 for a maximum of 0 or less, never outside 0 to 100.
    static std::uint8_t CardStateRate(std::int64_t value, std::int64_t maximum);

    void Clear();
};

ENG_OPERATIONS(NRoadTrialInven)
