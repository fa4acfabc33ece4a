// The practice battle's manager and screens: the mirror of the selection into the enemy troop, the fixed
// game-view stage, the spawn's new enemies, the team match and the hero steppers.
#include "client/battle/NCardManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/modes/practice/NPraticeTargetPickDlg.h"
#include "client/modes/practice/NScenePracticeRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using modestest::ModeServerTest;

// Follows a practice battle from the manager's start to the pick dialog's buttons, on three card
// rows made in SetUp. The session's selection is the shared state: the manager mirrors it into
// EnemyDeckList as it starts, the pick dialog's spawn fills that list with new enemies, and the
// team match copies the list back into the selection. A test therefore sets or clears the
// selection before StartPractice. Added components get one frame to start before their results are
// read or their handlers called.
class PracticeBattleTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Selects the same base troop that Hero writes its slots to, so slots looked up through
        // the current troop number match.
        NCardTroopInven::SetSelectedTroopsNo(1);
        for (int i = 0; i < 3; ++i) {
            // The reference is used only within this pass, because the next emplace_back may move
            // the rows.
            NCardData& row = m_Rows.emplace_back();
            row.m_CardIndex = 3101 + i;
            row.m_CardGroup = i < 2 ? 3101 + i : 3101;  // the third shares the first one's group
            row.m_InitGrade = 5;
            row.m_bShow = true;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, m_Rows,
                                  &NCardData::m_CardIndex);
    }
    std::shared_ptr<const NCardData> RowOf(int index) { return m_Data->FindCardData(index); }
    // A selected hero of the account, with that slot in base troop 1 (0: none).
    std::shared_ptr<NCardInstance> Hero(int index, std::uint64_t seq, std::uint8_t slot) {
        // Each call makes a new instance, so two heroes of the same row share the card data but
        // have their own number and slot.
        auto hero = std::make_shared<NCardInstance>(RowOf(index));
        hero->SetCard_Seq(seq);
        hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
        return hero;
    }
    NPracticeManager* StartPractice() {
        auto* practice = eng::SceneObject::Create("NGameManager")->AddComponent<NPracticeManager>();
        // The frame lets the manager's start run, so the caller gets it with the enemy troop
        // already mirrored.
        eng::testing::RunFrames(1);
        return practice;
    }

    std::vector<NCardData> m_Rows;
};

TEST_F(PracticeBattleTest, TheSelectionIsMirroredIntoTheEnemyTroopAsCopiesInTheirPositions) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // The local list keeps the heroes reachable, so they can be compared with their copies at the
    // end whatever happens to the session's list.
    const std::vector<std::shared_ptr<NCardInstance>> selection = {Hero(3101, 11, 0), nullptr,
                                                                   Hero(3102, 12, 4), Hero(3103, 13, 0)};
    m_Session->m_SelectCardInstList = selection;
    NPracticeManager* practice = StartPractice();
    // The base start's SceneStage_Game leaves the practice stage as it is.
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_GameView);
    EXPECT_EQ(m_Session->SceneStageStack().back(), NSceneStage::SceneStage_GameView);
    struct Expect {
        int index;
        std::uint8_t slot;
    };
    // An empty entry still uses up its position; a hero with a slot keeps it.
    const std::vector<Expect> expected = {{3101, 1}, {3102, 4}, {3103, 4}};
    // Hero 3101 has no slot and stands first, so it gets 1. The empty entry uses up 2 without
    // giving a copy, 3102 keeps its own 4, and 3103 stands fourth and gets 4 as well. Four entries
    // thus give three copies, and a slot taken twice is kept.
    ASSERT_EQ(practice->EnemyDeckList().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::shared_ptr<NCardInstance>& copy = practice->EnemyDeckList()[i];
        EXPECT_EQ(copy->CardData()->m_CardIndex, expected[i].index);
        EXPECT_EQ(copy->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), expected[i].slot);
        EXPECT_TRUE(NCardManager::IsBattleSeq(copy->Card_Seq())) << i;
    }
    // The selected heroes themselves are left as they were.
    EXPECT_EQ(selection[0]->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 0);
    EXPECT_EQ(selection[0]->Card_Seq(), 11u);
}

TEST_F(PracticeBattleTest, TheSpawnBuildsNewEnemiesInReservedNumbersAtTheChosenLevel) {
    // With an empty selection nothing is mirrored at the start, so the enemies counted below come
    // from the spawn alone.
    m_Session->m_SelectCardInstList.clear();
    NPracticeManager* practice = StartPractice();
    auto* dialog = eng::SceneObject::Create("Pick")->AddComponent<NPraticeTargetPickDlg>();
    eng::testing::RunFrames(1);
    dialog->SetEnemyTroops(RowOf(3101));
    dialog->SetEnemyTroops(RowOf(3103));  // the first one's group: refused
    dialog->SetEnemyTroops(RowOf(3102));
    // Emptying the first slot does not move 3102 up. If it did, the 3101 picked next would land
    // behind it and the order checked below would be reversed.
    dialog->PopEnemyCard(0);
    dialog->SetEnemyTroops(RowOf(3101));  // fills the emptied first slot again
    dialog->m_EnemyLevel = 12;
    dialog->m_EnemyGrade = 3;
    dialog->OnClick_SpawnEnemy();
    ASSERT_EQ(practice->EnemyDeckList().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::shared_ptr<NCardInstance>& enemy = practice->EnemyDeckList()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(enemy->CardData()->m_CardIndex, i == 0 ? 3101 : 3102);
        // List positions count from 0 and deck slots from 1, so the second enemy stands in slot 2.
        EXPECT_EQ(enemy->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), i + 1);
        // The chosen level reaches the hero as experience: the value that GetCardLevelExp gives
        // for level 12 at grade 3.
        EXPECT_EQ(enemy->m_CardExp(), NDataManager::GetCardLevelExp(12, 3));
        // Never a number of the account's own heroes.
        EXPECT_TRUE(NCardManager::IsBattleSeq(enemy->Card_Seq()));
    }
}

