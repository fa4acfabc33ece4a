#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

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

    // Records an owned costume for a hero group.
    void SetCostumeData(std::uint32_t cardGroup, std::uint32_t costume) {
        m_Costumes[cardGroup].insert(costume);
    }
    // A costume list answer: every group asked for gets an entry (empty when it owns none), then each
    // costume goes under the group of its costume row. Index 0 and indexes without a row are skipped.
    void SetCostumeData(std::span<const std::uint32_t> cardGroupList,
                        std::span<const std::uint32_t> costumeList);
    // Asks the server which costumes the account owns for these groups; an empty list asks nothing.
    void Request_CardCostumeList(std::vector<std::uint32_t> cardGroups);

    bool HasCostume(std::uint32_t cardGroup, std::uint32_t costume) const {
        auto found = m_Costumes.find(cardGroup);
        return found != m_Costumes.end() && found->second.contains(costume);
    }
    // Whether the group has an entry, owned costumes or none.
    bool HasCardGroup(std::uint32_t cardGroup) const { return m_Costumes.contains(cardGroup); }
    // The group's owned costumes in index order; empty when it has none or no entry.
    std::vector<std::uint32_t> CostumeList(std::uint32_t cardGroup) const;

private:
    std::map<std::uint32_t, std::set<std::uint32_t>> m_Costumes;
};

ENG_OPERATIONS(NCostumeInven)
