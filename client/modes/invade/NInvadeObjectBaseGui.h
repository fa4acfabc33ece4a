#pragma once

#include "client/model/modes/NInvadeInven.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One row of the invasion battle log: the opponent, the honour and gold won or lost, the time, the kind and
// outcome with its stars, and the revenge button on a defence.
class NInvadeObjectBaseGui : public eng::Component {
    ENG_CLASS(NInvadeObjectBaseGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NInvadeObjectBaseGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxUserName, m_TxUserLevel, m_TxUserHonor, m_TxUserGold, m_TxTime, m_TxAorD;
    eng::Ref<eng::SceneObject> m_BtnRevenge, m_BtnReplay;
    std::vector<eng::Ref<eng::SceneObject>> m_GradeSprites;

    const std::optional<NInvadeBattleLogInfo>& INVADE_LOGINFO() const { return m_loginfo; }
    void SetINVADE_LOGINFO(std::optional<NInvadeBattleLogInfo> info);
    void Start() override;
    eng::Task Load_Gui();
    // Neither button is settled yet: both do nothing.
    void OnClick_Revenge() {}
    void OnClick_Replay() {}

    // The kind and outcome words are looked up by these ASCII keys.
    static constexpr const char* kAttackKey = "Label_Invade_Attack";
    static constexpr const char* kDefenceKey = "Armor";
    static constexpr const char* kSuccessKey = "Label_Invade_Success";
    static constexpr const char* kFailureKey = "Label_Invade_Failure";

    // The sample row: the labels, the two buttons and three stars.
    static void RegisterTemplate();

private:
    void Fill();
    std::optional<NInvadeBattleLogInfo> m_loginfo;
};

ENG_OPERATIONS(NInvadeObjectBaseGui, ENG_OP(OnClick_Revenge), ENG_OP(OnClick_Replay))
