#pragma once

#include "engine/codec/Record.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class HttpTransfer;
}

// The link to the publisher's cross-promotion service: the campaigns the notice board announces, the ones
// that apply to the player (the attend list) and the board's latest stamp. Plain HTTP posts with JSON
// answers, each awaited with a time-out and a bounded retry.
class NNoticeBoardInven : public eng::Component {
    ENG_CLASS(NNoticeBoardInven, eng::Component)
public:
    struct PROMOTION_DATA_JSON_DATA {
        std::int32_t campid = 0;
        std::string content;
        std::int32_t frontViewOrder = 0;
        std::string frontImageUrl;
        ENG_RECORD(PROMOTION_DATA_JSON_DATA, ENG_FIELD(campid), ENG_FIELD(content), ENG_FIELD(frontViewOrder),
                   ENG_FIELD(frontImageUrl))
    };
    struct LOBBYINFO_DATA_JSON_DATA {
        std::int32_t latest_stamp = 0;
        bool lobby = false;
        std::optional<std::vector<PROMOTION_DATA_JSON_DATA>> front_data;
        ENG_RECORD(LOBBYINFO_DATA_JSON_DATA, ENG_FIELD(latest_stamp), ENG_FIELD(lobby), ENG_FIELD(front_data))
    };
    struct LOBBYINFO_JSON_DATA {
        std::int32_t code = 0;
        std::string message;
        std::string debug;
        std::optional<LOBBYINFO_DATA_JSON_DATA> data;
        ENG_RECORD(LOBBYINFO_JSON_DATA, ENG_FIELD(code), ENG_FIELD(message), ENG_FIELD(debug),
                   ENG_FIELD(data))
    };
    struct MISSION_JSON_DATA {
        std::int32_t code = 0;
        std::string message;
        std::string debug;
        ENG_RECORD(MISSION_JSON_DATA, ENG_FIELD(code), ENG_FIELD(message), ENG_FIELD(debug))
    };
    struct CROSSPROMOTION_JSON_DATA {
        std::int32_t code = 0;
        std::string message;
        std::string debug;
        std::optional<std::vector<std::int32_t>> data;
        ENG_RECORD(CROSSPROMOTION_JSON_DATA, ENG_FIELD(code), ENG_FIELD(message), ENG_FIELD(debug),
                   ENG_FIELD(data))
    };

    static constexpr const char* kPromotionPagePath = "bundle/gui/etc/NEventPromotionWebPage.prefab";
    // The endpoint's addresses are settings of the deployment; each ends in "api/exposure/".
    static constexpr const char* kLiveUrlSetting = "N_CROSS_PROMOTION_URL_LIVE";
    static constexpr const char* kTestUrlSetting = "N_CROSS_PROMOTION_URL_TEST";
    // The most campaigns the store holds and the most ids an answer may name: the service is outside input.
    static constexpr std::size_t kMaxCampaigns = 100;
    // The most bytes of an answer taken.
    static constexpr std::int64_t kMaxReplyBytes = 64 * 1024;

    static inline eng::Ref<NNoticeBoardInven> sm_Instance;
    static inline std::int32_t m_Latest_stamp = 0;
    // The lobby pushes the promotion page; unset (no lobby), nothing opens.
    static inline std::function<void()> sm_PushPromotionPage;

    std::vector<PROMOTION_DATA_JSON_DATA> m_Promotionlist;
    std::vector<PROMOTION_DATA_JSON_DATA> m_PromotionAttendlist;
    int m_TryCountBaseInfo = 0;
    int m_EventAchievementID = 0;
    int m_TryCountEventAchievement = 0;
    eng::HttpHeaders Headers;
    int m_TryCountCrossPromotion = 0;

    void Awake() override;
    void OnDestroy() override;

    // The base-information request is not defined by the service: nothing is sent.
    void QueryBaseInfo() {}
    eng::Task WaitForBaseInfo(std::shared_ptr<eng::HttpTransfer> www,
                              std::function<void(const LOBBYINFO_JSON_DATA&)> OnBaseInfoReady);
    void OnBaseInfoReady(const LOBBYINFO_JSON_DATA& LobbyInfo);
    void QueryCrossPromotionAttend();
    eng::Task WaitForCrossPromotion(
        std::shared_ptr<eng::HttpTransfer> www,
        std::function<void(const CROSSPROMOTION_JSON_DATA&)> OnCrossPromotionReady);
    void OnCrossPromotionReady(const CROSSPROMOTION_JSON_DATA& crossPromotionInfo);
    eng::Task WaitForEventAchievement(std::shared_ptr<eng::HttpTransfer> www,
                                      std::function<void(const MISSION_JSON_DATA&)> OnEventAchievementReady);
    void OnEventAchievementReady(const MISSION_JSON_DATA& LobbyInfo);

    const std::vector<PROMOTION_DATA_JSON_DATA>& GetPromotionAttendlist() const {
        return m_PromotionAttendlist;
    }
    static std::int32_t GetLatestStamp() { return m_Latest_stamp; }

    // The campaign ids of the promotion list as the service reads them: "[12,7,30]".
    std::string CampIdListText() const;
    // The form the cross-promotion post sends, in its order.
    eng::HttpHeaders CrossPromotionForm() const;
    // The endpoint for the selected service; empty for the developer service or without a session.
    static std::string CrossPromotionUrl();
    // The player's number before the session key's ":"; empty without a session, a key or a ":" (the key
    // itself never goes to a third party).
    static std::string PlayerKey();

private:
    // One failed wait: shown once three failed in a row (count back to 0, answer true: stop).
    bool GiveUpAfterFailures(int& tryCount);
};

ENG_OPERATIONS(NNoticeBoardInven)
