#include "client/heroes/NHeroSellInfoGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"

#include <algorithm>

void NHeroSellInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroSellInfoGui>(this);
}

void NHeroSellInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NCardTroopInven::ClearSelectionCardList();
}

bool NHeroSellInfoGui::AddSellHeroInfo(const std::shared_ptr<NCardInstance>& card_inst,
                                       bool /*bSaleByBulk*/) {
    if (!card_inst || !card_inst->CardData()) {
        return false;
    }
    const std::uint64_t seq = card_inst->Card_Seq();
    if (std::find(m_SelectedHeroList.begin(), m_SelectedHeroList.end(), seq) == m_SelectedHeroList.end()) {
        m_SelectedHeroList.push_back(seq);
    }
    return true;
}

void NHeroSellInfoGui::RemoveSellHeroInfo(std::uint64_t seq) {
    std::erase(m_SelectedHeroList, seq);
}

void NHeroSellInfoGui::OnClick_StartHeroSell() {
    if (!m_SelectedHeroList.empty()) {
        StartCardSell();
    }
}

void NHeroSellInfoGui::StartCardSell() {
    StartTask(StartCardSellCo());
}

eng::Task NHeroSellInfoGui::StartCardSellCo() {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::Seconds(1.0f);
    const std::size_t batch =
        std::min<std::size_t>(m_SelectedHeroList.size(), NConstantsCS::Restriction::HeroSellCount);
    const std::vector<std::uint64_t> send(m_SelectedHeroList.begin(),
                                          m_SelectedHeroList.begin() + static_cast<std::ptrdiff_t>(batch));
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CardListSell(send));
    }
}
