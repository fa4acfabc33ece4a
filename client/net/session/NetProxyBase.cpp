#include "client/net/session/NetProxyBase.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/data/AES256Cipher.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebResultCodeHandler.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/text/AsciiCase.h"
#include "engine/text/DateTime.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

// The reply's wrapper: one text member holding the Base64 cipher text.
struct ReplyEnvelope {
    std::string Data;
    ENG_RECORD(ReplyEnvelope, ENG_FIELD(Data))
};

bool IsSecretName(std::string_view name) {
    const std::string lower = eng::AsciiLower(name);
    // A guest's user id is the only credential its login carries.
    static constexpr std::array<std::string_view, 8> kSecret = {
        "session_key", "sessionkey", "token", "auth", "receipt", "phone", "password", "social_id"};
    return std::any_of(kSecret.begin(), kSecret.end(),
                       [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

// The end of the JSON string starting at the quote at i (the index after its closing quote).
std::size_t StringEnd(std::string_view json, std::size_t i) {
    for (++i; i < json.size(); ++i) {
        if (json[i] == '\\') {
            ++i;
        } else if (json[i] == '"') {
            return i + 1;
        }
    }
    return json.size();
}

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && IsJsonSpace(text[i])) {
        ++i;
    }
    return i;
}

// {"Data":"<printable ASCII without quote or backslash>"} with any white space between the tokens: exactly
// what the record decoder reads to the same text, so the scan changes no answer.
std::optional<std::string_view> ScanPlainEnvelope(std::string_view reply) {
    constexpr std::string_view kKey = "\"Data\"";
    std::size_t i = SkipSpace(reply, 0);
    if (i >= reply.size() || reply[i] != '{') {
        return std::nullopt;
    }
    i = SkipSpace(reply, i + 1);
    if (reply.substr(i, kKey.size()) != kKey) {
        return std::nullopt;
    }
    i = SkipSpace(reply, i + kKey.size());
    if (i >= reply.size() || reply[i] != ':') {
        return std::nullopt;
    }
    i = SkipSpace(reply, i + 1);
    if (i >= reply.size() || reply[i] != '"') {
        return std::nullopt;
    }
    std::size_t begin = ++i;
    while (i < reply.size()) {
        auto c = static_cast<unsigned char>(reply[i]);
        if (c == '"') {
            break;
        }
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            return std::nullopt;
        }
        ++i;
    }
    if (i >= reply.size()) {
        return std::nullopt;
    }
    std::string_view data = reply.substr(begin, i - begin);
    i = SkipSpace(reply, i + 1);
    if (i >= reply.size() || reply[i] != '}' || SkipSpace(reply, i + 1) != reply.size()) {
        return std::nullopt;
    }
    return data;
}

void ShowDebugBox(std::string_view caption, std::string_view text) {
    NSession* session = NSession::sm_Session();
    if (session && session->DebugPacketBox()) {
        NOkMessageBox::OpenMessageBox(caption, text, nullptr, "");
    }
}

}  // namespace

NetProxyBase::NetProxyBase(std::string packetName, NServerType serverType)
    : packetName_(std::move(packetName)), serverType_(serverType) {
    packetSeq = packetName_;
}

void NetProxyBase::Send(Handler recvHandlerIn, Handler recvFailHandlerIn) {
    recvHandler = std::move(recvHandlerIn);
    recvFailHandler = std::move(recvFailHandlerIn);
    NSession::CoSend(shared_from_this());
}

eng::HttpHeaders NetProxyBase::BodyHeaders(std::size_t bodySize) {
    return {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"},
            {"Content-Length", std::to_string(bodySize)}};
}

std::string NetProxyBase::RedactSecrets(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        if (json[i] != '"') {
            out.push_back(json[i++]);
            continue;
        }
        std::size_t end = StringEnd(json, i);
        std::string_view token = json.substr(i, end - i);
        out.append(token);
        i = end;
        if (i >= json.size() || json[i] != ':' || token.size() < 2 ||
            !IsSecretName(token.substr(1, token.size() - 2))) {
            continue;
        }
        out.push_back(':');
        ++i;
        // A text, number or literal value is hidden; an object or list is walked for its own members.
        if (i < json.size() && json[i] == '"') {
            i = StringEnd(json, i);
            out.append("\"***\"");
        } else if (i < json.size() && json[i] != '{' && json[i] != '[') {
            while (i < json.size() && json[i] != ',' && json[i] != '}' && json[i] != ']') {
                ++i;
            }
            out.append("\"***\"");
        }
    }
    return out;
}

