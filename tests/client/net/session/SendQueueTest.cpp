// The request queue owns its requests: a request still queued when the queue is cleared or goes, or when the
// session ends, lets go of its handlers, which hold the request itself.
#include "client/net/session/NSession.h"
#include "client/net/session/SendQueue.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A request that never ends on its own, whose handler holds it, as a request's reply handler does.
class StalledRequest : public CoSendOperation {
public:
    // Builds a request that owns itself: its handler captures a shared pointer to it, a cycle that
    // lasts until Abandon() drops the handler. The strong reference goes out through the
    // parameter, and the returned weak pointer merely watches.
    static std::weak_ptr<StalledRequest> Make(std::shared_ptr<CoSendOperation>& owner) {
        auto request = std::make_shared<StalledRequest>();
        request->m_Handler = [request] { (void)request; };
        owner = request;
        return request;
    }
    void Abandon() override {
        // Breaks the cycle. The caller must hold a reference of its own during this call, or the
        // object would be destroyed here, before the hook below is read.
        m_Handler = nullptr;
        if (m_OnAbandon) {
            m_OnAbandon();
        }
    }
    std::function<void()> m_OnAbandon;

private:
    Handler m_Handler;
};

TEST(SendQueueTest, ClearingOrDestroyingTheQueueReleasesEveryStalledRequest) {
    std::weak_ptr<StalledRequest> first;
    std::weak_ptr<StalledRequest> second;
    {
        SendQueue queue;
        std::shared_ptr<CoSendOperation> owner;
        first = StalledRequest::Make(owner);
        // The move leaves the test without a reference, so expired() depends on the queue and the
        // request's own handler.
        queue.Push(std::move(owner));
        queue.Clear();
        EXPECT_TRUE(queue.Empty());
        EXPECT_TRUE(first.expired()) << "cleared: the request and its handler are gone";

        second = StalledRequest::Make(owner);
        queue.Push(std::move(owner));
        EXPECT_FALSE(second.expired());
    }
    EXPECT_TRUE(second.expired()) << "the queue went: so did the request it held";
}

TEST(SendQueueTest, ARequestQueuedWhileTheOthersAreAbandonedStays) {
    SendQueue queue;
    std::shared_ptr<CoSendOperation> owner;
    const std::weak_ptr<StalledRequest> first = StalledRequest::Make(owner);
    queue.Push(owner);
    std::weak_ptr<StalledRequest> later;
    // Queues a second request from inside Clear(). Clear() must drop what it found and keep the
    // newcomer, hence a size of 1 afterwards. The newcomer has no hook, so abandoning it later
    // queues nothing more.
    first.lock()->m_OnAbandon = [&queue, &later] {
        std::shared_ptr<CoSendOperation> next;
        later = StalledRequest::Make(next);
        queue.Push(std::move(next));
    };
    // Gives up the test's own reference, which would otherwise keep the first request from
    // expiring.
    owner.reset();
    queue.Clear();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_FALSE(later.expired());
}

class SessionQueueTest : public testsupport::FrameTest {};

TEST_F(SessionQueueTest, TheSessionsEndReleasesItsQueuedRequests) {
    eng::SceneObject* object = eng::SceneObject::Create("Session");
    object->AddComponent<NSession>();
    std::shared_ptr<CoSendOperation> owner;
    const std::weak_ptr<StalledRequest> request = StalledRequest::Make(owner);
    NSession::CoSend(std::move(owner));
    ASSERT_EQ(NSession::PendingCount(), 1u);
    // Takes the session component down with its world. The count is static and can still be read
    // afterwards.
    eng::World::Reset();
    EXPECT_EQ(NSession::PendingCount(), 0u);
    EXPECT_TRUE(request.expired()) << "a quit leaves no request holding its handlers";
}

}  // namespace
