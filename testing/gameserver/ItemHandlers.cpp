// The stand-in's item inventory, equipment, item use, upgrade and devil crystal families, answered from the
// account: its items, its heroes' worn items and its wealth. Prices follow the sample pack's item rows; bad
// input gets its result code and changes nothing.
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/packets/items/WebPacketBuffItemUse.h"
#include "client/net/packets/items/WebPacketCharmItemUse.h"
#include "client/net/packets/items/WebPacketDevilContractCancle.h"
#include "client/net/packets/items/WebPacketInvenBoxExtend.h"
#include "client/net/packets/items/WebPacketInvenExtend.h"
#include "client/net/packets/items/WebPacketItemAccountExpUse.h"
#include "client/net/packets/items/WebPacketItemAmplify.h"
#include "client/net/packets/items/WebPacketItemAwaken.h"
#include "client/net/packets/items/WebPacketItemBuffChange.h"
#include "client/net/packets/items/WebPacketItemBuffReset.h"
#include "client/net/packets/items/WebPacketItemCombine2.h"
#include "client/net/packets/items/WebPacketItemDeCombine.h"
#include "client/net/packets/items/WebPacketItemDevilContract.h"
#include "client/net/packets/items/WebPacketItemDevilEnhance.h"
#include "client/net/packets/items/WebPacketItemEnhancePoint.h"
#include "client/net/packets/items/WebPacketItemEquip.h"
#include "client/net/packets/items/WebPacketItemFormationBox.h"
#include "client/net/packets/items/WebPacketItemListSell.h"
#include "client/net/packets/items/WebPacketItemLockOrUnLock.h"
#include "client/net/packets/items/WebPacketItemSell.h"
#include "client/net/packets/items/WebPacketItemUnEquip.h"
#include "client/net/packets/items/WebPacketRemovePeriodOfItem.h"
#include "client/net/packets/items/WebPacketSkillExtraction.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AmplifyItem.h"
#include "testing/gameserver/CombineMake.h"
#include "testing/gameserver/EnhanceRules.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/HeroSkills.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <array>
#include <set>

