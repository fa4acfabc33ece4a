// A game reply at its size bound, read on the session's own road (the transfer's body, the envelope, the
// deciphered text and the decoded record): the peak of what the read holds over the bound. The allocations
// are counted, so the figure is the same in both forms.
#include "bench/common/AllocationCount.h"
#include "bench/net/ReplyMemory.h"
#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NetProxy.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/gui/NManagerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/crypto/Aes256.h"
#include "engine/net/Http.h"
#include "engine/testing/Testing.h"
#include "tests/support/RecordingHttpClient.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

BENCH_COUNT_ALLOCATIONS()

namespace {

const std::string kReplyKey(32, 'r');
const std::string kReplyIv(16, 'i');

struct BoundCard {
    std::uint64_t card_seq = 0;
    std::int32_t card_index = 0;
    std::string name;
    ENG_RECORD(BoundCard, ENG_FIELD(card_seq), ENG_FIELD(card_index), ENG_FIELD(name))
};
struct BoundRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t page = 1;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(page))
    };
    struct Response : ResponsePacketHeader {
        std::vector<BoundCard> cards;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(cards))
    };
};
class BoundReply : public NetProxy<BoundRecords::Request, BoundRecords::Response> {
public:
    BoundReply() : NetProxy("BoundReply") {}
};

// The enveloped reply whose wire text is as long as the bound allows, or a little under.
std::string WireReplyUpTo(std::size_t bound) {
    BoundRecords::Response reply;
    // The cipher text is base64 (4 bytes for 3) around the JSON: aim the JSON at three quarters of the bound.
    const std::size_t jsonTarget = bound / 4 * 3 - 64;
    std::size_t size = 16;
    for (std::uint64_t n = 1; size < jsonTarget; ++n) {
        BoundCard card{n * 1000003, static_cast<std::int32_t>(n % 900 + 1), "hero_" + std::to_string(n)};
        size += eng::JsonCodec::Encode(card).size() + 1;
        reply.cards.push_back(std::move(card));
        if (size >= jsonTarget) {
            break;
        }
    }
    // A success says so: the encoder leaves the zero result code out.
    auto encoded = [&reply] { return "{\"ret_code\":0," + eng::JsonCodec::Encode(reply).substr(1); };
    std::string json = encoded();
    while (true) {
        std::string wire = "{\"Data\":\"" + *eng::Aes256::EncryptText(json, kReplyKey, kReplyIv) + "\"}";
        if (wire.size() <= bound || reply.cards.empty()) {
            return wire;
        }
        reply.cards.pop_back();
        json = encoded();
    }
}

}  // namespace

std::optional<double> ReplyAtBoundPeakOverBound() {
    const std::size_t bound = static_cast<std::size_t>(eng::Http::TransferLimits().maxReplyBytes);
    eng::testing::ResetEngine();
    NClientContent::Register();
    eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
    loader->AddComponent<AssetLoader>();
    loader->DontDestroyOnLoad();
    NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
    NManagerBase* manager = eng::SceneObject::Create("Manager")->AddComponent<NManagerBase>();
    manager->m_SessionPath = NClientContent::kSessionPath;
    eng::testing::RunFrames(2);
    NSession* session = NSession::sm_Session();
    if (!session) {
        std::printf("net: no session to read the reply\n");
        return std::nullopt;
    }
    session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    data->m_SecurityData = NSecurityData{kReplyKey, kReplyIv, {}, {}};

    auto client = std::make_unique<testsupport::RecordingHttpClient>();
    testsupport::RecordingHttpClient* http = client.get();
    http->m_Errors = {""};
    http->m_Reply = WireReplyUpTo(bound);
    const std::size_t wireBytes = http->m_Reply.size();
    eng::Http::SetClient(std::move(client));

    std::size_t cards = 0;
    {
        auto packet = std::make_shared<BoundReply>();
        // The answer's own copy in the stand-in client is the server's, not the reader's: only what the
        // read makes from the transfer on is counted.
        benchsupport::allocations::Start();
        packet->Send([packet, &cards] { cards = packet->RecvPacket().cards.size(); });
        eng::testing::RunUntil([] { return !NSession::IsWait2S(); }, 600);
        benchsupport::allocations::Stop();
    }
    const double peak = static_cast<double>(benchsupport::allocations::Peak());
    std::printf("net: reply at the bound %zu bytes (wire %zu), %zu cards read, peak %.0f bytes held\n", bound,
                wireBytes, cards, peak);
    NSession::ClearPacket();
    eng::Http::SetClient(nullptr);
    eng::testing::ResetEngine();
    if (cards == 0) {
        std::printf("net: the reply at the bound was not read\n");
        return std::nullopt;
    }
    return peak / static_cast<double>(bound);
}
