#pragma once

#include "client/net/session/NSession.h"
#include "client/net/session/NetProxyBase.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"

#include <string>

// The generic request proxy over a family's request record (derived from RequestPacketHeader) and reply
// record (derived from ResponsePacketHeader). A family is a class named after its packet:
//
//   namespace WebPacket {
//   struct EchoRecords {
//       struct Request : RequestPacketHeader { std::uint64_t value = 0; ENG_RECORD_DERIVED(...) };
//       struct Response : ResponsePacketHeader { ... };
//   };
//   class Echo : public NetProxy<EchoRecords::Request, EchoRecords::Response> {
//   public:
//       Echo() : NetProxy("Echo") {}
//   };
//   }
//   auto packet = std::make_shared<WebPacket::Echo>();
//   packet->SendPacket().value = 7;
//   packet->Send([packet] { ... packet->RecvPacket() ... }, [] { ... });
template <class TRequest, class TResponse>
class NetProxy : public NetProxyBase {
public:
    using Request = TRequest;
    using Response = TResponse;

    TRequest& SendPacket() { return sendPacket_; }
    const TRequest& SendPacket() const { return sendPacket_; }
    void SetSendPacket(TRequest packet) { sendPacket_ = std::move(packet); }
    TResponse& RecvPacket() { return recvPacket_; }
    const TResponse& RecvPacket() const { return recvPacket_; }
    void SetRecvPacket(TResponse packet) { recvPacket_ = std::move(packet); }

protected:
    explicit NetProxy(std::string packetName, NServerType serverType = NServerType::Server_Game)
        : NetProxyBase(std::move(packetName), serverType) {
        if (NSession* session = NSession::sm_Session()) {
            sendPacket_.session_key = session->SessoinKey();
        }
        sendPacket_.client_version = NSession::ClientVersionText();
    }

    std::string EncodeRequest() const override { return eng::JsonCodec::Encode(sendPacket_); }
    bool DecodeReply(std::string_view text, std::string& error) override {
        eng::CodecResult result = eng::JsonCodec::Decode(text, recvPacket_);
        if (!result) {
            error = result.message;
            return false;
        }
        // A family whose successful reply must hold more than the codec can tell says so itself.
        if constexpr (requires(const TResponse& reply, std::string& why) { reply.CheckReply(why); }) {
            if (recvPacket_.ret_code == WebResultCode::OK && !recvPacket_.CheckReply(error)) {
                return false;
            }
        }
        // A success that lacks what this request's handler applies would be applied as zeros and empties (a
        // reply without a code at all is told as such by the caller).
        for (std::string_view member : RequiredReplyMembers()) {
            if (recvPacket_.ret_code == WebResultCode::OK && HasTopLevelMember(text, "ret_code") &&
                !HasTopLevelMember(text, member)) {
                error = "the reply has no " + std::string(member);
                return false;
            }
        }
        return true;
    }
    ResponsePacketHeader& ReplyHeader() override { return recvPacket_; }

private:
    TRequest sendPacket_;
    TResponse recvPacket_;
};
