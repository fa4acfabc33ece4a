#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NChallengeSelectMatchObjGui;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The league's paid choice of opponent: the offered opponents, one row each, beside the player's own league
// troop. Opening it asks for opponents while none are offered; the offer stays in the league store across
// a trip to the deck scene and goes with the panel's closing.
class NPanelChallengeSelectMatchGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSelectMatchGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeSelectMatchGui.prefab";
    static inline eng::Ref<NPanelChallengeSelectMatchGui> sm_Instance;

    // One troop layout a formation: element k is the layout of formation k + 1.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    // The hero widgets of the layout shown, slot n on widget n - 1.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    // Row i shows offered opponent i.
    std::vector<eng::Ref<NChallengeSelectMatchObjGui>> m_MatchObjs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The player's league troop 1 in its formation, with the formation's level.
    void UpdateTroop();
    // Hands the offered opponents to the rows; rows past the offer show none.
    void UpdateMathObjs();
    // Closes the panel; the offered opponents are forgotten with it, so a new offer costs again.
    void CloseMatchGui();
    // Asks before closing.
    void OnClick_Close() override;
    // To the league deck scene; the league screen reopens this panel on return.
    void OnClick_ChangeTroop();
    // Asks before paying for a new search.
    void OnClick_Research();
    void TryResearch();
    // Pushes the panel on the current manager when none is open.
    static void Open();
};

ENG_OPERATIONS(NPanelChallengeSelectMatchGui, ENG_OP(CloseMatchGui), ENG_OP(OnClick_ChangeTroop),
               ENG_OP(OnClick_Research), ENG_OP(TryResearch))
