#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"

#include <cstdint>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The player's league troop and one offered opponent's troop side by side before a chosen match: points,
// names, battle power, formation with its level, and the heroes in their slots. Drawn once, as it starts.
class NPanelChallengeSelectMatchDetailGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSelectMatchDetailGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeSelectMatchDetailGui.prefab";
    static inline eng::Ref<NPanelChallengeSelectMatchDetailGui> sm_Instance;
    // The opponent to show; it outlives the panel and the scene, so that a reopened panel finds it again.
    static std::uint64_t SelectRivalSeq() { return sm_SelectRivalSeq; }
    static void SetSelectRivalSeq(std::uint64_t seq) { sm_SelectRivalSeq = seq; }

    // The player's side.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbLP;
    eng::Ref<eng::GuiLabel> m_lbNickName;
    eng::Ref<eng::GuiLabel> m_lbGuildName;
    eng::Ref<eng::GuiLabel> m_lbBattlePower;
    // The opponent's side.
    std::vector<eng::Ref<eng::SceneObject>> m_EnemyCampDecks;
    eng::Ref<eng::GuiLabel> m_lbEnemyCampName;
    eng::Ref<eng::GuiLabel> m_lbEnemyLP;
    eng::Ref<eng::GuiLabel> m_lbEnemyNickName;
    eng::Ref<eng::GuiLabel> m_lbEnemyGuildName;
    eng::Ref<eng::GuiLabel> m_lbEnemyBattlePower;
    // The opponent's heroes as models of the panel's own, never filed with the player's heroes.
    NTroopDic::CardList m_EnemyCards;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTroop();
    void UpdateEnemyTroop();
    // To the league deck scene; the league screen reopens the selection and this panel on return.
    void OnClick_ChangeTroop();
    // A released hero's book page, with this panel reopened on return.
    void OnClick_BookDetail(NUpdateCardInstInfo* info);
    // Pushes the panel on the current manager when none is open.
    static void Open();

    static void RegisterTemplate();

private:
    static inline std::uint64_t sm_SelectRivalSeq = 0;
};

ENG_OPERATIONS(NPanelChallengeSelectMatchDetailGui, ENG_OP(OnClick_ChangeTroop))
