#pragma once

#include "client/net/NetUrlInfo.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

// The notice store: the event and notice pages the title screen opens, and whether the notices answer has
// been applied.
class NNotifyInven : public eng::Component {
    ENG_CLASS(NNotifyInven, eng::Component)
public:
    struct NOTICE_URL_INFO {
        std::string URL;
        std::string Link;
    };
    struct NOTICE_URL_LIST {
        std::string Count;
        std::vector<NOTICE_URL_INFO> List;
    };
    struct NOTICE_JSON_Data {
        std::optional<NOTICE_URL_LIST> Event;
        std::optional<NOTICE_URL_LIST> Notice;
        std::string Notice2;
    };

    static inline eng::Ref<NNotifyInven> sm_Instance;

    std::vector<NOTICE_URL_INFO> m_EventUrlList;
    std::vector<NOTICE_URL_INFO> m_NoticeUrlList;
    bool NoticeFlag = false;
    int m_EventPage = 0;
    int m_GameNoticePage = 0;

    void Awake() override;
    void OnDestroy() override;
    // The service-info answer's pages: type 1 are notice pages, every other type event pages.
    void OnRecvNoticeInfo(const std::vector<NetUrlInfo>& pages);
};

ENG_OPERATIONS(NNotifyInven)
