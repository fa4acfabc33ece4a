// The practice battle's scene as the sample bundle lists it: the battle field with the practice manager
// (its target pick dialog set) and the practice battle screen (the battle screen with the enemy picker, reset
// and team match buttons); the target pick dialog with its five enemy slots, the grade and level steppers,
// the hero list and the spawn and close buttons.
#include "client/battle/NBattleContent.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/modes/practice/NPraticeTargetPickDlg.h"
#include "client/modes/practice/NScenePracticeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"

#include <string>

namespace {

constexpr const char* kHeroEntryPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";

void RegisterPracticeScreen() {
    NObjectTemplate::Register(NScenePracticeRootGui::kPracticePath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NScenePracticeRootGui>();
        NSceneGameRootGui::BuildScreen(root, *screen);
        eng::SceneObject* buttons = eng::SceneObject::Create("PracticeButtons", &root);
        buttons->SetLocalPosition({540.0f, 200.0f, 0.0f});
        // Above the battle screen's own groups, which would take the taps.
        buttons->AddComponent<eng::GuiPanel>()->SetDepth(50);
        NMessageBoxSlots::AddButton(*buttons, "Btn_Target", 0.0f, 0.0f, screen, "OnClick_OpenPracticeTaget",
                                    "Label", "Label_PracticeTarget");
        NMessageBoxSlots::AddButton(*buttons, "Btn_Reset", 0.0f, -70.0f, screen, "OnClick_InitPractical",
                                    "Label", "Label_PracticeReset");
        NMessageBoxSlots::AddButton(*buttons, "Btn_TeamMatch", 0.0f, -140.0f, screen, "OnClick_TeamMath",
                                    "Label", "Label_PracticeTeamMatch");
    });
}

void RegisterTargetPick() {
    NObjectTemplate::Register(NPraticeTargetPickDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPraticeTargetPickDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 680);
        // Four stepper rows, each a minus and a plus button beside the value they step: the enemies' grade
        // and level on the left, the hero's level and enhancement on the right; the two enemy labels the
        // dialog never writes stand under their rows. Rows 70 apart, so that no button lies over another.
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 80));
        };
        const auto stepper = [&](const char* down, const char* downOperation, const char* downTerm,
                                 const char* up, const char* upOperation, const char* upTerm, float x, float y) {
            NMessageBoxSlots::AddButton(root, down, x, y, dialog, downOperation, "Label", downTerm);
            NMessageBoxSlots::AddButton(root, up, x + 170.0f, y, dialog, upOperation, "Label", upTerm);
        };
        constexpr float kLeft = -460.0f;
        constexpr float kRight = 40.0f;
        constexpr float kValue = 300.0f;
        // Each value's caption stands over it (clear of the steppers on its left), named as the dialog names
        // the value: the enemies' grade and level, the hero's level and enhancement.
        const auto caption = [&](const char* term, float x, float y) {
            NMessageBoxSlots::AddCaptionAt(root, term, x, y + 32.0f, 80);
        };
        caption("Label_Practice_EnemyGrade", kLeft + kValue, 290.0f);
        caption("Label_Practice_EnemyLevel", kLeft + kValue, 220.0f);
        caption("Label_Practice_HeroLevel", kRight + kValue, 290.0f);
        caption("Label_Practice_HeroEnhance", kRight + kValue, 220.0f);
        dialog->m_txEnemyGrade = label("txEnemyGrade", kLeft + kValue, 290.0f);
        dialog->m_txEnemyLevel = label("txEnemyLevel", kLeft + kValue, 220.0f);
        dialog->m_txEnemyEnhance = label("txEnemyEnhance", kLeft + kValue, 160.0f);
        dialog->m_txEnemyTranscendence = label("txEnemyTranscendence", kRight + kValue, 160.0f);
        dialog->m_txHeroLevel = label("txHeroLevel", kRight + kValue, 290.0f);
        dialog->m_txHeroEnhance = label("txHeroEnhance", kRight + kValue, 220.0f);
        stepper("Btn_GradeDown", "OnClick_EnemyGradeDown", "Label_GradeDown", "Btn_GradeUp", "OnClick_EnemyGradeUp",
                "Label_GradeUp", kLeft, 290.0f);
        stepper("Btn_LevelDown", "OnClick_EnemyLevelDown", "Label_LevelDown", "Btn_LevelUp", "OnClick_EnemyLevelUp",
                "Label_LevelPlus", kLeft, 220.0f);
        stepper("Btn_HeroLevelDown", "OnClick_HeroLevelDown", "Label_HeroLevelDown", "Btn_HeroLevelUp",
                "OnClick_HeroLevelUp", "Label_HeroLevelUp", kRight, 290.0f);
        stepper("Btn_HeroEnhanceDown", "OnClick_HeroEnhanceDown", "Label_HeroEnhanceDown", "Btn_HeroEnhanceUp",
                "OnClick_HeroEnhanceUp", "Label_HeroEnhanceUp", kRight, 220.0f);
        static constexpr const char* kPops[] = {"OnClick_PopSlot1", "OnClick_PopSlot2", "OnClick_PopSlot3",
                                                "OnClick_PopSlot4", "OnClick_PopSlot5"};
        eng::SceneObject* slots = eng::SceneObject::Create("SpawnTarget", &root);
        slots->SetLocalPosition({0.0f, 60.0f, 0.0f});
        for (int slot = 0; slot < NPraticeTargetPickDlg::kEnemySlots; ++slot) {
            // Each slot is a hero card of the list's kind, so that it shows the picked hero's name.
            const std::optional<NObjectTemplate> card = NObjectTemplate::Find(kHeroEntryPath);
            eng::SceneObject* object = card ? card->Instantiate(slots) : nullptr;
            if (!object) {
                object = eng::SceneObject::Create("Slot", slots);
            }
            object->SetName("Slot" + std::to_string(slot + 1));
            object->SetLocalPosition({-360.0f + 180.0f * slot, 0.0f, 0.0f});
            NUpdateCardInstInfo* widget = object->GetComponent<NUpdateCardInstInfo>();
            dialog->m_SpawnTarget[static_cast<std::size_t>(slot)] =
                eng::Ref<NUpdateCardInstInfo>(widget ? widget : object->AddComponent<NUpdateCardInstInfo>());
            NMessageBoxSlots::AddButton(*object, "Btn_Pop", 0.0f, -70.0f, dialog, kPops[slot], "Label",
                                        "Label_Pop");
        }
        eng::SceneObject* grid = eng::SceneObject::Create("Grid", &root);
        grid->SetLocalPosition({-420.0f, -120.0f, 0.0f});
        auto* layout = grid->AddComponent<eng::GuiGrid>();
        layout->SetCellWidth(140);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(layout);
        dialog->mChildPrefab = NObjectTemplate::Find(kHeroEntryPath);
        NMessageBoxSlots::AddButton(root, "Btn_Spawn", 300.0f, -300.0f, dialog, "OnClick_SpawnEnemy", "Label",
                                    "Label_Spawn");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 465.0f, 300.0f, dialog, "OnClick_Close", "Label");
    });
}

}  // namespace

void NPracticeManager::RegisterScene() {
    RegisterPracticeScreen();
    RegisterTargetPick();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NBattleContent::BuildField({NScenePracticeRootGui::kPracticePath, [](eng::SceneObject& object) {
                                        auto* practice = object.AddComponent<NPracticeManager>();
                                        practice->m_PracticeTargetPickPreFab =
                                            NObjectTemplate::Find(NPraticeTargetPickDlg::kPath);
                                        return practice;
                                    }});
    });
}
