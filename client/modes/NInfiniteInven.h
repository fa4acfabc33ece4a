#pragma once

#include "client/data/NTowerData.h"
#include "engine/core/Component.h"

#include <optional>

// The tower store: the player's towers and their data.
class NInfiniteInven : public eng::Component {
    ENG_CLASS(NInfiniteInven, eng::Component)
public:
    static inline eng::Ref<NInfiniteInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The tower data, or nothing before the towers' answer arrived.
    const std::optional<NTowerData>& TowerData() const { return m_TowerData; }
    void SetTowerData(std::optional<NTowerData> data) { m_TowerData = data; }
    // The tower mode selected is the angel tower (else the dragon tower).
    bool IsAngelTower = true;
    // Forgets the account's towers.
    void Clear() {
        m_TowerData.reset();
        IsAngelTower = true;
    }

private:
    std::optional<NTowerData> m_TowerData;
};

ENG_OPERATIONS(NInfiniteInven)
