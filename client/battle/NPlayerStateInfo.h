#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <optional>

class NPlayer;
class NVitalGauge;

// A side's record of one unit on the field: whether it fell, its gauge, what it drops at death and its
// battle figures. The side's roster owns it.
class NPlayerStateInfo {
public:
    ENG_ENUM_IN_CLASS(NDeathSpawnType, std::int32_t, (None)(Gold)(HighCard)(NorCard)(HighItem)(NorItem))

    bool m_Death = false;
    // The unit; empty once its object is destroyed.
    eng::Ref<NPlayer> m_Player;
    int m_DeckSlot = 0;
    // The unit's HP gauge, or none.
    eng::Ref<NVitalGauge> m_VitalGauge;
    bool m_ShowVitalGauge = false;
    NDeathSpawnType m_DeathSpawnType = NDeathSpawnType::None;
    std::optional<NObjectTemplate> m_DeathSpawnPrefab;
    // Damage dealt (physical, magic), taken and healing done; HP is 64-bit, so are the figures.
    std::int64_t m_AttAd = 0;
    std::int64_t m_AttAp = 0;
    std::int64_t m_OnHit = 0;
    std::int64_t m_Heal = 0;
    // Scratch distance for the sorted lists and searches.
    float m_SortDist = 0.0f;

    // Switches the unit's object when its state differs; an enabled unit's gauge follows by IsGaugeVisible.
    void SetObjActivePlayer(bool active);
    // Switches the unit's model rendering, and its gauge as above.
    void ShowPlayerModel(bool show);
    // A gauge shows when asked, when its unit's may, and while the battle screen shows its game GUI.
    bool IsGaugeVisible(bool show) const;

    // Comparisons by m_SortDist: nearest first, farthest first (-1, 0 or 1).
    static int SortAscending(const NPlayerStateInfo& a, const NPlayerStateInfo& b);
    static int SortDescending(const NPlayerStateInfo& a, const NPlayerStateInfo& b);
};
