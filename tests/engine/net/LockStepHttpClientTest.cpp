/*
 * Checks that a lock-step client hands a reply over in the frame after its send, however early or
 * late the wire gets it. The client owns a scripted wire, which records what it is sent and is
 * answered either by the test directly or by a countdown of its own polls. A test sends through
 * the client, moves the engine clock on by one frame and polls the client; a reply shows on the
 * caller's transfer in that poll, not when the wire's own transfer completes.
 */
#include "engine/core/Time.h"
#include "engine/net/LockStepHttpClient.h"
#include "tests/support/FrameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A wire whose replies arrive when the test says, or after a number of polls (a peer that takes a while).
class ScriptedWire : public eng::HttpClient {
public:
    struct Entry {
        std::shared_ptr<eng::HttpTransfer> transfer;
        int pollsLeft = -1;  // -1: only when the test answers it
        std::string reply;
    };
    // Entries move when the vector grows, so the tests index it afresh after their sends instead
    // of holding on to a reference.
    std::vector<Entry> m_Sent;
    int m_Polls = 0;
    int m_Cancelled = 0;

    std::shared_ptr<eng::HttpTransfer> Send(const eng::HttpRequest& request) override {
        auto transfer = std::make_shared<eng::HttpTransfer>(request);
        transfer->SetCancelHandler([this] { ++m_Cancelled; });
        // The countdown is copied at the send: a test sets m_NextPolls before the Get it is meant
        // for, and entries already sent keep theirs.
        m_Sent.push_back({transfer, m_NextPolls, "reply to " + request.url});
        return transfer;
    }
    void Poll() override {
        ++m_Polls;
        for (Entry& entry : m_Sent) {
            // The first check keeps -1 from being counted down and leaves an entry that has
            // reached 0 alone, so a countdown of 5 answers in the fifth poll and not again.
            if (entry.pollsLeft > 0 && --entry.pollsLeft == 0) {
                Answer(entry);
            }
        }
    }
    // Fixed at 0, so the count of 1 that a test expects from the client has to come from the
    // client's own books.
    std::size_t ActiveCount() const override { return 0; }

    static void Answer(Entry& entry) {
        if (!entry.transfer->IsDone()) {
            entry.transfer->SetStatus(200);
            entry.transfer->AppendReply(entry.reply);
            entry.transfer->AddReplyHeader("Content-Type", "application/json");
            entry.transfer->SetProgress(static_cast<std::int64_t>(entry.reply.size()),
                                        static_cast<std::int64_t>(entry.reply.size()));
            // Completing comes last, so status, body and headers are in place once the transfer
            // reads as done. An empty error means success; the failure test passes a text instead.
            entry.transfer->Complete("");
        }
    }

    int m_NextPolls = -1;
};

class LockStepHttpClientTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        auto wire = std::make_unique<ScriptedWire>();
        // Taken before the move below, which hands the wire to the client. The pointer is good
        // only while m_Client lives.
        m_Wire = wire.get();
        m_Client = std::make_unique<eng::LockStepHttpClient>(std::move(wire));
    }
    static void NextFrame() { eng::Time::BeginFrame(1.0f / 60.0f); }

    ScriptedWire* m_Wire = nullptr;
    std::unique_ptr<eng::LockStepHttpClient> m_Client;
};

TEST_F(LockStepHttpClientTest, AReplyThatCameAtOnceWaitsForTheNextFrame) {
    auto transfer = m_Client->Get("http://127.0.0.1:1/a");
    ScriptedWire::Answer(m_Wire->m_Sent[0]);
    m_Client->Poll();
    EXPECT_FALSE(transfer->IsDone()) << "handed over in the frame it was sent";
    EXPECT_EQ(m_Client->ActiveCount(), 1u);

    NextFrame();
    m_Client->Poll();
    ASSERT_TRUE(transfer->Succeeded());
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Reply(), "reply to http://127.0.0.1:1/a");
    EXPECT_EQ(transfer->ReplyHeader("content-type"), "application/json");
    EXPECT_EQ(transfer->BytesTotal(), static_cast<std::int64_t>(transfer->Reply().size()));
    EXPECT_EQ(m_Client->ActiveCount(), 0u);
}

TEST_F(LockStepHttpClientTest, ADueReplyIsWaitedForInThePollOfTheNextFrame) {
    // The client is polled once below, so it has to poll the wire five times within that one call
    // to get the reply.
    m_Wire->m_NextPolls = 5;
    auto slow = m_Client->Get("http://127.0.0.1:1/slow");
    NextFrame();
    m_Client->Poll();
    EXPECT_TRUE(slow->Succeeded()) << "a frame went by without the reply it was due";
    EXPECT_GE(m_Wire->m_Polls, 5);
}

TEST_F(LockStepHttpClientTest, RepliesOfOneFrameAreHandedOverTogetherAndLaterSendsWait) {
    auto first = m_Client->Get("http://127.0.0.1:1/1");
    auto second = m_Client->Get("http://127.0.0.1:1/2");
    NextFrame();
    // Set after the first two sends, which therefore keep -1 and wait to be answered by hand; the
    // third is answered in the wire's next poll.
    m_Wire->m_NextPolls = 1;
    auto third = m_Client->Get("http://127.0.0.1:1/3");
    ScriptedWire::Answer(m_Wire->m_Sent[1]);
    ScriptedWire::Answer(m_Wire->m_Sent[0]);
    m_Client->Poll();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(third->IsDone()) << "sent this frame, answered already, still not due";
    NextFrame();
    m_Client->Poll();
    EXPECT_TRUE(third->IsDone());
}

TEST_F(LockStepHttpClientTest, ACancelledTransferCancelsTheWireAndIsForgotten) {
    auto transfer = m_Client->Get("http://127.0.0.1:1/c");
    transfer->Cancel();
    EXPECT_EQ(transfer->Error(), "Cancelled");
    EXPECT_EQ(m_Wire->m_Cancelled, 1);
    NextFrame();
    m_Client->Poll();
    EXPECT_EQ(m_Client->ActiveCount(), 0u);
    EXPECT_EQ(transfer->Error(), "Cancelled");
}

TEST_F(LockStepHttpClientTest, AFailureIsHandedOverWithItsError) {
    auto transfer = m_Client->Get("http://127.0.0.1:1/f");
    m_Wire->m_Sent[0].transfer->SetStatus(500);
    m_Wire->m_Sent[0].transfer->Complete("500 Internal Server Error");
    NextFrame();
    m_Client->Poll();
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_FALSE(transfer->Succeeded());
    EXPECT_EQ(transfer->Error(), "500 Internal Server Error");
    EXPECT_EQ(transfer->StatusCode(), 500);
}

}  // namespace
