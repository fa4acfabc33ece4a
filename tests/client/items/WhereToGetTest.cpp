// The where-to-get dialog: which stages give a hero or item, which of them the player may try, their order,
// the rows it draws and the move to a stage.
#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/books/NCollectStageObjGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wheretoget {

using D = NLevelOfDifficulty;
// The item that SetStages makes each stage drop.
constexpr int kOre = 5001;
constexpr int kHero = 1001;

// The reward id is set equal to the stage index, which lets SetStages make one reward row per
// stage under the same number. A test that wants a stage to give nothing sets the id to 0
// afterwards.
NStageData Stage(int index, NGameMode mode, D difficulty, int chapter, int slot = 1) {
    NStageData stage;
    stage.m_StageIndex = index;
    stage.m_RewardDataId = index;
    stage.m_GameMode = mode;
    stage.m_LevelOfDifficulty = difficulty;
    stage.m_Chapter = chapter;
    stage.m_Slot = slot;
    stage.m_World = NAdvStageDepth::World1;
    return stage;
}
NStageData Adv(int index, D difficulty, int chapter, int slot = 1) {
    return Stage(index, NGameMode::Adventure, difficulty, chapter, slot);
}
// A crystal dungeon keeps its step in the difficulty field, so both kinds of stage can be compared
// by the same members.
NStageData Crystal(int index, D step, int chapter) {
    return Stage(index, NGameMode::CrystalDungeon, step, chapter, 1);
}