std::optional<std::string_view> NetProxyBase::EnvelopeData(std::string_view reply, std::string& storage,
                                                           std::string& error) {
    if (std::optional<std::string_view> data = ScanPlainEnvelope(reply)) {
        return data;
    }
    ReplyEnvelope envelope;
    eng::CodecResult result = eng::JsonCodec::Decode(reply, envelope);
    if (!result) {
        error = result.message;
        return std::nullopt;
    }
    storage = std::move(envelope.Data);
    return std::string_view(storage);
}

bool NetProxyBase::HasTopLevelMember(std::string_view json, std::string_view name) {
    int depth = 0;
    bool inString = false;
    std::size_t keyStart = 0;
    std::size_t keyEnd = std::string_view::npos;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                keyEnd = i;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                keyStart = i + 1;
                keyEnd = std::string_view::npos;
                break;
            case '{':
            case '[':
                ++depth;
                keyEnd = std::string_view::npos;
                break;
            case '}':
            case ']':
                --depth;
                keyEnd = std::string_view::npos;
                break;
            case ':':
                if (depth == 1 && keyEnd != std::string_view::npos &&
                    json.substr(keyStart, keyEnd - keyStart) == name) {
                    return true;
                }
                keyEnd = std::string_view::npos;
                break;
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                break;
            default:
                keyEnd = std::string_view::npos;
                break;
        }
    }
    return false;
}

std::optional<std::string> NetProxyBase::BuildPacket() const {
    std::string json = EncodeRequest();
    eng::Log::Info(">>>> BuildPacket: {}:=> [{}] {}", Seq(),
                   eng::DateTime::Now().ToString("yyyy/MM/dd HH:mm:ss.fff"), RedactSecrets(json));
    if (!NConstantsCS::Restriction::UsePacketEncrypt) {
        return json;
    }
    return AES256Cipher::AES_encrypt(json);
}

std::string NetProxyBase::Address() const {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return {};
    }
    std::string base;
    switch (serverType_) {
        case NServerType::Server_Game:
            base = session->SelectGameServer();
            break;
        case NServerType::Server_Trade:
            base = session->TradeServer();
            break;
    }
    // Without an accepted address there is nowhere to post: the packet name alone would be taken for a host.
    return base.empty() ? std::string() : base + packetName_;
}

bool NetProxyBase::PostAttempt() {
    if (!PossibleSend()) {
        return false;
    }
    std::string address = Address();
    if (address.empty()) {
        // The header's session key goes only to an address the session accepted.
        eng::Log::Error("{} error :  no server address", packetName_);
        return GiveUp("no server address");
    }
    std::optional<std::string> body = BuildPacket();
    if (!body) {
        // Without the security data there is nothing safe to post: the request fails here.
        eng::Log::Error("{} error :  the request body could not be enciphered", packetName_);
        WebResultCodeHandler::ReleaseStartGuard();
        is_force_remove = true;
        NPopupMessageBox::ClosePopupMessageBox();
        WebResultCodeHandler::OnNotify_SendPacketError(WebResultCode::PacketBuildException);
        Tell(WebResultCode::PacketBuildException, false, "the request body could not be enciphered", 0);
        RunHandler(recvFailHandler);
        Finish();
        return true;
    }
    if (IsScreenCover()) {
        NPopupMessageBox::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    }
    eng::HttpHeaders headers = BodyHeaders(body->size());
    // The wait is counted per attempt, so a retry after a time-out gets its own full wait.
    waitServerTime = 0.0f;
    sender_www = eng::Http::Client().Post(address, std::move(*body), std::move(headers));
    send_dirty = true;
    if (NSession* session = NSession::sm_Session()) {
        session->HeatBeat();
    }
    return false;
}

bool NetProxyBase::FailAttempt() {
    std::string error = sender_www->Error();
    if (error.empty()) {
        error = "Timeout";
    }
    eng::Log::Error("{} error :  {}", packetName_, error);
    if (TryCount() == 0 && error == "Couldn't resolve host name") {
        NPopupMessageBox::ClosePopupMessageBox();
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                        NUtil::Localize("Message_System_Check_Network_Connect"), nullptr, "");
    }
    Dispose();
    if (TryCount() < NConstantsCS::CommunicationContract::TRYSEND_MAX && UseReTry()) {
        SetTryCount(static_cast<std::uint16_t>(TryCount() + 1));
        return false;
    }
    return GiveUp(error);
}

bool NetProxyBase::GiveUp(std::string_view error) {
    Tell(ReplyHeader().ret_code, false, error, 0);
    WebResultCodeHandler::ReleaseStartGuard();
    if (NSession* session = NSession::sm_Session()) {
        session->OnNotify_ConnectLost(packetName_, error);
    }
    is_force_remove = true;
    NPopupMessageBox::ClosePopupMessageBox();
    RunHandler(recvFailHandler);
    Finish();
    return true;
}

