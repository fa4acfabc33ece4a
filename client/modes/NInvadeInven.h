#pragma once

#include "client/modes/NInvadeInfoInstance.h"
#include "engine/core/Component.h"

#include <memory>

// The invasion state: the base being invaded.
class NInvadeInven : public eng::Component {
    ENG_CLASS(NInvadeInven, eng::Component)
public:
    static inline eng::Ref<NInvadeInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the invasion target, for the next account.
    void Clear() { InvadeTargetInfo.reset(); }

    // The base being invaded, or none.
    std::shared_ptr<NInvadeInfoInstance> InvadeTargetInfo;
};

ENG_OPERATIONS(NInvadeInven)
