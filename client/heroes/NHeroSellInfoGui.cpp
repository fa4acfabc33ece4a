/*
 * Keeps the set of heroes picked for sale, their summed gold price and the two labels that show
 * both, and sends the sale to the server in batches. Picks enter through AddSellHeroInfo, directly
 * or after a gold-limit dialog calls back, and Select records them in a list, a price map and a
 * running total that must change together. Changes only mark the labels stale, and LateUpdate
 * redraws them. A confirmed sale runs StartCardSellCo, and OnSellReply drops the sent heroes and
 * starts the next batch until the selection is empty or some heroes come back unsold.
 */
#include "client/heroes/NHeroSellInfoGui.h"

#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NNumberToNumber.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroGradeSelectDlg.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Gives null both when the hero list does not exist and when it finds no card for this number, so
// callers must check before touching the card.
NUpdateCardInstInfo* ListCard(std::uint64_t seq) {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    return list ? list->FindCharCardGuiByGuid(seq) : nullptr;
}

std::int64_t PlayerGold() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->Gold() : 0;
}

// Negative totals become 0 and large ones stop at the int limit: 3,000,000,000 gives 2,147,483,647
// instead of wrapping to a negative number.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void NHeroSellInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroSellInfoGui>(this);
}

void NHeroSellInfoGui::Start() {
    NGuiBase::Start();
    UpdateCount();
}

void NHeroSellInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another instance may have taken over sm_Instance in its own Awake, so only the current
    // holder clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NCardTroopInven::ClearSelectionCardList();
}

void NHeroSellInfoGui::OnClick_Close() {
    UnSelectedHeroListAll();
    NGuiBase::OnClick_Close();
}

// Returns true only when the hero was handed to Select at once. False means it was refused or is
// waiting for the player's answer in the gold dialog.
bool NHeroSellInfoGui::AddSellHeroInfo(const std::shared_ptr<NCardInstance>& card_inst, bool bSaleByBulk) {
    // A hero is known to the server by its sequence number; 0 names none.
    const std::uint64_t seq = card_inst ? card_inst->Card_Seq() : 0;
    if (seq == 0) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, {});
        return false;
    }
    // The sum covers heroes already selected, not the one being added. Bulk adds skip this check,
    // so no dialog opens for each hero.
    if (!bSaleByBulk && PlayerGold() + TotalSellPrice() >=
                            static_cast<std::int64_t>(NConstantsCS::WealthDefine::GOLD_CNT_MAX)) {
        // The hero must be stored before the dialog opens, because the callback carries no
        // argument. The dialog finds the callback by its name string, so renaming OnAddSelHeroInfo
        // means changing that string too.
        m_AddSellCard = card_inst;
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "OnAddSelHeroInfo", nullptr, {});
        return false;
    }
    Select(seq, *card_inst);
    m_CountStale = true;
    return true;
}

void NHeroSellInfoGui::OnAddSelHeroInfo() {
    const std::shared_ptr<NCardInstance> hero = std::move(m_AddSellCard);
    m_AddSellCard.reset();
    const std::uint64_t seq = hero ? hero->Card_Seq() : 0;
    if (seq == 0) {
        return;
    }
    Select(seq, *hero);
    m_CountStale = true;
    // AddSellHeroInfo already returned false for this hero, so its card is marked here once the
    // player has agreed.
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        if (NUpdateCardInstInfo* card = list->FindCharCardGui(hero.get())) {
            card->SetSelected(true, true);
        }
    }
}

void NHeroSellInfoGui::Select(std::uint64_t seq, const NCardInstance& hero) {
    // The map doubles as the duplicate check: adding a number that is already present leaves the
    // list and total untouched.
    const auto [entry, added] = m_Prices.try_emplace(seq, 0);
    if (!added) {
        return;
    }
    // The tapped hero is the collection's own; the server prices it by the same grade and enhance.
    *entry =
        hero.CardData() ? NDataManager::GetPriceHeroSellGold(hero.GetCardGrade(), hero.GetCardEnhance()) : 0;
    m_SelectedHeroList.push_back(seq);
    m_TotalPrice += *entry;
}

// Can be called for a number that is not selected: the price lookup fails and the total stays as
// it was. With prices 100 and 250 selected, removing the first leaves 250, and removing it again
// still leaves 250.
void NHeroSellInfoGui::RemoveSellHeroInfo(std::uint64_t cardSeq) {
    if (NUpdateCardInstInfo* card = ListCard(cardSeq)) {
        card->SetSelected(false, true);
    }
    if (const int* price = m_Prices.find(cardSeq)) {
        m_TotalPrice -= *price;
        m_Prices.erase(cardSeq);
        std::erase(m_SelectedHeroList, cardSeq);
    }
    m_CountStale = true;
}

void NHeroSellInfoGui::RemoveAllSellHeroInfo() {
    ClearSelection(false);
}

void NHeroSellInfoGui::UnSelectedHeroListAll() {
    ClearSelection(true);
}

// With onlyShownSelected true, cards that already show as unselected are left alone; otherwise
// every card found is reset. The cards are handled first because the loop needs the list that is
// cleared afterwards.
void NHeroSellInfoGui::ClearSelection(bool onlyShownSelected) {
    for (std::uint64_t seq : m_SelectedHeroList) {
        if (NUpdateCardInstInfo* card = ListCard(seq); card && (!onlyShownSelected || card->Selected())) {
            card->SetSelected(false, true);
        }
    }
    m_SelectedHeroList.clear();
    m_Prices.clear();
    m_TotalPrice = 0;
    // Cleared labels, rather than the last selection's figures until the next add.
    m_CountStale = true;
}

int NHeroSellInfoGui::TotalSellPrice() const {
    return ClampToInt(m_TotalPrice);
}

// Unlike TotalSellPrice, which is the plain sum of prices, this passes the sum through SaleGain
// with the player's gold and the gold item's maximum count, or -1 when that row cannot be found.
int NHeroSellInfoGui::GetTotalSellPrice() const {
    const std::int64_t total = TotalSellPrice();
    const NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemData> goldRow =
        data ? data->FindItemDataByType(NItemType::Gold) : nullptr;
    return ClampToInt(NItemData::SaleGain(PlayerGold(), total, goldRow ? goldRow->m_ItemCountMax : -1));
}

void NHeroSellInfoGui::LateUpdate() {
    // Several changes before this call cost one redraw: removing ten sold heroes sets the flag ten
    // times but updates the labels once.
    if (m_CountStale) {
        UpdateCount();
    }
}

void NHeroSellInfoGui::UpdateCount() {
    m_CountStale = false;
    if (eng::GuiLabel* count = m_sell_count.Get()) {
        count->SetText(std::to_string(m_SelectedHeroList.size()));
    }
    if (NNumberToNumber* gold = m_sell_gold.Get()) {
        gold->SetTarget(GetTotalSellPrice());
    }
}

void NHeroSellInfoGui::OnClick_StartHeroSell() {
    if (m_SelectedHeroList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellNoneHeroErr_Name"),
                                      NUtil::Localize("Message_Hero_SellNoneHeroErr"), nullptr, {});
        return;
    }
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    // One hero with an initial grade of 5 or more is enough to switch to the yes/no warning.
    // Numbers not found in the inventory, or without card data, do not count as high.
    const bool high =
        std::any_of(m_SelectedHeroList.begin(), m_SelectedHeroList.end(), [&](std::uint64_t seq) {
            const NTroopDic::CardPtr hero = heroes.FindCardInst(seq);
            return hero && hero->CardData() && hero->CardData()->m_InitGrade > 4;
        });
    if (high) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Hero_0001"), this, "StartCardSell", nullptr,
                                      {});
        return;
    }
    NYSPriceDlg::OpenNYSPriceDlg(NUtil::Localize("Message_Hero_SellChk_Name"),
                                 NUtil::Localize("Message_Hero_SellChk"),
                                 NUtil::Localize("Label_Common_Sell"), WealthType::Gold, GetTotalSellPrice(),
                                 this, "StartCardSell", nullptr, {});
}

void NHeroSellInfoGui::StartCardSell() {
    StartTask(StartCardSellCo());
}

eng::Task NHeroSellInfoGui::StartCardSellCo() {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::Seconds(1.0f);
    // The selection may have changed during the one-second wait, so it is checked again, and the
    // cover is closed if nothing is left to send.
    if (m_SelectedHeroList.empty()) {
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        co_return;
    }
    m_splitheroList.clear();
    const std::vector<std::uint64_t>* send = &m_SelectedHeroList;
    constexpr std::size_t kBatch = NConstantsCS::Restriction::HeroSellCount;
    // Batches are taken from the front, in the order of selection. If the limit were 30, 70 heroes
    // would go out as 30, 30 and 10, one batch per reply.
    if (m_SelectedHeroList.size() > kBatch) {
        m_splitheroList.assign(m_SelectedHeroList.begin(),
                               m_SelectedHeroList.begin() + static_cast<std::ptrdiff_t>(kBatch));
        send = &m_splitheroList;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The request copies the numbers when its task is made.
        session->StartTask(session->Process_CardListSell(*send));
    }
}

void NHeroSellInfoGui::OnSellReply(const std::vector<std::uint64_t>& sent,
                                   const std::vector<std::uint64_t>& notSold) {
    // Unsold heroes are deselected as well, since they are part of the sent list. Each round
    // therefore shrinks the selection, and a refused hero is not sent again by itself.
    for (std::uint64_t seq : sent) {
        RemoveSellHeroInfo(seq);
    }
    if (!notSold.empty()) {
        std::string seqs;
        for (std::uint64_t seq : notSold) {
            seqs += (seqs.empty() ? "" : ",") + std::to_string(seq);
        }
        eng::Log::Warning("CardListSell: {} sent heroes were not sold: {}", notSold.size(), seqs);
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      eng::TextFormat::Format(NUtil::Localize("Message_Hero_SellNotSold"),
                                                              static_cast<int>(notSold.size())),
                                      nullptr, {});
        // Stops the chain of batches. Heroes not yet sent stay selected until the player starts
        // the sale again.
        return;
    }
    if (!IsEmptySelect()) {
        StartCardSell();
    }
}

void NHeroSellInfoGui::OnClick_SelectGrade() {
    UnSelectedHeroListAll();
    // Mode is static, so it is set before the dialog is pushed.
    NHeroGradeSelectDlg::Mode = NHeroGradeSelectDlg::SelectMode::Sell;
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->PushDialog(NObjectTemplate::Find(NHeroGradeSelectDlg::kPath));
    }
}
