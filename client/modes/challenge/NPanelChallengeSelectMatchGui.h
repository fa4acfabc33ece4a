#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class SceneObject;
}

// The league's match selection: the opponents the league store offers, one row each. Opening it asks for
// opponents while none are offered.
class NPanelChallengeSelectMatchGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSelectMatchGui, NGuiBase)
public:
    static inline eng::Ref<NPanelChallengeSelectMatchGui> sm_Instance;

    // The rows (NChallengeSelectMatchObjGui each).
    eng::Ref<eng::SceneObject> m_MatchList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the rows from the offered opponents.
    void UpdateMathObjs();
    // Closes the panel; the offered opponents are forgotten with it.
    void CloseMatchGui();
};

ENG_OPERATIONS(NPanelChallengeSelectMatchGui, ENG_OP(CloseMatchGui))
