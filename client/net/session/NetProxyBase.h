#pragma once

#include "client/net/session/CoSendOperation.h"
#include "client/wire/NServerType.h"
#include "client/wire/WebResultCode.h"
#include "engine/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ResponsePacketHeader;

// The whole exchange of one request, apart from the records it carries: build and encipher the body, post
// it, wait with retries and time-outs, decipher and read the reply, judge its result code, run a handler.
// NetProxy adds the family's request and reply records.
class NetProxyBase : public CoSendOperation, public std::enable_shared_from_this<NetProxyBase> {
public:
    const std::string& PacketName() const { return packetName_; }
    NServerType ServerType() const { return serverType_; }

    // Members a successful reply to this request must carry at its top level for the handler to have what it
    // applies (a won battle's result and progress), beside the family's own CheckReply: a reply with the OK
    // code that lacks one is unreadable, its handlers do not run and nothing of it is applied. Refusals are
    // not asked for them. The names are kept as given (literals).
    void RequireReplyMembers(std::vector<std::string_view> members) { requiredMembers_ = std::move(members); }

    // Stores the handlers (either may be empty) and joins the session's queue; the handlers run later,
    // inside a queue step. The proxy must be owned by a shared_ptr.
    void Send(Handler recvHandler, Handler recvFailHandler = {});
    void Abandon() override { Finish(); }
    std::string_view Name() const override { return packetName_; }

    // The body: the request's JSON, enciphered while packet encryption is on; nothing when it cannot be
    // enciphered (no security data), so that no empty body is ever posted.
    std::optional<std::string> BuildPacket() const;
    bool UpdatePacket() override;
    // Has the reply's result code judged; true for success.
    bool CheckWebResultErrorCode();
    // How one request ended: its reply's result code, or why no reply could be read (lost after its
    // retries, empty, undecipherable, unreadable, a body that could not be built).
    struct ReplyNote {
        const std::string& packet;
        WebResultCode code = WebResultCode::OK;
        bool read = false;
        std::string_view failure;
        std::size_t bytes = 0;
        // Seconds the last attempt waited for its reply.
        float waited = 0.0f;
    };
    // Told of every request as it ends, before its handlers run (the transcript of a local run lists the
    // requests this way).
    static inline std::function<void(const ReplyNote&)> sm_OnReply;

    // The JSON text as the log shows it: the values of secret members (session key, tokens, auth codes,
    // receipts, phone numbers) replaced by "***".
    static std::string RedactSecrets(std::string_view json);

    // The headers of a posted body: a form content type in UTF-8 and the body's length. The service-info
    // query posts its JSON with them too.
    static eng::HttpHeaders BodyHeaders(std::size_t bodySize);

    // The cipher text of a reply's {"Data":"..."} wrapper. The plain form (only that member, a text without
    // escapes) is read by a direct scan and viewed in place; any other form goes through the record decoder
    // into `storage`. Nothing, with the reason in `error`, when the wrapper cannot be read.
    static std::optional<std::string_view> EnvelopeData(std::string_view reply, std::string& storage,
                                                        std::string& error);

    // Whether the JSON object has a member of that name at its top level (nested objects, arrays and texts
    // are passed over): a reply's result code must be there for the reply to be read.
    static bool HasTopLevelMember(std::string_view json, std::string_view name);

protected:
    NetProxyBase(std::string packetName, NServerType serverType);

    virtual std::string EncodeRequest() const = 0;
    // Reads the reply text into the reply record; false with the reason when it cannot.
    virtual bool DecodeReply(std::string_view text, std::string& error) = 0;
    virtual ResponsePacketHeader& ReplyHeader() = 0;
    const std::vector<std::string_view>& RequiredReplyMembers() const { return requiredMembers_; }

private:
    bool PostAttempt();
    bool FailAttempt();
    bool FinishWithReply();
    // Ends the operation as lost: the network box, the failure handler, out of the queue.
    bool GiveUp(std::string_view error);
    void Tell(WebResultCode code, bool read, std::string_view failure, std::size_t bytes) const;
    void RunHandler(Handler& handler);
    void Finish();
    std::string Address() const;

    std::string packetName_;
    NServerType serverType_;
    std::vector<std::string_view> requiredMembers_;
};