namespace testing_gameserver {
namespace {

using Account = AccountStore::Account;
using C = WebResultCode;

// The price of a piece or an item whose row the stand-in does not know.
constexpr std::uint32_t kSellPricePerPiece = 10;
constexpr std::uint32_t kInvenExtendRuby = 50;
constexpr std::uint32_t kInvenExtendRoom = 10;
// Taking off an item whose grade the unequip price table has no row for.
constexpr std::uint32_t kUnEquipGold = 100;
// Decomposition costs each item's grade times these (devil crystals alike).
constexpr std::uint32_t kFormationBoxLevels = 1;

using handler::Answer;
using handler::Code;
using handler::FindItem;
using handler::FindOwned;
using handler::Read;

void EraseItem(Account& account, std::uint64_t seq) {
    std::erase_if(account.modes.items, [seq](const NetItemInfo& item) { return item.item_seq == seq; });
}

NetCardInfo* FindItemHero(Account& account, std::uint64_t seq) {
    auto found = std::find_if(account.heroes.begin(), account.heroes.end(),
                              [seq](const NetCardInfo& hero) { return hero.card_seq == seq; });
    return found == account.heroes.end() ? nullptr : &*found;
}

// The worn item leaves its hero and is held again, worn by none; the next worn item follows.
std::vector<NetItemInfo>::iterator TakeOff(Account& account, std::vector<NetItemInfo>& equipped,
                                           std::vector<NetItemInfo>::iterator worn) {
    NetItemInfo back = *worn;
    back.card_seq = 0;
    account.modes.items.push_back(back);
    return equipped.erase(worn);
}

// Every listed stack exists, is not locked, holds the pieces asked and is named once.
C CheckMaterials(Account& account, const std::vector<NetUseMaterial>& materials) {
    std::set<std::uint64_t> named;
    for (const NetUseMaterial& material : materials) {
        const NetItemInfo* item = FindItem(account, material.ItemSeq);
        if (!item || material.UseCount == 0 || !named.insert(material.ItemSeq).second) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (item->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
        if (item->item_count < material.UseCount) {
            return C::ERROR_ITEM_SELL_COUNT_ERROR;
        }
    }
    return C::OK;
}

void SpendMaterials(Account& account, const std::vector<NetUseMaterial>& materials) {
    for (const NetUseMaterial& material : materials) {
        NetItemInfo* item = FindItem(account, material.ItemSeq);
        item->item_count -= material.UseCount;
        if (item->item_count == 0) {
            EraseItem(account, material.ItemSeq);
        }
    }
}

// Whole items named by sequence: each held once, none locked.
C CheckWholeItems(Account& account, const std::vector<std::uint64_t>& seqs) {
    std::set<std::uint64_t> named;
    for (std::uint64_t seq : seqs) {
        const NetItemInfo* item = FindItem(account, seq);
        if (!item || !named.insert(seq).second) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (item->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
    }
    return C::OK;
}

// Passes of one kind covering `needed`, each held, unlocked, counted right and named once.
C CheckPasses(const AccountStore& store, Account& account, const std::vector<NetUseMaterial>& passes,
              NItemType type, std::uint64_t needed) {
    if (C code = CheckMaterials(account, passes); code != C::OK) {
        return code;
    }
    std::uint64_t paid = 0;
    for (const NetUseMaterial& pass : passes) {
        if (!store.Kinds().IsType(FindItem(account, pass.ItemSeq)->item_index, type)) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        paid += pass.UseCount;
    }
    return paid < needed ? C::ERROR_NOT_ENOUGH_MATERIAL : C::OK;
}

// The row's price of one piece; a row the stand-in does not know sells at the flat price.
std::uint64_t PiecePrice(const AccountStore& store, std::uint32_t itemIndex) {
    const ItemKinds::Kind* kind = store.Kinds().Find(itemIndex);
    return kind ? kind->price : kSellPricePerPiece;
}

// A whole item: its price, times its count for a counted item (an unknown row counts its pieces).
std::uint64_t WholeSalePrice(const AccountStore& store, const NetItemInfo& item) {
    const ItemKinds::Kind* kind = store.Kinds().Find(item.item_index);
    const std::uint64_t pieces = std::max<std::uint32_t>(item.item_count, 1);
    if (!kind) {
        return pieces * kSellPricePerPiece;
    }
    return kind->SellsByPiece() ? pieces * kind->price : kind->price;
}

// A sale pays what the sale screens show (ItemKinds::SaleGold).
std::uint32_t SaleGold(const AccountStore& store, const Account& account, std::uint64_t price) {
    return store.Kinds().SaleGold(account.userInfo.gold, price);
}

std::string InvenExtend(AccountStore&, Account& account, const std::string& json) {
    // A body that does not read would extend the hero storage, whichever storage was asked for, for rubies.
    WebPacket::InvenExtendRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    NetUserInfo& wealth = account.userInfo;
    // The same stop as the inventories' offer: no extension at or past the room's maximum.
    if (request.isiteminven ? !NConstantsCS::ItemInven::CanExtend(wealth.item_inven_max_count)
                            : !NConstantsCS::CardInven::CanExtend(wealth.card_inven_max_count)) {
        return Code(request.isiteminven ? C::ERROR_BOXEXTEND_MAX_ITEM : C::ERROR_BOXEXTEND_MAX_CARD);
    }
    if (wealth.ruby < kInvenExtendRuby) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    wealth.ruby -= kInvenExtendRuby;
    (request.isiteminven ? wealth.item_inven_max_count : wealth.card_inven_max_count) += kInvenExtendRoom;
    WebPacket::InvenExtendRecords::Response reply;
    reply.po_ruby = wealth.ruby;
    reply.item_inven_max_count = wealth.item_inven_max_count;
    reply.card_inven_max_count = wealth.card_inven_max_count;
    return Answer(reply);
}

std::string InvenBoxExtend(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::InvenBoxExtendRecords::Request>(json);
    // The kind the account holds decides, not the kind the request names.
    const NetItemInfo* box = FindItem(account, request.ItemSeq);
    if (!box || !store.Kinds().IsType(box->item_index, NItemType::InvenBox)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (box->is_lock != 0) {
        return Code(C::ERROR_ITEM_IS_LOCK);
    }
    std::uint32_t& room = account.userInfo.item_inven_max_count;
    if (!NConstantsCS::ItemInven::CanExtend(room)) {
        return Code(C::ERROR_BOXEXTEND_MAX_ITEM);
    }
    // The client takes the whole stack away: each box of it adds its room, up to the maximum.
    const std::uint64_t widened =
        std::uint64_t{room} + std::uint64_t{kInvenExtendRoom} * std::max<std::uint32_t>(box->item_count, 1);
    room = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        widened, static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount)));
    EraseItem(account, request.ItemSeq);
    WebPacket::InvenBoxExtendRecords::Response reply;
    reply.item_inven_max_count = account.userInfo.item_inven_max_count;
    reply.card_inven_max_count = account.userInfo.card_inven_max_count;
    return Answer(reply);
}

std::string ItemLockOrUnLock(AccountStore&, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemLockOrUnLockRecords::Request>(json);
    NetItemInfo* item = FindItem(account, request.ItemSeq);
    if (!item) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    item->is_lock = request.IsLock ? 1 : 0;
    return Code(C::OK);
}

std::string ItemSell(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemSellRecords::Request>(json);
    if (request.item_list.empty()) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (C code = CheckMaterials(account, request.item_list); code != C::OK) {
        return Code(code);
    }
    std::uint64_t gold = 0;
    for (const NetUseMaterial& material : request.item_list) {
        gold += static_cast<std::uint64_t>(material.UseCount) *
                PiecePrice(store, FindItem(account, material.ItemSeq)->item_index);
    }
    const std::uint32_t paid = SaleGold(store, account, gold);
    SpendMaterials(account, request.item_list);
    account.userInfo.gold += paid;
    WebPacket::ItemSellRecords::Response reply;
    reply.after_gold = static_cast<std::int32_t>(account.userInfo.gold);
    return Answer(reply);
}

std::string ItemListSell(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemListSellRecords::Request>(json);
    if (request.item_sell_list.empty()) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (C code = CheckWholeItems(account, request.item_sell_list); code != C::OK) {
        return Code(code);
    }
    std::uint64_t gold = 0;
    for (std::uint64_t seq : request.item_sell_list) {
        gold += WholeSalePrice(store, *FindItem(account, seq));
    }
    const std::uint32_t paid = SaleGold(store, account, gold);
    for (std::uint64_t seq : request.item_sell_list) {
        EraseItem(account, seq);
    }
    account.userInfo.gold += paid;
    WebPacket::ItemListSellRecords::Response reply;
    reply.after_gold = account.userInfo.gold;
    return Answer(reply);
}

// An equip by the rule the equip screens ask first (NCardInstance::CheckEquip): only a wearable row, of
// the hero's job, in the slot of its type once the hero's level opens it; the slot's worn item comes back.
std::string ItemEquip(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemEquipRecords::Request>(json);
    NetCardInfo* hero = FindItemHero(account, request.card_seq);
    NetItemInfo* item = FindItem(account, request.item_seq);
    if (!hero || !item) {
        return Code(C::ERROR_ITEM_EQUIP_SEL_DB);
    }
    // The lock keeps an item from being sold, broken down or spent, not from being worn: a locked item is
    // equipped and stays locked.
    const ItemKinds::Kind* kind = store.Kinds().Find(item->item_index);
    const int grade = static_cast<int>(store.Groups().GradeOf(hero->card_index));
    const int level = NDataManager::GetCardLevel(
        grade, hero->card_exp,
        static_cast<std::uint8_t>(
            NConstantsCS::CardTranscendenceDefine::ClampCount(hero->card_transcendence)));
    if (!kind ||
        NCardInstance::CheckEquip(kind->type, kind->job, store.Groups().TraitsOf(hero->card_index).job,
                                  level) != NCardInstance::EquipCheck::Ok) {
        return Code(C::ERROR_ITEM_EQUIP_DB);
    }
    const NItemType slot = kind->type;
    NetItemInfo worn = *item;
    worn.card_seq = hero->card_seq;
    EraseItem(account, request.item_seq);
    if (!hero->equip_items) {
        hero->equip_items.emplace();
    }
    std::vector<NetItemInfo>& equipped = *hero->equip_items;
    // One item a slot: what the hero wore there comes back to the inventory.
    for (auto it = equipped.begin(); it != equipped.end();) {
        if (store.Kinds().IsType(it->item_index, slot)) {
            it = TakeOff(account, equipped, it);
        } else {
            ++it;
        }
    }
    equipped.push_back(worn);
    return Code(C::OK);
}

// The wealth counter and amount that taking the item off costs: its grade's row of the unequip price table,
// the set price for a set item (as the unequip popup shows it); the flat gold without a row.
std::pair<std::uint32_t*, std::uint32_t> UnEquipPrice(const AccountStore& store, Account& account,
                                                      const NetItemInfo& worn) {
    const ItemKinds::Kind* kind = store.Kinds().Find(worn.item_index);
    const NPriceItemUnEquip* row = kind ? store.Kinds().UnEquipPriceOf(kind->grade) : nullptr;
    if (!row) {
        return {&account.userInfo.gold, kUnEquipGold};
    }
    const NPrice& price = row->PriceOfItem(kind->setId);
    const auto amount = static_cast<std::uint32_t>(std::max(price.m_Price, 0));
    switch (price.m_Type) {
        case WealthType::Ruby:
            return {&account.userInfo.ruby, amount};
        case WealthType::Diamond:
            return {&account.userInfo.diamond, amount};
        default:
            return {&account.userInfo.gold, amount};
    }
}

// Taking an item off costs its unequip price or the unequip tickets (UnEquipFree) of the popup's choice.
std::string ItemUnEquip(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemUnEquipRecords::Request>(json);
    NetCardInfo* hero = FindItemHero(account, request.card_seq);
    if (!hero || !hero->equip_items) {
        return Code(C::ERROR_ITEM_UNEQUIP_DB);
    }
    auto worn = std::find_if(hero->equip_items->begin(), hero->equip_items->end(),
                             [&](const NetItemInfo& item) { return item.item_seq == request.item_seq; });
    if (worn == hero->equip_items->end()) {
        return Code(C::ERROR_ITEM_UNEQUIP_DB);
    }
    const auto [wealth, price] = UnEquipPrice(store, account, *worn);
    if (request.use_material.empty()) {
        if (*wealth < price) {
            return Code(wealth == &account.userInfo.ruby      ? C::ERROR_NOT_ENOUGH_RUBY
                        : wealth == &account.userInfo.diamond ? C::ERROR_NOT_ENOUGH_DIAMOND
                                                              : C::ERROR_NOT_ENOUGH_GOLD);
        }
    } else if (C code = CheckPasses(store, account, request.use_material, NItemType::UnEquipFree,
                                    NConstantsCS::ItemUnEquip::NEED_FREE_TICKET_MIN);
               code != C::OK) {
        return Code(code);
    }
    if (request.use_material.empty()) {
        *wealth -= price;
    } else {
        SpendMaterials(account, request.use_material);
    }
    TakeOff(account, *hero->equip_items, worn);
    WebPacket::ItemUnEquipRecords::Response reply;
    reply.gold = account.userInfo.gold;
    reply.ruby = account.userInfo.ruby;
    reply.diamond = account.userInfo.diamond;
    return Answer(reply);
}

// A held charm (a row of the Charm group) goes onto an item, held or worn, of the slot the charm's type
// names; one piece of the charm is used up.
std::string CharmItemUse(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::CharmItemUseRecords::Request>(json);
    NetItemInfo* target = FindOwned(account, request.item_seq);
    NetItemInfo* charm = FindItem(account, request.material_item_seq);
    if (!target || !charm || request.item_seq == request.material_item_seq) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const ItemKinds::Kind* charmRow = store.Kinds().Find(charm->item_index);
    const ItemKinds::Kind* targetRow = store.Kinds().Find(target->item_index);
    if (!charmRow || charmRow->group != NItemGroup::Charm || !targetRow ||
        targetRow->group == NItemGroup::Charm || targetRow->type != charmRow->type) {
        return Code(C::ERROR_ITEM_CHARM_INVAILD_XML);
    }
    if (C code = CheckMaterials(account, {{request.material_item_seq, 1}}); code != C::OK) {
        return Code(code);
    }
    target->charm_item_index = charm->item_index;
    target->exclusive_card = charm->exclusive_card;
    SpendMaterials(account, {{request.material_item_seq, 1}});
    return Code(C::OK);
}

// One piece of a held buff item starts its account buff (the buff row of the item's own index) for a day, as
// the buff packages pay one a day. While that buff runs, another piece is refused; ended buffs are dropped,
// so the list holds one entry a buff row at most.
std::string BuffItemUse(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::BuffItemUseRecords::Request>(json);
    const NetItemInfo* item = FindItem(account, request.ItemSeq);
    if (!item || !store.Kinds().IsType(item->item_index, NItemType::BuffItem)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (C code = CheckMaterials(account, {{request.ItemSeq, 1}}); code != C::OK) {
        return Code(code);
    }
    const eng::DateTime now = store.ServerNow();
    const std::vector<NetBuffInfo>& held = account.modes.itemBuffs;
    if (std::any_of(held.begin(), held.end(), [item, &now](const NetBuffInfo& buff) {
            return buff.buff_index == item->item_index && buff.end_date >= now;
        })) {
        return Code(C::ERROR_BUFF_ITEM_ALREADY_TYPE);
    }
    std::erase_if(account.modes.itemBuffs, [&now](const NetBuffInfo& buff) { return buff.end_date < now; });
    WebPacket::BuffItemUseRecords::Response reply;
    reply.buffInfo = {item->item_index, 1, now.AddDays(1)};
    account.modes.itemBuffs.push_back(reply.buffInfo);
    SpendMaterials(account, {{request.ItemSeq, 1}});
    return Answer(reply);
}

// A held formation box, used whole, raises every formation below the top one level a box of the stack (the
// client takes the whole stack away, as it does with the experience item); a box that would raise none is
// kept.
std::string ItemFormationBox(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemFormationBoxRecords::Request>(json);
    const NetItemInfo* box = FindItem(account, request.ItemSeq);
    if (!box || !store.Kinds().IsType(box->item_index, NItemType::FormationBox)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (box->is_lock != 0) {
        return Code(C::ERROR_ITEM_IS_LOCK);
    }
    constexpr std::uint16_t top = NConstantsCS::Troops::maxLevel;
    auto& formations = account.modes.formationLevels;
    if (std::all_of(formations.begin(), formations.end(), [](std::uint16_t level) { return level >= top; })) {
        return Code(C::ERROR_FORMATION_ENHANCE_MAX_LEVEL);
    }
    const std::uint64_t raised =
        std::uint64_t{kFormationBoxLevels} * std::max<std::uint32_t>(box->item_count, 1);
    EraseItem(account, request.ItemSeq);
    for (std::uint16_t& level : formations) {
        level = std::max(level, static_cast<std::uint16_t>(std::min<std::uint64_t>(level + raised, top)));
    }
    WebPacket::ItemFormationBoxRecords::Response reply;
    NFormationLevel& levels = reply.formationLevel.emplace();
    levels.Formation_32 = account.modes.formationLevels[0];
    levels.Formation_23 = account.modes.formationLevels[1];
    levels.Formation_41 = account.modes.formationLevels[2];
    levels.Formation_14 = account.modes.formationLevels[3];
    return Answer(reply);
}

// A held account experience item, used whole, gives its row's experience a piece. The kind is the row's,
// whatever the request names.
std::string ItemAccountExpUse(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemAccountExpUseRecords::Request>(json);
    const NetItemInfo* item = FindItem(account, request.ItemSeq);
    const ItemKinds::Kind* row = item ? store.Kinds().Find(item->item_index) : nullptr;
    if (!row || row->type != NItemType::AccountExpItem || request.itemType != NItemType::AccountExpItem) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (item->is_lock != 0) {
        return Code(C::ERROR_ITEM_IS_LOCK);
    }
    account.userInfo.user_exp +=
        static_cast<std::uint64_t>(row->accountExp) * std::max<std::uint32_t>(item->item_count, 1);
    EraseItem(account, request.ItemSeq);
    WebPacket::ItemAccountExpUseRecords::Response reply;
    reply.userExp = account.userInfo.user_exp;
    return Answer(reply);
}

// The diamonds the period popup shows for an item of that row (its grade × 20).
std::uint32_t PeriodDiamonds(const AccountStore& store, std::uint32_t itemIndex) {
    return static_cast<std::uint32_t>(std::max(
        NPeriodCardUnLockPopup::DiamondCostOf(static_cast<int>(store.Kinds().GradeOf(itemIndex))), 0));
}

// A time-limited item, held or worn, loses its period for held tickets the period popup offers for it
// (NPeriodCardUnLockPopup::LiftsPeriodOf) or for the diamonds the popup shows.
std::string RemovePeriodOfItem(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::RemovePeriodOfItemRecords::Request>(json);
    NetItemInfo* target = FindOwned(account, request.ItemSeq);
    if (!target) {
        return Code(C::ERROR_REMOVE_PERIOD_NOT_FOUND_TAGET);
    }
    if (target->expire_type == NItemExpireType::None) {
        return Code(C::ERROR_REMOVE_PERIOD_WRONG_TARGET);
    }
    const std::vector<NetUseMaterial> tickets = request.use_material.value_or(std::vector<NetUseMaterial>{});
    if (request.UseTicket) {
        if (tickets.empty()) {
            return Code(C::ERROR_REMOVE_PERIOD_NOT_ENOUGH_TICKET);
        }
        if (C code = CheckMaterials(account, tickets); code != C::OK) {
            return Code(code);
        }
        const ItemKinds::Kind* targetRow = store.Kinds().Find(target->item_index);
        const NItemType itemType = targetRow ? targetRow->type : NItemType::None;
        const int itemGrade = static_cast<int>(store.Kinds().GradeOf(target->item_index));
        for (const NetUseMaterial& ticket : tickets) {
            const ItemKinds::Kind* row = store.Kinds().Find(FindItem(account, ticket.ItemSeq)->item_index);
            if (!row || !NPeriodCardUnLockPopup::LiftsPeriodOf(itemType, itemGrade, row->type,
                                                               static_cast<int>(row->grade))) {
                return Code(C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET);
            }
        }
    } else if (account.userInfo.diamond < PeriodDiamonds(store, target->item_index)) {
        return Code(C::ERROR_NOT_ENOUGH_DIAMOND);
    }
    target->expire_type = NItemExpireType::None;
    target->expire_date = eng::DateTime();
    WebPacket::RemovePeriodOfItemRecords::Response reply;
    reply.ResultItemInfo = *target;
    if (request.UseTicket) {
        SpendMaterials(account, tickets);
    } else {
        account.userInfo.diamond -= PeriodDiamonds(store, target->item_index);
    }
    reply.DiamondCount = account.userInfo.diamond;
    return Answer(reply);
}

// What a decomposition costs and gives: the gold or rubies the choice dialog shows (each item's grade times
// its factor), and a piece of the first enhance material row a grade. Time-limited items and items that do
// not break are refused.
std::string ItemDeCombine(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemDeCombineRecords::Request>(json);
    if (request.ItemSeqList.empty()) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (C code = CheckWholeItems(account, request.ItemSeqList); code != C::OK) {
        return Code(code);
    }
    std::uint64_t grades = 0;
    std::vector<NConstantsCS::ItemDecomposition::Choice> choices;
    for (std::uint64_t seq : request.ItemSeqList) {
        const NetItemInfo& item = *FindItem(account, seq);
        const ItemKinds::Kind* kind = store.Kinds().Find(item.item_index);
        if (kind && !kind->Decomposes()) {
            return Code(C::ERROR_ITEM_DECOMPOSE_ITEM_RES_DATA);
        }
        if (item.expire_type != NItemExpireType::None &&
            item.expire_type != NItemExpireType::AttendenceNotUse) {
            return Code(C::ERROR_ITEM_DECOMPOSE_ITEM_DECOMPOSE_RES_DATA);
        }
        grades += kind ? kind->grade : 0;
        choices.push_back(
            {kind ? static_cast<int>(kind->grade) : 0, kind && kind->type == NItemType::DevilCrystal});
    }
    const std::uint64_t price = request.isRuby ? NItemDecompositionChoiseGui::RubyCostOf(choices)
                                               : NConstantsCS::ItemDecomposition::GoldPrice(choices);
    std::uint32_t& wealth = request.isRuby ? account.userInfo.ruby : account.userInfo.gold;
    if (wealth < price) {
        return Code(request.isRuby ? C::ERROR_NOT_ENOUGH_RUBY : C::ERROR_NOT_ENOUGH_GOLD);
    }
    wealth -= static_cast<std::uint32_t>(price);
    for (std::uint64_t seq : request.ItemSeqList) {
        EraseItem(account, seq);
    }
    WebPacket::ItemDeCombineRecords::Response reply;
    const std::optional<std::uint32_t> material = store.Kinds().FirstOfType(NItemType::MaterialEnhance);
    if (material && grades > 0) {
        StageReward pieces;
        pieces.reposit = NRewardReposit::ItemInven;
        pieces.index = *material;
        pieces.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(grades, UINT32_MAX));
        RewardGrants::File(store, account, pieces, NRewardWay::Decomposition, reply.packages);
    }
    reply.po_gold = account.userInfo.gold;
    reply.po_ruby = account.userInfo.ruby;
    return Answer(reply);
}

// A make by the recipe table: the listed stacks must be the recipe's materials for the count.
std::string ItemCombine2(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemCombine2Records::Request>(json);
    CombineMade made;
    const C code = CombineMake(store, account, request.itemcombine_index, request.make_cnt,
                               request.material_item_list, made);
    if (code != C::OK) {
        return Code(code);
    }
    WebPacket::ItemCombine2Records::Response reply;
    for (const auto& [seq, left] : made.left) {
        reply.mat_m_item_seq += (reply.mat_m_item_seq.empty() ? "" : ",") + std::to_string(seq);
        reply.mat_m_item_count += (reply.mat_m_item_count.empty() ? "" : ",") + std::to_string(left);
    }
    reply.packages = std::move(made.packages);
    reply.after_gold = made.gold;
    return Answer(reply);
}

// The enhance by the item rule (EnhanceRules): each listed stack gives one piece.
std::string ItemEnhancePoint(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemEnhancePointRecords::Request>(json);
    ItemEnhanced enhanced;
    if (C code = EnhanceItem(store, account, request.base_item_seq, request.material_item_seq, enhanced);
        code != C::OK) {
        return Code(code);
    }
    WebPacket::ItemEnhancePointRecords::Response reply;
    reply.enchance_point = static_cast<std::int32_t>(enhanced.points);
    reply.after_gold = static_cast<std::int32_t>(enhanced.gold);
    reply.after_ruby = static_cast<std::int32_t>(account.userInfo.ruby);
    return Answer(reply);
}

// Enchanting and converting by the awaken prices (AwakenItem).
template <class Records>
std::string AwakenOrChange(AccountStore& store, Account& account, const std::string& json, bool awaken) {
    const auto request = Read<typename Records::Request>(json);
    if (C code = AwakenItem(store, account, request.ItemSeq, request.use_material, awaken); code != C::OK) {
        return Code(code);
    }
    typename Records::Response reply;
    reply.ResultItem = *FindOwned(account, request.ItemSeq);
    reply.Gold = account.userInfo.gold;
    return Answer(reply);
}

std::string ItemAwaken(AccountStore& store, Account& account, const std::string& json) {
    return AwakenOrChange<WebPacket::ItemAwakenRecords>(store, account, json, true);
}

std::string ItemBuffChange(AccountStore& store, Account& account, const std::string& json) {
    return AwakenOrChange<WebPacket::ItemBuffChangeRecords>(store, account, json, false);
}

// The amplify by the amplify table (AmplifyItem), its draw from the stand-in's seeded draws.
std::string ItemAmplify(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemAmplifyRecords::Request>(json);
    ItemAmplified amplified;
    if (C code = AmplifyItem(store, account, request.ItemSeq, request.use_material, request.use_protect,
                             amplified);
        code != C::OK) {
        return Code(code);
    }
    WebPacket::ItemAmplifyRecords::Response reply;
    reply.result_item_amp_level = static_cast<std::uint8_t>(amplified.level);
    reply.IsSucc = amplified.success;
    reply.failType = static_cast<std::uint8_t>(amplified.failType);
    reply.Gold = amplified.gold;
    return Answer(reply);
}

// The reset refunds kResetRefundGold per amplify point.
constexpr std::uint32_t kResetRefundGold = 100;

// A reset takes its reset tickets (DisenchantFree), never the item itself, from an item the awaken panel
// would offer it for (NItemInstance::HasAmplifyToReset).
std::string ItemBuffReset(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemBuffResetRecords::Request>(json);
    NetItemInfo* item = FindOwned(account, request.ItemSeq);
    if (!item) {
        return Code(C::ERROR_ITEM_AMPLIFY_NOT_EXISTS_TARGET);
    }
    if (!NItemInstance::HasAmplifyToReset(item->item_amp_point, item->buffs)) {
        return Code(C::ERROR_ITEM_AMPLIFYRESET_NOT_ENOUGH_AMPLIFY);
    }
    for (const NetUseMaterial& ticket : request.use_material) {
        if (ticket.ItemSeq == request.ItemSeq) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        const NetItemInfo* held = FindItem(account, ticket.ItemSeq);
        if (held && !store.Kinds().IsType(held->item_index, NItemType::DisenchantFree)) {
            return Code(C::ERROR_ITEM_AMPLIFYRESET_WRONG_TYPE);
        }
    }
    if (C code = CheckPasses(store, account, request.use_material, NItemType::DisenchantFree,
                             NConstantsCS::SkillExtraction::NEED_TICKET_MIN);
        code != C::OK) {
        return Code(code);
    }
    // The item first: spending the tickets moves the inventory under it.
    const std::uint32_t refund =
        SaleGold(store, account, std::uint64_t{kResetRefundGold} * item->item_amp_point);
    item->item_amp_point = 0;
    item->buffs.reset();
    SpendMaterials(account, request.use_material);
    account.userInfo.gold += refund;
    WebPacket::ItemBuffResetRecords::Response reply;
    NetRewardData reward;
    reward.RewardReposit = NRewardReposit::GoldInven;
    reward.RewardCount = refund;
    reward.FinalCount = account.userInfo.gold;
    reply.packages.push_back(reward);
    return Answer(reply);
}

// The rune requests carry only the header; the stand-in accepts them and changes nothing.
std::string RuneAccepted(AccountStore&, Account&, const std::string&) {
    return Code(C::OK);
}

// Devil crystals: the item table's kinds tell a crystal (and the passes and tickets that pay for its steps)
// from other items. Prices follow the client's price rules: a contract costs its grade in gold, a cancel
// its grade in rubies or a free pass, an enhance the crystal skill's gold price.
constexpr std::uint32_t kDevilEnhancePointsPerMaterial = 10;

NetItemInfo* WornCrystal(const AccountStore& store, NetCardInfo& hero) {
    if (!hero.equip_items) {
        return nullptr;
    }
    for (NetItemInfo& worn : *hero.equip_items) {
        if (store.Kinds().IsType(worn.item_index, NItemType::DevilCrystal)) {
            return &worn;
        }
    }
    return nullptr;
}

// The crystal leaves its hero and is held again, worn by none.
void TakeOffCrystal(Account& account, NetCardInfo& hero, std::uint64_t seq) {
    auto worn = std::find_if(hero.equip_items->begin(), hero.equip_items->end(),
                             [seq](const NetItemInfo& item) { return item.item_seq == seq; });
    TakeOff(account, *hero.equip_items, worn);
}

std::string ItemDevilContract(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemDevilContractRecords::Request>(json);
    NetCardInfo* hero = FindItemHero(account, request.card_seq);
    const NetItemInfo* crystal = FindItem(account, request.item_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    if (!crystal) {
        return Code(C::ERROR_ITEM_DEVIL_EMPTY);
    }
    if (!store.Kinds().IsType(crystal->item_index, NItemType::DevilCrystal)) {
        return Code(C::ERROR_ITEM_DEVIL_ITEM_XML_DATA);
    }
    if (crystal->is_lock != 0) {
        return Code(C::ERROR_ITEM_DEVIL_IS_LOCK);
    }
    const std::int64_t price =
        NDataManager::GetPriceDevilContract(static_cast<int>(store.Kinds().GradeOf(crystal->item_index)));
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    // Copied first: the crystal coming off joins the same inventory list.
    NetItemInfo worn = *crystal;
    worn.card_seq = hero->card_seq;
    EraseItem(account, request.item_seq);
    if (const NetItemInfo* before = WornCrystal(store, *hero)) {
        TakeOffCrystal(account, *hero, before->item_seq);
    }
    if (!hero->equip_items) {
        hero->equip_items.emplace();
    }
    hero->equip_items->push_back(worn);
    WebPacket::ItemDevilContractRecords::Response reply;
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    reply.card_skill.card_seq = hero->card_seq;
    reply.card_skill.skill_index = store.Kinds().Find(worn.item_index)->skillIndex;
    reply.card_skill.skill_level = 1;
    return Answer(reply);
}

std::string DevilContractCancle(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::DevilContractCancleRecords::Request>(json);
    NetCardInfo* hero = FindItemHero(account, request.card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    const NetItemInfo* crystal = WornCrystal(store, *hero);
    if (!crystal) {
        return Code(C::ERROR_ITEM_DEVIL_EMPTY);
    }
    const std::int64_t rubies =
        NDataManager::GetPriceDevilUnContract(static_cast<int>(store.Kinds().GradeOf(crystal->item_index)));
    if (request.use_material.empty()) {
        if (account.userInfo.ruby < rubies) {
            return Code(C::ERROR_NOT_ENOUGH_RUBY);
        }
        account.userInfo.ruby -= static_cast<std::uint32_t>(rubies);
    } else if (C code = CheckPasses(store, account, request.use_material, NItemType::ContractCancleFree,
                                    NConstantsCS::ItemUnEquip::NEED_FREE_TICKET_MIN);
               code != C::OK) {
        return Code(code);
    } else {
        SpendMaterials(account, request.use_material);
    }
    WebPacket::DevilContractCancleRecords::Response reply;
    reply.devil_item_info = *crystal;
    reply.devil_item_info.card_seq = 0;
    TakeOffCrystal(account, *hero, crystal->item_seq);
    reply.after_Ruby = account.userInfo.ruby;
    return Answer(reply);
}

// A crystal, held or worn, is fed one piece of another crystal or of a devil stone.
std::string ItemDevilEnhance(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::ItemDevilEnhanceRecords::Request>(json);
    const NetItemInfo* base = FindOwned(account, request.base_item_seq);
    const NetItemInfo* material = FindItem(account, request.material_item_seq);
    if (!base || !store.Kinds().IsType(base->item_index, NItemType::DevilCrystal)) {
        return Code(C::ERROR_ITEM_DEVIL_EMPTY);
    }
    if (!material || request.material_item_seq == request.base_item_seq ||
        !(store.Kinds().IsType(material->item_index, NItemType::DevilCrystal) ||
          store.Kinds().IsType(material->item_index, NItemType::MaterialDevilStone))) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    // A crystal feeds only a crystal of its own kind and level.
    const int grade = static_cast<int>(store.Kinds().GradeOf(base->item_index));
    if (store.Kinds().IsType(material->item_index, NItemType::DevilCrystal) &&
        (material->item_index != base->item_index ||
         NItemData::EnhancePoint2SkillLevel(grade, material->item_enhance_point) !=
             NItemData::EnhancePoint2SkillLevel(grade, base->item_enhance_point))) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    // At the skill level the enhance screen's button refuses, the crystal takes no more.
    const ItemKinds::Kind* baseRow = store.Kinds().Find(base->item_index);
    const int enhance = NItemData::EnhancePoint2SkillLevel(grade, base->item_enhance_point);
    if (baseRow->skillIndex != 0 && !NSceneDevilCrystalEnhanceRootGui::MayFeed(enhance)) {
        return Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    if (C code = CheckMaterials(account, {{request.material_item_seq, 1}}); code != C::OK) {
        return Code(code);
    }
    // The gold the enhance screen shows and checks for the crystal's skill level (its enhance + 1).
    const std::int64_t price = NSceneDevilCrystalEnhanceRootGui::FeedGold(enhance + 1);
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    // A crystal of the same kind and level gives a whole skill level; a devil stone a share of one.
    const bool crystalFed = store.Kinds().IsType(material->item_index, NItemType::DevilCrystal);
    const std::uint32_t points =
        crystalFed ? NItemData::Enhance2EnhancePoint(grade, 1) : kDevilEnhancePointsPerMaterial;
    SpendMaterials(account, {{request.material_item_seq, 1}});
    NetItemInfo* enhanced = FindOwned(account, request.base_item_seq);
    enhanced->item_enhance_point += points;
    WebPacket::ItemDevilEnhanceRecords::Response reply;
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    reply.item_enhance_point = enhanced->item_enhance_point;
    return Answer(reply);
}

// The pieces a material list names in all.
std::uint64_t PiecesNamed(const std::vector<NetUseMaterial>& named) {
    std::uint64_t pieces = 0;
    for (const NetUseMaterial& material : named) {
        pieces += material.UseCount;
    }
    return pieces;
}

// Every named stack is held with at least the pieces named.
bool HoldsAllNamed(Account& account, const std::vector<NetUseMaterial>& named) {
    return std::all_of(named.begin(), named.end(), [&account](const NetUseMaterial& material) {
        const NetItemInfo* item = FindItem(account, material.ItemSeq);
        return item && item->item_count >= material.UseCount;
    });
}

// The hero's extractable skills go back to level 1 and come back as stones of its attribute, by the rule
// the dialog shows (NPanelHeroSkillStoneExtractionDlg::StonesOfSkill); paid with tickets or the shown ruby
// price. Short tickets (none named, a stack not held or holding fewer) are refused as short material, more
// than the step's one, or any beside the rubies, as wrong material, short rubies as short rubies. Every check
// comes before anything changes.
std::string SkillExtraction(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::SkillExtractionRecords::Request>(json);
    NetCardInfo* hero = FindItemHero(account, request.base_card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    if (request.devil_item_seq) {
        const NetItemInfo* crystal = WornCrystal(store, *hero);
        if (!crystal || crystal->item_seq != *request.devil_item_seq) {
            return Code(C::ERROR_ITEM_DEVIL_EMPTY);
        }
    }
    const auto skills = HeroSkills::OfRow(store, *hero);
    std::uint64_t stones = 0;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (skills[i] != 0) {
            const NetCardSkillInfo* recorded = HeroSkills::Recorded(*hero, skills[i]);
            stones += static_cast<std::uint64_t>(NPanelHeroSkillStoneExtractionDlg::StonesOfSkill(
                NConstants::ExtractionTypes[i], recorded ? recorded->skill_level : 1));
        }
    }
    const NItemType stoneType = NPanelHeroSkillStoneExtractionDlg::SkillStoneType(
        store.Groups().TraitsOf(hero->card_index).attribute);
    const std::optional<std::uint32_t> stone = store.Kinds().FirstOfType(stoneType);
    if (stones == 0 || !stone) {
        return Code(C::ERROR_SKILL_EXTRACTION_NOT_EXISTS_SKILL_INFO);
    }
    using Extraction = NConstantsCS::SkillExtraction;
    const bool ruby = request.use_ruby_flag.value_or(false);
    const auto price = static_cast<std::uint32_t>(NDataManager::GetPriceSkillStoneExtraction(
        static_cast<int>(store.Groups().GradeOf(hero->card_index))));
    if (ruby) {
        // The rubies pay the whole step: a ruby extraction names no tickets, which the client would take
        // out of its inventory on the answer while the account kept them.
        if (!request.use_material.empty()) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        if (account.userInfo.ruby < price) {
            return Code(C::ERROR_NOT_ENOUGH_RUBY);
        }
    } else if (request.use_material.empty() || !HoldsAllNamed(account, request.use_material)) {
        return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
    } else if (C code = CheckPasses(store, account, request.use_material, NItemType::Skill100Extract,
                                    Extraction::NEED_TICKET_MIN);
               code != C::OK) {
        return Code(code);
    } else if (PiecesNamed(request.use_material) > Extraction::NEED_TICKET_MIN) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);  // the step takes its tickets, no more
    }
    if (ruby) {
        account.userInfo.ruby -= price;
    } else {
        SpendMaterials(account, request.use_material);
    }
    for (const std::uint32_t skill : skills) {
        if (NetCardSkillInfo* recorded = skill != 0 ? HeroSkills::Recorded(*hero, skill) : nullptr) {
            recorded->skill_level = 1;
        }
    }
    hero->skill_enhance_active1 = hero->skill_enhance_active2 = hero->skill_enhance_ultimate = 0;
    // A stack of its own, numbered past the inventory and the worn items alike.
    StageReward given;
    given.reposit = NRewardReposit::ItemInven;
    given.index = *stone;
    given.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(stones, UINT32_MAX));
    WebPacket::SkillExtractionRecords::Response reply;
    RewardGrants::File(store, account, given, NRewardWay::None, reply.package);
    reply.after_ruby = account.userInfo.ruby;
    return Answer(reply);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::ItemTable() {
    static const HandlerTable table{
        {"InvenExtend", InvenExtend},
        {"InvenBoxExtend", InvenBoxExtend},
        {"ItemLockOrUnLock", ItemLockOrUnLock},
        {"ItemSell", ItemSell},
        {"ItemListSell", ItemListSell},
        {"ItemEquip", ItemEquip},
        {"ItemUnEquip", ItemUnEquip},
        {"CharmItemUse", CharmItemUse},
        {"BuffItemUse", BuffItemUse},
        {"ItemFormationBox", ItemFormationBox},
        {"ItemAccountExpUse", ItemAccountExpUse},
        {"RemovePeriodOfItem", RemovePeriodOfItem},
        {"ItemDeCombine", ItemDeCombine},
        // Item upgrades.
        {"ItemCombine2", ItemCombine2},
        {"ItemEnhancePoint", ItemEnhancePoint},
        {"ItemAwaken", ItemAwaken},
        {"ItemBuffChange", ItemBuffChange},
        {"ItemAmplify", ItemAmplify},
        {"ItemBuffReset", ItemBuffReset},
        // Runes.
        {"RuneChange", RuneAccepted},
        {"RuneEquip", RuneAccepted},
        {"RuneRoulett", RuneAccepted},
        // Devil crystals and skill stones.
        {"ItemDevilContract", ItemDevilContract},
        {"DevilContractCancle", DevilContractCancle},
        {"ItemDevilEnhance", ItemDevilEnhance},
        {"SkillExtraction", SkillExtraction},
    };
    return table;
}

}  // namespace testing_gameserver
