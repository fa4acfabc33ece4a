/*
 * Tells a callback whether an address answered a ping. The task creates a PingOperation, waits
 * until it is answered or out of time, and reports one bool; without a network or an address it
 * reports false with no wait.
 */
#include "client/devtools/debug/NetworkTester.h"

#include "client/devtools/debug/PingOperation.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

#include <memory>

std::string NetworkTester::GooglePublic() {
    return eng::Platform::Config().Get("devtools.pingTarget", "8.8.8.8");
}

void NetworkTester::Awake() {
    sm_Instance = eng::Ref<NetworkTester>(this);
}

void NetworkTester::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NetworkTester::TestPing(std::function<void(bool)> callback, std::string addr, float waitTime) {
    bool result = false;
    if (eng::Platform::GetDevice().Reachability() != eng::NetworkReachability::NotReachable &&
        !addr.empty()) {
        if (waitTime <= 0.0f) {
            waitTime = 2.0f;
        }
        auto operation = std::make_unique<PingOperation>(addr, waitTime);
        // The raw pointer stays valid for the wait, since the coroutine's frame owns the
        // operation.
        PingOperation* waited = operation.get();
        co_await eng::Until([waited] { return waited->IsDone(); });
        // The operation is also done on a timeout, so the ping itself is asked, before Reset
        // destroys it.
        result = operation->m_Ping && operation->m_Ping->IsDone();
        operation->Reset();
    }
    if (callback) {
        callback(result);
    }
}
