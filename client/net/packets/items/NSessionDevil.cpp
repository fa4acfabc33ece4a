// Devil crystals and skill stones: contracting a crystal to a hero, cancelling the contract, enhancing a
// crystal with another item, and extracting skill stones, which sets the extractable skills back to level 1.
// The server decides every outcome; the replies copy it into the item and hero models.
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketDevilContractCancle.h"
#include "client/net/packets/items/WebPacketItemDevilContract.h"
#include "client/net/packets/items/WebPacketItemDevilEnhance.h"
#include "client/net/packets/items/WebPacketSkillExtraction.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sends the four devil crystal and skill stone requests and applies their replies. Each task fills
// a shared packet, and its success callback hands the packet's request and reply to one of the
// Apply functions here. Callbacks given a hero guid look the hero up again when the reply arrives,
// so a hero no longer held is skipped while the wallet is still updated. Money in a reply is a new
// total that overwrites the old one, not a difference. The Apply functions change the models first
// and run their closing hooks last, so listeners read the new state.
void SetRuby(std::uint32_t ruby) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetRuby(ruby);
    }
}

// Moves the crystal from the inventory to the hero and gives the hero the crystal's skill. The
// inventory and the worn list hold the same instance, so no copy is made.
void ApplyContract(const std::string& cardGuid, const std::string& itemGuid,
                   const WebPacket::ItemDevilContractRecords::Response& reply) {
    NItemInven& items = NItemInven::Instance();
    const NItemInven::ItemPtr crystal = items.FindItemInst(std::string_view(itemGuid));
    if (crystal) {
        items.RemoveItem(crystal);
    }
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(std::string_view(cardGuid));
    if (crystal && hero) {
        // The old crystal is looked up by type and returned before the new one is equipped.
        // Afterwards the same lookup could no longer tell the two apart.
        if (std::shared_ptr<NItemInstance> replaced = hero->GetEquipItem(crystal->GetItemType())) {
            NSessionItemScreens::ReturnToInventory(*hero, replaced);
        }
        // The crystal names its wearer before the hero takes it, the reverse of ReturnToInventory,
        // which writes 0 here.
        crystal->BaseInfo().card_seq = hero->Card_Seq();
        hero->EquipItem(crystal, true);
        if (const std::shared_ptr<const NItemData>& row = crystal->ItemData()) {
            if (std::shared_ptr<const NSkillData> skill = row->m_SkillData()) {
                // The skill state comes from the server's reply. This copy lives only to the end
                // of the block, so the pointer passed below is good for the call alone.
                const NCardSkillInfo skillInfo = reply.card_skill;
                hero->UpdateSkillInstance(NSKillInstType::Skill_Devil, std::move(skill), row, &skillInfo,
                                          nullptr);
            }
        }
    }
    NSessionItemScreens::SetGold(reply.after_gold);
    NItemReplyHooks::OnDevilContracted.Run();
    NSessionHooks::OnWalletChanged.Run();
}

// Undoes what ApplyContract set up: the devil skill leaves the hero and the crystal goes back to
// the inventory. The request is passed in because the reply does not list the materials spent.
void ApplyCancel(const std::string& cardGuid, const WebPacket::DevilContractCancleRecords::Request& sent,
                 const WebPacket::DevilContractCancleRecords::Response& reply) {
    SetRuby(reply.after_Ruby);
    // Stays null when the hero is not held or wears no crystal; then only ruby, materials and
    // screens are brought up to date.
    std::shared_ptr<NItemInstance> crystal;
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(std::string_view(cardGuid));
    if (hero) {
        hero->RemoveSkillInstance(NSKillInstType::Skill_Devil);
        crystal = hero->GetEquipItem(NItemType::DevilCrystal);
    }
    NSessionItemScreens::DeductUsed(sent.use_material);
    if (crystal) {
        NSessionItemScreens::ReturnToInventory(*hero, crystal);
    }
    NItemReplyHooks::OnItemInvenUpdated.Run();
    NSessionHooks::OnWalletChanged.Run();
    NItemReplyHooks::OnDevilContractCancelled.Run();
}

// Works on the instances the screen passed in, so it needs no lookup and reaches the base crystal
// whether it lies in the inventory or is worn.
void ApplyEnhance(const std::shared_ptr<NItemInstance>& base, const std::shared_ptr<NItemInstance>& mat,
                  const WebPacket::ItemDevilEnhanceRecords::Response& reply) {
    if (base) {
        // The reply's unsigned points are capped before the cast, since a larger value would turn
        // negative: 3000000000 is stored as 2147483647.
        base->SetEnchancePoint(base->GetItemGrade(), static_cast<int>(std::min<std::uint32_t>(
                                                         reply.item_enhance_point, 0x7fffffffu)));
        // A wearer of 0 means that nobody wears the crystal. Otherwise the hero's skills are
        // rebuilt, and only after the new points are set, so that the rebuild can take them into
        // account.
        if (base->m_EquipCardSeq() != 0) {
            if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(base->m_EquipCardSeq())) {
                hero->BuildSkillInstance(nullptr);
            }
        }
    }
    // The server takes one piece of the material; the rest of a stack stays held.
    if (mat) {
        NItemInven::Instance().UpdateItemSubCount(mat->ItemSeq(), 1);
    }
    NSessionItemScreens::SetGold(reply.after_gold);
    NItemReplyHooks::OnDevilEnhanced.Run();
    NItemReplyHooks::OnItemInvenChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
}