bool NetProxyBase::FinishWithReply() {
    recvDone = true;
    // Each stage lets go of the one before as soon as it is done with it (the transfer's body moves out, the
    // cipher text goes once deciphered), so that a reply near the size bound is not held in several whole
    // copies while it is decoded.
    std::string reply = sender_www->TakeReply();
    const std::size_t replyBytes = reply.size();
    Dispose();
    if (reply.empty()) {
        // An empty reply answers nothing: the caller hears of the failure instead of waiting for ever.
        eng::Log::Error("{}recvPacket is empty", packetName_);
        return GiveUp("recvPacket is empty");
    }
    std::string error;
    bool read = true;
    std::string plain;
    if (NConstantsCS::Restriction::UsePacketEncrypt) {
        std::string storage;
        std::optional<std::string_view> data = EnvelopeData(reply, storage, error);
        std::optional<std::string> deciphered;
        if (data) {
            deciphered = AES256Cipher::AES_decrypt(*data);
        }
        if (!data) {
            read = false;
        } else if (!deciphered) {
            read = false;
            error = "the reply could not be deciphered";
        } else {
            plain = std::move(*deciphered);
        }
        std::string().swap(storage);
        std::string().swap(reply);
    } else {
        plain = std::move(reply);
    }
    if (read) {
        read = DecodeReply(plain, error);
    }
    // A reply that does not say how the request went is not taken for a success.
    if (read && !HasTopLevelMember(plain, "ret_code")) {
        read = false;
        error = "the reply has no ret_code";
    }
    if (!read) {
        Tell(WebResultCode::ERROR_BUNDLE_VERSION, false, error, replyBytes);
        WebResultCodeHandler::ReleaseStartGuard();
        ReplyHeader().ret_code = WebResultCode::ERROR_BUNDLE_VERSION;
        eng::Log::Error("{} error :  {}", packetName_, error);
        ShowDebugBox("Error - " + packetName_, error);
        NPopupMessageBox::ClosePopupMessageBox();
        is_force_remove = true;
        // A reply that cannot be read says nothing of the session: its key stays, so that the requests still
        // to come before the box is answered (a battle's clear, say) are not refused for a key taken away.
        WebResultCodeHandler::OnNotify_SendPacketError(WebResultCode::ERROR_BUNDLE_VERSION,
                                                       WebResultCodeHandler::Origin::UnreadableReply);
        // A screen that covered itself before sending is not left covered by a reply nobody can read.
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        Finish();
        return true;
    }
    Tell(ReplyHeader().ret_code, true, {}, replyBytes);
    if (CheckWebResultErrorCode()) {
        NPopupMessageBox::ClosePopupMessageBox();
        ReplyHeader().UpdateAchievement();
        RunHandler(recvHandler);
    } else if (recvFailHandler) {
        RunHandler(recvFailHandler);
    } else {
        ShowDebugBox("Error - " + packetName_, "CheckWebResultErrorCode failed");
    }
    NPopupMessageBox::ClosePopupMessageBox();
    Finish();
    return true;
}

bool NetProxyBase::UpdatePacket() {
    if (!sender_www) {
        return PostAttempt();
    }
    if (!sender_www->Error().empty() ||
        waitServerTime >= NConstantsCS::CommunicationContract::SERVER_WAIT_SEC) {
        return FailAttempt();
    }
    if (!sender_www->IsDone()) {
        waitServerTime += eng::Time::UnscaledDeltaTime();
        return false;
    }
    return FinishWithReply();
}

bool NetProxyBase::CheckWebResultErrorCode() {
    return WebResultCodeHandler::Execute(ReplyHeader().ret_code) == WebResultCode::OK;
}

void NetProxyBase::RunHandler(Handler& handler) {
    if (!handler) {
        return;
    }
    // A handler's fault ends in the log, never outside the queue step.
    Handler run = std::move(handler);
    try {
        run();
    } catch (const std::exception& e) {
        eng::Log::Error("{} handler failed: {}", packetName_, e.what());
        ShowDebugBox("Error - " + packetName_, e.what());
    } catch (...) {
        eng::Log::Error("{} handler failed", packetName_);
        ShowDebugBox("Error - " + packetName_, "unknown exception");
    }
}

void NetProxyBase::Tell(WebResultCode code, bool read, std::string_view failure, std::size_t bytes) const {
    if (sm_OnReply) {
        sm_OnReply(ReplyNote{packetName_, code, read, failure, bytes, waitServerTime});
    }
}

void NetProxyBase::Finish() {
    // The handlers usually hold the proxy itself; dropping them breaks that cycle.
    recvHandler = nullptr;
    recvFailHandler = nullptr;
}
