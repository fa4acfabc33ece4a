#pragma once

#include "client/app/NManagerBase.h"

// The special book scene's manager.
class NSpecialBooksManager : public NManagerBase {
    ENG_CLASS(NSpecialBooksManager, NManagerBase)
public:
    static inline eng::Ref<NSpecialBooksManager> sm_Instance;

    void ChangeToDetail();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSpecialBooksManager, ENG_OP(ChangeToDetail))
