#pragma once

#include <memory>
#include "client/app/NManagerBase.h"

class NCardInstance;

// The visit scene's manager: the hero of the visited player shown in the scene.
class NVisitHeroManager : public NManagerBase {
    ENG_CLASS(NVisitHeroManager, NManagerBase)
public:
    static inline eng::Ref<NVisitHeroManager> sm_Instance;

    std::shared_ptr<NCardInstance> m_VisitCardInst;
    // Shows that hero's model, when it is not the one shown.
    void UpdateVisitPlayer(std::shared_ptr<NCardInstance> hero);

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NVisitHeroManager)
