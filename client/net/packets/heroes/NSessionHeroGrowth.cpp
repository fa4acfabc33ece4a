// Hero growth: enhance, level-up, potential, successor and skill steps. The server computes the outcome;
// the reply records the value before and after for the stage's presentation, writes the new value into the
// hero and takes away what the step consumed. What leaves the collection is what the request named, so a
// selection changed while the request was out never costs the player a hero that was not sent.
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/data/NSkillData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/NResentRefusal.h"
#include "client/net/packets/heroes/WebPacketCardEnhance.h"
#include "client/net/packets/heroes/WebPacketCardHeirEnhance.h"
#include "client/net/packets/heroes/WebPacketCardLevelUp.h"
#include "client/net/packets/heroes/WebPacketCardPotentialEnhance.h"
#include "client/net/packets/heroes/WebPacketSkillEnhance.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The presentation fields are 32-bit signed; a reply value beyond that range saturates.
std::int32_t Shown(std::uint64_t value) {
    // The comparison is made in 64 bits, before the narrowing cast, so high bits are not lost
    // first: 5000000000 gives 2147483647, while 120 stays 120.
    return static_cast<std::int32_t>(std::min<std::uint64_t>(value, 0x7fffffffu));
}

// Each number is looked up afresh, so one that is no longer filed is skipped. That also covers
// repeats, which Process_CardEnhance lets through: the second lookup comes after the hero has
// left.
void WithdrawSent(const std::vector<std::uint64_t>& seqs) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    for (std::uint64_t seq : seqs) {
        if (NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
            heroes.Withdraw(hero.get());
        }
    }
}

// Stores the balance stated by the reply, with the cost already taken off. Does nothing without a
// user.
void SetGrowthGold(std::uint32_t gold) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetGold(gold);
    }
}

// The member pointer lets one function empty either the hero or the item selection. The session is
// looked up at the time of the call, as the reply handlers run without holding one.
template <class List>
void ClearSelection(List NSession::*list) {
    if (NSession* session = NSession::sm_Session()) {
        (session->*list).clear();
    }
}

// Applies an accepted enhancement in a fixed order: balance, hero, materials, hooks, and the
// selection last. If the hero is no longer filed, only its own step is left out.
void ApplyCardEnhance(const WebPacket::CardEnhanceRecords::Request& sent,
                      const WebPacket::CardEnhanceRecords::Response& reply) {
    SetGrowthGold(reply.after_gold);
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.enhance_card_seq)) {
        // Has to run before the setter, which overwrites the old point that the presentation
        // starts from.
        NHeroReplyHooks::OnEnhancePointChanging.Run(Shown(hero->BaseInfo().card_enhance_point),
                                                    Shown(reply.enhance_point));
        hero->SetEnchancePoint(Shown(reply.enhance_point));
    }
    WithdrawSent(sent.mat_card_seq_list);
    NHeroReplyHooks::OnHeroListChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroEnhanced.Run();
    // Cleared after OnHeroEnhanced, so its listeners can still read which heroes were selected.
    // OnEnhanceMaterialsSpent below runs with the selection already empty.
    ClearSelection(&NSession::m_SelectCardInstList);
    if (NAchieveInven* achieve = NAchieveInven::sm_Instance.Get()) {
        achieve->UpdateAchieveCondition(NAchieveDetailType::Deck_Strength, 0, 1);
    }
    NHeroReplyHooks::OnEnhanceMaterialsSpent.Run();
}

// Unlike the other growth steps this one settles two currencies, gold and rubies, both as balances
// after the cost.
void ApplyCardLevelUp(const WebPacket::CardLevelUpRecords::Request& sent,
                      const WebPacket::CardLevelUpRecords::Response& reply) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetGold(reply.after_gold);
        user->SetRuby(reply.after_ruby);
    }
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.levelup_card_seq)) {
        // Old and new experience go out together before the write, for the same reason as in
        // ApplyCardEnhance: afterwards the old value is gone.
        NHeroReplyHooks::OnCardExpChanging.Run(hero->m_CardExp(), Shown(reply.after_exp));
        hero->SetCardExp(Shown(reply.after_exp));
    }
    WithdrawSent(sent.mat_card_seq_list);
    NHeroReplyHooks::OnHeroLeveledUp.Run();
    // Falls between the two hooks on purpose of order: listeners of the level-up still find the
    // selection, while those that redraw the list no longer meet withdrawn heroes in it.
    ClearSelection(&NSession::m_SelectCardInstList);
    NHeroReplyHooks::OnHeroListChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
}

