#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Task.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct NCardData;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}

// The practice battle's enemy pick: the hero rows of the enemy troop the player sets up (one hero a group),
// the enemies' grade and level, the hero level and enhancement steppers, and the list of heroes of that grade
// to pick from. The battle pauses while it is open; its spawn rebuilds both sides with the new enemies.
class NPraticeTargetPickDlg : public NAddScrollViewItem {
    ENG_CLASS(NPraticeTargetPickDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPraticeTargetPickDlg> sm_Instance;
    static constexpr const char* kPath = "Resources/GUI/practice/NPraticeTargetPickDlg";

    eng::Ref<eng::GuiLabel> m_txHeroLevel;
    eng::Ref<eng::GuiLabel> m_txHeroEnhance;
    eng::Ref<eng::GuiLabel> m_txEnemyGrade;
    eng::Ref<eng::GuiLabel> m_txEnemyLevel;
    eng::Ref<eng::GuiLabel> m_txEnemyEnhance;
    eng::Ref<eng::GuiLabel> m_txEnemyTranscendence;

    static constexpr int kEnemySlots = 5;
    // What each enemy slot shows (slot k is deck slot k + 1), and the slot widgets that show it when the
    // template has them.
    std::array<std::shared_ptr<const NCardData>, kEnemySlots> m_EnemyTroops;
    std::array<eng::Ref<NUpdateCardInstInfo>, kEnemySlots> m_SpawnTarget;
    int m_EnemyGrade = 5;
    int m_EnemyLevel = 30;

    // The row takes the first empty enemy slot, unless a slot holds a row of its family already.
    void SetEnemyTroops(std::shared_ptr<const NCardData> row);
    // Empties the slot.
    void PopEnemyCard(int slot);
    // The slot buttons: the widget's own slot is emptied.
    void OnClick_PopSlot1() { PopEnemyCard(0); }
    void OnClick_PopSlot2() { PopEnemyCard(1); }
    void OnClick_PopSlot3() { PopEnemyCard(2); }
    void OnClick_PopSlot4() { PopEnemyCard(3); }
    void OnClick_PopSlot5() { PopEnemyCard(4); }
    // Steppers: an argument of 1 or more steps up, any other down, within their ranges; each writes its
    // label.
    void SetEnemyLevel(int plus);
    // A grade step rebuilds the hero list.
    void SetEnemyGrade(int value);
    // The session's hero level (from -1, as the hero screens store it, up to 30) and enhancement (up to 5);
    // nothing without a session.
    void SeHeroLevel(int plus);
    void SetHeroEnhance(int value);
    void OnClick_EnemyLevelUp() { SetEnemyLevel(1); }
    void OnClick_EnemyLevelDown() { SetEnemyLevel(0); }
    void OnClick_EnemyGradeUp() { SetEnemyGrade(1); }
    void OnClick_EnemyGradeDown() { SetEnemyGrade(0); }
    void OnClick_HeroLevelUp() { SeHeroLevel(1); }
    void OnClick_HeroLevelDown() { SeHeroLevel(0); }
    void OnClick_HeroEnhanceUp() { SetHeroEnhance(1); }
    void OnClick_HeroEnhanceDown() { SetHeroEnhance(0); }
    // Builds the enemy troop from the slots at the chosen grade and level (new heroes in reserved battle
    // numbers) and re-spawns both sides; an empty troop says so. The dialog closes either way.
    void OnClick_SpawnEnemy();
    // Writes the labels and starts the hero list rebuild.
    void UpdateGui();
    // The hero list rebuild, one hero a frame behind the wait message. A rebuild still running is stopped
    // first, so that the list never holds a hero twice.
    eng::Task UpdateGuiCo();
    const std::vector<std::shared_ptr<const NCardData>>& HeroList() const { return m_HeroList; }
    // The heroes the spawn builds: the grade and level's experience on each slot's row.
    static std::int32_t EnemyExp(int level, int grade);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Closing gives the battle back the time scale it had when the dialog opened, unless the tactical
    // command mode holds it.
    void OnClick_Close() override;

private:
    void ShowSlot(int slot);
    void WriteLabels();

    std::vector<std::shared_ptr<const NCardData>> m_HeroList;
    std::optional<eng::TaskHandle> m_FillTask;
    std::optional<float> m_TimeScaleFound;
};

ENG_OPERATIONS(NPraticeTargetPickDlg, ENG_OP(OnClick_SpawnEnemy), ENG_OP(OnClick_PopSlot1),
               ENG_OP(OnClick_PopSlot2), ENG_OP(OnClick_PopSlot3), ENG_OP(OnClick_PopSlot4),
               ENG_OP(OnClick_PopSlot5), ENG_OP(OnClick_EnemyLevelUp), ENG_OP(OnClick_EnemyLevelDown),
               ENG_OP(OnClick_EnemyGradeUp), ENG_OP(OnClick_EnemyGradeDown), ENG_OP(OnClick_HeroLevelUp),
               ENG_OP(OnClick_HeroLevelDown), ENG_OP(OnClick_HeroEnhanceUp), ENG_OP(OnClick_HeroEnhanceDown))
