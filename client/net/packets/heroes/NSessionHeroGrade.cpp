// Hero grade: promotion, transcendence, combination and its retry, special combination and the random
// level. The handlers run only on an accepted answer, so a gain is told to the chat only once the server
// has made it.
#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/NResentRefusal.h"
#include "client/net/packets/heroes/WebPacketCardCompose.h"
#include "client/net/packets/heroes/WebPacketCardComposeRetry.h"
#include "client/net/packets/heroes/WebPacketCardPromote.h"
#include "client/net/packets/heroes/WebPacketCardPromoteUpdate.h"
#include "client/net/packets/heroes/WebPacketCardRandLevel.h"
#include "client/net/packets/heroes/WebPacketCardSpecialRebirth.h"
#include "client/net/packets/heroes/WebPacketCardTranscendence2.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/math/Saturate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A sequence text read strictly: empty is 0, anything but decimal digits is none.
std::optional<std::uint64_t> ReadSeq(const std::string& text) {
    // Answered before parsing so that callers can tell a hero left unset from bad text. For
    // example, "" gives 0 and the request still goes out, while "12x" gives none and the caller
    // sends nothing.
    if (text.empty()) {
        return 0;
    }
    return NCardInstance::ParseGuid(text);
}

// Shared by promotion, transcendence and the combinations. Without an achievement inventory it
// does nothing.
void ReportStrength() {
    if (NAchieveInven* achieve = NAchieveInven::sm_Instance.Get()) {
        achieve->UpdateAchieveCondition(NAchieveDetailType::Deck_Strength, 0, 1);
    }
}

// Points the session's selection at the hero by guid text, so that after a promotion or
// combination the selection names the resulting hero. Without a session it does nothing.
void SelectHero(const NCardInstance& hero) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetSelectCardGuid(hero.CardGuid());
    }
}

// A gained hero of the broadcast grade or above is told (to the chat).
void BroadcastGain(const NCardInstance& hero, const eng::Hooks<std::uint32_t>& told,
                   std::uint32_t cardIndex) {
    // The limit itself counts as notable. The caller picks the hook, which keeps promotions and
    // combinations apart for the listeners.
    if (hero.GetCardGrade() >= NConstantsCS::Chat::BROADCAST_HERO_GRADE) {
        told.Run(cardIndex);
    }
}

// Takes a spent hero out of the collection by number. A number under which no hero is filed is
// skipped, so a second call for the same hero, or the 0 that stands for empty text, needs no check
// by the caller.
void WithdrawSeq(std::uint64_t seq) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    if (NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
        heroes.Withdraw(hero.get());
    }
}

// Counts the grade 6 heroes in the collection at the time of the call, so it has to run after the
// collection is up to date. The two limits are tested separately: 3 heroes unlock the first
// achievement, 5 unlock both.
void UnlockGrade6Achievements() {
    const int grade6 = NCardTroopInven::TroopDic().Have6GradeCard();
    if (grade6 >= 1) {
        NAchieveInven::UnlockPlatformAchievement("achievement.grade6Card1");
    }
    if (grade6 >= 5) {
        NAchieveInven::UnlockPlatformAchievement("achievement.grade6Card5");
    }
}

// Takes the balance the reply states after the cost, not a difference, so applying the same value
// twice does no harm.
void SetGold(std::uint32_t gold) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetGold(gold);
    }
}

