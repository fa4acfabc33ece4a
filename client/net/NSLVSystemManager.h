#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The service-info client: asks a service-info host what the build may do (go on, check, update from the
// market) and keeps the last answer, which it announces to its subscribers.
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

    // The service-info answer.
    struct SLV_JSON_Data {
        std::string Code;
        std::string Url;
        std::string Msg;
        std::optional<VERSIONSTATUS> data;
        std::uint8_t serverType = 0;
    };

    using SLVReadyHandler = std::function<void(const SLV_JSON_Data&)>;

    static inline eng::Ref<NSLVSystemManager> sm_Instance;

    // The last answer, or none.
    std::optional<SLV_JSON_Data> m_SLV;
    // The service-info hosts; one is chosen at random for each query.
    std::vector<std::string> m_Hosts;

    void Awake() override;
    void OnDestroy() override;

    // Subscriptions to the ready event; a handle removes its handler.
    static int AddDidOnSLVReady(SLVReadyHandler handler);
    static void RemoveDidOnSLVReady(int handle);

    // Starts a query; false while one runs, without a host or without the constants object.
    bool QuerySLV();
    bool IsQuerying() const { return m_Querying; }
    int QueryCount() const { return m_QueryCount; }
    // A received answer: kept as the last one and announced.
    void OnSLVReceived(SLV_JSON_Data reply);

    static SLV_Code_State ConvertCodeState(std::string_view code);
    // True for the review server's version record (1 and 3).
    static bool IsReviewServer(const SLV_JSON_Data* reply);

private:
    static inline std::vector<std::pair<int, SLVReadyHandler>> sm_DidOnSLVReady;
    static inline int sm_NextHandle = 0;
    bool m_Querying = false;
    int m_QueryCount = 0;
};

ENG_OPERATIONS(NSLVSystemManager)
