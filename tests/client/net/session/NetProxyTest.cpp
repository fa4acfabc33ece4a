#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/data/AES256Cipher.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/net/session/NetProxy.h"
#include "engine/core/Time.h"
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Base64.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Small families of the tests' own, on the real envelope.
struct ProbeRecords {
    // The order of the ENG_FIELD entries is the order on the wire, with the fields of the base
    // header first. Moving one changes the JSON text that WireFormAgainstTheStandInServer
    // compares.
    struct Request : RequestPacketHeader {
        std::uint64_t value = 0;
        bool flag = false;
        std::string text;
        // Stands for a secret in a request: it has to reach the server but must show up masked in
        // the log.
        std::string auth_token;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(value), ENG_FIELD(flag), ENG_FIELD(text),
                           ENG_FIELD(auth_token))
    };
    struct Echo {
        std::uint64_t value = 0;
        ENG_RECORD(Echo, ENG_FIELD(value))
    };
    struct Response : ResponsePacketHeader {
        Echo echo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(echo))
    };
};
// The name passed to the base is what the server's scripted behaviour is keyed by, and it forms
// the end of the request address.
class Probe : public NetProxy<ProbeRecords::Request, ProbeRecords::Response> {
public:
    Probe() : NetProxy("Probe") {}
};
// Shares its records with Probe, so the server type is the difference that matters: it sends the
// packet to the trade address instead of the game address.
class TradeProductList : public NetProxy<ProbeRecords::Request, ProbeRecords::Response> {
public:
    TradeProductList() : NetProxy("TradeProductList", NServerType::Server_Trade) {}
};

using RecordingClient = testsupport::RecordingHttpClient;

// Gives each test a session on the lobby stage, loaded security data and an empty packet queue.
// The test then chooses its transport, either a GameServer or UseRecorder.
class NetProxyTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // m_Session without checking it.
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(data->m_SecurityData);
        m_Security = *data->m_SecurityData;
        NSession::ClearPacket();
    }
    void TearDown() override {
        // A test that stopped at a failed ASSERT may leave packets queued whose handlers refer to
        // its local variables. They are dropped here so that they do not run in a later test.
        NSession::ClearPacket();
        eng::Http::SetClient(nullptr);
        ClientTest::TearDown();
    }
    // Installs a fresh recorder, so its list of posts starts empty. eng::Http owns the object, and
    // the reference returned here must not be used after the next SetClient call.
    RecordingClient& UseRecorder() {
        auto client = std::make_unique<RecordingClient>();
        RecordingClient* raw = client.get();
        eng::Http::SetClient(std::move(client));
        return *raw;
    }
    // Wraps a reply as the client expects it: the JSON is encrypted and the cipher text becomes
    // the Data member. Requests have no such wrapper; their body is the cipher text alone.
    std::string Enveloped(const std::string& json) {
        return "{\"Data\":\"" + *eng::Aes256::EncryptText(json, m_Security.key, m_Security.iv) + "\"}";
    }
    // Against the stand-in server the frames are paced in real time, so that a loopback round trip never
    // looks like a minute of waiting to the fixed-step clock.
    static bool RunQueueAgainstServer(int maxSeconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
        while (NSession::IsWait2S() && std::chrono::steady_clock::now() < end) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return !NSession::IsWait2S();
    }
    // For the recorder, where no real time is needed. The default of 600 frames is 10 seconds of
    // game time; tests that go through retries or timeouts pass a larger limit.
    bool RunQueue(std::int64_t frames = 600) {
        return eng::testing::RunUntil([] { return !NSession::IsWait2S(); }, frames);
    }

    NSession* m_Session = nullptr;
    NSecurityData m_Security;
};

