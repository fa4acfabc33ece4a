#pragma once

#include "client/net/wire/NetTWPurchaseRequestInfo.h"
#include "engine/core/Component.h"

#include <vector>

// The bridge between the shop and the phone and regional stores.
class NInAppBillingManager : public eng::Component {
    ENG_CLASS(NInAppBillingManager, eng::Component)
public:
    static inline eng::Ref<NInAppBillingManager> sm_Instance;

    // The regional publisher's purchases still waiting for the server's check, oldest first.
    std::vector<NetTWPurchaseRequestInfo> TWRequestInfos;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NInAppBillingManager)
