#pragma once

#include "client/app/NManagerBase.h"

class NPlayer;

// The book's hero detail manager: the hero model of the book detail view, whose stats the skill panels of
// that view read.
class NBookCharDetailManager : public NManagerBase {
    ENG_CLASS(NBookCharDetailManager, NManagerBase)
public:
    static inline eng::Ref<NBookCharDetailManager> sm_Instance;

    eng::Ref<NPlayer> m_Player;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NBookCharDetailManager)