TEST_F(NetProxyTest, WireFormAgainstTheStandInServer) {
    testing_gameserver::GameServer server(m_Security);
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
    server.SetEcho("Probe");
    m_Session->SetSessoinKey("77:secret-key");
    // Has to exist before the packet is sent, or the BuildPacket line checked below would be
    // missed.
    eng::testing::LogCapture log;

    auto packet = std::make_shared<Probe>();
    packet->SendPacket().value = 9;
    packet->SendPacket().auth_token = "tok-123";
    std::uint64_t echoed = 0;
    // The handler holds the packet itself, so the reply can still be read when it runs.
    packet->Send([packet, &echoed] { echoed = packet->RecvPacket().echo.value; });
    ASSERT_TRUE(RunQueueAgainstServer());

    EXPECT_EQ(echoed, 9u);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // No default members: flag and value 0 are left out, the empty text is written.
    EXPECT_EQ(
        requests[0].json,
        R"({"session_key":"77:secret-key","client_version":"119240","value":9,"text":"","auth_token":"tok-123"})");
    EXPECT_EQ(requests[0].packet, "Probe");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded;charset=utf-8");
    EXPECT_EQ(requests[0].contentLength, std::to_string(requests[0].body.size()));
    // Encrypting the same text with the same key and iv gives the same cipher text, so the whole
    // body can be compared directly.
    EXPECT_EQ(requests[0].body, *eng::Aes256::EncryptText(requests[0].json, m_Security.key, m_Security.iv));
    // The log line shows the packet but never the secrets nor the cipher key.
    EXPECT_TRUE(log.Contains(">>>> BuildPacket: Probe:=> ["));
    EXPECT_TRUE(log.Contains(R"("session_key":"***")"));
    EXPECT_FALSE(log.Contains("secret-key"));
    EXPECT_FALSE(log.Contains("tok-123"));
    EXPECT_FALSE(log.Contains(m_Security.key));
}

// Queues all requests before the first frame runs. Each carries its own number and the server
// echoes it, so answered must read 1 to 1000 in order. The post count shows that no request was
// repeated on the way.
TEST_F(NetProxyTest, AThousandRequestsArePostedOnceAndAnsweredInOrder) {
    testing_gameserver::GameServer server(m_Security);
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
    server.SetEcho("Probe");
    std::vector<std::uint64_t> answered;
    for (std::uint64_t i = 1; i <= 1000; ++i) {
        auto packet = std::make_shared<Probe>();
        packet->SendPacket().value = i;
        packet->Send([packet, &answered] { answered.push_back(packet->RecvPacket().echo.value); });
    }
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueueAgainstServer(120));
    ASSERT_EQ(answered.size(), 1000u);
    for (std::uint64_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(answered[i], i + 1);
    }
    EXPECT_EQ(server.PostCount("Probe"), 1000u);
}

// A reply that arrives but cannot be decrypted or parsed counts as a version mismatch, not as a
// lost connection. The packet gets that result code and a message box opens, neither handler runs,
// and the request is not posted again.
TEST_F(NetProxyTest, UnreadableRepliesTakeTheBundleVersionRoad) {
    using testing_gameserver::Fault;
    for (Fault fault : {Fault::Garbage, Fault::WrongKey}) {
        // A new server for each fault starts its post count at zero.
        testing_gameserver::GameServer server(m_Security);
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
        server.SetFault("Probe", fault);
        m_Session->SetSessoinKey("1:k");
        int handlers = 0;
        auto packet = std::make_shared<Probe>();
        // Both handlers raise the same counter, so a call to either one shows.
        packet->Send([&] { ++handlers; }, [&] { ++handlers; });
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(RunQueueAgainstServer());
        EXPECT_EQ(handlers, 0);
        EXPECT_EQ(packet->RecvPacket().ret_code, WebResultCode::ERROR_BUNDLE_VERSION);
        EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << static_cast<int>(fault);
        EXPECT_EQ(m_Session->SessoinKey(), "1:k") << "an unreadable reply takes no key away";
        EXPECT_EQ(server.PostCount("Probe"), 1u);
        NOkMessageBox::CloseMessageBox();
    }
}

TEST_F(NetProxyTest, EmptyReplyRunsTheFailureHandler) {
    testing_gameserver::GameServer server(m_Security);
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
    server.SetFault("Probe", testing_gameserver::Fault::EmptyBody);
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send([] { FAIL(); }, [&] { ++failed; });
    eng::testing::LogCapture log;
    ASSERT_TRUE(RunQueueAgainstServer());
    // The log text joins the packet name and the message without a space.
    EXPECT_TRUE(log.Contains("ProberecvPacket is empty"));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(NOkMessageBoxV4::sm_OkMessageBox);
    // An empty reply is final: unlike a connection error, it leads to no second post.
    EXPECT_EQ(server.PostCount("Probe"), 1u);
}

