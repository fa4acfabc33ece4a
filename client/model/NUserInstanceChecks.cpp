/*
 * Answers whether the player can pay a price, has room for a reward or may enter a content, and
 * supplies the text or message box when the answer is no. Small switch tables turn a wealth or a
 * repository into its texts, counter and cap, and the checks hold these against the one user
 * instance and the data tables. The price overloads end in the longest CheckWealthBalance; the
 * space overloads end in CheckSpace, whose answer carries a result code and a room flag that the
 * public forms read separately. Nothing is spent or granted here, but a price check does rewrite
 * the user's shop page, and a shortage is reported even when no popup is asked for.
 */
#include "client/base/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NStageData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"

#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

using WealthDefine = NConstantsCS::WealthDefine;

// How one currency explains a shortage.
struct BalanceText {
    // Copied to the user's m_NSopPage by the balance check; ShopPage_None is stored for a currency
    // without a page.
    NShopPage page;
    const char* nameKey;
    // With withShortage set, this text is formatted with the missing amount; otherwise it is shown
    // as localized.
    const char* errorKey;
    bool withShortage;
    // The item name of the lack message shown with the price dialog; null keeps the ordinary text.
    const char* lackItemKey;
};

// Serves as the list of currencies that can be priced: a type without a case gives nullopt, and
// the balance check then answers false. The keys go to Localize exactly as spelled, uneven
// spelling included, so a key changed here alone asks for a different text.
std::optional<BalanceText> FindBalanceText(WealthType type) {
    using P = NShopPage;
    switch (type) {
        case WealthType::Gold:
            return BalanceText{P::ShopPage_Gold, "Message_Common_NotEnoughGold_Name",
                               "Message_Common_NotEnoughGoldCount", true, "Item_NS_Gold"};
        // Ruby has no lack item. With popup type 2 it keeps this text and gains an extra line that
        // points to the shop.
        case WealthType::Ruby:
            return BalanceText{P::ShopPage_Exchange, "Message_Common_NotEnoughtJewel_Name",
                               "Message_Common_NotEnoughtJewelCount", true, nullptr};
        case WealthType::Crystal:
            return BalanceText{P::ShopPage_Ticket, "Message_Common_NotEnoughCristal_Name",
                               "Message_Common_NotEnoughCristal", false, "Item_NS_Cristal"};
        case WealthType::Dagger:
            return BalanceText{P::ShopPage_Ticket, "Message_Common_NotEnoughDagger_Name",
                               "Message_Common_NotEnoughDagger", false, "Item_NS_Dagger"};
        case WealthType::Diamond:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtDiamond_Name",
                               "Message_Common_NotEnoughtDiamondCount", true, nullptr};
        case WealthType::LightKey:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtLightKey_Name",
                               "Message_Common_NotEnoughtLightKey", false, nullptr};
        case WealthType::Skull:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtSkull_Name",
                               "Message_Common_NotEnoughtSkull", false, nullptr};
        case WealthType::Honor:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtHonor_Name",
                               "Message_Common_NotEnoughtHonorCount", true, nullptr};
        case WealthType::Flag:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughFlag_Name",
                               "Message_Common_NotEnoughFlagCount", true, nullptr};
        case WealthType::DragonScales:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtScales_Name",
                               "Message_Common_NotEnoughtScalesCount", true, nullptr};
        case WealthType::Seal:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtSeal_Name",
                               "Message_Common_NotEnoughtSeal", false, nullptr};
        case WealthType::Trophy:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtTrophy_Name",
                               "Message_Common_NotEnoughtTrophy", false, nullptr};
        case WealthType::DragonScales2:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtScales2_Name",
                               "Message_Common_NotEnoughtScales2Count", true, nullptr};
        case WealthType::DragonScales3:
            return BalanceText{P::ShopPage_None, "Message_Common_NotEnoughtScales3_Name",
                               "Message_Common_NotEnoughtScales3Count", true, nullptr};
        default:
            return std::nullopt;
    }
}

