/*
 * Keeps a map from card group to the costume ids owned in it, and answers ownership and set-price
 * questions from that map. A group with an entry counts as known even when its set is empty, which
 * is why the request methods pass over it. Costumes reported without a group are filed through
 * their table row. ReprocessSetProductPrice joins product rows with this ownership and leaves the
 * result in one static price, so it has to run before the static price getters are read.
 */
#include "client/model/items/NCostumeInven.h"

#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <utility>

void NCostumeInven::Awake() {
    sm_Instance = eng::Ref<NCostumeInven>(this);
}

void NCostumeInven::OnDestroy() {
    // Another instance may have taken over sm_Instance in its own Awake; the test keeps a late
    // destruction from clearing that newer reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCostumeInven::SetCostumeData(std::span<const std::uint32_t> cardGroupList,
                                   std::span<const std::uint32_t> costumeList) {
    for (std::uint32_t group : cardGroupList) {
        // operator[] adds an empty set for a new group and leaves an existing one alone, so a
        // reply adds to the costumes already recorded.
        m_Costumes[group];
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (std::uint32_t costume : costumeList) {
        if (costume == 0 || !data) {
            continue;
        }
        // The reply names costumes only; the row says whose they are.
        const auto row = data->FindCostumeData(static_cast<int>(costume));
        if (row) {
            m_Costumes[static_cast<std::uint32_t>(row->m_CardGroup)].insert(costume);
        }
    }
}

void NCostumeInven::SetCostumeData(std::uint32_t costume) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = costume != 0 && data ? data->FindCostumeData(static_cast<int>(costume)) : nullptr;
    if (row) {
        SetCostumeData(static_cast<std::uint32_t>(row->m_CardGroup), costume);
    }
}

bool NCostumeInven::ExistCostume(int data_key) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The handle returned by the lookup lives until the end of this full expression, so the raw
    // pointer stays valid during the call.
    return data && ExistCostume(data->FindCostumeData(data_key).get());
}

bool NCostumeInven::ExistCostume(const NCostumeData* data) const {
    // The index is tested as a signed number before the cast, since a negative one would turn into
    // a large unsigned id.
    return data && data->m_CostumeIndex > 0 &&
           HasCostume(static_cast<std::uint32_t>(data->m_CardGroup), static_cast<std::uint32_t>(data->m_CostumeIndex));
}

bool NCostumeInven::ExistCostumeData(std::uint32_t cardGroup) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (cardGroup == 0 || !data) {
        return false;
    }
    const auto& rows = data->DATA_COSTUME_MAP();
    // Walks the table until the first row of the group, so a group without rows costs a full pass.
    return std::any_of(rows.begin(), rows.end(), [cardGroup](const auto& entry) {
        return entry.second && static_cast<std::uint32_t>(entry.second->m_CardGroup) == cardGroup;
    });
}

std::vector<std::shared_ptr<const NCostumeData>> NCostumeInven::GetCostumeDataList(std::uint32_t cardGroup) const {
    std::vector<std::shared_ptr<const NCostumeData>> rows;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return rows;
    }
    // The ids come from an ordered set, so the rows are returned in ascending costume order.
    for (std::uint32_t costume : CostumeList(cardGroup)) {
        if (auto row = std::shared_ptr<const NCostumeData>(data->FindCostumeData(static_cast<int>(costume)))) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool NCostumeInven::Request_CardCostumeList(std::uint32_t cardGroup) {
    // A registered group is not asked for twice; RemoveCardGroup has to drop it first.
    if (cardGroup == 0 || !ExistCostumeData(cardGroup) || AlreadyCardGroup(cardGroup)) {
        return false;
    }
    return Request_CardCostumeList(std::vector<std::uint32_t>{cardGroup});
}

bool NCostumeInven::Request_CardCostumeList(const NProductData* productData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!productData || !data) {
        return false;
    }
    std::vector<std::shared_ptr<const NProductData>> products;
    if (productData->m_CostumeSet.empty()) {
        // The null entry stands for productData itself, so the loop below serves single products
        // and sets alike.
        products.push_back(nullptr);
    } else {
        for (int id : productData->m_CostumeSet) {
            if (auto part = std::shared_ptr<const NProductData>(data->FindProductData(id))) {
                products.push_back(std::move(part));
            }
        }
    }
    std::vector<std::uint32_t> groups;
    for (const auto& part : products) {
        const NProductData& product = part ? *part : *productData;
        const auto costume = data->FindCostumeData(product.m_Costume);
        const std::uint32_t group = costume ? static_cast<std::uint32_t>(costume->m_CardGroup) : 0;
        // The search keeps each group once: components of groups 3, 3 and 5 give {3, 5}, or {3}
        // when 5 is already registered.
        if (group != 0 && ExistCostumeData(group) && !AlreadyCardGroup(group) &&
            std::find(groups.begin(), groups.end(), group) == groups.end()) {
            groups.push_back(group);
        }
    }
    return Request_CardCostumeList(std::move(groups));
}

