#pragma once

#include "client/app/NManagerBase.h"

namespace eng {
class CutScene;
}

// The combination presentation's scene manager: it plays the ordinary or the retry presentation as the
// last combination reply chose, and loads itself again for a retry. The result dialog comes with the
// compose screen's own work.
class NHeroComposeDirectionManager : public NManagerBase {
    ENG_CLASS(NHeroComposeDirectionManager, NManagerBase)
public:
    static inline eng::Ref<NHeroComposeDirectionManager> sm_Instance;

    // Scene settings: the two presentations.
    eng::Ref<eng::CutScene> m_ComposeCutScene;
    eng::Ref<eng::CutScene> m_ReTryCutScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Closes the stage's dialogs and loads the presentation again, with the hero screen as the stage it
    // came from.
    void ChangeToCardComposeReTry();
};

ENG_OPERATIONS(NHeroComposeDirectionManager, ENG_OP(ChangeToCardComposeReTry))
