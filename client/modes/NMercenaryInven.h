#pragma once

#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <optional>

// The hired mercenary: the hero and when the hire runs out (server time).
struct NMercenaryHireInfo {
    std::shared_ptr<NCardInstance> card;
    eng::DateTime expire_date;
};

// The mercenary state: the hero hired for the player's battles.
class NMercenaryInven : public eng::Component {
    ENG_CLASS(NMercenaryInven, eng::Component)
public:
    static inline eng::Ref<NMercenaryInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the hire, for the next account.
    void Clear() { HireInfo.reset(); }

    // A hire is held and its time has not passed by the server's clock (the device's without a session).
    bool IsEffectiveHire() const;

    std::optional<NMercenaryHireInfo> HireInfo;
};

ENG_OPERATIONS(NMercenaryInven)