namespace {

// The set discount's cut, in single precision and toward zero, kept so that the value stays between 0 and
// itself.
int Discounted(int value, float serialSale) {
    // The cast drops the fraction of the cut, not of the price: 99 at 0.25 cuts 24 and leaves 75.
    const int cut = static_cast<int>(static_cast<float>(value) * serialSale);
    return std::clamp(value - cut, 0, std::max(value, 0));
}

}  // namespace

// Example with ruby prices 100, 200 and 300, a sale of 0.25 and only the first costume owned: the
// list price is 600, two are missing, the sale price is 450, the deduction is 75 and the final
// price is 375.
NCostumeInven::SetPrice NCostumeInven::SetProductPrice(
    const NProductData* setProductData, const std::function<std::shared_ptr<const NProductData>(int)>& product,
    const std::function<bool(int costume)>& owned) {
    SetPrice price;
    if (!setProductData) {
        return price;
    }
    int ownedRuby = 0;
    int ownedDia = 0;
    // Counted by product id: a lookup may hand out a fresh row each time.
    std::vector<int> counted;
    for (int id : setProductData->m_CostumeSet) {
        if (std::find(counted.begin(), counted.end(), id) != counted.end()) {
            continue;
        }
        const std::shared_ptr<const NProductData> part = product ? product(id) : nullptr;
        if (!part) {
            continue;
        }
        counted.push_back(id);
        const int ruby = part->GetJewelPrice(false);
        const int dia = part->GetDiamondPrice(false);
        price.Price_Ruby += ruby;
        price.Price_Dia += dia;
        // Without an ownership callback each component counts as missing.
        if (owned && owned(part->m_Costume)) {
            ownedRuby += ruby;
            ownedDia += dia;
        } else {
            ++price.NotExistCostumeCnt;
        }
    }
    price.Sale_Price_Ruby = price.Price_Ruby;
    price.Sale_Price_Dia = price.Price_Dia;
    // One missing costume is no set: it sells at its own price.
    if (setProductData->m_SerialSale > 0.0f && price.NotExistCostumeCnt >= 2) {
        price.Sale_Price_Ruby = Discounted(price.Price_Ruby, setProductData->m_SerialSale);
        price.Sale_Price_Dia = Discounted(price.Price_Dia, setProductData->m_SerialSale);
        // The owned part is cut at the same rate as the total, so the deduction is what those
        // costumes cost inside the discounted set.
        ownedRuby = Discounted(ownedRuby, setProductData->m_SerialSale);
        ownedDia = Discounted(ownedDia, setProductData->m_SerialSale);
    }
    price.Deduction_Price_Ruby = ownedRuby;
    price.Deduction_Price_Dia = ownedDia;
    // std::clamp needs its lower bound not to exceed the upper one; the max with 0 guarantees that
    // for a negative sale price.
    price.Final_Price_Ruby = std::clamp(price.Sale_Price_Ruby - ownedRuby, 0, std::max(price.Sale_Price_Ruby, 0));
    price.Final_Price_Dia = std::clamp(price.Sale_Price_Dia - ownedDia, 0, std::max(price.Sale_Price_Dia, 0));
    return price;
}

void NCostumeInven::ReprocessSetProductPrice(const NProductData* setProductData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The result is a snapshot of the ownership at this moment; costumes recorded later change it
    // only when this runs again.
    sm_SetPrice = SetProductPrice(
        setProductData,
        [data](int id) -> std::shared_ptr<const NProductData> {
            return data ? std::shared_ptr<const NProductData>(data->FindProductData(id)) : nullptr;
        },
        [this](int costume) { return ExistCostume(costume); });
}

std::vector<std::uint32_t> NCostumeInven::CostumeList(std::uint32_t cardGroup) const {
    auto found = m_Costumes.find(cardGroup);
    if (found == m_Costumes.end()) {
        return {};
    }
    return {found->second.begin(), found->second.end()};
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCostumeInvenStore{22, "NCostumeInven",
                                                     &NSessionStores::ClearInstance<NCostumeInven>};