// A screen with its data manager and a player at adventure depth 120.
class WhereToGetTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Fixes the limit the tests count from: adventure stages up to 120 are cleared, 121 is the
        // next one and may be tried, 122 may not.
        m_User->SetStageDepth(NStageDepth::Adventure, 120, false);
        std::vector<NItemData> items(1);
        items[0].m_ItemIndex = kOre;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(items),
                                  &NItemData::m_ItemIndex);
    }
    void TearDown() override {
        // The dialog goes first, while the world it lives in is still up. This also runs after
        // tests that opened none.
        NCollectDlg::Close();
        ClientTest::TearDown();
    }
    // The stages, each dropping the ore, in world 1 (open unless locked) whose chapters 1..9 exist.
    void SetStages(std::vector<NStageData> stages, bool lockWorld = false) {
        std::vector<NRewardData> rewards;
        // Rows are keyed by stage index and made even for a stage whose reward id is 0. No test
        // uses a stage index of 0, so such a stage finds no row and is not listed as a source.
        for (const NStageData& stage : stages) {
            NRewardData reward;
            reward.m_RewardIndex = stage.m_StageIndex;
            auto drop = std::make_shared<NRewardData::NRewardBaseItem>();
            drop->m_RewardObtain = NRewardWay::Drop;
            drop->m_RewardItem = kOre;
            reward.AddReward(drop);
            rewards.push_back(std::move(reward));
        }
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rewards),
                                  &NRewardData::m_RewardIndex);
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::World1);
        world.m_LockWorkd = lockWorld;
        std::vector<std::pair<int, NAdvStageDepth>> chapters;
        for (int chapter = 1; chapter <= 9; ++chapter) {
            chapters.emplace_back(chapter, NAdvStageDepth::World1);
        }
        // Takes the stages by move, so it has to come after the loop that reads them for the
        // rewards.
        testsupport::SetCampaignRows(*m_Data, std::move(stages), chapters, {world});
        // Runs last, once the stage, chapter and world rows are in place for it to build on. A
        // test may call SetStages again to swap in another set.
        m_Data->BuildStageInfo();
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // choice of stages.
    static std::vector<int> Indexes(const NCollectDlg::StageList& stages) {
        std::vector<int> indexes;
        for (const auto& stage : stages) {
            indexes.push_back(stage->m_StageIndex);
        }
        return indexes;
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(WhereToGetTest, TheStagesThatGiveAreFilteredAndOrdered) {
    struct Case {
        const char* name;
        std::vector<NStageData> stages;
        std::vector<int> expected;
    };
    // Being tryable outweighs the rest: 121 (Normal, chapter 9) comes before 122 (Easy, chapter 1)
    // because 122 is past the limit. In the last case Epic 104 leads although its chapter 4 is the
    // highest; then Hell 102 and crystal 233 go by chapter, 2 before 3.
    const Case cases[] = {
        {"difficulty before chapter", {Adv(30, D::Normal, 3, 2), Adv(50, D::Easy, 5, 1)}, {50, 30}},
        {"a tryable stage before one that is not",
         {Adv(122, D::Easy, 1), Adv(121, D::Normal, 9)},
         {121, 122}},
        {"Easy and Epic crystal steps are left out",
         {Crystal(201, D::Easy, 1), Crystal(202, D::Epic, 1), Crystal(203, D::Normal, 1),
          Crystal(204, D::Hell, 1)},
         {203, 204}},
        {"crystal dungeons by chapter, then step",
         {Crystal(211, D::Hell, 2), Crystal(212, D::Normal, 3), Crystal(213, D::Normal, 2)},
         {213, 211, 212}},
        {"an adventure Hell stage before a crystal dungeon of its chapter, both after a Normal stage",
         {Crystal(224, D::Normal, 4), Adv(104, D::Hell, 4), Adv(107, D::Normal, 7)},
         {107, 104, 224}},
        {"Hell chapter 2, crystal chapter 3 and Epic chapter 4 in one well-defined order",
         {Adv(102, D::Hell, 2), Crystal(233, D::Normal, 3), Adv(104, D::Epic, 4)},
         {104, 102, 233}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last epic stage of every chapter is cleared, so every crystal dungeon may be tried.
        std::vector<NStageData> stages = c.stages;
        // Stage indexes 1 to 9 lie well below depth 120, hence cleared. Slot 9 puts them behind
        // the stages of the cases, which use slots 1 and 2.
        for (int chapter = 1; chapter <= 9; ++chapter) {
            NStageData last = Adv(chapter, D::Epic, chapter, 9);
            // Takes away the drop, so these helper stages do not turn up in the expected lists.
            last.m_RewardDataId = 0;
            stages.push_back(last);
        }
        SetStages(stages);
        EXPECT_EQ(Indexes(NCollectDlg::FindStages(kOre, NRewardReposit::ItemInven)), c.expected);
    }
}

// The order is a strict weak order over any mix of candidates (a sort over one that is not is undefined).
TEST_F(WhereToGetTest, TheStageOrderIsTransitive) {
    std::vector<NStageData> stages;
    int index = 300;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // Gives 5 chapters x 4 difficulties x 2 modes = 40 stages with indexes 300 to 339. It
        // includes the Easy and Epic crystal steps that FindStages leaves out, so the comparison
        // is tested on a wider mix than the dialog sorts.
        for (D difficulty : {D::Easy, D::Normal, D::Epic, D::Hell}) {
            stages.push_back(Adv(index++, difficulty, chapter));
            stages.push_back(Crystal(index++, difficulty, chapter));
        }
    }
    // Passed by value, so the local list stays intact for the loops below.
    SetStages(stages);
    for (const NStageData& a : stages) {
        // No stage may come before itself. Together with the chain check below this also rules out
        // two stages that each come before the other, since a < b and b < a would give a < a.
        EXPECT_FALSE(NCollectDlg::StageBefore(a, a));
        for (const NStageData& b : stages) {
            for (const NStageData& c : stages) {
                if (NCollectDlg::StageBefore(a, b) && NCollectDlg::StageBefore(b, c)) {
                    ASSERT_TRUE(NCollectDlg::StageBefore(a, c))
                        << a.m_StageIndex << " < " << b.m_StageIndex << " < " << c.m_StageIndex;
                }
            }
        }
    }
}

TEST_F(WhereToGetTest, AStageIsTryableUpToOnePastTheDepth) {
    // Crystal dungeons depend on the last Epic stage of their chapter. Chapter 3 has stage 9,
    // which is cleared at depth 120, so 203 is open; chapter 4 has stage 130, which is not, so 204
    // is closed; chapter 5 has no such stage, so 205 is closed too.
    SetStages({Adv(121, D::Normal, 1), Adv(122, D::Normal, 1), Adv(9, D::Epic, 3, 9), Adv(130, D::Epic, 4, 9),
               Crystal(203, D::Normal, 3), Crystal(204, D::Normal, 4), Crystal(205, D::Normal, 5),
               Stage(400, NGameMode::Raid, D::Easy, 1)});
    struct Case {
        int index;
        bool tryable;
    };
    // Stage 400 is a raid and is refused whatever its difficulty.
    const Case cases[] = {{121, true}, {122, false}, {203, true}, {204, false}, {205, false}, {400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NCollectDlg::IsTryStage(m_Data->m_StageDataMap.Find(c.index)), c.tryable);
    }
    EXPECT_FALSE(NCollectDlg::IsTryStage(nullptr));
}

TEST_F(WhereToGetTest, NothingToShowGivesTheMessageInsteadOfADialog) {
    // The hero has a row, but the reward rows made by SetStages drop the ore alone, so no stage
    // gives this hero.
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = kHero;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    const NCardData& hero = *m_Data->m_CardDataMap.Find(kHero);
    const NItemData& ore = *m_Data->m_ItemDataMap.Find(kOre);
    std::string message;
    // Stage 10 is far below the depth and drops the ore, so the locked world is the one reason
    // left for not listing it.
    SetStages({Adv(10, D::Easy, 1)}, true);
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(&ore, message)) << "a locked world is never listed";
    EXPECT_EQ(message, "No stage gives this item yet.");
    // Opens the world again, so that the hero is refused for want of a stage and not because of
    // the lock.
    SetStages({Adv(10, D::Easy, 1)});
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(&hero, message));
    EXPECT_FALSE(message.empty());
    // The cast picks the overload for heroes, as a bare nullptr would fit the one for items just
    // as well.
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(static_cast<const NCardData*>(nullptr), message));
    EXPECT_FALSE(message.empty());
    // None of the refused calls may leave a dialog behind.
    EXPECT_FALSE(NCollectDlg::sm_Instance);
}

