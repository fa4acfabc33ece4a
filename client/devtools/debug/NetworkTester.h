#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <functional>
#include <string>

// The network probe: whether an address answers a ping within a time limit, reported once to a callback.
class NetworkTester : public eng::Component {
    ENG_CLASS(NetworkTester, eng::Component)
public:
    static inline eng::Ref<NetworkTester> sm_Instance;
    // A public DNS server's address, a ready target for the probe (the setting "devtools.pingTarget").
    static std::string GooglePublic();

    void Awake() override;
    void OnDestroy() override;

    // The probe's task, for the caller to start on a component of its own. A limit of 0 or less is 2 s.
    eng::Task TestPing(std::function<void(bool)> callback, std::string addr, float waitTime);
};

ENG_OPERATIONS(NetworkTester)