// Must stay in step with FindBalanceText and FindWealthStore. A wealth added there without a case
// here counts as 0 held, so each positive price would look unaffordable and its store would look
// empty.
std::int64_t CurrentCount(const NUserInstance& user, WealthType type) {
    switch (type) {
        case WealthType::Gold:
            return user.Gold();
        case WealthType::Ruby:
            return user.Ruby();
        case WealthType::Crystal:
            return user.Crystal();
        case WealthType::Dagger:
            return user.Dagger();
        case WealthType::Diamond:
            return user.Diamond();
        case WealthType::LightKey:
            return user.TowerKey();
        case WealthType::Skull:
            return user.SkulStamina();
        case WealthType::Honor:
            return user.Honor();
        case WealthType::Flag:
            return user.Flag();
        case WealthType::DragonScales:
            return user.Scales();
        case WealthType::Seal:
            return user.Seal();
        case WealthType::Trophy:
            return user.Trophy();
        case WealthType::DragonScales2:
            return user.Scales2();
        case WealthType::DragonScales3:
            return user.Scales3();
        default:
            return 0;
    }
}

// A wealth repository: its cap, its counter and the name of its wealth in the full-storage text.
struct WealthStore {
    // The cap is inclusive: a store may be filled exactly to this number.
    std::int64_t cap;
    WealthType type;
    // Null for the three kinds of scales, whose name WealthStoreName takes from the data tables
    // instead.
    const char* nameKey;
};

// Holds the wealth stores with a fixed cap. Heroes and items are absent because their limits
// belong to the user and are read in CheckSpace, so nullopt means no fixed cap here, not a full
// store.
std::optional<WealthStore> FindWealthStore(NRewardReposit reposit) {
    using R = NRewardReposit;
    using W = WealthType;
    switch (reposit) {
        case R::GoldInven:
            return WealthStore{WealthDefine::GOLD_CNT_MAX, W::Gold, "Item_NS_Gold"};
        case R::RubyInven:
            return WealthStore{WealthDefine::RUBY_CNT_MAX, W::Ruby, "Item_NS_Ruby"};
        case R::FlagInven:
            return WealthStore{WealthDefine::FLAG_CNT_MAX, W::Flag, "Item_NS_Flag"};
        case R::CrystalInven:
            return WealthStore{WealthDefine::CRYSTAL_CNT_MAX, W::Crystal, "Item_NS_Cristal"};
        case R::DiamondInven:
            return WealthStore{WealthDefine::DIA_CNT_MAX, W::Diamond, "Item_NS_Dia"};
        case R::HonorInven:
            return WealthStore{WealthDefine::HONOR_CNT_MAX, W::Honor, "Item_NS_Honor"};
        case R::DaggerInven:
            return WealthStore{WealthDefine::DAGGER_CNT_MAX, W::Dagger, "Item_NS_Dagger"};
        case R::LightKeyInven:
            return WealthStore{WealthDefine::LIGHTKEY_CNT_MAX, W::LightKey, "Item_NS_TowerKey"};
        case R::SkullInven:
            return WealthStore{WealthDefine::SKULL_CNT_MAX, W::Skull, "Item_NS_Skull"};
        case R::ScalesInven:
            return WealthStore{WealthDefine::SCALES_CNT_MAX, W::DragonScales, nullptr};
        case R::SealInven:
            return WealthStore{WealthDefine::SEAL_CNT_MAX, W::Seal, "Item_NS_Guild_Seal"};
        case R::TrophyInven:
            return WealthStore{WealthDefine::TROPHY_CNT_MAX, W::Trophy, "Item_NS_Trophy"};
        case R::Scales2Inven:
            return WealthStore{WealthDefine::SCALES2_CNT_MAX, W::DragonScales2, nullptr};
        case R::Scales3Inven:
            return WealthStore{WealthDefine::SCALES3_CNT_MAX, W::DragonScales3, nullptr};
        default:
            return std::nullopt;
    }
}

