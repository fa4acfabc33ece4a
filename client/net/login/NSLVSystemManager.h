#pragma once

#include "client/net/session/NSession.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class HttpTransfer;
}

// The service-info client: asks one of the publisher's service-info hosts where the game server is and
// whether this build may play, one query at a time, polled once a frame, three tries per series. It keeps
// the last answer and hands it to its subscribers; what a state means is theirs to decide.
class NSLVSystemManager : public eng::Component {
    ENG_CLASS(NSLVSystemManager, eng::Component)
public:
    enum class SLV_Code_State : std::int32_t {
        Unknown = -3,
        ReconfirmParam = -2,
        Ok = 0,
        Check = 1,
        Market = 2,
        DB_Error = 3,
        ServerList_Error = 4,
    };

    struct VERSIONSTATUS {
        int versionServer = 0;
        int versionStatus = 0;
    };

    // The service-info answer as the client keeps it.
    struct SLV_JSON_Data {
        std::string Code;
        std::string Url;
        std::string Msg;
        std::optional<VERSIONSTATUS> data;
        std::uint8_t serverType = 0;
        std::string ext;
        std::string serverTypeName;
        std::uint8_t is_pre_download = 0;
    };

    // One service-info host and how its last attempt went.
    struct SLV_Server {
        std::string addr;
        float responseTime = 0.0f;
        bool response = true;
        bool IsBadConnect() const { return !response || responseTime > 1.0f; }
    };

    using OnSLVReadyEvent = std::function<void(const SLV_JSON_Data&)>;

    // Tries of one series before the network box.
    static constexpr int kMaxTry = 3;

    static inline eng::Ref<NSLVSystemManager> sm_Instance;
    // The last answer delivered; kept for the rest of the run.
    static inline std::optional<SLV_JSON_Data> m_SLV;
    // The build's service-info base addresses per list (settings, none built in): LIVE two and TEST one
    // "https://HOST:1305/api/", DEV "http://HOST:1705/api/" and "http://HOST:1706/api/". The list in use is
    // the session's SLVSelecteServer.
    static inline std::map<NSession::SLVServerList, std::vector<std::string>> sm_ServiceHosts;

    int m_TryCountSLV = 0;
    std::shared_ptr<eng::HttpTransfer> m_SLV_WWW;
    // The engine's unscaled time at the post: a monotonic clock that a scene load does not reset.
    double m_ProcTime = 0.0;
    std::vector<SLV_Server> m_SLV_Servers;
    // Index into m_SLV_Servers; none at first.
    std::optional<std::size_t> m_SelectSLV;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Subscriptions to the ready event; a handle removes its handler.
    static int AddDidOnSLVReady(OnSLVReadyEvent handler);
    static void RemoveDidOnSLVReady(int handle);

    // Starts a query; false while one runs, without a host or without the constants object.
    bool QuerySLV();
    // A new series: the failure count back to 0; a running query is forgotten, not stopped.
    void ResetSLV();
    // The network box's OK: a new series at once.
    void ReStartSLV();
    bool IsQuerying() const { return m_SLV_WWW != nullptr; }
    // A parsed answer: kept as the last one and handed to the subscribers.
    void OnSLVReceived(SLV_JSON_Data reply);
    // Adds a host; an empty address, one already listed (any letter case) or, in release builds, a plain
    // http address off loopback is skipped.
    void CreateSLV(std::string_view addr);
    void AddSLV(SLV_Server server);
    void SetResponseTime(float time, bool ok);
    // Stops the running query and forgets it.
    void Dispose();
    const SLV_Server* SelectedServer() const;

    static SLV_Code_State ConvertCodeState(std::string_view code);
    // True for the review server's version record (1 and 3).
    static bool IsReviewServer(const SLV_JSON_Data* reply);
    // The market type the build reports: the App Store on iOS, else the constants' market.
    static std::uint8_t ClientMarketType();

private:
    // Keeps the selection while it is good, else draws among the best candidates; whether a host is selected.
    bool SetRandSLV();
    void OnQueryFailed();
    void OnQuerySucceeded(const std::string& body);

    static inline std::vector<std::pair<int, OnSLVReadyEvent>> sm_DidOnSLVReady;
    static inline int sm_NextHandle = 0;
};

ENG_OPERATIONS(NSLVSystemManager, ENG_OP(ReStartSLV))
