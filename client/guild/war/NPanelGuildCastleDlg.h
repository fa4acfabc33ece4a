#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSlider;
}  // namespace eng
class NGuildCastleGateGui;
class NGuildMark;

// The guild castle: the four gates of the own castle, or of the enemy's once a war runs and its castle came,
// over the 3D castle's gate markers; both guilds' names, emblems, remaining health and banned nations; the
// war state with its phase countdown, the daily war window with the matching button, the war reward mark,
// and the buttons to matching, rankings, sending heroes, the guild deck and the help pages.
class NPanelGuildCastleDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildCastleDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildCastleDlg_Path;
    static inline eng::Ref<NPanelGuildCastleDlg> sm_Instance;
    // The help pages under the help host (the host is a setting).
    static inline std::string sm_GuildWarHelpPage = "guild/war";
    static inline std::string sm_TroopSendHelpPage = "guild/troopsend";

    std::vector<eng::Ref<eng::SceneObject>> m_StateContainers;
    eng::Ref<eng::SceneObject> m_WarOurFalg;
    eng::Ref<NGuildMark> m_GuildMark;
    eng::Ref<eng::GuiLabel> m_lbGuildName;
    eng::Ref<eng::SceneObject> m_OurGateParent;
    std::vector<eng::Ref<NGuildCastleGateGui>> m_GateList;
    eng::Ref<eng::GuiSlider> m_usBreakthroughRatio;
    eng::Ref<eng::GuiLabel> m_lbBreakthroughRatio;
    eng::Ref<eng::GuiLabel> m_lbBanNation;
    eng::Ref<NGuildMark> m_EnemyGuildMark;
    eng::Ref<eng::GuiLabel> m_lbEnemyGuildName;
    eng::Ref<eng::SceneObject> m_EnemyGateParent;
    std::vector<eng::Ref<NGuildCastleGateGui>> m_EnemyGateList;
    eng::Ref<eng::GuiSlider> m_usEnemyBreakthroughRatio;
    eng::Ref<eng::GuiLabel> m_lbEnemyBreakthroughRatio;
    eng::Ref<eng::GuiLabel> m_lbEnemyBanNation;
    eng::Ref<eng::GuiButton> m_btnWarMatchBtn;
    eng::Ref<eng::GuiLabel> m_lbWarMatchState;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbWarStates;
    eng::Ref<eng::GuiLabel> m_TxGuildWarTime;
    eng::Ref<eng::GuiLabel> m_TxGuildWarEnableTime;
    eng::Ref<eng::SceneObject> m_NewGuildWarReward;
    std::string m_GuildSendDeckTroopTemplate;
    std::string m_GuildGateManagementTemplate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuildCastleDlg();
    bool RefreshCastleInfo(bool timeCheck);
    bool RefreshEnemyCastleInfo(bool timeCheck);
    // The own castle, and during Ready and War the enemy's, each as its throttle allows; true when either
    // asked.
    bool UpdateCastleInfos(bool bForce);
    void UpdateTimer();
    static std::string GetNationString(std::uint8_t nation);
    // The term of a nation's name (1 to 5), else none.
    static const char* NationTerm(std::uint8_t nation);
    // "{0}%" of a castle's remaining share: a share above 0 shows at least 1, halves round to even.
    static std::string BreakthroughPercent(float share);
    // Whether the enemy's gates are shown (the last redraw's side).
    bool ShowsEnemy() const { return m_ShowEnemy; }

    void OnClick_OurGuild() { SelectGuild(true); }
    void OnClick_EnemyGuild() { SelectGuild(false); }
    // The side shown follows the war state alone: both only redraw.
    void SelectGuild(bool isOur);
    void OnClick_SendTroop();
    void OnClick_GuildSupportGold();
    void OnClicl_GuildWar();
    void OnClicl_CastleWar();
    void OnClicl_GuildWarHelp();
    void OnClicl_TroopSendHelp();
    void OnClick_GuildWarReward() {}
    void OnClicl_GuildWarRank();
    void OnClick_ContributivenessRank();
    void OnClick_GoGuildDeck();

    static void RegisterTemplate();

private:
    void PushMatching();
    bool m_ShowEnemy = false;
};

ENG_OPERATIONS(NPanelGuildCastleDlg, ENG_OP(OnClick_OurGuild), ENG_OP(OnClick_EnemyGuild),
               ENG_OP(OnClick_SendTroop), ENG_OP(OnClick_GuildSupportGold), ENG_OP(OnClicl_GuildWar),
               ENG_OP(OnClicl_CastleWar), ENG_OP(OnClicl_GuildWarHelp), ENG_OP(OnClicl_TroopSendHelp),
               ENG_OP(OnClick_GuildWarReward), ENG_OP(OnClicl_GuildWarRank),
               ENG_OP(OnClick_ContributivenessRank), ENG_OP(OnClick_GoGuildDeck))
