#pragma once

#include "client/model/NCardInfo.h"
#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetRoadTrialInfo.h"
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
    // A known opponent: a user number and a name.
    bool IsNormal() const { return m_User_seq != 0 && !m_Nick_name.empty(); }
    // Forgets the opponent; the gate and season it belonged to stay.
    void Clear();
};

// The road-trial state: the run's progress and season, and the opponent of the gate last asked for.
class NRoadTrialInven : public eng::Component {
    ENG_CLASS(NRoadTrialInven, eng::Component)
public:
    static inline eng::Ref<NRoadTrialInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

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
    // Chooses the next gate's difficulty. A list shorter than the gates cleared is padded with zeros
    // (unchosen) first, so that the choice lands on the next gate and not on an earlier one; nothing
    // without a record.
    void SetLevelOfDifficulty(std::uint16_t value);
    // The difficulty chosen for the gate after clear_index gates; 0 for a negative index or none chosen.
    std::uint16_t GetLevelOfDifficulty(int clear_index) const;
    // The difficulty of the last gate cleared (of the first gate while none is).
    std::uint16_t LastLevelOfDifficulty() const;

    // Asks for the run when it is stale. True only when a request went out: without a session the flag
    // stays set, so the next look asks again.
    bool PacketTrialInfo();
    // Whether the opponent held is not the next gate's (or, with a gate, not that gate's): the server must
    // be asked first.
    bool IsSearchState() const;
    bool IsSearchState(std::uint16_t gate_num) const;
    bool IsExistMatchDeck() const;
    // A search for an opponent is free.
    static int GetSearchPrice() { return 0; }
    // The resets left for a run that used initCount of them: never below 0.
    static int RemainResetCount(int initCount);

    // A hero's remaining hit points or mana in percent of its maximum, rounded half to even in single
    // precision; 0 for a maximum of 0 or less, never outside 0 to 100.
    static std::uint8_t CardStateRate(std::int64_t value, std::int64_t maximum);

    void Clear();
};

ENG_OPERATIONS(NRoadTrialInven)