// A connection error is retried until four posts have been made; then the failure handler runs
// once and the box opens. The three gaps add up to about 3 seconds of game time, well inside the
// limit of 1200 frames, or 20 seconds.
TEST_F(NetProxyTest, RetriesFourPostsOneSecondApartThenConnectionLost) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {"Couldn't connect to server"};
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send([] { FAIL(); }, [&] { ++failed; });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue(1200));
    ASSERT_EQ(client.m_Posts.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        // The small tolerance absorbs rounding in the summed frame times.
        EXPECT_GE(client.m_Posts[i].time - client.m_Posts[i - 1].time, 1.0 - 1e-6);
    }
    // The packet name is appended to the address as it stands, with no separator added.
    EXPECT_EQ(client.m_Posts[0].url, "SLV_RECVProbe");
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(NOkMessageBoxV4::sm_OkMessageBox);
}

// The recorder leaves the post unanswered, so the client has to give up on it by its own timeout.
// Four attempts of 60 seconds take 240 seconds, or 14400 frames; the limit of 18000 frames leaves
// a minute to spare.
TEST_F(NetProxyTest, EachAttemptWaitsItsOwnSixtySeconds) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {"hang"};
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send([] { FAIL(); }, [&] { ++failed; });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue(60 * 60 * 5));
    ASSERT_EQ(client.m_Posts.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GE(client.m_Posts[i].time - client.m_Posts[i - 1].time, 60.0);
    }
    EXPECT_EQ(failed, 1);
}

// The four attempts fail in the same way, but the player should see one box for them, not one for
// each attempt. The loop steps frame by frame and counts each time a box appears that was not
// there the frame before.
TEST_F(NetProxyTest, UnresolvedHostShowsTheNetworkBoxOnce) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {"Couldn't resolve host name"};
    int opened = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send({});
    eng::testing::LogCapture quiet;
    eng::SceneObject* seen = nullptr;
    while (NSession::IsWait2S()) {
        eng::testing::RunFrames(1);
        eng::SceneObject* box = NOkMessageBoxV4::sm_OkMessageBox.Get();
        // The last condition leaves out a box that opens in the frame in which the queue empties,
        // since that one reports the final failure and not a retry.
        if (box && box != seen && NSession::IsWait2S()) {
            ++opened;
        }
        // Remembering null as well means a box that closes and opens again is counted twice.
        seen = box;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(client.m_Posts.size(), 4u);
}

TEST_F(NetProxyTest, RetriesOffIsNeverPostedTwice) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {"500 Internal Server Error"};
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    // The same kind of error leads to four posts by default; with retries off the first failure is
    // final.
    packet->SetUseReTry(false);
    packet->Send({}, [&] { ++failed; });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(client.m_Posts.size(), 1u);
    EXPECT_EQ(failed, 1);
}

// An exception from a handler is caught and logged, and the queue moves on to the next packet. Two
// posts for two packets show that the throw does not cause the first to be sent again.
TEST_F(NetProxyTest, ThrowingHandlerNeverLeavesTheStep) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {""};
    client.m_Reply = Enveloped(R"({"ret_code":0})");
    bool second = false;
    auto first = std::make_shared<Probe>();
    first->Send([] { throw std::runtime_error("boom"); });
    auto next = std::make_shared<Probe>();
    next->Send([&] { second = true; });
    eng::testing::LogCapture log;
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(client.m_Posts.size(), 2u);
}

// The reply is readable, but its ret_code is not 0, so it counts as a failure. The message comes
// up in NOkMessageBox, while an empty reply or a lost connection uses NOkMessageBoxV4.
TEST_F(NetProxyTest, ResultCodeRunsReactionThenFailureHandler) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {""};
    client.m_Reply = Enveloped(R"({"ret_code":210001})");
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send([] { FAIL(); }, [&] { ++failed; });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox);
}

