/*
 * Draws one reward as either a card or an item and hides the slot it does not use. Each Init
 * reduces its input to a Picture, which holds a card or item row and a count, and passes it to
 * ShowPicture with the two widgets made by RegisterTemplate. PictureOf picks the row for a single
 * reward, and NameStyleOf decides how the item widget prints its name.
 */
#include "client/shop/packages/pages/NPackageRewardGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// The currencies the package pages picture by their standing item.
bool PicturedWealth(NRewardReposit reposit) {
    using R = NRewardReposit;
    // A store not listed here gets no item from PictureOf unless withDagger is set.
    switch (reposit) {
        case R::GoldInven:
        case R::RubyInven:
        case R::FlagInven:
        case R::CrystalInven:
        case R::DiamondInven:
        case R::HonorInven:
        case R::LightKeyInven:
        case R::ScalesInven:
        case R::SealInven:
        case R::TrophyInven:
        case R::Scales2Inven:
        case R::Scales3Inven:
            return true;
        default:
            return false;
    }
}

template <class T>
void Reveal(T* widget, bool shown) {
    // The null test lets ShowPicture call this without checking its widgets first.
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

}  // namespace

NPackageRewardGui::Picture NPackageRewardGui::PictureOf(const NRewardData::NRewardBase* find,
                                                        bool withDagger) {
    Picture picture;
    if (!find) {
        return picture;
    }
    const NRewardReposit reposit = find->Reposit();
    if (reposit == NRewardReposit::CardInven) {
        // The front entry alone is pictured: cards A and B show A, and an empty list leaves card
        // null.
        const auto cards = find->GetCards();
        picture.card = cards.empty() ? nullptr : cards.front();
    } else if (reposit == NRewardReposit::ItemInven) {
        const auto items = find->GetItems();
        picture.item = items.empty() ? nullptr : items.front();
    } else if (PicturedWealth(reposit) || withDagger) {
        // A store without a standing item has no picture.
        picture.item = NConstants::GetWealthData(reposit);
    }
    // Set even when no row was found, so Init can still print a count while both slots are hidden.
    picture.count = find->GetCount(NRewardData::NRewardBase::CountType::Min);
    return picture;
}

// Returns 0, 1 or 2, which ShowPicture casts to NamePrintType. The first group gives 0 whatever
// countItem says, the currencies give 2, and the default follows countItem. GoodsLottery depends
// on both flags: a counted one gives 1 with sevenDay set and 0 without.
std::int32_t NPackageRewardGui::NameStyleOf(const NItemData& row, bool countItem, bool sevenDay) {
    using T = NItemType;
    const std::int32_t counted = countItem ? 1 : 0;
    switch (row.m_ItemType) {
        case T::None:
        case T::HighCardLottery:
        case T::HighItemLottery:
        case T::NorCardLottery:
        case T::NorItemLottery:
        case T::ChoiceItemLottery:
        case T::ChoiceCardLottery:
        case T::PeriodChoiceCardLottery:
        case T::AttendChoiceCardLottery:
        case T::PeriodChoiceItemLottery:
        case T::PeriodCardLottery:
        case T::PeriodItemLottery:
            return 0;
        case T::GoodsLottery:
            return sevenDay ? counted : 0;
        case T::Crystal:
        case T::Flag:
        case T::Gold:
        case T::Ruby:
        case T::Diamond:
        case T::Honor:
        case T::Scales:
        case T::Scales2:
        case T::Scales3:
            return 2;
        default:
            return counted;
    }
}

void NPackageRewardGui::ShowPicture(const Picture& picture, NUpdateCardInstInfo* card, NUpdateItemInfo* item,
                                    bool sevenDay) {
    // The item is tested first, so it wins when a picture holds both an item and a card.
    if (picture.item) {
        if (card) {
            card->ResetCardInfo();
        }
        Reveal(card, false);
        if (item) {
            auto instance = std::make_shared<NItemInstance>(picture.item);
            instance->SetItemCount(picture.count);
            item->m_NameType = static_cast<NUpdateItemInfo::NamePrintType>(
                NameStyleOf(*picture.item, instance->IsCountItem(), sevenDay));
            Reveal(item, true);
            // The move comes last because instance is still read for the name style above.
            item->SetItem_Inst(std::move(instance));
        }
        return;
    }
    if (picture.card) {
        if (item) {
            item->ClearItemInfo();
        }
        Reveal(item, false);
        Reveal(card, true);
        if (card) {
            card->SetCard_Data(picture.card);
        }
        return;
    }
    // With neither row, both widgets are reset as well as hidden, so that nothing from an earlier
    // reward stays on view.
    if (card) {
        card->ResetCardInfo();
    }
    if (item) {
        item->ClearItemInfo();
    }
    Reveal(card, false);
    Reveal(item, false);
}

void NPackageRewardGui::Init(const NRewardData::NRewardBase* find) {
    const Picture picture = PictureOf(find, false);
    if (eng::GuiLabel* count = m_TxRewardCount.Get()) {
        count->SetText(eng::TextFormat::Format("{0}", picture.count));
    }
    ShowPicture(picture, m_RewardCard.Get(), m_RewardItem.Get(), false);
}

// Takes the picture from the representative of a whole reward set instead of from a single reward.
// The count goes into the item instance; the count label is not written here.
void NPackageRewardGui::Init(const NRewardData& rewardData) {
    Picture picture;
    NDataManager::GetRewardRepresentative(&rewardData, picture.card, picture.item, picture.count);
    ShowPicture(picture, m_RewardCard.Get(), m_RewardItem.Get(), false);
}

void NPackageRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* reward = root.AddComponent<NPackageRewardGui>();
        reward->m_TxRewardCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxRewardCount", 0.0f, -50.0f, 100));
        // The card and item widgets come from their own templates. If one is not registered, its
        // reference stays null and ShowPicture works with the other.
        if (const auto card = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path)) {
            eng::SceneObject* made = NGuiBase::AddChild(&root, *card, false);
            reward->m_RewardCard = eng::Ref<NUpdateCardInstInfo>(
                made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr);
        }
        if (const auto item = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path)) {
            eng::SceneObject* made = NGuiBase::AddChild(&root, *item, false);
            reward->m_RewardItem = eng::Ref<NUpdateItemInfo>(
                made ? made->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr);
        }
    });
}