// A fixed key wins; without one the name comes from the item row of the repository, and a missing
// row falls back to the general dragon scales text, so the full-storage message still has a name
// to show.
std::string WealthStoreName(NRewardReposit reposit, const WealthStore& store) {
    if (store.nameKey) {
        return NUtil::Localize(store.nameKey);
    }
    std::shared_ptr<const NItemData> row = NConstants::GetWealthData(reposit);
    return row ? row->GetItemNameNS() : NUtil::Localize("Item_NS_DragonScales");
}

// Free room, computed signed: a count already over its cap leaves negative room, never a huge one.
bool Fits(std::int64_t check_num, std::int64_t cap, std::int64_t used) {
    return check_num <= cap - used;
}

// The outcome of one repository check: the code, and whether the message form sees room.
struct SpaceAnswer {
    // The code and the flag can disagree: without a user, or for a repository that is not counted,
    // the code stays OK while room is false. Code that reads one of them must not assume the
    // other.
    WebResultCode code = WebResultCode::OK;
    bool room = true;
    // Filled along with an error code; it stays empty when room is false but the code is OK.
    std::string message;
};

// Tries heroes, then items, then the capped wealths, and leaves whatever remains to the last
// return. An empty braced return means OK with room, from the defaults of SpaceAnswer.
SpaceAnswer CheckSpace(NRewardReposit reposit, std::int64_t check_num) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user there is nothing to measure: the code form reports no error, while the
    // message form reports no room and gives no text.
    if (!user) {
        return {WebResultCode::OK, false, {}};
    }
    const NUserInfo& info = user->BaseInfo();
    if (reposit == NRewardReposit::CardInven) {
        // Until the whole hero list has come the collection is short of heroes: it is not counted.
        const NTroopDic& heroes = NCardTroopInven::TroopDic();
        if (NCardTroopInven::DirtyFlag() ||
            Fits(check_num, info.card_inven_max_count, static_cast<std::int64_t>(heroes.Count()))) {
            return {};
        }
        return {WebResultCode::ERROR_NOT_ENOUGH_CARD_INVENTORY, false,
                NUtil::Localize("ERROR_NOT_ENOUGH_CARD_INVENTORY")};
    }
    if (reposit == NRewardReposit::ItemInven) {
        const NItemInven& items = NItemInven::Instance();
        // Items follow the same rule as heroes: while the list is marked dirty its count is not
        // used and the check passes. The limit is the user's own item_inven_max_count.
        if (items.Dirty ||
            Fits(check_num, info.item_inven_max_count, static_cast<std::int64_t>(items.ItemCount()))) {
            return {};
        }
        return {WebResultCode::ERROR_NOT_ENOUGH_ITEM_INVENTORY, false,
                NUtil::Localize("ERROR_NOT_ENOUGH_ITEM_INVENTORY")};
    }
    if (std::optional<WealthStore> store = FindWealthStore(reposit)) {
        // Goes through the public WealthFits, so callers that ask it directly and this check apply
        // the same cap and the same comparison.
        if (NUserInstance::WealthFits(reposit, CurrentCount(*user, store->type), check_num)) {
            return {};
        }
        return {WebResultCode::ERROR_NOT_ENOUGH_WEALTH_INVENTORY, false,
                eng::TextFormat::Format(NUtil::Localize("Message_Goods_FullErr_Mail"),
                                        WealthStoreName(reposit, *store))};
    }
    // Nothing to count for the other repositories: the code form lets them through, the message form
    // has no room for them.
    return {WebResultCode::OK, check_num <= 0, {}};
}

// The list decides, not the name of the type: PeriodItemLottery is treated as a hero ticket too.
// The array takes its size from its entries, so a new ticket type needs only another entry.
bool IsHeroTicket(NItemType type) {
    using T = NItemType;
    constexpr std::array kTickets{
        T::HighCardLottery,         T::NorCardLottery,    T::ChoiceCardLottery, T::PeriodChoiceCardLottery,
        T::AttendChoiceCardLottery, T::PeriodCardLottery, T::PeriodItemLottery};
    return std::find(kTickets.begin(), kTickets.end(), type) != kTickets.end();
}

