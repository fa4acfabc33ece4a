#pragma once

#include "client/net/wire/NetUrlInfo.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The notice store: the event and notice pages the title screen opens, and whether the notices answer has
// been applied.
class NNotifyInven : public eng::Component {
    ENG_CLASS(NNotifyInven, eng::Component)
public:
    // What a lobby toast announces; the kind fixes its text and where a tap leads.
    ENG_ENUM_IN_CLASS(
        NNotifyType, std::int32_t,
        (UserLevelUp)(OpenInfiTower)(OpenPvp)(OpenDaily)(OpenRaid)(OpenRoadTrial)(OpenInvade)(CardLevelMax)(ItemCombine)(ClearAdv_Easy)(ClearAdv_Normal)(ClearAdv_Epic)(Achievement))
    // One queued toast and the text it is filled with (may be empty).
    struct NNotifyInfo {
        NNotifyType m_NotifyType = NNotifyType::UserLevelUp;
        std::string m_String;
    };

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
    // Drops the queued toasts; the notice and event pages belong to the server, not the account, and stay.
    void Clear() { m_NotifyInfoList.clear(); }
    // Queues a lobby toast; achievement and item-make toasts only when the player switched them on.
    void AddNotify(NNotifyType notifyType, std::string str);
    // The toasts queued and not shown yet.
    const std::vector<NNotifyInfo>& NotifyInfoList() const { return m_NotifyInfoList; }
    int GetNotifyObjGuiListCount() const { return static_cast<int>(m_NotifyInfoList.size()); }
    // Hands over the queued toasts and forgets them: the board that shows them takes them.
    std::vector<NNotifyInfo> TakeNotifies() { return std::exchange(m_NotifyInfoList, {}); }
    // The service-info answer's pages: type 1 are notice pages, every other type event pages.
    void OnRecvNoticeInfo(const std::vector<NetUrlInfo>& pages);

private:
    std::vector<NNotifyInfo> m_NotifyInfoList;
};

ENG_OPERATIONS(NNotifyInven)