// A list opens a dialog only when there is a screen to push it on.
TEST_F(WhereToGetTest, AListOpensOnlyWhenADialogCameBack) {
    SetStages({Adv(10, D::Easy, 1)});
    // The list holds shared pointers, so the stage is taken from the table with Share and not with
    // Find.
    const NCollectDlg::StageList list{m_Data->m_StageDataMap.Share(10)};
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(NCollectDlg::StageList{}, "caption"));
    EXPECT_TRUE(NCollectDlg::OpenColletDlg(list, "caption"));
    NCollectDlg::Close();
    // The list is the one that opened a dialog just before, so the missing screen is all that can
    // make the next call fail.
    eng::World::DestroyImmediate(&NManagerBase::sm_BaseInstance->Owner());
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(list, "caption"));
    EXPECT_FALSE(NCollectDlg::sm_Instance);
}

TEST_F(WhereToGetTest, RowsCoverUntryableStagesAndTheMoveGoesToTheMap) {
    // 122 is past the limit and 121 is not, so the Hell stage of chapter 6 is drawn above the Easy
    // stage of chapter 2.
    SetStages({Adv(122, D::Easy, 2), Adv(121, D::Hell, 6, 4)});
    const NItemData& ore = *m_Data->m_ItemDataMap.Find(kOre);
    std::string message;
    ASSERT_TRUE(NCollectDlg::OpenColletDlg(&ore, message));
    NCollectDlg* dialog = NCollectDlg::sm_Instance.Get();
    ASSERT_TRUE(dialog);
    std::vector<NCollectStageObjGui*> rows;
    for (int i = 0; i < dialog->m_Grid->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = dialog->m_Grid->Owner().GetChild(i);
        // The grid may hold inactive children as well, and those are not counted as rows.
        if (child->ActiveSelf()) {
            rows.push_back(child->GetComponent<NCollectStageObjGui>());
        }
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->StageData()->m_StageIndex, 121);
    EXPECT_FALSE(rows[0]->m_Cover->ActiveSelf());
    EXPECT_TRUE(rows[1]->m_Cover->ActiveSelf());
    // There are three marks and Hell has none of its own; the third must not be lit in its place.
    EXPECT_TRUE(rows[0]->m_LevelOfDifficultys.size() == 3 && !rows[0]->m_LevelOfDifficultys[2]->ActiveSelf())
        << "no mark for Hell among three";
    EXPECT_EQ(dialog->m_LastSelect.Get(), rows[0]) << "the first tryable row is selected";
    EXPECT_TRUE(dialog->m_SelectedMark->ActiveSelf());

    // The dialog selected row 0 by itself, so the covered row is chosen by hand. Selecting it is
    // allowed; it is the move that answers with a message and leaves the player's move target
    // unset.
    rows[1]->OnClick_Select();
    dialog->OnClick_Move();
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_FALSE(NOkMessageBox::sm_ContentText->Text().empty());
    EXPECT_FALSE(m_User->CollectMoveStage) << "an untryable stage is not moved to";
    NOkMessageBox::CloseMessageBox();

    rows[0]->OnClick_Select();
    // Puts the session in the lobby, so the move starts from a known stage before the action it
    // requests is read back.
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    dialog->OnClick_Move();
    EXPECT_TRUE(m_User->CollectMoveStage);
    ASSERT_TRUE(m_User->CollectMoveStageData);
    EXPECT_EQ(m_User->CollectMoveStageData->m_StageIndex, 121);
    // The noted stage is still 121 itself; what changes is the difficulty remembered for the map,
    // which becomes Epic, while the chapter 6 is taken over as it is.
    EXPECT_EQ(m_User->LastLevelOfDifficulty(), D::Epic) << "Hell is shown under Epic";
    EXPECT_EQ(m_User->LastChapter(), 6);
    EXPECT_EQ(NSession::sm_Session()->SessionAction(), NSessionAction::SessionAction_ByGui);
}

}  // namespace wheretoget
