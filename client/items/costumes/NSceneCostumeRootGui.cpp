#include "client/items/costumes/NSceneCostumeRootGui.h"

#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/net/session/NSession.h"

#include <string_view>

namespace {

std::uint32_t GroupOf(const NCardInstance& card) {
    const auto row = card.CardData();
    return row ? static_cast<std::uint32_t>(row->m_CardGroup) : 0;
}

}  // namespace

void NSceneCostumeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCostumeRootGui>(this);
}

void NSceneCostumeRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCostumeRootGui::UpdateGui() {
    m_ShownCard.reset();
    if (const NCostumeManager* manager = NCostumeManager::sm_Instance.Get()) {
        m_ShownCard = manager->ShownCard();
    }
    if (!m_ShownCard) {
        m_ShownCard = NCardTroopInven::FindSelectCardInst();
    }
    const NCostumeInven* costumes = NCostumeInven::sm_Instance.Get();
    m_CostumeList =
        m_ShownCard && costumes ? costumes->CostumeList(GroupOf(*m_ShownCard)) : std::vector<std::uint32_t>{};
}

void NSceneCostumeRootGui::OnClick_ApplyCostume() {
    NSession* session = NSession::sm_Session();
    if (!m_ShownCard || !session) {
        return;
    }
    const NCostumeInven* costumes = NCostumeInven::sm_Instance.Get();
    if (m_SelectCostumeIndex != 0 &&
        !(costumes && costumes->HasCostume(GroupOf(*m_ShownCard), m_SelectCostumeIndex))) {
        NOkMessageBox::OpenNotice("ERROR_CARD_COSTUME_NOT_EXIST_COSTUME");
        return;
    }
    if (m_ShownCard->CoustumeIndex() == m_SelectCostumeIndex) {
        NOkMessageBox::OpenNotice("COSTUME_ALREADY_DRESS");
        return;
    }
    session->StartTask(session->Process_CardCostumeEquip(m_ShownCard->Card_Seq(), m_SelectCostumeIndex),
                       "Process_CardCostumeEquip");
}
