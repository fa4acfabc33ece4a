#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

struct NCostumeData;
struct NProductData;

// The price of a costume set: the list prices of its costume products, the set discount (only when two
// or more of them are still missing), the discounted part already owned, and what is left to pay.
struct NCostumeSetPrice {
    int Price_Ruby = 0;
    int Price_Dia = 0;
    int Sale_Price_Ruby = 0;
    int Sale_Price_Dia = 0;
    int Deduction_Price_Ruby = 0;
    int Deduction_Price_Dia = 0;
    int Final_Price_Ruby = 0;
    int Final_Price_Dia = 0;
    int NotExistCostumeCnt = 0;
    bool operator==(const NCostumeSetPrice&) const = default;
};

// The costumes the account owns, by hero group (the `m_CardGroup` that a costume row and the hero rows
// of one character share).
class NCostumeInven : public eng::Component {
    ENG_CLASS(NCostumeInven, eng::Component)
public:
    static inline eng::Ref<NCostumeInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets every owned costume, for the next account.
    void Clear() { m_Costumes.clear(); }

    // Registers the group (its costume list is known, owning none) unless it is registered.
    void SetCardGroup(std::uint32_t cardGroup) { m_Costumes[cardGroup]; }
    // Forgets a registered group other than 0, so that its list is asked again.
    void RemoveCardGroup(std::uint32_t cardGroup) {
        if (cardGroup != 0) {
            m_Costumes.erase(cardGroup);
        }
    }
    bool AlreadyCardGroup(std::uint32_t card_group) const { return HasCardGroup(card_group); }
    // Records an owned costume for a hero group, registering the group.
    void SetCostumeData(std::uint32_t cardGroup, std::uint32_t costume) {
        m_Costumes[cardGroup].insert(costume);
    }
    // Records each of the costumes for the hero group, registering the group.
    void SetCostumeData(std::uint32_t cardGroup, std::span<const std::uint32_t> costumeList) {
        for (std::uint32_t costume : costumeList) {
            SetCostumeData(cardGroup, costume);
        }
    }
    // A costume won or bought: filed under its row's group; 0 and a costume without a row are ignored.
    void SetCostumeData(std::uint32_t costume);
    // Whether the account owns the costume (false for a missing row).
    bool ExistCostume(int data_key) const;
    bool ExistCostume(const NCostumeData* data) const;
    // Whether the costume table has a costume of the group (never for group 0).
    static bool ExistCostumeData(std::uint32_t cardGroup);
    // The rows of the group's owned costumes; missing rows are skipped.
    std::vector<std::shared_ptr<const NCostumeData>> GetCostumeDataList(std::uint32_t cardGroup) const;
    // Asks for the group's costumes when it has costume rows and is not registered yet; true when asked.
    bool Request_CardCostumeList(std::uint32_t cardGroup);
    // Asks for the groups of the product's costumes (each costume of a set product) that have rows and are
    // not registered yet; true when asked.
    bool Request_CardCostumeList(const NProductData* productData);

    using SetPrice = NCostumeSetPrice;
    // The price of the set product, its component products found through `product` and a costume's
    // ownership told by `owned`. A component listed twice counts once; one without a row is skipped.
    static SetPrice SetProductPrice(const NProductData* setProductData,
                                    const std::function<std::shared_ptr<const NProductData>(int)>& product,
                                    const std::function<bool(int costume)>& owned);
    // Computes the set's price from the product table and the owned costumes and keeps it as the class-wide
    // price of the set last processed (all zero for no set).
    void ReprocessSetProductPrice(const NProductData* setProductData);
    static const SetPrice& LastSetPrice() { return sm_SetPrice; }
    static int Price_Ruby() { return sm_SetPrice.Price_Ruby; }
    static int Price_Dia() { return sm_SetPrice.Price_Dia; }
    static int Sale_Price_Ruby() { return sm_SetPrice.Sale_Price_Ruby; }
    static int Sale_Price_Dia() { return sm_SetPrice.Sale_Price_Dia; }
    static int Deduction_Price_Ruby() { return sm_SetPrice.Deduction_Price_Ruby; }
    static int Deduction_Price_Dia() { return sm_SetPrice.Deduction_Price_Dia; }
    static int Final_Price_Ruby() { return sm_SetPrice.Final_Price_Ruby; }
    static int Final_Price_Dia() { return sm_SetPrice.Final_Price_Dia; }
    static int NotExistCostumeCnt() { return sm_SetPrice.NotExistCostumeCnt; }
    // A costume list answer: every group asked for gets an entry (empty when it owns none), then each
    // costume goes under the group of its costume row. Index 0 and indexes without a row are skipped.
    void SetCostumeData(std::span<const std::uint32_t> cardGroupList,
                        std::span<const std::uint32_t> costumeList);
    // Asks the server which costumes the account owns for these groups; an empty list or no session asks
    // nothing (false).
    bool Request_CardCostumeList(std::vector<std::uint32_t> cardGroups);

    bool HasCostume(std::uint32_t cardGroup, std::uint32_t costume) const {
        auto found = m_Costumes.find(cardGroup);
        return found != m_Costumes.end() && found->second.contains(costume);
    }
    // Whether the group has an entry, owned costumes or none.
    bool HasCardGroup(std::uint32_t cardGroup) const { return m_Costumes.contains(cardGroup); }
    // The group's owned costumes in index order; empty when it has none or no entry.
    std::vector<std::uint32_t> CostumeList(std::uint32_t cardGroup) const;

private:
    static inline SetPrice sm_SetPrice;
    std::map<std::uint32_t, std::set<std::uint32_t>> m_Costumes;
};

ENG_OPERATIONS(NCostumeInven)
