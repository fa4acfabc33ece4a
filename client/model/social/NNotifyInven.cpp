#include "client/model/social/NNotifyInven.h"

#include "client/app/NConfigManager.h"
#include "client/net/session/NSessionStores.h"

void NNotifyInven::Awake() {
    sm_Instance = eng::Ref<NNotifyInven>(this);
}

void NNotifyInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NNotifyInven::OnRecvNoticeInfo(const std::vector<NetUrlInfo>& pages) {
    m_NoticeUrlList.clear();
    m_EventUrlList.clear();
    for (const NetUrlInfo& page : pages) {
        (page.type == 1 ? m_NoticeUrlList : m_EventUrlList).push_back({page.URL, page.Link});
    }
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
