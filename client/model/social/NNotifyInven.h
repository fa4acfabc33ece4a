#pragma once

#include "client/wire/NetUrlInfo.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NGuiBase;
namespace eng {
class SceneObject;
}

// The notice store: the lobby toasts, shown one every half second in five stacked slots, the event and
// notice pages the title screen opens, and whether the notices answer has been applied.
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
    // The toast template; the toast widget lives above this room.
    static constexpr const char* kNotifyObjPath = "bundle/gui/etc/NNotifyObjGuiPrefab.prefab";
    // Fills a pushed toast object (kind, text, slot) and answers its toast component; null when the object
    // carries none.
    static inline std::function<NGuiBase*(eng::SceneObject& toast, const NNotifyInfo& info, int ordering)>
        sm_InitNotifyObj;
    // Whether the battle screen hides its game GUI (a skill cinematic); unset, no battle screen.
    static inline std::function<bool()> sm_GameGuiHiddenQuery;
    // Seconds between two toasts, and the stacking slots they cycle through.
    static constexpr float kShowInterval = 0.5f;
    static constexpr int kOrderingSlots = 5;
    // The most pages one answer lists; a longer list is cut and logged.
    static constexpr std::size_t kMaxPages = 64;
    // The saved setting that lists the hide-for-today keys this store made, so that old ones are pruned.
    static constexpr const char* kPageKeysSetting = "N_NOTICE_PAGE_KEYS";

    std::vector<NOTICE_URL_INFO> m_EventUrlList;
    std::vector<NOTICE_URL_INFO> m_NoticeUrlList;
    bool m_Noticeflag = false;
    // The page lists themselves (the pages index them with their counters).
    std::vector<NOTICE_URL_INFO>& DATA_EVENT_URL_LIST() { return m_EventUrlList; }
    std::vector<NOTICE_URL_INFO>& DATA_NOTICE_URL_LIST() { return m_NoticeUrlList; }
    // The page lists have been filled from a service-info answer.
    bool NoticeFlag() const { return m_Noticeflag; }
    void SetNoticeFlag(bool flag) { m_Noticeflag = flag; }
    int m_EventPage = 0;
    int m_GameNoticePage = 0;

    void Awake() override;
    void OnDestroy() override;
    // Shows the first queued toast once half a second of unscaled time has gathered.
    void Update() override;
    // Drops the queued toasts; the notice and event pages belong to the server, not the account, and stay.
    void Clear() { m_NotifyInfoList.clear(); }
    // Queues a lobby toast; achievement and item-make toasts only when the player switched them on.
    void AddNotify(NNotifyType notifyType, std::string str);
    // The toasts queued and not shown yet.
    const std::vector<NNotifyInfo>& NotifyInfoList() const { return m_NotifyInfoList; }
    int GetNotifyObjGuiListCount() const { return static_cast<int>(m_NotifyInfoList.size()); }
    // The service-info answer's pages: type 1 are notice pages, every other type event pages, each left out
    // while its hide-for-today mark holds today's date; sets NoticeFlag.
    void OnRecvNoticeInfo(const std::vector<NetUrlInfo>& pages);
    // Shows one toast at once: pushed from the toast template on the current manager, in the next slot.
    void _AddNotify(const NNotifyInfo& notifyInfo);
    // A toast left the screen (closed, or destroyed with its screen); the last one gone frees slot 0.
    void ClearNotifyObj(const NGuiBase* notifyObjGui);
    // The toasts on screen.
    std::size_t NotifyObjCount() const { return m_NotifyObjGuiList.size(); }
    int OrderingCnt() const { return m_OrderingCnt; }

    // The saved-settings key of a page's hide-for-today date: the decimal 32-bit signed hash of its
    // address (h = 31 h + c over its UTF-16 units).
    static std::string PageKey(std::string_view url);
    // Today's local date as the pages write and compare it.
    static std::string TodayText();

private:
    // Keeps the pages not hidden today, making empty marks for new ones and pruning marks of pages the
    // answers no longer name.
    void OnNoticeReady(const std::vector<NOTICE_URL_INFO>& events,
                       const std::vector<NOTICE_URL_INFO>& notices);

    std::vector<eng::Ref<NGuiBase>> m_NotifyObjGuiList;
    std::vector<NNotifyInfo> m_NotifyInfoList;
    float m_ProcTime = 0.0f;
    int m_OrderingCnt = 0;
};

ENG_OPERATIONS(NNotifyInven)