// Rewrites the promoted hero in place from the reply's record instead of filing a new one, so
// shared pointers to it held elsewhere show the new state. A reply without a record, or a hero no
// longer filed, skips that part, but gold, material and hooks are still handled.
void ApplyCardPromote(const WebPacket::CardPromoteRecords::Request& sent,
                      const WebPacket::CardPromoteRecords::Response& reply) {
    SetGold(reply.after_gold);
    bool grade6 = false;
    if (reply.promote_card) {
        const NetCardInfo& promoted = *reply.promote_card;
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(promoted.card_seq)) {
            hero->BaseInfo().card_index = promoted.card_index;
            hero->BaseInfo().card_promotion = promoted.card_promotion;
            hero->BaseInfo().card_transcendence = promoted.card_transcendence;
            // The promoted row first: level, enhance step and potential follow from it.
            hero->SetCardData(NCardInstance::FindCardRow(promoted.card_index));
            // The reply's value is unsigned and the hero's is signed, so it is capped before the
            // cast: 3000000000 becomes 2147483647 instead of turning negative. The enhance point
            // below is treated the same way.
            hero->SetCardExp(
                static_cast<std::int32_t>(std::min<std::uint32_t>(promoted.card_exp, 0x7fffffffu)));
            hero->SetEnchancePoint(
                static_cast<int>(std::min<std::uint32_t>(promoted.card_enhance_point, 0x7fffffffu)));
            hero->SetPotentialTotalPoint(promoted.potential_point);
            // Read after the new total is set, since the level follows from it. At level 0 the
            // hero has no potential skill, so an instance left from before the promotion is
            // removed.
            if (hero->PotentialLevel() == 0) {
                hero->RemoveSkillInstance(NSKillInstType::Skill_Potential);
            }
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->UpdateExistedCard(hero.get());
                // The master hero is matched by number, not by pointer, because the user may hold
                // another object for the same hero. Replacing it makes the user and the collection
                // share one instance.
                if (user->MasterCardInst && user->MasterCardInst->Card_Seq() == hero->Card_Seq()) {
                    user->MasterCardInst = hero;
                }
            }
            ReportStrength();
            BroadcastGain(*hero, NHeroReplyHooks::OnNotableHeroPromoted, promoted.card_index);
            grade6 = hero->GetCardGrade() == 6;
            SelectHero(*hero);
        }
    }
    // Taken from the request and done even when the reply carried no promoted record, so the spent
    // material does not stay in the collection.
    WithdrawSeq(sent.mat_card_seq);
    NHeroReplyHooks::OnHeroListChanged.Run();
    // The list is optional in the request; when none was sent there is nothing to deduct.
    if (sent.keepitem_list) {
        NSessionItemScreens::DeductUsed(*sent.keepitem_list);
    }
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroPromoted.Run();
    NAchieveInven::UnlockPlatformAchievement("achievement.heroPromote");
    // Left to the end so that the count is taken with the promoted hero at its new grade and the
    // material hero already withdrawn. The flag limits it to promotions that reached grade 6.
    if (grade6) {
        UnlockGrade6Achievements();
    }
}

// The material hero leaves the collection with the accepted answer: had it waited for the presentation,
// a closed screen would leave a spent hero filed until the next reload. The presentation only empties
// the selection that showed it.
void ApplyCardTranscend(const WebPacket::CardTranscendence2Records::Request& sent,
                        const WebPacket::CardTranscendence2Records::Response& reply) {
    SetGold(reply.po_gold);
    NSessionHooks::OnWalletChanged.Run();
    NSessionItemScreens::DeductUsed(sent.material_item);
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.base_card_seq)) {
        // The reply carries the resulting transcendence value, so it replaces the old one and is
        // not added to it.
        hero->SetCardTranscendence(reply.card_transcendence);
        if (NAchieveInven* achieve = NAchieveInven::sm_Instance.Get()) {
            // Filed under the hero's card index, so the progress belongs to that kind of hero and
            // not to the single copy.
            achieve->UpdateAchieveCondition(NAchieveDetailType::Hero_Transcend,
                                            static_cast<int>(hero->m_CardIndex()), 1);
        }
    }
    // Comes before the hooks below, so listeners that redraw the hero list no longer find the
    // material in it.
    WithdrawSeq(sent.material_card_seq);
    NHeroReplyHooks::OnHeroListChanged.Run();
    NHeroReplyHooks::OnHeroTranscended.Run();
    ReportStrength();
}

// Files a combination's new hero; the hero as filed, or none.
NTroopDic::CardPtr JoinComposed(NetCardInfo record) {
    // Kept before the record is handed over by non-const pointer, so the lookup does not depend on
    // what that call does to it. The record is a copy, which leaves the reply itself unchanged.
    const std::uint64_t seq = record.card_seq;
    NUserInstance::ApplyRewardCard(&record);
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq);
    // The hero counts as gained only if it can be found after filing; otherwise the selection
    // stays as it was and nothing is told to the chat.
    if (hero) {
        SelectHero(*hero);
        ReportStrength();
        BroadcastGain(*hero, NHeroReplyHooks::OnNotableHeroComposed, record.card_index);
    }
    return hero;
}