void ApplyCardPotentialEnhance(const WebPacket::CardPotentialEnhanceRecords::Request& sent,
                               const WebPacket::CardPotentialEnhanceRecords::Response& reply) {
    SetGrowthGold(reply.po_gold);
    NSessionHooks::OnWalletChanged.Run();
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.base_card_seq)) {
        NHeroReplyHooks::OnPotentialPointChanging.Run(Shown(hero->PotentialTotalPoint()),
                                                      Shown(reply.po_potential_point));
        // The hero keeps the full value from the reply; the capped figures above serve the
        // presentation alone.
        hero->SetPotentialTotalPoint(reply.po_potential_point);
        // Rebuilt after the total is written, so the skills are made from the new potential and
        // not the old.
        hero->BuildSkillInstance();
    }
    // Each listed number stands for one count of that item.
    NItemInven& items = NItemInven::Instance();
    for (std::uint64_t seq : sent.material_item_seq_list) {
        items.RemoveItem(seq, 1);
    }
    WithdrawSent(sent.material_card_seq_list);
    // The two potential hooks stand on either side of the clearing: this one runs while the
    // selected items and heroes can still be read, the later one once both lists are empty.
    NHeroReplyHooks::OnHeroPotentialEnhancing.Run();
    ClearSelection(&NSession::m_SelectItemInstList);
    ClearSelection(&NSession::m_SelectCardInstList);
    NHeroReplyHooks::OnHeroPotentialEnhanced.Run();
    NItemReplyHooks::OnItemInvenUpdated.Run();
}

// Applies a successor step. The request's isLevelUp tells a level-up from a plain point gain, and
// it decides both the skill rebuild and what the final hook is told.
void ApplyCardHeirEnhance(const WebPacket::CardHeirEnhanceRecords::Request& sent,
                          const WebPacket::CardHeirEnhanceRecords::Response& reply) {
    SetGrowthGold(reply.after_gold);
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.heri_card_seq)) {
        // Unlike the other growth hooks this one passes the old point and old level, not an old
        // and a new value. It has to run before the two setters below.
        NHeroReplyHooks::OnSuccessorChanging.Run(Shown(hero->SuccessorPoint()),
                                                 Shown(hero->SuccessorLevel()));
        hero->SetSuccessorPoint(reply.heri_point);
        // Capped at 65535 before it is stored, so a larger reply such as 70000 becomes 65535
        // instead of wrapping to a small level.
        hero->SetSuccessorLevel(std::min<std::uint32_t>(reply.heri_level, 0xffffu));
        // The last successor level brings the successor skill.
        if (sent.isLevelUp && hero->SuccessorLevel() >= NCardInstance::kMaxCardSuccessorLevel) {
            // Tested on the level just stored. A step that was not a level-up skips the rebuild
            // even when the hero already stands at the highest level.
            hero->BuildSkillInstance();
        }
    }
    WithdrawSent(sent.mat_card_seq_list);
    NHeroReplyHooks::OnHeroListChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroSuccessorEnhanced.Run(sent.isLevelUp);
    ClearSelection(&NSession::m_SelectCardInstList);
}

// The skill sent gets its level on the hero itself, whether or not the skill screen is still open, and the
// hero's detail is read again before it is next shown.
void ApplySkillEnhance(const WebPacket::SkillEnhanceRecords::Request& sent,
                       const WebPacket::SkillEnhanceRecords::Response& reply, bool devilCrystal) {
    SetGrowthGold(reply.after_gold);
    NSessionItemScreens::DeductUsed(sent.use_material);
    NSessionHooks::OnWalletChanged.Run();
    const auto level = static_cast<std::uint8_t>(reply.after_skill_level);
    const auto skillIndex = static_cast<int>(std::min<std::uint32_t>(sent.base_skill_index, 0x7fffffffu));
    // Declared outside the lookup so that the notice at the end can use it. It stays null when the
    // hero or the skill instance is missing, and then no notice is shown.
    std::shared_ptr<const NSkillData> skillRow;
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.base_card_seq)) {
        // The level is kept in two places: the hero's record and, if one exists, the built skill
        // instance. Both are written so that they agree without a rebuild.
        hero->BaseInfo().SetSkillLevel(skillIndex, level);
        if (std::shared_ptr<NSkillInstance> skill = hero->GetSkillInst(skillIndex)) {
            skill->SetSkillLevel(level);
            skillRow = skill->m_SkillData;
        }
        hero->DirtyFlag = true;
    }
    // Runs whether or not the hero was found, so a waiting screen still gets its answer.
    NHeroReplyHooks::OnSkillEnhanced.Run(level);
    if (devilCrystal && reply.devil_item_seq != 0) {
        // Needs both the caller's wish to use the crystal and an item number in the reply. The
        // crystal is searched among the hero's equipment, whose owner is given as text, hence the
        // conversion.
        if (NItemInven::ItemPtr crystal =
                NItemInven::FindItemByEquipSeq(std::to_string(sent.base_card_seq), reply.devil_item_seq)) {
            // The crystal's own grade is passed back unchanged; the step moves its enhance point.
            crystal->SetEnchancePoint(crystal->GetItemGrade(), Shown(reply.after_enhance_point));
        }
    }
    if (skillRow) {
        NNotice::OpenNotice(eng::TextFormat::Format("{0} {1}", skillRow->GetSkillName(),
                                                    NUtil::Localize("Skill_Enhance_Success")));
    }
}

}  // namespace

