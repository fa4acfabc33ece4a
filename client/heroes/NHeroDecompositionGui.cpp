/*
 * Keeps the list of heroes picked for dismantling, asks for confirmation and hands the list to the
 * session one batch at a time. m_SelectedHeroList is the record the rest follows: the count label
 * is rewritten after each change to it, and the highlights on the hero list's cards are taken off
 * when heroes leave it. Control runs from OnClick_StartHeroDecomposition through the confirmation
 * box to StartCardDecomposition and its task. Rewards come in through AddReward, which gathers
 * them in m_Rewards until OpenReward shows them and empties that list.
 */
#include "client/heroes/NHeroDecompositionGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroGradeSelectDlg.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

// Null both when no hero list is open and when the list has no card for the number, so callers
// need a single check.
NUpdateCardInstInfo* DecompositionListCard(std::uint64_t seq) {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    return list ? list->FindCharCardGuiByGuid(seq) : nullptr;
}

}  // namespace

void NHeroDecompositionGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDecompositionGui>(this);
}

void NHeroDecompositionGui::Start() {
    NGuiBase::Start();
    UpdateCount();
}

void NHeroDecompositionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer panel may have registered itself in Awake before this one is destroyed; the
    // comparison keeps its registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NCardTroopInven::ClearSelectionCardList();
}

bool NHeroDecompositionGui::AddDecompositionHeroInfo(const NCardInstance* card_inst) {
    if (!card_inst || !card_inst->CardData()) {
        NOkMessageBox::OpenNotice("Message_Troop_Wrong_Info");
        return false;
    }
    if (card_inst->CardData()->m_InitGrade < NConstantsCS::Restriction::CardDeComposeMinGrade) {
        NOkMessageBox::OpenNotice("ERROR_CARD_DECOMBINE_GRADE");
        return false;
    }
    // A guid that is no decimal number names no hero the server knows.
    const auto seq = NCardInstance::ParseGuid(card_inst->CardGuid());
    if (!seq) {
        NOkMessageBox::OpenNotice("Message_Troop_Wrong_Info");
        return false;
    }
    // Picking a hero that is already listed still returns true but adds nothing, so the same
    // number is not sent twice in one batch.
    if (!IsSelectedCard(*seq)) {
        m_SelectedHeroList.push_back(*seq);
    }
    UpdateCount();
    return true;
}

void NHeroDecompositionGui::OnAddDecompositionHeroInfo() {
    NUpdateCardInstInfo* card = m_AddDecompositionCardInfo.Get();
    if (!card || !card->Card_Inst()) {
        return;
    }
    const std::uint64_t seq = card->Card_Inst()->Card_Seq();
    if (!IsSelectedCard(seq)) {
        m_SelectedHeroList.push_back(seq);
    }
    UpdateCount();
    card->SetSelected(true, true);
}

void NHeroDecompositionGui::RemoveDecompositionHeroInfo(std::uint64_t cardSeq) {
    // The hero may have no card at the moment, for instance when a filter hides it; its number is
    // still taken off the list below.
    if (NUpdateCardInstInfo* card = DecompositionListCard(cardSeq)) {
        card->SetSelected(false, true);
    }
    std::erase(m_SelectedHeroList, cardSeq);
    UpdateCount();
}

bool NHeroDecompositionGui::IsSelectedCard(std::uint64_t heroSeq) const {
    return std::find(m_SelectedHeroList.begin(), m_SelectedHeroList.end(), heroSeq) !=
           m_SelectedHeroList.end();
}

void NHeroDecompositionGui::UnSelectedHeroListAll() {
    // The cards are visited before the list is cleared, because the list is what tells which cards
    // to reset.
    for (std::uint64_t seq : m_SelectedHeroList) {
        if (NUpdateCardInstInfo* card = DecompositionListCard(seq); card && card->Selected()) {
            card->SetSelected(false, true);
        }
    }
    m_SelectedHeroList.clear();
    UpdateCount();
}

void NHeroDecompositionGui::OnClick_Close() {
    // The highlights sit on the hero list's cards, not on this panel, so they are taken off before
    // the base class closes it.
    UnSelectedHeroListAll();
    NGuiBase::OnClick_Close();
}