// Both source heroes are consumed here and a new one is filed, unlike promotion and transcendence,
// where the base hero lives on. The result joins before the sources leave, and the list hook runs
// after both steps, so listeners see the finished exchange.
void ApplyCardCompose(const WebPacket::CardComposeRecords::Request& sent,
                      const WebPacket::CardComposeRecords::Response& reply) {
    SetGold(reply.after_gold);
    if (reply.result_card_info) {
        // Joining the collection unlocks the grade-6 achievements on its own.
        JoinComposed(*reply.result_card_info);
    }
    WithdrawSeq(sent.base_card_seq);
    WithdrawSeq(sent.material_card_seq);
    NHeroReplyHooks::OnHeroListChanged.Run();
    if (sent.freeitem) {
        // DeductUsed takes a list, so the one optional item is wrapped in braces.
        NSessionItemScreens::DeductUsed({*sent.freeitem});
    }
    // Set to 0 here and to 1 after a retry, in both cases before the hook that announces the
    // result, so its listeners can tell the two apart.
    NCardTroopInven::m_CardComposeDiretionType = 0;
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroComposed.Run();
    NAchieveInven::UnlockPlatformAchievement("achievement.heroCompose");
}

// Swaps the hero given to Process_CardComposeRetry for the new one in the reply. That hero arrives
// as an object, not a number, because it is still needed after it has left the collection.
void ApplyCardComposeRetry(const std::shared_ptr<NCardInstance>& replaced,
                           const WebPacket::CardComposeRetryRecords::Response& reply) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetDiamond(reply.after_diamond);
    }
    if (reply.result_card_info) {
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        heroes.PlacementCard(*reply.result_card_info);
        // PlacementCard files the record and the filed instance is then fetched by number, because
        // the new mark, the selection and the user's update all belong on that shared instance.
        if (NTroopDic::CardPtr hero = heroes.FindCardInst(reply.result_card_info->card_seq)) {
            hero->newCard = true;
            SelectHero(*hero);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->UpdateExistedCard(hero.get());
            }
            ReportStrength();
            BroadcastGain(*hero, NHeroReplyHooks::OnNotableHeroComposed, reply.result_card_info->card_index);
        }
    }
    if (NSession* session = NSession::sm_Session(); session && replaced) {
        // The selection list becomes just the replaced hero and is filled before the withdrawal.
        // Its shared pointer keeps the old hero available for display, while the selected guid
        // already names the new one.
        session->m_SelectCardInstList.assign(1, replaced);
        NCardTroopInven::TroopDic().Withdraw(std::string_view(replaced->CardGuid()));
    }
    NHeroReplyHooks::OnHeroListChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
    NCardTroopInven::m_CardComposeDiretionType = 1;
    NHeroReplyHooks::OnHeroComposeRetried.Run();
}

// The result is filed first, then everything the request named is taken away. The hero and item
// lists are both optional, and a missing one is skipped.
void ApplyCardSpecialCompose(const WebPacket::CardSpecialRebirthRecords::Request& sent,
                             const WebPacket::CardSpecialRebirthRecords::Response& reply) {
    SetGold(reply.po_gold);
    if (reply.resultCardInfo) {
        JoinComposed(*reply.resultCardInfo);
    }
    if (sent.matCardSeqList) {
        for (std::uint64_t seq : *sent.matCardSeqList) {
            WithdrawSeq(seq);
        }
    }
    if (sent.matItemSeqList) {
        for (std::uint64_t seq : *sent.matItemSeqList) {
            // Each entry takes one count, so repeats matter: a list of 7, 7, 9 takes two of item 7
            // and one of item 9.
            NItemInven::Instance().RemoveItem(seq, 1);
        }
    }
    NSessionItemScreens::DeductUsed(sent.rebirthItemList);
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroSpecialComposed.Run();
}

}  // namespace