// Walks a reward row and stops at the first repository without room.
SpaceAnswer CheckRewardSpace(const NRewardData* reward_data) {
    if (!reward_data || !NUserInstance::sm_Instance) {
        return {WebResultCode::OK, false, {}};
    }
    using Count = NRewardData::NRewardBase::CountType;
    // Empty entries in the reward list are skipped and do not count as a failure. A list with no
    // entries leaves the loop at once and has room.
    for (const auto& reward : reward_data->m_Rewards) {
        if (!reward) {
            continue;
        }
        SpaceAnswer answer;
        if (reward->Reposit() != NRewardReposit::ItemInven) {
            // The upper end of the reward's count has to fit, so a reward of varying size is
            // refused when its largest outcome would pass the cap.
            answer = CheckSpace(reward->Reposit(), reward->GetCount(Count::Max));
        } else if (int slots = NUserInstance::RewardItemInvenCheckSumCount(*reward); slots != 1) {
            // Takes the cases of several new slots and of none. None means the rows merge into
            // stacks already held, and the item check then runs with an amount of 0.
            answer = CheckSpace(NRewardReposit::ItemInven, slots);
        } else if (NRewardData::ItemRows items = reward->GetItems(); items.size() == 1 && items.front()) {
            // A hero ticket opens into a hero: it needs room among the heroes, not the items.
            answer = CheckSpace(IsHeroTicket(items.front()->m_ItemType) ? NRewardReposit::CardInven
                                                                        : NRewardReposit::ItemInven,
                                1);
        }
        // Both parts are tested because a repository that is not counted answers OK with no room
        // when the amount is positive; testing the code alone would miss it for the message form.
        if (answer.code != WebResultCode::OK || !answer.room) {
            return answer;
        }
    }
    return {};
}

}  // namespace

