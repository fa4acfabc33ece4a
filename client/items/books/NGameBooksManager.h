#pragma once

#include "client/app/NManagerBase.h"

// The hero book scene's manager.
class NGameBooksManager : public NManagerBase {
    ENG_CLASS(NGameBooksManager, NManagerBase)
public:
    static inline eng::Ref<NGameBooksManager> sm_Instance;

    void ChangeToDetail();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGameBooksManager, ENG_OP(ChangeToDetail))