void NHeroDecompositionGui::UpdateCount() {
    if (eng::GuiLabel* label = m_lbDecompositionCount.Get()) {
        label->SetText(std::to_string(m_SelectedHeroList.size()));
    }
}

void NHeroDecompositionGui::OnClick_SelectGrade() {
    // The bulk choice starts from an empty selection instead of adding to the heroes picked by
    // hand.
    UnSelectedHeroListAll();
    // Set before the dialog is pushed, since its Start reads the mode to choose the captions.
    NHeroGradeSelectDlg::Mode = NHeroGradeSelectDlg::SelectMode::Decomposition;
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->PushDialog(NObjectTemplate::Find(NHeroGradeSelectDlg::kPath));
    }
}

void NHeroDecompositionGui::OnClick_StartHeroDecomposition() {
    if (m_SelectedHeroList.empty()) {
        NOkMessageBox::OpenNotice("Message_Hero_SellNoneHeroErr");
        return;
    }
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    // One hero with an initial grade of 5 or more switches the whole question to the other text:
    // grades 3, 4 and 5 together do so, 3 and 4 alone do not. A number that the troop dictionary
    // no longer holds is passed over.
    const bool high =
        std::any_of(m_SelectedHeroList.begin(), m_SelectedHeroList.end(), [&](std::uint64_t seq) {
            const auto hero = heroes.FindCardInst(seq);
            return hero && hero->CardData() && hero->CardData()->m_InitGrade > 4;
        });
    // The box is given the follow-up by name, so the string has to match the operation registered
    // in the header.
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Message_Hero_DecompositionChk_Name"),
        NUtil::Localize(high ? "Message_Hero_Decomposition_0001" : "Message_Hero_DecompositionChk"), this,
        "StartCardDecomposition", nullptr, {});
}

void NHeroDecompositionGui::StartCardDecomposition() {
    StartTask(StartCardDecompositionCo());
}

eng::Task NHeroDecompositionGui::StartCardDecompositionCo() {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::Seconds(1.0f);
    const std::size_t batch = NConstantsCS::Restriction::CardDeCompose;
    // The selection is read after the one-second wait, so a change made in that time still counts.
    // Up to the batch size the list itself is sent; with 40 heroes and a batch of 15, the first 15
    // are copied to m_splitheroList. Both lists are members, so the numbers do not vanish with
    // this task's frame. Nothing here takes the sent heroes off the list, so the next call starts
    // again from whatever is at its front.
    const std::vector<std::uint64_t>* send = &m_SelectedHeroList;
    if (m_SelectedHeroList.size() > batch) {
        m_splitheroList.assign(m_SelectedHeroList.begin(),
                               m_SelectedHeroList.begin() + static_cast<std::ptrdiff_t>(batch));
        send = &m_splitheroList;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The request copies the numbers when its task begins.
        session->StartTask(session->Process_CardDeCombine(*send));
    }
}

void NHeroDecompositionGui::AddReward(const std::vector<NetRewardData>& packages) {
    for (const NetRewardData& reward : packages) {
        // Rewards are the same kind only when both the repository and the index match. A kept
        // count of 100 and a new one of 50 become a single entry of 150; the other fields stay as
        // the first package had them.
        const auto same = std::find_if(m_Rewards.begin(), m_Rewards.end(), [&](const NetRewardData& kept) {
            return kept.RewardReposit == reward.RewardReposit && kept.RewardIndex == reward.RewardIndex;
        });
        if (same == m_Rewards.end()) {
            m_Rewards.push_back(reward);
        } else {
            same->RewardCount += reward.RewardCount;
        }
    }
}

void NHeroDecompositionGui::OpenReward() {
    if (m_Rewards.empty()) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        eng::SceneObject* object =
            manager->PushDialog(NAchieveRewardResultDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        if (auto* dialog = object ? object->GetComponent<NAchieveRewardResultDlg>() : nullptr) {
            dialog->UpdateMessage(false, false);
            dialog->UpdateGui(m_Rewards);
        }
    }
    // Emptied only after the dialog has been given the list, and also when no dialog opened, so
    // the next run's totals start from nothing.
    m_Rewards.clear();
}
