#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <set>

// The costumes the account owns, by hero group.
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
    bool HasCostume(std::uint32_t cardGroup, std::uint32_t costume) const {
        auto found = m_Costumes.find(cardGroup);
        return found != m_Costumes.end() && found->second.contains(costume);
    }

private:
    std::map<std::uint32_t, std::set<std::uint32_t>> m_Costumes;
};

ENG_OPERATIONS(NCostumeInven)
