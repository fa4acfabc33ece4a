#pragma once

#include "client/gui/NGuiBase.h"

#include <array>

class NUpdateItemInfo;
struct NItemRecommandData;

// One row of the recommendation dialog: one recommended set of the hero, an item slot per equipment kind.
class NRecommandItemObject : public NGuiBase {
    ENG_CLASS(NRecommandItemObject, NGuiBase)
public:
    // The last row made.
    static inline eng::Ref<NRecommandItemObject> sm_Instance;
    // Slot of each kind: weapon, armor, gloves, shoes, necklace, ring (ring and necklace swapped against the
    // type order).
    static constexpr std::size_t kSlotCount = 6;

    // Which entry of the hero's recommendation list the row shows (a template setting).
    int RecommandIndex() const { return _RecommandIndex; }
    void SetRecommandIndex(int index) { _RecommandIndex = index; }
    int _RecommandIndex = 0;
    std::array<eng::Ref<NUpdateItemInfo>, kSlotCount> m_ItemInfos;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The slot of each listed item's kind shows its row; a later item of a kind replaces an earlier one and
    // kinds not listed keep what they showed.
    void SetRecommandData(const NItemRecommandData* value);
    // The slot position of an equipment type (1 to 6), or -1.
    static int SlotOfType(int itemType);
};

ENG_OPERATIONS(NRecommandItemObject)