// Builds the request from the session's current selection, target and materials alike. The
// selection is left in place here and emptied in ApplyCardEnhance, so a request that is not
// accepted does not clear it through that path.
eng::Task NSession::Process_CardEnhance() {
    auto packet = std::make_shared<WebPacket::CardEnhance>();
    auto& request = packet->SendPacket();
    if (!m_SelectCardGuid.empty()) {
        // Text that cannot be read ends the task with nothing sent. An empty selection skips this
        // block and leaves the target number at its default.
        const std::optional<std::uint64_t> target = NCardInstance::ParseGuid(m_SelectCardGuid);
        if (!target) {
            co_return;
        }
        request.enhance_card_seq = *target;
    }
    // Repeats kept: the server judges the list as the screen built it.
    for (const std::shared_ptr<NCardInstance>& hero : m_SelectCardInstList) {
        // Empty slots in the selection are passed over, so the list sent can be shorter than the
        // one on screen.
        if (hero) {
            request.mat_card_seq_list.push_back(hero->Card_Seq());
        }
    }
    packet->Send([packet] { ApplyCardEnhance(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet));
    co_return;
}

// Works from the numbers it is given and does not read the session's selection, though
// ApplyCardLevelUp empties that selection once the answer is in.
eng::Task NSession::Process_CardLevelUp(std::uint64_t base_card_seq,
                                        std::vector<std::uint64_t> material_seq_list) {
    auto packet = std::make_shared<WebPacket::CardLevelUp>();
    packet->SendPacket().levelup_card_seq = base_card_seq;
    packet->SendPacket().mat_card_seq_list = std::move(material_seq_list);
    packet->Send([packet] { ApplyCardLevelUp(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet));
    co_return;
}

// Items and heroes travel in separate lists because the reply handler spends them differently:
// items by count, heroes by withdrawal.
eng::Task NSession::Process_CardPotentialEnhance(std::uint64_t base_card_seq,
                                                 std::vector<std::uint64_t> material_item_seq_list,
                                                 std::vector<std::uint64_t> material_card_seq_list) {
    auto packet = std::make_shared<WebPacket::CardPotentialEnhance>();
    packet->SendPacket().base_card_seq = base_card_seq;
    packet->SendPacket().material_item_seq_list = std::move(material_item_seq_list);
    packet->SendPacket().material_card_seq_list = std::move(material_card_seq_list);
    packet->Send([packet] { ApplyCardPotentialEnhance(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet));
    co_return;
}

// The level-up flag is stored in the request, and ApplyCardHeirEnhance reads it from there.
eng::Task NSession::Process_CardHeirEnhance(std::uint64_t heri_card_seq,
                                            std::vector<std::uint64_t> mat_card_seq_list, bool isLevelUp) {
    auto packet = std::make_shared<WebPacket::CardHeirEnhance>();
    packet->SendPacket().heri_card_seq = heri_card_seq;
    packet->SendPacket().mat_card_seq_list = std::move(mat_card_seq_list);
    packet->SendPacket().isLevelUp = isLevelUp;
    packet->Send([packet] { ApplyCardHeirEnhance(packet->SendPacket(), packet->RecvPacket()); },
                 NResentRefusal::Reread(packet));
    co_return;
}

eng::Task NSession::Process_SkillEnhance(int skillidx, bool bDevilCrystal,
                                         std::vector<NetUseMaterial> useMaterials) {
    auto packet = std::make_shared<WebPacket::SkillEnhance>();
    auto& request = packet->SendPacket();
    request.base_card_seq = NEncoder::StrToULong(m_SelectCardGuid);
    // A negative index is raised to 0 before the unsigned cast; otherwise -1 would go out as
    // 4294967295.
    request.base_skill_index = static_cast<std::uint32_t>(std::max(skillidx, 0));
    if (bDevilCrystal) {
        // Looks for a crystal equipped on the selected hero. If there is none the number stays
        // unset and the request is sent all the same.
        if (NItemInven::ItemPtr crystal =
                NItemInven::FindItemByEquipType(m_SelectCardGuid, NItemType::DevilCrystal)) {
            request.devil_item_seq = crystal->ItemSeq();
        }
    }
    request.use_material = std::move(useMaterials);
    // The crystal choice is captured separately, because the request holds an item number but not
    // the flag itself.
    packet->Send(
        [packet, bDevilCrystal] { ApplySkillEnhance(packet->SendPacket(), packet->RecvPacket(), bDevilCrystal); },
        NResentRefusal::Reread(packet));
    co_return;
}
