#pragma once

#include "client/gui/NGuiBase.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NInvadeTroopGui;

// The invasion start dialog: the opponent in play (the found match or the revenge target) with its troops,
// a new search at most every 5 seconds, the start, and a close by itself 30 seconds after a match was shown.
// While it is open hero card taps do nothing.
class NPanelInvadeStartDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeStartDlg, NGuiBase)
public:
    static constexpr float AUTO_CANCLE_TIME = 30.0f;
    static constexpr float RESEARCH_DELAY_TIME = 5.0f;
    static inline eng::Ref<NPanelInvadeStartDlg> sm_Instance;

    eng::Ref<eng::SceneObject> m_MatchInfoObj, m_NoneInfoObj, m_BtnSearch;
    eng::Ref<eng::GuiLabel> m_TxUserName, m_TxUserLevel, m_TxGuildNameTag, m_TxGuildName, m_TxGoldOreCount;
    eng::Ref<eng::GuiLabel> m_lbResearchCount, m_lbCount;
    // The search's price label: the template's own text, never written by the dialog.
    eng::Ref<eng::GuiLabel> m_TxSearchPrice;
    std::vector<eng::Ref<NInvadeTroopGui>> m_MatchTroopList;
    // Where and from what the opponent's title-hero card is made, and the card made.
    eng::Ref<eng::SceneObject> m_MasterParent;
    std::optional<NObjectTemplate> m_MasterPrefab;
    eng::Ref<eng::SceneObject> m_MasterGui;
    // The start button's face: full with an opponent, half without.
    eng::Ref<eng::GuiWidget> m_SpBtnMatchInfo;
    float m_AutoDestoryCount = AUTO_CANCLE_TIME;
    float m_ResearchTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetAutoCancleTime() { m_AutoDestoryCount = AUTO_CANCLE_TIME; }
    void UpdateInvadeStartDlg();
    // The match found, or the revenge target, drawn as the opponent.
    void UpdateInvadeStartNormal() { Draw(false); }
    void UpdateInvadeStartRevenge() { Draw(true); }
    void OnClick_StartInvade();
    void OnClick_Search();
    void InvadeFindMatch();

    static void RegisterTemplate();

private:
    void Draw(bool revenge);
    void ShowMatchInfo(bool show, bool revenge);
};

ENG_OPERATIONS(NPanelInvadeStartDlg, ENG_OP(OnClick_StartInvade), ENG_OP(OnClick_Search))
