#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The detail of one offered league opponent: its nickname and the troop its detail answer brought.
class NPanelChallengeSelectMatchDetailGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSelectMatchDetailGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeSelectMatchDetailGui.prefab";
    static inline eng::Ref<NPanelChallengeSelectMatchDetailGui> sm_Instance;
    // The opponent the last pressed row recorded.
    static inline std::uint64_t sm_SelectRivalSeq = 0;

    eng::Ref<eng::GuiLabel> m_TxNickName;
    // One row per hero of the opponent's troop.
    eng::Ref<eng::SceneObject> m_HeroList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Draws the recorded opponent from the league store's offered opponents.
    void UpdateGui();
    // Pushes the panel on the current manager when none is open.
    static void Open();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelChallengeSelectMatchDetailGui)
