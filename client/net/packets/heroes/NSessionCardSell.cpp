// Hero selling and decomposition: the batches of the sell and decomposition panels. Each panel opens the
// wait message before its batch; the reply closes it and starts the next batch while heroes remain.
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardDeCombine.h"
#include "client/net/packets/heroes/WebPacketCardListSell.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>
#include <vector>

namespace {

// Withdraws the sent heroes that are still filed; returns those found, and names the others in `missing`
// when given.
NTroopDic::CardList WithdrawHeroes(const std::vector<std::uint64_t>& seqs,
                                   std::vector<std::uint64_t>* missing = nullptr) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NTroopDic::CardList withdrawn;
    for (std::uint64_t seq : seqs) {
        if (NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
            heroes.Withdraw(hero.get());
            withdrawn.push_back(std::move(hero));
        } else if (missing) {
            missing->push_back(seq);
        }
    }
    return withdrawn;
}

void RefreshAfterRemoval(bool reposition) {
    NHeroReplyHooks::OnHeroesRemoved.Run(reposition);
    NSessionHooks::OnWalletChanged.Run();
    NPopupMessageBoxScreenCover::ClosePopupMessageBox();
}

// Only heroes the collection still holds count as sold; the panel drops the whole sent batch either way and
// goes on only when nothing was left unsold, so a reply can never make it resend the same heroes.
void ApplyCardListSell(const std::vector<std::uint64_t>& sent, std::uint32_t totalGold) {
    std::int64_t oldGold = 0;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        oldGold = user->Gold();
        user->SetGold(totalGold);
    }
    std::vector<std::uint64_t> notSold;
    const NTroopDic::CardList soldHeroes = WithdrawHeroes(sent, &notSold);
    RefreshAfterRemoval(true);
    NHeroReplyHooks::OnHeroesSold.Run(oldGold, totalGold, soldHeroes, sent, notSold);
}

void ApplyCardDeCombine(const std::vector<std::uint64_t>& sent, const std::vector<NetRewardData>& packages) {
    if (!packages.empty()) {
        NUserInstance::ApplyRewardDatas(&packages);
    }
    WithdrawHeroes(sent);
    NHeroReplyHooks::OnHeroDecomposeAnswered.Run(sent);
    RefreshAfterRemoval(false);
    NHeroReplyHooks::OnHeroDecomposeRewarded.Run(packages);
}

}  // namespace

eng::Task NSession::Process_CardListSell(std::vector<std::uint64_t> HeroSeqList) {
    auto packet = std::make_shared<WebPacket::CardListSell>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().card_sell_list = std::move(HeroSeqList);
    // A refused sale changes nothing, but its panel's wait message must not stay up over the error.
    packet->Send(
        [packet] { ApplyCardListSell(packet->SendPacket().card_sell_list, packet->RecvPacket().total_gold); },
        [] { NPopupMessageBoxScreenCover::ClosePopupMessageBox(); });
    co_return;
}

eng::Task NSession::Process_CardDeCombine(std::vector<std::uint64_t> HeroSeqList) {
    auto packet = std::make_shared<WebPacket::CardDeCombine>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().cardSeqList = std::move(HeroSeqList);
    packet->Send(
        [packet] { ApplyCardDeCombine(packet->SendPacket().cardSeqList, packet->RecvPacket().packages); },
        [] { NPopupMessageBoxScreenCover::ClosePopupMessageBox(); });
    co_return;
}