// Without a key the body cannot be built, so the request fails before it reaches the HTTP client.
// The failure handler still runs, so a caller waiting on the packet learns of it.
TEST_F(NetProxyTest, NoSecurityDataFailsTheRequestWithoutPosting) {
    RecordingClient& client = UseRecorder();
    NDataManager::sm_Instance->m_SecurityData.reset();
    // The form with one argument takes its key from the data manager and returns no value when
    // there is none.
    EXPECT_FALSE(AES256Cipher::AES_encrypt("x"));
    int failed = 0;
    auto packet = std::make_shared<Probe>();
    packet->Send([] { FAIL(); }, [&] { ++failed; });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(client.m_Posts.empty());
}

TEST_F(NetProxyTest, TradeFamiliesGoToTheTradeServer) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {""};
    client.m_Reply = Enveloped(R"({"ret_code":0})");
    ASSERT_TRUE(m_Session->SetTradeServerUrl("https://trade.example/api/"));
    auto packet = std::make_shared<TradeProductList>();
    packet->Send({});
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(client.m_Posts.size(), 1u);
    EXPECT_EQ(client.m_Posts[0].url, "https://trade.example/api/TradeProductList");
}

// The trade server's default stands until the login names another; with no address accepted a trade request
// is posted nowhere (the packet name alone would be taken for a host) and fails as a lost connection.
TEST_F(NetProxyTest, ATradeRequestGoesOnlyToAnAcceptedAddress) {
    struct Case {
        const char* what;
        const char* defaultUrl;
        const char* loginUrl;
        const char* posted;  // empty: nothing posted
    };
    const Case cases[] = {
        {"before login: the default", "https://trade-default.example/api/", "",
         "https://trade-default.example/api/TradeProductList"},
        {"the login's address", "https://trade-default.example/api/", "https://trade.example/api/",
         "https://trade.example/api/TradeProductList"},
        {"no address accepted", "", "", ""},
    };
    // The default is static and shared by the whole process, so it is kept here and put back after
    // the loop.
    const std::string shipped = NSession::sm_TradeServerDefault;
    m_Session->SetSessoinKey("77:secret-key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingClient& client = UseRecorder();
        client.m_Errors = {""};
        client.m_Reply = Enveloped(R"({"ret_code":0})");
        NSession::sm_TradeServerDefault = c.defaultUrl;
        // Makes the session start again from the default just set. Without it the address accepted
        // in the second case would still be in force in the third.
        m_Session->ConnectionSetting();
        if (*c.loginUrl) {
            ASSERT_TRUE(m_Session->SetTradeServerUrl(c.loginUrl));
        }
        int answered = 0;
        int failed = 0;
        auto packet = std::make_shared<TradeProductList>();
        packet->Send([&] { ++answered; }, [&] { ++failed; });
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(RunQueue());
        if (*c.posted) {
            ASSERT_EQ(client.m_Posts.size(), 1u);
            EXPECT_EQ(client.m_Posts[0].url, c.posted);
            EXPECT_EQ(answered, 1);
        } else {
            EXPECT_TRUE(client.m_Posts.empty());
            EXPECT_EQ(failed, 1);
            EXPECT_TRUE(quiet.Contains(eng::LogLevel::Error, "TradeProductList error :  no server address"));
        }
        // Success and failure may leave different boxes open, so both kinds are closed before the
        // next case.
        NOkMessageBoxV4::CloseMessageBox();
        NOkMessageBox::CloseMessageBox();
    }
    NSession::sm_TradeServerDefault = shipped;
}

// The handler empties the queue while its own packet is being finished, then sends another. When
// it returns, the queue must not take the new packet for the finished one and remove it.
TEST_F(NetProxyTest, ClearPacketInsideAHandlerRemovesNothingElse) {
    RecordingClient& client = UseRecorder();
    client.m_Errors = {""};
    client.m_Reply = Enveloped(R"({"ret_code":0})");
    bool later = false;
    auto first = std::make_shared<Probe>();
    first->Send([&] {
        NSession::ClearPacket();
        // This pointer goes away when the handler returns, so the queue has to keep the packet
        // alive until it is answered.
        auto follow = std::make_shared<Probe>();
        follow->Send([&] { later = true; });
    });
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(later);
}