// Both texts have to be readable before anything is sent; if either is not, the task ends with no
// request and no hook. Empty text passes as 0.
eng::Task NSession::Process_CardPromote(std::string card_seq, std::string mat_card_seq,
                                        std::optional<std::vector<NetUseMaterial>> keepitem_list) {
    const std::optional<std::uint64_t> hero = ReadSeq(card_seq);
    const std::optional<std::uint64_t> material = ReadSeq(mat_card_seq);
    if (!hero || !material) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardPromote>();
    packet->SendPacket().card_seq = *hero;
    packet->SendPacket().mat_card_seq = *material;
    packet->SendPacket().keepitem_list = std::move(keepitem_list);
    // The handler holds the packet, so the reply is applied against exactly what was sent, even if
    // the selection on screen has changed since.
    packet->Send([packet] { ApplyCardPromote(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet, true));
    co_return;
}

eng::Task NSession::Process_CardTranscend(std::string cardGuid, std::string matGuid,
                                          std::vector<NetUseMaterial> material_item) {
    const std::optional<std::uint64_t> hero = ReadSeq(cardGuid);
    const std::optional<std::uint64_t> material = ReadSeq(matGuid);
    if (!hero || !material) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardTranscendence2>();
    // The request's roles decide what happens later: the base number names the hero that gains the
    // transcendence, the material number the one that is withdrawn.
    packet->SendPacket().base_card_seq = *hero;
    packet->SendPacket().material_card_seq = *material;
    packet->SendPacket().material_item = std::move(material_item);
    packet->Send([packet] { ApplyCardTranscend(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet, true));
    co_return;
}

// Despite their separate roles in the request, both heroes named here are withdrawn when the
// answer is accepted. The free item is optional and goes out only if given.
eng::Task NSession::Process_CardCompose(std::string card_seq, std::string mat_card_seq,
                                        std::optional<NetUseMaterial> freeitem) {
    const std::optional<std::uint64_t> hero = ReadSeq(card_seq);
    const std::optional<std::uint64_t> material = ReadSeq(mat_card_seq);
    if (!hero || !material) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardCompose>();
    packet->SendPacket().base_card_seq = *hero;
    packet->SendPacket().material_card_seq = *material;
    packet->SendPacket().freeitem = freeitem;
    packet->Send([packet] { ApplyCardCompose(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet, true));
    co_return;
}

eng::Task NSession::Process_CardComposeRetry(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardComposeRetry>();
    // Has to come before Send to apply to this request. Unlike the plain combination, no Reread
    // handler is passed either.
    packet->SetUseReTry(false);
    packet->SendPacket().cardSeq = cardInst->Card_Seq();
    packet->SendPacket().cardIndex = cardInst->m_CardIndex();
    // Captures the hero itself beside the packet, which keeps it alive until the answer even if it
    // is dropped everywhere else in the meantime.
    packet->Send([packet, cardInst] { ApplyCardComposeRetry(cardInst, packet->RecvPacket()); });
    co_return;
}

// Takes the numbers ready made, so unlike its neighbours it has no text to refuse and sends in
// every case. The optional lists keep their absent state in the request, which is what
// ApplyCardSpecialCompose tests.
eng::Task NSession::Process_CardSpecialCompose(bool bSoulMaterial, std::uint32_t targetIndex,
                                               std::optional<std::vector<std::uint64_t>> matCardList,
                                               std::optional<std::vector<std::uint64_t>> matItemList,
                                               std::vector<NetUseMaterial> netUseMaterial) {
    auto packet = std::make_shared<WebPacket::CardSpecialRebirth>();
    auto& request = packet->SendPacket();
    request.targetCardIndex = targetIndex;
    request.matCardSeqList = std::move(matCardList);
    request.matItemSeqList = std::move(matItemList);
    request.rebirthItemList = std::move(netUseMaterial);
    request.isSoul_material = bSoulMaterial;
    packet->Send([packet] { ApplyCardSpecialCompose(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet, true));
    co_return;
}

eng::Task NSession::Process_CardRandLevel(std::string cardGuid) {
    const std::optional<std::uint64_t> hero = ReadSeq(cardGuid);
    // Bad text ends the task here, before any rubies can be spent on it.
    if (!hero) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardRandLevel>();
    packet->SetUseReTry(false);
    packet->SendPacket().card_seq = *hero;
    // The hero takes its experience here, whichever screen presents the gain: the rubies are spent either
    // way, and a stage without its presentation must not keep the old level.
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.after_jewel);
        }
        if (NTroopDic::CardPtr hero =
                NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().card_seq)) {
            // Read before the new value is written, because the hook below runs afterwards and
            // needs both. Taken later, before and after would be equal and the gain would show as
            // nothing.
            const int beforeExp = hero->m_CardExp();
            const int afterExp = eng::SaturateCast<int>(reply.after_exp);
            hero->SetCardExp(afterExp);
            NHeroReplyHooks::OnHeroRandomLevel.Run(hero, beforeExp, afterExp);
        }
        // Runs even when the hero was not found, since the ruby balance may have changed all the
        // same.
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Sends a request with no fields set here and gives it an empty handler, so an accepted answer
// changes nothing on the client by itself.
eng::Task NSession::Process_CardPromoteUpdate() {
    auto packet = std::make_shared<WebPacket::CardPromoteUpdate>();
    packet->Send([] {});
    co_return;
}
