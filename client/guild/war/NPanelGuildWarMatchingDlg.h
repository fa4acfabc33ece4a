#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The master's matching dialog: enter the guild into matching for its gold, with one nation banned from
// the war, or cancel the matching. The server decides whether the war state allows either.
class NPanelGuildWarMatchingDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildWarMatchingDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildWarMatchingDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::SceneObject> m_MatchingObj;
    eng::Ref<eng::SceneObject> m_MatchingCancleObj;
    eng::Ref<eng::SceneObject> m_MatchFrame;
    eng::Ref<eng::SceneObject> m_MatchCancleFrame;
    eng::Ref<eng::GuiSprite> m_BtnMatchingBegin;
    eng::Ref<eng::GuiSprite> m_BtnMatchingCancle;
    // Each toggle carries its nation's number in an NParamComp beside it.
    std::vector<eng::Ref<eng::GuiToggle>> m_tgSelectNations;
    eng::Ref<eng::GuiLabel> m_MatchingPrice;
    // The nation chosen; 0 (None) until a toggle is turned on.
    int m_SelectNationIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    void OnChange_SelectNation();
    void OnClick_GuildWarMatching();
    void OnClick_GuildWarMatchingCancle();
};

ENG_OPERATIONS(NPanelGuildWarMatchingDlg, ENG_OP(OnChange_SelectNation), ENG_OP(OnClick_GuildWarMatching),
               ENG_OP(OnClick_GuildWarMatchingCancle))