// Uses plain TEST because the functions checked are static and need neither a session nor a
// screen.
TEST(NSessionUrl, ServerAddressesAndRedaction) {
    EXPECT_TRUE(NSession::IsAllowedServerUrl("https://game.example/api/"));
    EXPECT_TRUE(NSession::IsAllowedServerUrl("http://127.0.0.1:8080/api/"));
    EXPECT_FALSE(NSession::IsAllowedServerUrl("ftp://game.example/"));
#ifdef NDEBUG
    // Plain http to another host is checked in builds that define NDEBUG; for loopback, http is
    // accepted in either build.
    EXPECT_FALSE(NSession::IsAllowedServerUrl("http://game.example/api/"));
#endif
    // A masked value becomes a quoted string even if it was a number. The escaped quote inside
    // receipt must not end the value early, and AuthCode is found inside a nested object, while
    // the harmless v passes unchanged.
    EXPECT_EQ(NetProxyBase::RedactSecrets(
                  R"({"phone_no":821012345678,"receipt":"r\"x","n":{"AuthCode":"a"},"social_id":"g","v":1})"),
              R"({"phone_no":"***","receipt":"***","n":{"AuthCode":"***"},"social_id":"***","v":1})");
}

TEST(AES256CipherTest, BlockSizes) {
    // AES-256 takes a key of 32 bytes, and the iv is one block of 16 bytes.
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    EXPECT_EQ(AES256Cipher::AES_encrypt("", key, iv)->size(), 24u);
    std::string sixteen = *AES256Cipher::AES_encrypt("0123456789abcdef", key, iv);
    // Padding adds at least one byte, so a text that exactly fills a block gets a whole extra one:
    // 16 + 16 = 32 bytes.
    EXPECT_EQ(eng::Base64::Decode(sixteen)->size(), 32u);
    EXPECT_EQ(*AES256Cipher::AES_decrypt(sixteen, key, iv), "0123456789abcdef");
    // Text that is not base64 gives no value instead of throwing.
    EXPECT_FALSE(AES256Cipher::AES_decrypt("not base64!", key, iv));
}

}  // namespace

namespace {

// A start answered OK issues the battle's key: one without a key, or with a key no server issues, does not
// read, so its handler never runs and the battle is never fought; a refused start carries no key.
TEST_F(NetProxyTest, AStartReplyWithoutAUsableGameKeyDoesNotRead) {
    // read tells whether the reply could be parsed at all, which is separate from success: the
    // refusal reads well and still does not run the success handler. failure is the exact reason
    // expected in the reply note. The key of 257 bytes is one over the limit of 256.
    struct Case {
        const char* name;
        std::string reply;
        bool read;
        const char* failure;
    };
    const Case cases[] = {
        {"a key", R"({"ret_code":0,"game_key":"k-1"})", true, ""},
        {"no key", R"({"ret_code":0})", false, "the start reply has no game_key"},
        {"an empty key", R"({"ret_code":0,"game_key":""})", false, "the start reply has no game_key"},
        {"a key of 257 bytes", R"({"ret_code":0,"game_key":")" + std::string(257, 'k') + "\"}", false,
         "the start reply's game_key is 257 bytes, more than 256"},
        {"a refusal without a key", R"({"ret_code":300704})", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_gameserver::GameServer server(m_Security);
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
        server.SetReply("AdventureStart", c.reply);
        m_Session->SetSessoinKey("1:k");
        std::vector<std::string> notes;
        bool read = false;
        // The hook is static and writes to this case's local variables, so it is taken off again
        // below, before they go out of scope.
        NetProxyBase::sm_OnReply = [&](const NetProxyBase::ReplyNote& note) {
            read = note.read;
            notes.emplace_back(note.failure);
        };
        int succeeded = 0;
        auto packet = std::make_shared<WebPacket::AdventureStart>();
        packet->Send([&succeeded] { ++succeeded; });
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(RunQueueAgainstServer());
        NetProxyBase::sm_OnReply = nullptr;
        // One reply must produce exactly one note, and notes[0] is read just below.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(notes[0], c.failure);
        // The success handler is expected once for a reply that was read, except for the refusal,
        // which is recognised by its code in the reply text.
        EXPECT_EQ(succeeded, c.read && std::string(c.reply).find("300704") == std::string::npos ? 1 : 0);
        NOkMessageBox::CloseMessageBox();
    }
}

}  // namespace
