/*
 * Collects the enemy troop one hero row at a time; a null row, or a further row once the five
 * slots are full, changes nothing.
 */
#include "client/modes/NPraticeTargetPickDlg.h"

#include "client/data/NCardData.h"

void NPraticeTargetPickDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPraticeTargetPickDlg>(this);
}

void NPraticeTargetPickDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPraticeTargetPickDlg::SetEnemyTroops(std::shared_ptr<const NCardData> row) {
    if (!row) {
        return;
    }
    // Every slot is checked before one is filled, as a row of the same m_CardGroup may sit behind
    // an empty slot.
    for (const std::shared_ptr<const NCardData>& held : m_EnemyTroops) {
        if (held && held->m_CardGroup == row->m_CardGroup) {
            return;
        }
    }
    for (std::shared_ptr<const NCardData>& slot : m_EnemyTroops) {
        if (!slot) {
            slot = std::move(row);
            return;
        }
    }
}
