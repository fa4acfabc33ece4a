#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class HttpTransfer;
}

// One queued request operation: the session's queue steps the head operation once per frame until it
// reports that it is finished.
class CoSendOperation {
public:
    using Handler = std::function<void()>;

    CoSendOperation() = default;
    virtual ~CoSendOperation();
    CoSendOperation(const CoSendOperation&) = delete;
    CoSendOperation& operator=(const CoSendOperation&) = delete;

    // One step; true when the operation is finished.
    virtual bool UpdatePacket() { return false; }
    virtual bool IsDone() const { return recvDone; }
    virtual bool IsForceRemove() const { return is_force_remove; }
    // Dropped from the queue without an answer: lets go of what it holds.
    virtual void Abandon() {}
    // What the operation asks, as the transcript and the log name it (a request's packet name).
    virtual std::string_view Name() const { return {}; }

    const std::string& Seq() const { return packetSeq; }
    std::uint16_t TryCount() const { return try_count; }
    void SetTryCount(std::uint16_t count) { try_count = count; }
    // The engine's unscaled time when the last transfer was released; nothing before the first release.
    std::optional<double> DTime() const { return disposeTime; }
    void SetDTime(std::optional<double> time) { disposeTime = time; }
    bool UseReTry() const { return use_reTry; }
    void SetUseReTry(bool value) { use_reTry = value; }
    const std::shared_ptr<eng::HttpTransfer>& SendWWW() const { return sender_www; }
    bool IsSend() const { return send_dirty; }
    bool IsScreenCover() const { return use_screen_cover; }
    void SetIsScreenCover(bool value) { use_screen_cover = value; }
    // Spaces two attempts of one operation by at least SEND_WAIT_SEC of unscaled time.
    bool PossibleSend() const;

    // Releases the transfer (cancelling it when still running) and stamps the release time.
    void Dispose();

protected:
    std::string packetSeq;
    std::shared_ptr<eng::HttpTransfer> sender_www;
    Handler recvHandler;
    Handler recvFailHandler;
    std::optional<double> disposeTime;
    bool send_dirty = false;
    bool recvDone = false;
    bool use_screen_cover = true;
    std::uint16_t try_count = 0;
    bool is_force_remove = false;
    // Seconds spent waiting on the current attempt.
    float waitServerTime = 0.0f;
    bool use_reTry = true;
};
