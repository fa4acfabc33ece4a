#include "client/social/post/NPostChoiceSend.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"

bool NPostSendChoice() {
    NPostInven* post = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!post || !session || !post->m_PostInstanace || post->m_SelectIdx <= 0) {
        return false;
    }
    session->StartTask(session->Process_PostTakelottery(post->m_PostInstanace, post->m_SelectIdx, true));
    return true;
}

eng::SceneObject* NPostPushChoice(const char* path, const std::shared_ptr<const NPostInstance>& post) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!NPostInven::sm_Instance || !manager || !NDataManager::sm_Instance || !post ||
        !post->m_PostAttachItem || !post->m_PostAttachItem->ItemData()) {
        return nullptr;
    }
    return manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
}

NRewardData::NRewardChance NPostWaitForChoice(const std::shared_ptr<const NPostInstance>& post) {
    NRewardData::NRewardChance offer;
    NPostInven* inven = NPostInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!inven || !data || !post || !post->m_PostAttachItem || !post->m_PostAttachItem->ItemData()) {
        return offer;
    }
    inven->m_PostInstanace = post;
    inven->m_SelectIdx = -1;
    offer.m_ChanceTable = data->FindChanceTable(post->m_PostAttachItem->ItemData()->m_ChanceId);
    return offer;
}