// PoupType selects how a shortage is shown: 0 shows nothing, 1 opens a plain message box, 2 hands
// the texts and the missing amount to sm_OnWealthShortage. The name, error and shortage are filled
// for a listed currency even when the player can pay, so callers must go by the returned value and
// not by whether error is empty.
bool NUserInstance::CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                       std::string& error, std::int64_t& short_wealth, int PoupType) {
    // The outputs are reset before the first exit, so a caller that reuses its strings sees no
    // text from an earlier check when there is no user.
    name.clear();
    error.clear();
    short_wealth = 0;
    NUserInstance* user = sm_Instance.Get();
    if (!user) {
        return false;
    }
    // Cleared first so that a wealth without a table entry does not leave the page of the previous
    // check behind.
    user->m_NSopPage = NShopPage::ShopPage_None;
    std::optional<BalanceText> text = FindBalanceText(eWealth);
    bool enough = false;
    if (text) {
        const std::int64_t current = CurrentCount(*user, eWealth);
        // Goes negative when the player holds more than the price: a price of 100 against 150 held
        // gives -50. A price of 150 against 100 held gives 50, the number placed in the counted
        // texts.
        short_wealth = check_count - current;
        user->m_NSopPage = text->page;
        name = NUtil::Localize(text->nameKey);
        error = text->withShortage ? eng::TextFormat::Format(NUtil::Localize(text->errorKey), short_wealth)
                                   : NUtil::Localize(text->errorKey);
        // Popup type 2 replaces the ordinary error with the lack message for currencies that have
        // a lack item. This runs after the ordinary text is built, so the returned error changes
        // as well.
        if (PoupType == 2 && text->lackItemKey) {
            error = eng::TextFormat::Format(NUtil::Localize("Message_Goods_LackErr"),
                                            NUtil::Localize(text->lackItemKey));
        } else if (PoupType == 2 && eWealth == WealthType::Ruby) {
            error += "\n" + NUtil::Localize("Message_GoToShop");
        }
        // A negative price always passes, and holding exactly the price is enough. A type without
        // a table entry never gets here and keeps enough at false, with empty texts and a shortage
        // of 0.
        enough = check_count < 0 || current >= check_count;
    }
    if (!enough) {
        // Runs on each failed check whatever the popup type, so the silent overloads trigger it
        // too. Polling one of them, for instance to color a price label, would repeat this call.
        NShopPackageInven::Instance().Show_CRM_ShortOfWealth(eWealth);
        if (PoupType == 1) {
            NOkMessageBox::OpenMessageBox(name, error, nullptr, {});
        } else if (PoupType == 2) {
            // The handler receives an int, so the 64-bit shortage is limited first: 3,000,000,000
            // missing is passed as 2,147,483,647. The caller's short_wealth keeps the full number.
            const auto shortage = static_cast<int>(
                std::clamp<std::int64_t>(short_wealth, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
            sm_OnWealthShortage.Run(name, error, eWealth, shortage, user);
        }
    }
    return enough;
}

// Shows no message of its own, yet it still has the side effects of the full form: the shop page
// is rewritten and a shortage is reported.
bool NUserInstance::CheckWealthBalance(WealthType eWealth, std::int64_t check_count) {
    std::string name;
    std::string error;
    std::int64_t shortage = 0;
    return CheckWealthBalance(eWealth, check_count, name, error, shortage, 0);
}

// Leaves the display to the caller: popup type 0 returns the ordinary texts, without the lack
// message or the shop line of type 2.
bool NUserInstance::CheckWealthBalance(WealthType eWealth, std::int64_t check_count, std::string& name,
                                       std::string& error) {
    std::int64_t shortage = 0;
    return CheckWealthBalance(eWealth, check_count, name, error, shortage, 0);
}

// The type of the third argument picks the overload. An std::int64_t variable binds here and is
// overwritten with the shortage, while an int or a literal such as 1 goes to the popup form.
bool NUserInstance::CheckWealthBalance(WealthType eWealth, std::int64_t check_count,
                                       std::int64_t& short_wealth) {
    std::string name;
    std::string error;
    return CheckWealthBalance(eWealth, check_count, name, error, short_wealth, 0);
}

// For callers that want the message shown but need none of the texts; the popup code passes
// through unchanged.
bool NUserInstance::CheckWealthBalance(WealthType eWealth, std::int64_t check_count, int PoupType) {
    std::string name;
    std::string error;
    std::int64_t shortage = 0;
    return CheckWealthBalance(eWealth, check_count, name, error, shortage, PoupType);
}

// Returns nullopt for heroes and items as well as for unknown repositories, so an empty result
// must not be read as a cap of 0.
std::optional<std::int64_t> NUserInstance::WealthStoreCap(NRewardReposit reposit) {
    const std::optional<WealthStore> store = FindWealthStore(reposit);
    return store ? std::optional<std::int64_t>(store->cap) : std::nullopt;
}

// Takes the held count from the caller, which lets it test a planned total as well as the present
// one. A repository without a fixed cap accepts whatever amount is asked.
bool NUserInstance::WealthFits(NRewardReposit reposit, std::int64_t held, std::int64_t amount) {
    const std::optional<std::int64_t> cap = WealthStoreCap(reposit);
    return !cap || Fits(amount, *cap, held);
}

// OK here means that no error was found, not that room was proven: a missing user and a repository
// that is not counted also give OK. Use the form with a message where the room itself matters.
WebResultCode NUserInstance::CheckRepositAvailableSpace(NRewardReposit reposit, std::int64_t check_num) {
    return CheckSpace(reposit, check_num).code;
}

WebResultCode NUserInstance::CheckRepositAvailableSpace(const NRewardData* reward_data) {
    return CheckRewardSpace(reward_data).code;
}

// The message is overwritten on each call. It can be empty on a false result, when there is no
// user or the repository is not counted, so callers should test the result and not the text.
bool NUserInstance::CheckRepositAvailableSpace(std::string& error_message, NRewardReposit reposit,
                                               std::int64_t check_num) {
    SpaceAnswer answer = CheckSpace(reposit, check_num);
    error_message = answer.room ? std::string() : answer.message;
    return answer.room;
}

// A null reward row answers false with an empty message here, while the code form answers OK for
// the same row.
bool NUserInstance::CheckRepositAvailableSpace(std::string& error_message, const NRewardData* reward_data) {
    SpaceAnswer answer = CheckRewardSpace(reward_data);
    error_message = answer.room ? std::string() : answer.message;
    return answer.room;
}

// Counts the new inventory slots a reward would take. An item that does not stack takes one slot
// per row whatever its amount, and a stackable one takes a slot when no stack is held or the held
// one would overflow. Rows are compared with the stacks as they are now; nothing is added to the
// inventory.
int NUserInstance::RewardItemInvenCheckSumCount(const NRewardData::NRewardBase& reward) {
    int slots = 0;
    const NItemInven& items = NItemInven::Instance();
    for (const auto& row : reward.GetItems()) {
        if (!row) {
            continue;
        }
        std::shared_ptr<NItemInstance> stack =
            row->IsCountItem() ? items.FindCountItemInstByIndexNoMax(row->m_ItemIndex) : nullptr;
        // With a stack limit of 99 and 95 held, 4 more make 99 and take no slot, while 5 more make
        // 100 and take one. The cast on the held count makes the sum 64-bit, so it is not cut off
        // before the comparison.
        if (!stack || static_cast<std::int64_t>(stack->ItemCount()) + row->m_ItemCount >
                          static_cast<std::int64_t>(stack->ItemData()->m_ItemCountMax)) {
            ++slots;
        }
    }
    return slots;
}

// Without a user, data or policy table the content counts as open, so a caller that asks before
// the data is loaded gets false and not a lock.
bool NUserInstance::IsLockContent(NPolicyLockContent content, bool openMessageBox) {
    const NUserInstance* user = sm_Instance.Get();
    const NDataManager* data = NDataManager::sm_Instance.Get();
    // Staff and bot accounts see every content.
    if (!user || static_cast<int>(user->m_UserType) > 4 || !data || !data->PolicyData()) {
        return false;
    }
    // The lock depends on the device's platform, so one content can be closed on one platform and
    // open on another.
    const bool locked = data->PolicyData()->IsLock(content, eng::Platform::GetDevice().Platform());
    using C = NPolicyLockContent;
    // For these four contents the lock is still returned but no box opens, even when the caller
    // asks for one.
    const bool silent =
        content == C::BirthDay || content == C::Coupon || content == C::ItemLegend || content == C::ItemMyth;
    if (locked && openMessageBox && !silent) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Plase_To_Update"), nullptr, {});
    }
    return locked;
}

namespace {

// The wealths whose reward can reach a cap: the item type that holds the cap and the wealth's name.
struct CappedWealth {
    // Used to find the item row whose m_ItemCountMax is the limit; this is a different source from
    // the WealthDefine caps of FindWealthStore.
    NItemType itemType;
    const char* nameKey;
};

std::optional<CappedWealth> FindCappedWealth(WealthType type) {
    switch (type) {
        case WealthType::Gold:
            return CappedWealth{NItemType::Gold, "Item_NS_Gold"};
        case WealthType::Ruby:
            return CappedWealth{NItemType::Ruby, "Item_NS_Ruby"};
        case WealthType::Honor:
            return CappedWealth{NItemType::Honor, "Item_NS_Honor"};
        case WealthType::Trophy:
            return CappedWealth{NItemType::Trophy, "Item_NS_Trophy"};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Returns the localized name of a wealth that would reach its table cap, and an empty string when
// there is nothing to report. Missing data, a missing user and a wealth outside the small table
// also give the empty string, so empty means no warning.
std::string NUserInstance::CheckItemData(WealthType wealthType, NGameMode /*gameMode*/, int addItemCount) {
    const NDataManager* data = NDataManager::sm_Instance.Get();
    const NUserInstance* user = sm_Instance.Get();
    std::optional<CappedWealth> capped = FindCappedWealth(wealthType);
    if (!data || !user || !capped) {
        return {};
    }
    // Without its item row the wealth has no cap to reach.
    std::shared_ptr<const NItemData> row = data->FindItemDataByType(capped->itemType);
    // Landing on the cap already counts as full, unlike in Fits. With a cap of 1000 and 990 held,
    // adding 9 gives 999 and passes, while adding 10 gives 1000 and returns the name.
    if (!row || CurrentCount(*user, wealthType) + addItemCount < row->m_ItemCountMax) {
        return {};
    }
    return NUtil::Localize(capped->nameKey);
}

// True means no reward reaches a table cap, and a null row passes too. The walk stops at the first
// full wealth, so the message holds one name, where the list overload gathers several.
bool NUserInstance::CheckWealthType(const NRewardData* rewardData, NGameMode /*gameMode*/,
                                    std::string& message) {
    message.clear();
    if (!rewardData) {
        return true;
    }
    for (const auto& reward : rewardData->m_Rewards) {
        // Every wealth repository is asked; only the wealths with a table cap can answer a name.
        std::optional<WealthStore> store = reward ? FindWealthStore(reward->Reposit()) : std::nullopt;
        if (!store) {
            continue;
        }
        // Asks with the lower end of the reward's count: the warning appears when even the
        // smallest outcome reaches the cap. CheckRewardSpace uses the upper end.
        message = CheckItemData(store->type, NGameMode::None,
                                reward->GetCount(NRewardData::NRewardBase::CountType::Min));
        if (!message.empty()) {
            return false;
        }
    }
    return true;
}

bool NUserInstance::CheckWealthType(const std::vector<WealthType>* wealthTypeList, NGameMode gameMode,
                                    std::string& message) {
    message.clear();
    if (!wealthTypeList) {
        return true;
    }
    // Outside Challenge nothing is added, so a wealth is named only when its count is already at
    // or over the cap.
    const int added = gameMode == NGameMode::Challenge ? NConstantsCS::Pvp::WIN_HONOR : 0;
    for (WealthType type : *wealthTypeList) {
        std::string name = CheckItemData(type, NGameMode::None, added);
        if (name.empty()) {
            continue;
        }
        // The separator goes in front of each name after the first, so two full wealths read as
        // "Gold, Honor" with no comma left over at the end.
        if (!message.empty()) {
            message += ", ";
        }
        message += name;
    }
    return message.empty();
}

// Returns true while the content is still locked, the reverse of the IsClear checks. Despite its
// name, RequiredLevel is used as a stage index.
bool NUserInstance::UserLevelMessage(std::string_view contentsName, int RequiredLevel) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NStageData> stage = data ? data->FindStageData(RequiredLevel) : nullptr;
    // A stage that was not found counts as not cleared, so the missing row reaches the branch
    // below and does not open the content.
    if (IsClearStage(stage.get())) {
        return false;
    }
    if (!stage) {
        // The content stays locked, but the player is told nothing: the tables lack the stage to name.
        eng::Log::Warning("UserLevelMessage: {} waits for stage {}, which the stage table does not hold",
                          contentsName, RequiredLevel);
        return true;
    }
    NOkMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("Format_ShotClearStageByContent"), std::string(contentsName),
                                stage->GetStageNameOnlyDifficulty()),
        nullptr, {});
    return true;
}

// An unknown skill, or data that is not there yet, answers false. The user level has to reach the
// requirement that the skill gives for 0.
bool NUserInstance::IsActivePossibleASkill(int index) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NAccountSkillData> skill = data ? data->FindAccountSkillData(index) : nullptr;
    return skill && UserLevel() >= skill->RequestLevel(0);
}

// Zero hides the raid notice but leaves m_LastRaid as it was. After 7, 0 and 7 again the notice
// stays hidden, because 7 is not a new value; an 8 would bring it back.
void NUserInstance::SetLastRaid(std::uint64_t value) {
    if (value == 0) {
        SetShowRaid(false);
        return;
    }
    if (value != m_LastRaid) {
        m_LastRaid = value;
        SetShowRaid(true);
    }
}

// The stage is tested at the moment of the call and the result is stored. Listeners are told on
// each call, even when the flag keeps its value, so a handler must cope with repeats and must not
// call back into this setter.
void NUserInstance::SetShowRaid(bool value) {
    // A raid the player cannot enter yet is no news.
    m_bShowRaid = value && IsClearStage(static_cast<int>(NConstantsCS::ContentsLock_Tarn::raidStageEasy));
    sm_OnShowRaidChanged.Run();
}
