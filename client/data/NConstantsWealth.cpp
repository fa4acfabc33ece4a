/*
 * Turns the reward store of a currency into that currency's row of the item table.
 * GetWealthDataIndex is a fixed mapping that gives 0 for a store without an entry; GetWealthData
 * adds two stores of its own and fetches the row from the data manager.
 */
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"

int NConstants::GetWealthDataIndex(NRewardReposit reposit) {
    switch (reposit) {
        case NRewardReposit::GoldInven:
            return 1;
        case NRewardReposit::DiamondInven:
            return 2;
        case NRewardReposit::HonorInven:
            return 3;
        case NRewardReposit::RubyInven:
            return 5;
        case NRewardReposit::CrystalInven:
            return 6;
        case NRewardReposit::LightKeyInven:
            return 10;
        case NRewardReposit::ScalesInven:
            return 14;
        case NRewardReposit::SealInven:
            return 16;
        case NRewardReposit::TrophyInven:
            return 17;
        case NRewardReposit::Scales2Inven:
            return 19;
        case NRewardReposit::Scales3Inven:
            return 20;
        default:
            return 0;
    }
}

std::shared_ptr<const NItemData> NConstants::GetWealthData(NRewardReposit reposit) {
    // The dagger and flag stores have a currency row although their store id gives 0 above.
    int index = reposit == NRewardReposit::DaggerInven ? 7
                : reposit == NRewardReposit::FlagInven ? 8
                                                       : GetWealthDataIndex(reposit);
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Index 0 means no currency row, so it is never looked up: TrophyInven asks for row 17, while
    // an unlisted store gives null, as does a missing manager.
    return index > 0 && data ? data->FindItemData(index) : nullptr;
}
