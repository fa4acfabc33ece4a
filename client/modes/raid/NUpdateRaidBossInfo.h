#pragma once

#include "client/data/NRowRef.h"
#include "client/net/wire/NetRaidDetailInfo.h"
#include "client/net/wire/NetRaidInfo.h"
#include "client/net/wire/RaidRankingInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NRaidInstance;
struct NCardData;
struct NRaidInfoData;

// One boss row of the raid list: the raid's record (shared with the raid store), the player's standing
// and the damage ranking once asked for, what the row shows, and the 5-second windows of its two asks.
// Rows are pooled: a row that takes another raid forgets everything of the raid it showed before.
class NUpdateRaidBossInfo {
public:
    static constexpr double kReflashSeconds = 5.0;
    static constexpr int kAttackMarks = 3;

    const std::shared_ptr<NetRaidInfo>& RaidInfo() const { return m_RaidInfo; }
    // Stores the record and redraws; a record of another raid first drops the old raid's standing,
    // ranking and ask windows.
    void SetRaidInfo(std::shared_ptr<NetRaidInfo> record);
    const NRowRef<NRaidInfoData>& RaidInfoData() const { return m_RaidInfoData; }
    NRaidInstance* RaidInst() const { return m_RaidInst; }

    // Empties what the row shows.
    void InitCardInfo();
    // Finds the raid's instance and table row, then redraws.
    void InitRaidBossInfo();
    // Redraws from the record; moves a raid whose time ran out on (Ready to Progress, Progress to End).
    void UpdateGui();
    // The per-frame countdown: rewrites the time and redraws when it reaches 0.
    void Update();

    // Whether the detail record or the ranking may be asked for now; a yes opens that 5-second window.
    bool CheckInfoReflashTime();
    bool CheckRankReflashTime();
    bool InfoWindowOpen() const { return m_InfoAskedAt.has_value() && WindowOpen(*m_InfoAskedAt); }
    bool RankWindowOpen() const { return m_RankAskedAt.has_value() && WindowOpen(*m_RankAskedAt); }

    // The hit points left as a share of the full; 0 for a boss without full hit points.
    static float HpRatio(const NetRaidInfo& raid);

    // The boss's hero row, the raid-class card of the first troop of the raid stage's first wave; none
    // without a raid table row or stage row.
    std::shared_ptr<const NCardData> m_BossCard;

    std::optional<NetRaidDetailInfo> RaidDetailInfo;
    std::optional<std::vector<RaidRankingInfo>> RankList;

    // A pooled row on screen; hidden rows wait for reuse.
    bool m_Active = true;
    bool m_Selected = false;
    bool m_bRaidAct = true;
    double m_Time = 0.0;
    // What the row shows.
    std::string m_LevelText;
    std::string m_HpText;
    float m_HpBar = 0.0f;
    std::string m_TimeText;
    std::string m_DifficultText;
    std::string m_AttributeSprite;
    bool m_NewShown = false;
    bool m_ReadyShown = false;
    bool m_EndShown = false;
    int m_AttackMarksShown = 0;

private:
    static bool WindowOpen(double askedAt);
    double RemainingSeconds() const;

    std::shared_ptr<NetRaidInfo> m_RaidInfo;
    NRaidInstance* m_RaidInst = nullptr;
    NRowRef<NRaidInfoData> m_RaidInfoData;
    std::optional<double> m_InfoAskedAt;
    std::optional<double> m_RankAskedAt;
};