TEST_F(PracticeBattleTest, TheTeamMatchFieldsOneCopyOfEachEnemyRow) {
    m_Session->m_SelectCardInstList.clear();
    NPracticeManager* practice = StartPractice();
    // The first and third enemy share row 3101 but differ in number and slot, which shows which of
    // the two the match keeps.
    practice->EnemyDeckList() = {Hero(3101, 21, 2), Hero(3102, 22, 3), Hero(3101, 23, 5)};
    auto* screen = eng::SceneObject::Create("Screen")->AddComponent<NScenePracticeRootGui>();
    eng::testing::RunFrames(1);
    screen->OnClick_TeamMath();
    // A reference to the session's own list, filled by the click above.
    const std::vector<std::shared_ptr<NCardInstance>>& mine = m_Session->m_SelectCardInstList;
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]->CardData()->m_CardIndex, 3101);
    // The first enemy of a row wins: slot 2 is carried over, where the later duplicate would have
    // brought 5.
    EXPECT_EQ(
        mine[0]->GetDeckSlotPos(TroopType::Troop_Base, NCardTroopInven::GetTroopsNo(TroopType::Troop_Base)),
        2);
    EXPECT_EQ(mine[1]->CardData()->m_CardIndex, 3102);
    // The player's side gets an instance of its own, so a change to it does not reach the enemy.
    EXPECT_NE(mine[0].get(), practice->EnemyDeckList()[0].get());
}

TEST_F(PracticeBattleTest, TheHeroSteppersMoveTheSessionValuesWithinTheirRanges) {
    auto* dialog = eng::SceneObject::Create("Pick")->AddComponent<NPraticeTargetPickDlg>();
    eng::testing::RunFrames(1);
    struct Step {
        int from;
        int arg;
        int to;
    };
    // The hero screens store -1: a step up reaches 0, then 1; a step down leaves it.
    for (const Step& s : {Step{-1, 1, 0}, Step{0, 1, 1}, Step{-1, 0, -1}, Step{30, 1, 30}, Step{2, -1, 1}}) {
        SCOPED_TRACE(s.from);
        // The value is written straight to the session before each step, so the dialog has to work
        // from the session and not from a value it kept earlier.
        m_Session->m_SelectCardLevel = s.from;
        dialog->SeHeroLevel(s.arg);
        EXPECT_EQ(m_Session->m_SelectCardLevel, s.to);
    }
    // For the enhancement the argument is a direction and not an amount: 1 steps up and 0 steps
    // down, so 1 with argument 0 becomes 0. The value stays within 0 to 5.
    for (const Step& s : {Step{5, 1, 5}, Step{4, 1, 5}, Step{0, 0, 0}, Step{1, 0, 0}}) {
        SCOPED_TRACE(s.from);
        m_Session->m_SelectCardEnhance = s.from;
        dialog->SetHeroEnhance(s.arg);
        EXPECT_EQ(m_Session->m_SelectCardEnhance, s.to);
    }
}

TEST_F(PracticeBattleTest, TheTemplatesStepperButtonsEachStepTheirValue) {
    // Registration comes first, because Find looks the dialog's template up by its path.
    NPracticeManager::RegisterScene();
    const std::optional<NObjectTemplate> pick = NObjectTemplate::Find(NPraticeTargetPickDlg::kPath);
    ASSERT_TRUE(pick);
    eng::SceneObject* object = pick->Instantiate(nullptr);
    ASSERT_NE(object, nullptr);
    auto* dialog = object->GetComponent<NPraticeTargetPickDlg>();
    // The start values are set after this frame, so nothing the dialog does as it starts can
    // overwrite them.
    eng::testing::RunFrames(1);
    m_Session->m_SelectCardLevel = 5;
    m_Session->m_SelectCardEnhance = 2;
    dialog->m_EnemyGrade = 3;
    dialog->m_EnemyLevel = 10;
    struct Case {
        const char* button;
        // A function rather than a number, so the value is read after the click and not when the
        // table is built.
        std::function<int()> value;
        int after;
    };
    // The rows build on each other: each Up leaves the value that the following Down starts from,
    // as the enemy grade goes from 3 to 4 and back to 3. Changing their order changes the expected
    // numbers.
    const Case cases[] = {
        {"Btn_GradeUp", [&] { return dialog->m_EnemyGrade; }, 4},
        {"Btn_GradeDown", [&] { return dialog->m_EnemyGrade; }, 3},
        {"Btn_LevelUp", [&] { return dialog->m_EnemyLevel; }, 11},
        {"Btn_LevelDown", [&] { return dialog->m_EnemyLevel; }, 10},
        {"Btn_HeroLevelUp", [&] { return m_Session->m_SelectCardLevel; }, 6},
        {"Btn_HeroLevelDown", [&] { return m_Session->m_SelectCardLevel; }, 5},
        {"Btn_HeroEnhanceUp", [&] { return m_Session->m_SelectCardEnhance; }, 3},
        {"Btn_HeroEnhanceDown", [&] { return m_Session->m_SelectCardEnhance; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        eng::SceneObject* found = object->FindChild(c.button);
        ASSERT_NE(found, nullptr);
        auto* button = found->GetComponent<eng::GuiButton>();
        ASSERT_NE(button, nullptr);
        // Pressing the button itself, not the dialog's method, checks that the template has
        // connected it to the right handler and argument.
        button->OnClick();
        EXPECT_EQ(c.value(), c.after);
    }
}

}  // namespace
