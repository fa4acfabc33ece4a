// The potential rules of NCardPotentialManager: whether a hero may take part, what a material is worth and
// what awakening and enhancing cost. Every screen that leads to the potential stage asks them.
#include "client/heroes/growth/NCardPotentialManager.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"

#include <algorithm>
#include <climits>

namespace {

using PotentialRule = NConstantsCS::CardPotentialDefine;

// Sums and products here are computed in 64 bits and pinned to the int range on the way out, so an
// oversized result becomes INT_MAX instead of wrapping to a negative price or point count.
int SaturatedPotentialInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// A material of at least the owner's grade gives a full level's worth per grade star.
int PotentialPointsOfGrade(int ownerGrade, int materialGrade) {
    // The comparison is strict: a material of the owner's own grade already earns the high factor.
    // With the header's 1000 and 50, an owner of grade 5 gets 5 * 1000 = 5000 from a grade 5
    // material, but only 4 * 50 = 200 from a grade 4 one.
    const auto factor = ownerGrade > materialGrade ? PotentialRule::CARD_POTENTIAL_ENHANCE_POINT_FACTOR_03
                                                   : PotentialRule::CARD_POTENTIAL_ENHANCE_POINT_FACTOR_01;
    return SaturatedPotentialInt(static_cast<std::int64_t>(materialGrade) * factor);
}

void OpenPotentialRefusal(const char* key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

}  // namespace

bool NCardPotentialManager::CheckPossiblePotential(const NCardInstance* card) {
    // The lock is asked first, hero or not, and says so itself.
    if (NUserInstance::IsLockContent(NPolicyLockContent::Potential, true) || !card) {
        // With the content unlocked, a null hero is refused here without a message from this
        // function.
        return false;
    }
    if (!card->IsExistPotential()) {
        OpenPotentialRefusal("Potential_War_NotExistPoten");
        return false;
    }
    // Past this test the hero is refused in every case; the code below only picks which one
    // message explains it.
    if (card->IsPossiblePotentialEnhance()) {
        return true;
    }
    // A transcendence helps only while it still raises the hero's cap: grades 4 and 5 stop early.
    const int maxLevel = card->MaxPotentialLevel();
    // The first half keeps the lookup of one more transcendence within the maximum; the second
    // compares the cap that step would give with the present one. If both caps are equal, the hero
    // counts as fully enhanced.
    const bool transcendRaisesCap =
        card->m_CardTranscendence() < NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MAX_LEVEL &&
        PotentialRule::MaxPotentialLevel(card->GetCardGrade(), card->m_CardTranscendence() + 1) > maxLevel;
    // The level is tested before the transcendence, so a hero that falls short on both is told
    // about the level first.
    if (card->Level() < static_cast<int>(PotentialRule::MIN_CARD_LEVEL)) {
        OpenPotentialRefusal("ERROR_CARD_POTENTIAL_ENHANCE_CARD_LEVEL");
    } else if (transcendRaisesCap) {
        OpenPotentialRefusal("Potential_War_NeedTrans");
    } else {
        OpenPotentialRefusal("Potential_War_MaxEnhance");
    }
    return false;
}

int NCardPotentialManager::PotentialPointOfItem(int ownerGrade, int ownerGroup, int itemGrade,
                                                std::int64_t exclusiveCard) {
    // A negative owner group never matches, even when the item carries the same negative number.
    // An unmatched grade 4 item is worth 4 * 4 = 16 points, whatever the owner's grade.
    if (ownerGroup < 0 || exclusiveCard != ownerGroup) {
        return SaturatedPotentialInt(static_cast<std::int64_t>(itemGrade) * itemGrade);
    }
    return PotentialPointsOfGrade(ownerGrade, itemGrade);
}

int NCardPotentialManager::PotentialPointOfHero(int ownerGrade, int materialGroup, int materialGrade) {
    // The group is compared with one fixed material group, not with the owner's, so the same hero
    // qualifies for any owner.
    if (static_cast<std::int64_t>(materialGroup) != PotentialRule::MATERIAL_CARD_GROUP_INDEX) {
        return 0;
    }
    return PotentialPointsOfGrade(ownerGrade, materialGrade);
}

int NCardPotentialManager::PotentialAwakeGold(int grade) {
    return SaturatedPotentialInt(static_cast<std::int64_t>(grade) *
                                 PotentialRule::CARD_POTENTIA_AWAKE_GOLD_FACTOR);
}

int NCardPotentialManager::PotentialEnhanceGold(std::int64_t points, int grade, int maxLevel,
                                                std::uint32_t heldPoints) {
    // Grade and level are clamped before the narrowing casts; otherwise a grade of -1 would turn
    // into 65535 and look up the wrong cap.
    const std::int64_t cap =
        NCardData::PotentialTotalPoint(static_cast<std::uint16_t>(std::clamp(grade, 0, 0xffff)),
                                       static_cast<std::uint16_t>(std::clamp(maxLevel, 0, 0xffff)));
    // The subtraction runs in signed 64 bits, so held points above the cap give a negative room
    // that becomes 0. The upper bound is kept at 0 or more because std::clamp needs its bounds in
    // order.
    const std::int64_t room = std::clamp<std::int64_t>(cap - heldPoints, 0, std::max<std::int64_t>(cap, 0));
    // For example, a cap of 5000 with 4200 held leaves room for 800: a selection worth 1000 points
    // is charged for 800, and one worth 300 for 300.
    return SaturatedPotentialInt(std::clamp<std::int64_t>(points, 0, room) *
                                 PotentialRule::CARD_POTENTIA_ENHANCE_GOLD_FACTOR);
}

int NCardPotentialManager::GetHeroPotentialPoint(const NCardInstance* owner, const NItemInstance* mat) {
    // The owner's row is required because its group is read below; an item without its base record
    // is worth 0.
    if (!owner || !owner->CardData() || !mat || !mat->BaseInfoRecord()) {
        return 0;
    }
    return PotentialPointOfItem(owner->GetCardGrade(), owner->CardData()->m_CardGroup, mat->GetItemGrade(),
                                mat->ExclusiveCard());
}

int NCardPotentialManager::GetHeroPotentialPoint(const NCardInstance* owner, const NCardInstance* mat) {
    if (!owner || !owner->CardData() || !mat || !mat->CardData()) {
        return 0;
    }
    return PotentialPointOfHero(owner->GetCardGrade(), mat->CardData()->m_CardGroup, mat->GetCardGrade());
}

int NCardPotentialManager::GetHeroPotentialPoint(
    const NCardInstance* owner, const std::vector<std::shared_ptr<NItemInstance>>& item_mats,
    const std::vector<std::shared_ptr<NCardInstance>>& card_mats) {
    if (!owner) {
        return 0;
    }
    // The sum is kept in 64 bits and narrowed once at the end, so a long selection cannot overflow
    // on the way. A null entry adds 0 through the single-material overloads.
    std::int64_t total = 0;
    for (const auto& item : item_mats) {
        total += GetHeroPotentialPoint(owner, item.get());
    }
    for (const auto& hero : card_mats) {
        total += GetHeroPotentialPoint(owner, hero.get());
    }
    return SaturatedPotentialInt(total);
}

int NCardPotentialManager::GetHeroPotentialAwakeNeedGold(const NCardInstance* owner) {
    // The price follows the initial grade of the hero's row, while the enhance price below uses
    // the hero's current GetCardGrade.
    return owner && owner->CardData() ? PotentialAwakeGold(owner->CardData()->m_InitGrade) : 0;
}

int NCardPotentialManager::GetHeroPotentialEnhanceNeedGold(
    const NCardInstance* owner, const std::vector<std::shared_ptr<NItemInstance>>& item_mats,
    const std::vector<std::shared_ptr<NCardInstance>>& card_mats) {
    if (!owner) {
        return 0;
    }
    // An owner without a row earns 0 points from every material, so its price is 0 as well.
    return PotentialEnhanceGold(GetHeroPotentialPoint(owner, item_mats, card_mats), owner->GetCardGrade(),
                                owner->MaxPotentialLevel(), owner->PotentialTotalPoint());
}
