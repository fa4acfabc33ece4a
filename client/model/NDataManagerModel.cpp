// The prices and points of NDataManager that read the player's heroes and items: the table manager is below the
// stores (client/data), so they are defined here, where the hero and item instances are known.
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The grade of an owned hero: its row's starting grade, 0 without a row.
int CardGradeOf(const NCardInstance& card) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCardData> row = data ? data->FindCardData(card.CardIndex()) : nullptr;
    return row ? row->m_InitGrade : 0;
}

}  // namespace

int NDataManager::GetPriceHeroEnhanceGold(const NCardInstance* owner,
                                          const std::vector<std::shared_ptr<NCardInstance>>& materials, bool,
                                          bool) {
    if (!owner || materials.empty()) {
        return 0;
    }
    double gold = 0.0;
    for (const std::shared_ptr<NCardInstance>& material : materials) {
        if (material) {
            gold += GetHeroEnhanceGold(CardGradeOf(*material));
        }
    }
    return NWholeNumber::RoundHalfEven<int>(gold);
}

int NDataManager::GetHeroEnhanceAddPoint(const std::vector<std::shared_ptr<NCardInstance>>& materials) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return 0;
    }
    std::uint64_t points = 0;
    for (const std::shared_ptr<NCardInstance>& material : materials) {
        std::shared_ptr<const NCardData> row = material ? data->FindCardData(material->CardIndex()) : nullptr;
        if (row) {
            points += NCardData::EnhancePoint(
                static_cast<std::uint16_t>(std::clamp(row->m_InitGrade, 0, 0xFFFF)), row->m_EnhanceAmp);
        }
    }
    return static_cast<int>(std::min<std::uint64_t>(points, std::numeric_limits<int>::max()));
}

int NDataManager::GetPriceItemEnhanceGold(const NItemInstance* owner,
                                          const std::vector<std::shared_ptr<NItemInstance>>& materials) {
    if (!owner || materials.empty()) {
        return 0;
    }
    const int grade = owner->ItemData() ? owner->ItemData()->m_ItemGrade : 0;
    return eng::SaturateCast<int>(NItemData::EnhanceGold(grade, materials.size()));
}
