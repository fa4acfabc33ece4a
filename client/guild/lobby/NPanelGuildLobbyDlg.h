#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/text/DateTime.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The guild lobby, a member's first tab: the refresh button with its 10-second cool-down, the lobby's new
// marks and the buttons of the guild's notice, management, ranking, tax, reward, training, skill and storage
// screens.
class NPanelGuildLobbyDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildLobbyDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildLobbyDlg> sm_Instance;
    // When the refresh last acted; shared by every lobby of the run (zero: never).
    static inline eng::DateTime m_LastRefreshTime;
    static constexpr double kRefreshSeconds = 10.0;
    static void RegisterTemplate();

    eng::Ref<eng::SceneObject> m_TaxSet;
    eng::Ref<eng::GuiLabel> m_TxGuildRefresh;
    eng::Ref<eng::GuiSprite> m_spGuildRefresh;
    eng::Ref<eng::GuiSprite> m_SpNoticeEdit;
    eng::Ref<eng::SceneObject> m_NewRewardMarkObj;
    eng::Ref<eng::SceneObject> m_NewJoinMarkObj;
    eng::Ref<eng::SceneObject> m_NewTrainingMarkObj;
    eng::Ref<eng::SceneObject> m_NewSkillMarkObj;
    eng::Ref<eng::GuiLabel> m_NewSkillCount;
    bool m_TimerUpdate = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuildLobbyDlg();
    void UpdateTimer();
    void UpdateGuildNewMark();
    void OnClick_GuildReflash();
    void OnClick_NoticeEdit();
    void OnClick_GuildEdit();
    void OnClick_RankDetail();
    void OnClick_TexEdit();
    void OnClick_GoldReflash();
    void OnClick_GuildReward();
    void OnClick_GuildTraninig();
    void OnClick_GuildSkillDev();
    void OnClick_GuildStorage();
    // The guild's news (its history), as a dialog of the guild scene.
    void OnClick_GuildRecord();
};

ENG_OPERATIONS(NPanelGuildLobbyDlg, ENG_OP(OnClick_GuildReflash), ENG_OP(OnClick_NoticeEdit),
               ENG_OP(OnClick_GuildEdit), ENG_OP(OnClick_RankDetail), ENG_OP(OnClick_TexEdit),
               ENG_OP(OnClick_GoldReflash), ENG_OP(OnClick_GuildReward), ENG_OP(OnClick_GuildTraninig),
               ENG_OP(OnClick_GuildSkillDev), ENG_OP(OnClick_GuildStorage), ENG_OP(OnClick_GuildRecord))
