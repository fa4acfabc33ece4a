#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildWarRankInfo.h"
#include "client/wire/NetGuildWarResult.h"

#include <optional>
#include <string>
#include <vector>

class NGuildMark;
class NUINumberCounter;
namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The result of a war: won or lost, both castles' hit points left, the tier and its points, the gold for a
// win and the members' contribution ranking. An end-of-war result shows once.
class NPanelGuildWarResultlDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildWarResultlDlg, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildWarResultlDlg.prefab";
    static inline eng::Ref<NPanelGuildWarResultlDlg> sm_Instance;
    // The latest result ask was for the end of a war and its result has not been shown yet.
    static inline bool EndOfTheGuildWar = false;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_lbWinLose, m_lbWinLoseResult, m_lbOurGateHP, m_lbOurGuildName, m_lbOurDamage,
        m_lbEnemyGateHP, m_lbEnemyGuildName, m_lbEnemyDamage, m_lbTier, m_lbTierPoint, m_lbTireGetPoint,
        m_lbTireNum, m_lbNextTireNum;
    eng::Ref<eng::GuiSlider> m_usOurGateHP, m_usEnemyGateHP;
    eng::Ref<NGuildMark> m_OurGuildMark, m_EnemyGuildMark;
    eng::Ref<eng::GuiSprite> m_TierEmblem;
    eng::Ref<eng::SceneObject> m_LoseBg, m_WinBg, m_WinRuby, m_NoneRank;
    eng::Ref<NUINumberCounter> m_GetGuildGold;

    std::optional<NetGuildWarResult> m_Result;
    std::vector<NetGuildWarRankInfo> m_RankList;

    // Opens the dialog (or reuses the open one) and fills it; nothing for an end-of-war result already
    // shown, during a battle, or for a result without a war.
    static void Open(bool CheckEndOfWar, const std::optional<NetGuildWarResult>& net_Result,
                     const std::vector<NetGuildWarRankInfo>* rankList);

    void Awake() override;
    void OnDestroy() override;
    void UpdateGui();

    // The share of hit points left as the label shows it: a whole per cent, halves to even, and 1 for
    // anything above 0 that would round to 0. Hit points keep the records' 64 bits.
    static std::string HpPercentText(std::uint64_t remain, std::uint64_t total);
    static std::uint64_t Damage(std::uint64_t remain, std::uint64_t total);
};

ENG_OPERATIONS(NPanelGuildWarResultlDlg)
