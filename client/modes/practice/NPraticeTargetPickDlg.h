#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct NCardData;

// The practice battle's enemy pick: the hero rows of the enemy troop the player sets up, the enemies' grade
// and level, and the list of heroes of that grade to pick from. The battle pauses while it is open.
class NPraticeTargetPickDlg : public NGuiBase {
    ENG_CLASS(NPraticeTargetPickDlg, NGuiBase)
public:
    static inline eng::Ref<NPraticeTargetPickDlg> sm_Instance;

    static constexpr int kEnemySlots = 5;
    std::array<std::shared_ptr<const NCardData>, kEnemySlots> m_EnemyTroops;
    int m_EnemyGrade = 5;
    int m_EnemyLevel = 30;

    // The row takes the first empty enemy slot, unless a slot holds a row of its family already.
    void SetEnemyTroops(std::shared_ptr<const NCardData> row);
    // Empties the slot.
    void PopEnemyCard(int slot);
    // Steppers: an argument of 1 or more steps up, any other down, within their ranges.
    void SetEnemyLevel(int plus);
    // A grade step rebuilds the hero list.
    void SetEnemyGrade(int value);
    // The hero list rebuild, one hero a frame. A rebuild still running is stopped first, so that the list
    // never holds a hero twice.
    void UpdateGui();
    eng::Task UpdateGuiCo();
    const std::vector<std::shared_ptr<const NCardData>>& HeroList() const { return m_HeroList; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Closing gives the battle back the time scale it had when the dialog opened.
    void OnClick_Close() override;

private:
    std::vector<std::shared_ptr<const NCardData>> m_HeroList;
    std::optional<eng::TaskHandle> m_FillTask;
    std::optional<float> m_TimeScaleFound;
};

ENG_OPERATIONS(NPraticeTargetPickDlg)
