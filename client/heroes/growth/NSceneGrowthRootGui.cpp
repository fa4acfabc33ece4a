#include "client/heroes/growth/NSceneGrowthRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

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
