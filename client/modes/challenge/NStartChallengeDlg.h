#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/wire/NFormationType.h"

#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The league start dialog: the league troop in the formation the player picks before a match, the way to
// the league deck scene, and the match's start (whose checks belong to the battle start).
class NStartChallengeDlg : public NGuiBase {
    ENG_CLASS(NStartChallengeDlg, NGuiBase)
public:
    static inline eng::Ref<NStartChallengeDlg> sm_Instance;

    // The troop as shown: its heroes by slot, formation and level.
    NTroopSlots m_Troop;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    // One troop layout a formation: element k is the layout of formation k + 1.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    // The hero widgets of the layout shown, slot n on widget n - 1.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;

    void Awake() override;
    void OnDestroy() override;

    // Shows the league troop in that formation (a value outside 1..4 shows the first layout), with the
    // formation's level, at least 1.
    void UpdateGui(NFormationType formation);
    void OnClick_ChallengeDeckEdit();
    void OnClick_StartChallengeGame();
    // Index 0..3 picks formation index + 1; the formation already set sends nothing.
    void OnClick_ChangeFormation(int index);

    // The formation of league troop 1.
    static NFormationType CurrentFormation();
};

ENG_OPERATIONS(NStartChallengeDlg, ENG_OP(OnClick_ChallengeDeckEdit), ENG_OP(OnClick_StartChallengeGame))
