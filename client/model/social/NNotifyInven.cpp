/*
 * Runs two separate stores: a queue of lobby toasts and the lists of event and notice pages.
 * AddNotify queues a toast, Update takes one out per interval, _AddNotify puts it on screen in the
 * next slot, and ClearNotifyObj must be told when it goes so that the slots can start over. The
 * pages arrive through OnRecvNoticeInfo, are sorted by type and filtered against marks in the
 * saved settings, which therefore outlast the session.
 */
#include "client/model/social/NNotifyInven.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

namespace {

// Empty pieces are dropped: "5,,9" gives 5 and 9, and an empty text gives no keys.
std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream in(text);
    for (std::string key; std::getline(in, key, ',');) {
        if (!key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

void NNotifyInven::Awake() {
    sm_Instance = eng::Ref<NNotifyInven>(this);
}

void NNotifyInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NNotifyInven::Update() {
    if (m_NotifyInfoList.empty()) {
        return;
    }
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime < kShowInterval) {
        return;
    }
    // Set to 0 rather than reduced by the interval, so a long frame shows one toast and not
    // several at once.
    m_ProcTime = 0.0f;
    // Copied out, since the erase that follows would leave a reference to the front pointing at
    // another element.
    const NNotifyInfo next = m_NotifyInfoList.front();
    m_NotifyInfoList.erase(m_NotifyInfoList.begin());
    _AddNotify(next);
}

void NNotifyInven::_AddNotify(const NNotifyInfo& notifyInfo) {
    if (sm_GameGuiHiddenQuery && sm_GameGuiHiddenQuery()) {
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kNotifyObjPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (!object) {
        return;
    }
    NGuiBase* toast = sm_InitNotifyObj ? sm_InitNotifyObj(*object, notifyInfo, m_OrderingCnt) : nullptr;
    if (!toast) {
        // Without a toast component the pushed object could never be tracked or cleared, so it is
        // removed and the slot stays unused.
        eng::World::Destroy(object);
        return;
    }
    // Slots run 0 to 4 and wrap: (4 + 1) % 5 = 0.
    m_OrderingCnt = (m_OrderingCnt + 1) % kOrderingSlots;
    m_NotifyObjGuiList.emplace_back(toast);
}

void NNotifyInven::ClearNotifyObj(const NGuiBase* notifyObjGui) {
    // A toast destroyed this frame already reads as gone through its reference.
    std::erase_if(m_NotifyObjGuiList, [notifyObjGui](const eng::Ref<NGuiBase>& toast) {
        return !toast || toast.Get() == notifyObjGui;
    });
    // While a toast remains, the counter keeps its place: with slots 0 and 1 taken and the counter
    // at 2, closing one toast leaves it at 2.
    if (m_NotifyObjGuiList.empty()) {
        m_OrderingCnt = 0;
    }
}

std::string NNotifyInven::PageKey(std::string_view url) {
    // Unsigned, so that overflow wraps; signed overflow would be undefined. "ab" gives 97 * 31 +
    // 98 = 3105. The keys are stored, so another formula would lose the existing marks.
    std::uint32_t hash = 0;
    for (char16_t unit : eng::Utf::ToUtf16(url)) {
        hash = hash * 31u + unit;
    }
    return std::to_string(static_cast<std::int32_t>(hash));
}

void NNotifyInven::OnRecvNoticeInfo(const std::vector<NetUrlInfo>& pages) {
    NOTICE_JSON_Data data;
    data.Event.emplace();
    data.Notice.emplace();
    if (pages.size() > kMaxPages) {
        eng::Log::Warning("NNotifyInven: {} pages announced, the first {} kept", pages.size(), kMaxPages);
    }
    const std::size_t count = std::min(pages.size(), kMaxPages);
    for (std::size_t i = 0; i < count; ++i) {
        const NetUrlInfo& page = pages[i];
        (page.type == 1 ? data.Notice : data.Event)->List.push_back({page.URL, page.Link});
    }
    if (sm_Instance.Get() != this) {
        return;
    }
    OnNoticeReady(data.Event->List, data.Notice->List);
}

void NNotifyInven::OnNoticeReady(const std::vector<NOTICE_URL_INFO>& events,
                                 const std::vector<NOTICE_URL_INFO>& notices) {
    m_EventUrlList.clear();
    m_NoticeUrlList.clear();
    eng::SettingsStore& settings = eng::Settings::Main();
    const std::string today = TodayText();
    std::set<std::string> named;
    const auto keep = [&](const std::vector<NOTICE_URL_INFO>& from, std::vector<NOTICE_URL_INFO>& into) {
        for (const NOTICE_URL_INFO& entry : from) {
            const std::string key = PageKey(entry.URL);
            // Recorded before the hidden check: a page hidden today must still count as named, or
            // the pruning below would delete its mark and the page would be back with the next
            // answer.
            named.insert(key);
            if (!settings.HasKey(key)) {
                settings.SetString(key, "");
            } else if (const std::string mark = settings.GetString(key); !mark.empty() && mark == today) {
                continue;
            }
            into.push_back(entry);
        }
    };
    keep(events, m_EventUrlList);
    keep(notices, m_NoticeUrlList);
    // The marks of pages no answer names any more would otherwise pile up in the settings for ever.
    std::string kept;
    // Only keys on the saved list are deleted, so other settings stay untouched. With "5,9" saved
    // and 9 and 12 named, 5 goes and the new list is "12,9", in text order.
    for (const std::string& key : SplitKeys(settings.GetString(kPageKeysSetting))) {
        if (!named.contains(key)) {
            settings.DeleteKey(key);
        }
    }
    for (const std::string& key : named) {
        kept += kept.empty() ? key : "," + key;
    }
    settings.SetString(kPageKeysSetting, kept);
    m_Noticeflag = true;
}

void NNotifyInven::AddNotify(NNotifyType notifyType, std::string str) {
    if ((notifyType == NNotifyType::Achievement && !NConfigManager::EnableAchieve()) ||
        (notifyType == NNotifyType::ItemCombine && !NConfigManager::EnableCombine())) {
        return;
    }
    m_NotifyInfoList.push_back({notifyType, std::move(str)});
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kNotifyInvenStore{26, "NNotifyInven",
                                                    &NSessionStores::ClearInstance<NNotifyInven>};
