/*
 * Shows one hero with the costumes of its card group and sends the request to wear the selected
 * one. Start prepares the stage, then either waits for the costume list answer or draws at once.
 * UpdateGui stores the shown hero and the owned costumes, and OnClick_ApplyCostume works from that
 * stored hero, so it does nothing until a redraw has found one.
 */
#include "client/items/costumes/NSceneCostumeRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeListGui.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/net/session/NSession.h"

#include <string_view>

namespace {

// Returns 0 when the card has no data row, and Start treats 0 as no group to ask for.
std::uint32_t GroupOf(const NCardInstance& card) {
    const auto row = card.CardData();
    return row ? static_cast<std::uint32_t>(row->m_CardGroup) : 0;
}

}  // namespace

void NSceneCostumeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCostumeRootGui>(this);
}

void NSceneCostumeRootGui::Start() {
    NSceneRootGuiBase::Start();
    NCostumeManager* manager = NCostumeManager::sm_Instance.Get();
    if (manager) {
        // Must come before CardInstance is read below, so that the group is taken from the hero
        // this call has put on the stage.
        manager->StartSceneDetail();
    }
    // With nullptr as the other branch the conditional yields a temporary shared_ptr, which the
    // reference keeps alive to the end of the method.
    const std::shared_ptr<NCardInstance>& copy = manager ? manager->CardInstance() : nullptr;
    NCostumeInven* costumes = NCostumeInven::sm_Instance.Get();
    const std::uint32_t group = copy ? GroupOf(*copy) : 0;
    // When a request goes out, drawing is left to its answer. With group 0, no inventory or a
    // request that returns false, no answer will come, so the screen is drawn below instead.
    if (group != 0 && costumes && costumes->Request_CardCostumeList(group)) {
        return;
    }
    UpdateGui();
}

void NSceneCostumeRootGui::OnClick_Back() {
    if (NCostumeManager* manager = NCostumeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneCostumeRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCostumeRootGui::UpdateGui() {
    // Cleared first so that a hero from an earlier redraw cannot remain when neither the stage nor
    // the selection supplies one.
    m_ShownCard.reset();
    if (const NCostumeManager* manager = NCostumeManager::sm_Instance.Get()) {
        m_ShownCard = manager->ShownCard();
    }
    if (!m_ShownCard) {
        m_ShownCard = NCardTroopInven::FindSelectCardInst();
    }
    if (NUpdateCardInstInfo* card = m_CardInfo.Get(); card && m_ShownCard) {
        card->SetCard_Inst(m_ShownCard);
    }
    const NCostumeInven* costumes = NCostumeInven::sm_Instance.Get();
    m_CostumeList =
        m_ShownCard && costumes ? costumes->CostumeList(GroupOf(*m_ShownCard)) : std::vector<std::uint32_t>{};
    if (NCostumeListGui* list = m_CostumeListGui.Get(); list && m_ShownCard) {
        list->UpdateGui(static_cast<int>(GroupOf(*m_ShownCard)));
    }
}

// Works in three steps: find the chosen costume, check that it is owned, compare it with what is
// worn. If the hero wears 3 and 0 is chosen, the ownership check is skipped, 3 differs from 0, and
// a request with 0 takes the costume off. Choosing 3 again ends with the already dressed notice.
void NSceneCostumeRootGui::OnClick_ApplyCostume() {
    NSession* session = NSession::sm_Session();
    if (!m_ShownCard || !session) {
        return;
    }
    const NCostumeListGui* list = m_CostumeListGui.Get();
    // An existing list decides even when its selection is 0. m_SelectCostumeIndex counts only when
    // there is no list.
    const std::uint32_t chosen = list ? list->SelectedCostume() : m_SelectCostumeIndex;
    const NCostumeInven* costumes = NCostumeInven::sm_Instance.Get();
    // 0 stands for the hero's own look, which is never in the owned costumes, so it must bypass
    // this check.
    if (chosen != 0 && !(costumes && costumes->HasCostume(GroupOf(*m_ShownCard), chosen))) {
        NOkMessageBox::OpenNotice("ERROR_CARD_COSTUME_NOT_EXIST_COSTUME");
        return;
    }
    // The shown hero may be the stage's preview copy: what the hero wears is the collection's record.
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(m_ShownCard->Card_Seq());
    if (!hero || hero->CoustumeIndex() == chosen) {
        NOkMessageBox::OpenNotice("COSTUME_ALREADY_DRESS");
        return;
    }
    // The task is started on the session, not on this screen, and uses the sequence of the
    // collection's hero instead of the preview copy's.
    session->StartTask(session->Process_CardCostumeEquip(hero->Card_Seq(), chosen), "Process_CardCostumeEquip");
}
