/*
 * Turns a reward's store and index into readable text in two steps: it finds a localisation term,
 * then localises it. The term comes from the data row the reward points at, and a fixed word for
 * the store stands in when that gives no text. The count and range lines both build on that name
 * and add grouped numbers through localised formats. Nothing is cached, so each call reads the
 * data manager and the current texts again.
 */
#include "client/data/NRewardName.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "engine/text/TextFormat.h"

#include <string_view>

namespace {

// The word of a store whose rewards no row names, or whose row is missing.
std::string_view StoreTerm(NRewardReposit reposit) {
    using R = NRewardReposit;
    // The result is a term, not display text; the caller localises it. A store without a case of
    // its own gets the general reward word, so a new store still shows something.
    switch (reposit) {
        case R::CardInven:
        case R::Card_Post:
            return "Label_Reward_Hero";
        case R::ItemInven:
        case R::ItemInvenFromTrade:
            return "Label_Reward_Item";
        case R::CostumeInven:
            return "Label_Reward_Costume";
        case R::GoldInven:
            return "Label_Reward_Gold";
        case R::RubyInven:
            return "Label_Reward_Ruby";
        case R::FlagInven:
            return "Label_Reward_Flag";
        case R::CrystalInven:
            return "Label_Reward_Crystal";
        case R::DiamondInven:
            return "Label_Reward_Diamond";
        case R::HonorInven:
            return "Label_Reward_Honor";
        case R::AccountExpInven:
            return "Label_Reward_AccountExp";
        case R::CardExpInven:
            return "Label_Reward_HeroExp";
        case R::DaggerInven:
            return "Label_Reward_Dagger";
        case R::LightKeyInven:
            return "Label_Reward_LightKey";
        case R::PortalInven:
            return "Label_Reward_Portal";
        case R::SkullInven:
            return "Label_Reward_Skull";
        case R::MileageInven:
            return "Label_Reward_Mileage";
        case R::ScalesInven:
        case R::Scales2Inven:
        case R::Scales3Inven:
            return "Label_Reward_Scales";
        case R::GoodsInven:
            return "Label_Reward_Goods";
        case R::SealInven:
            return "Label_Reward_Seal";
        case R::TrophyInven:
            return "Label_Reward_Trophy";
        default:
            return "Label_Reward";
    }
}

// The term of the row's name, or empty when the row is missing.
std::string RowTerm(NRewardReposit reposit, std::int64_t index) {
    using R = NRewardReposit;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without a data manager the term is empty, which the caller treats just like a missing row.
    if (!data) {
        return {};
    }
    // The row lookups take an int, so only indexes within int range keep their value here.
    const int row = static_cast<int>(index);
    switch (reposit) {
        case R::CardInven:
        case R::Card_Post: {
            NRowRef<NCardData> card = data->FindCardData(row);
            // The term is returned as a string of its own, so the row reference is not needed
            // after the lookup.
            return card ? card->m_CardNameNsId : std::string();
        }
        case R::ItemInven:
        case R::ItemInvenFromTrade: {
            NRowRef<NItemData> item = data->FindItemData(row);
            return item ? item->m_ItemName : std::string();
        }
        case R::CostumeInven: {
            NRowRef<NCostumeData> costume = data->FindCostumeData(row);
            return costume ? costume->m_CostumeName : std::string();
        }
        default: {
            // A wealth reward names no row of its own (its index is 0): the wealth's item row names it.
            std::shared_ptr<const NItemData> wealth = NConstants::GetWealthData(reposit);
            return wealth ? wealth->m_ItemName : std::string();
        }
    }
}

}  // namespace

std::string NRewardName::Of(NRewardReposit reposit, std::int64_t index) {
    // A missing row, or a row whose term has no text, is named by the store's word rather than a key.
    const std::string term = RowTerm(reposit, index);
    std::string name = term.empty() ? std::string() : NUtil::Localize(term);
    // Two outcomes count as no text: an empty name, and a name equal to the term it was looked up
    // by. An item whose term has no text therefore reads as the text of Label_Reward_Item.
    return name.empty() || name == term ? NUtil::Localize(StoreTerm(reposit)) : name;
}

std::string NRewardName::Line(NRewardReposit reposit, std::int64_t index, std::int64_t count) {
    // The name is the first argument and the count the second; each language's format text relies
    // on that order.
    return eng::TextFormat::Format(NUtil::LocalizeKept("Format_Reward_Count"), Of(reposit, index),
                                   NUtil::GetMoneyString(std::to_string(count)));
}

std::string NRewardName::Range(NRewardReposit reposit, std::int64_t index, std::int64_t min, std::int64_t max) {
    // Equal bounds collapse to the single-count line: 5 and 5 read "x5", while 5 and 10 read
    // "x5~10". The bounds are not sorted, so the smaller must be passed first.
    if (min == max) {
        return Line(reposit, index, min);
    }
    return eng::TextFormat::Format(NUtil::LocalizeKept("Format_Reward_Range"), Of(reposit, index),
                                   NUtil::GetMoneyString(std::to_string(min)),
                                   NUtil::GetMoneyString(std::to_string(max)));
}
