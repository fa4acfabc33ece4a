#pragma once

#include <array>
#include <memory>
#include "client/gui/NGuiBase.h"

struct NCardData;

// The practice battle's enemy pick: the hero rows of the enemy troop the player sets up.
class NPraticeTargetPickDlg : public NGuiBase {
    ENG_CLASS(NPraticeTargetPickDlg, NGuiBase)
public:
    static inline eng::Ref<NPraticeTargetPickDlg> sm_Instance;

    static constexpr int kEnemySlots = 5;
    std::array<std::shared_ptr<const NCardData>, kEnemySlots> m_EnemyTroops;

    // The row takes the first empty enemy slot, unless a slot holds a row of its family already.
    void SetEnemyTroops(std::shared_ptr<const NCardData> row);

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPraticeTargetPickDlg)