// Ruby, materials and rewards are applied even when the hero is no longer held; only the level
// reset needs the hero.
void ApplyExtraction(const std::string& cardGuid, const WebPacket::SkillExtractionRecords::Request& sent,
                     const WebPacket::SkillExtractionRecords::Response& reply) {
    SetRuby(reply.after_ruby);
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(std::string_view(cardGuid))) {
        for (const NSKillInstType slot : NConstants::ExtractionTypes) {
            hero->SetSkillLevel(slot, 1);
        }
    }
    NSessionItemScreens::DeductUsed(sent.use_material);
    // An empty package neither credits anything nor announces a result. Otherwise the rewards are
    // credited first, so that listeners find them in the stores.
    if (!reply.package.empty()) {
        NUserInstance::ApplyRewardDatas(&reply.package);
        NItemReplyHooks::OnRewardsReceived.Run("SkillStone_Extraction_Complete",
                                               "SkillStone_Extraction_Result", reply.package);
    }
    NItemReplyHooks::OnItemInvenChanged.Run();
    NSessionHooks::OnWalletChanged.Run();
    NItemReplyHooks::OnSkillsExtracted.Run();
}

// A resent contract, release or crystal enhance may be refused though the first try was applied: what is
// held is read again.
void ReadAgainAfterRefusal() {
    NSessionItemScreens::ReadItemsAgain();
}

}  // namespace

// A guid that does not parse ends the task before anything is sent, and the caller gets no
// message.
eng::Task NSession::Process_DevilItemContract(std::string cardGuid, std::string itemGuid) {
    const std::optional<std::uint64_t> hero = NCardInstance::ParseGuid(cardGuid);
    const std::optional<std::uint64_t> item = NItemInven::ParseGuid(itemGuid);
    if (!hero || !item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemDevilContract>();
    packet->SendPacket().card_seq = *hero;
    packet->SendPacket().item_seq = *item;
    // The callback holds the packet, which keeps the request and the reply alive until it has run.
    packet->Send([packet, cardGuid, itemGuid] { ApplyContract(cardGuid, itemGuid, packet->RecvPacket()); },
                 ReadAgainAfterRefusal);
    co_return;
}

eng::Task NSession::Process_DevilContractCancle(std::string cardGuid,
                                                std::optional<std::vector<NetUseMaterial>> mat) {
    const std::optional<std::uint64_t> hero = NCardInstance::ParseGuid(cardGuid);
    if (!hero) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::DevilContractCancle>();
    packet->SendPacket().card_seq = *hero;
    // Without a list, the request's materials keep their default and nothing else is set.
    if (mat) {
        packet->SendPacket().use_material = std::move(*mat);
    }
    packet->Send([packet, cardGuid] { ApplyCancel(cardGuid, packet->SendPacket(), packet->RecvPacket()); },
                 ReadAgainAfterRefusal);
    co_return;
}

// A null instance is sent as seq 0, and ApplyEnhance then skips that side of the change.
eng::Task NSession::Process_ItemDevilEnhance(std::shared_ptr<NItemInstance> baseInst,
                                             std::shared_ptr<NItemInstance> matInst) {
    auto packet = std::make_shared<WebPacket::ItemDevilEnhance>();
    packet->SendPacket().base_item_seq = baseInst ? baseInst->ItemSeq() : 0;
    packet->SendPacket().material_item_seq = matInst ? matInst->ItemSeq() : 0;
    packet->Send([packet, baseInst, matInst] { ApplyEnhance(baseInst, matInst, packet->RecvPacket()); },
                 ReadAgainAfterRefusal);
    co_return;
}

eng::Task NSession::Process_SkillExtraction(std::string cardGuid,
                                            std::optional<std::vector<NetUseMaterial>> mat,
                                            std::uint64_t devil_key, bool isRuby) {
    const std::optional<std::uint64_t> hero = NCardInstance::ParseGuid(cardGuid);
    if (!hero) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::SkillExtraction>();
    auto& sent = packet->SendPacket();
    sent.base_card_seq = *hero;
    // A devil_key of 0 means that no crystal is named; the field is then left untouched rather
    // than sent as an explicit 0. The ruby flag below follows the same pattern and is written only
    // when it is true.
    if (devil_key != 0) {
        sent.devil_item_seq = devil_key;
    }
    if (isRuby) {
        sent.use_ruby_flag = true;
    }
    if (mat) {
        sent.use_material = std::move(*mat);
    }
    packet->Send(
        [packet, cardGuid] { ApplyExtraction(cardGuid, packet->SendPacket(), packet->RecvPacket()); });
    co_return;
}
