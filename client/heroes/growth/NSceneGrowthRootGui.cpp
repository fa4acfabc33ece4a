#include "client/heroes/growth/NSceneGrowthRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NSceneGrowthRootGui::ClearMat() {
    for (const eng::Ref<NUpdateCardInstInfo>& slot : m_MatSlots) {
        if (NUpdateCardInstInfo* card = slot.Get()) {
            card->SetCard_Inst(nullptr);
            card->Owner().SetActive(false);
        }
    }
    if (eng::GuiScrollView* list = m_MatScrollView.Get()) {
        list->ResetPosition();
    }
}

void NSceneGrowthRootGui::UpdateCount() {
    if (eng::GuiLabel* label = m_lbMatCount.Get()) {
        label->SetText(eng::TextFormat::Format("{0}/{1}", MaterialCount(), MaxMaterialCount()));
    }
}

int NSceneGrowthRootGui::MaterialCount() const {
    const NSession* session = NSession::sm_Session();
    return session ? static_cast<int>(session->m_SelectCardInstList.size()) : 0;
}

int NSceneGrowthRootGui::MaxMaterialCount() const {
    return NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_METERIAL_CNT;
}

bool NSceneGrowthRootGui::IsListedMat(const NCardInstance& hero) {
    const NSession* session = NSession::sm_Session();
    return session && std::any_of(session->m_SelectCardInstList.begin(), session->m_SelectCardInstList.end(),
                                  [&](const std::shared_ptr<NCardInstance>& listed) {
                                      return listed && listed->CardGuid() == hero.CardGuid();
                                  });
}

bool NSceneGrowthRootGui::ListMat(const std::shared_ptr<NCardInstance>& hero) {
    NSession* session = NSession::sm_Session();
    if (!session || !hero || IsListedMat(*hero)) {
        return false;
    }
    session->m_SelectCardInstList.push_back(hero);
    return true;
}

void NSceneGrowthRootGui::UnlistMat(const NCardInstance& hero) {
    if (NSession* session = NSession::sm_Session()) {
        std::erase_if(session->m_SelectCardInstList, [&](const std::shared_ptr<NCardInstance>& listed) {
            return !listed || listed->CardGuid() == hero.CardGuid();
        });
    }
}

int NSceneGrowthRootGui::ListedMatCount() {
    const NSession* session = NSession::sm_Session();
    return session ? static_cast<int>(session->m_SelectCardInstList.size()) : 0;
}

void NSceneGrowthRootGui::UpdateMatCard() {
    const NSession* session = NSession::sm_Session();
    const std::size_t listed = session ? session->m_SelectCardInstList.size() : 0;
    for (std::size_t i = 0; i < m_MatSlots.size(); ++i) {
        NUpdateCardInstInfo* slot = m_MatSlots[i].Get();
        if (!slot) {
            continue;
        }
        if (i < listed) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(session->m_SelectCardInstList[i]);
        } else {
            slot->InitCardInfo();
            slot->Owner().SetActive(false);
        }
    }
}
