/*
 * Carries a player's choice for a lottery post through the store. NPostPushChoice opens a dialog
 * for the post, NPostWaitForChoice records the post with no choice made and returns what is on
 * offer, and NPostSendChoice sends the recorded pair. The store's m_PostInstanace and m_SelectIdx
 * link these steps, so the waiting step must come before the choice and the sending.
 */
#include "client/social/post/NPostChoiceSend.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

bool NPostSendChoice() {
    NPostInven* post = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    // Choices count from 1: both 0 and the -1 set while waiting mean that nothing is chosen, and
    // then nothing is sent.
    if (!post || !session || !post->m_PostInstanace || post->m_SelectIdx <= 0) {
        return false;
    }
    session->StartTask(session->Process_PostTakelottery(post->m_PostInstanace, post->m_SelectIdx, true));
    return true;
}

// Makes the same checks on the post as NPostWaitForChoice, so a dialog opens only for an item
// whose data can be found.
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
    // Clears an earlier post's choice, which could otherwise be sent for this one.
    inven->m_SelectIdx = -1;
    offer.m_ChanceTable = data->FindChanceTable(post->m_PostAttachItem->ItemData()->m_ChanceId);
    return offer;
}

// The returned line is the one to hand to NPostShowChoice once a choice is made.
eng::GuiLabel* NPostAddChoiceLines(eng::SceneObject& root, const char* captionTerm, float captionY,
                                   float choiceY) {
    NMessageBoxSlots::AddCaptionAt(root, captionTerm, 0.0f, captionY, 600);
    eng::GuiLabel* line = NMessageBoxSlots::AddLabelAt(root, "TxChoice", 0.0f, choiceY, 600);
    line->SetText(NUtil::Localize("Label_Post_NotChosen"));
    return line;
}

void NPostShowChoice(eng::GuiLabel* line, const std::string& name) {
    if (line) {
        line->SetText(eng::TextFormat::Format(NUtil::Localize("Label_Post_Chosen"), name));
    }
}
