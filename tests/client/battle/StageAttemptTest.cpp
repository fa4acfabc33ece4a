// The attempt's drops and scene, the clear grade and the heroes' experience snapshots.
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/social/NNotifyInven.h"
#include "client/wire/NetCardTroopInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using Drop = NTryGameData::NDropInfo;

// Gives each test an empty hero collection, a data manager and a stage with a fresh attempt. The
// collection is static and outlives the engine's objects, so it is cleared both before and after.
class StageAttemptTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        NCardTroopInven::Clear();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        FrameTest::TearDown();
    }
    // Returns the stage's own attempt by reference, so what a test writes here is what the stage
    // reads next.
    NTryGameData& Attempt() { return m_Stage->TryGameData(); }
    static NetDropRewardInfo Answer(bool gold, bool ruby, std::vector<std::uint32_t> cards,
                                    std::vector<std::uint32_t> items) {
        NetDropRewardInfo info;
        info.is_drop_gold = gold;
        info.is_drop_ruby = ruby;
        info.drop_card_indices = std::move(cards);
        info.drop_item_indices = std::move(items);
        return info;
    }
    // A stage row of that difficulty, chapter and slot, with the scene path texts given.
    static std::shared_ptr<const NStageData> Row(NLevelOfDifficulty difficulty, int chapter, int slot,
                                                 std::vector<int> scenePaths = {}) {
        NStageData row;
        row.m_StageIndex = 100 + slot;
        row.m_GameMode = NGameMode::Adventure;
        row.m_LevelOfDifficulty = difficulty;
        row.m_Chapter = chapter;
        row.m_Slot = slot;
        // Pointers to the three path fields let the list fill them in order. Entries past the
        // third are ignored, and fields not reached keep their default, which counts as no scene.
        // The numbers are keys into the string table.
        int* paths[] = {&row.m_StageScenePath0, &row.m_StageScenePath1, &row.m_StageScenePath2};
        for (std::size_t i = 0; i < scenePaths.size() && i < 3; ++i) {
            *paths[i] = scenePaths[i];
        }
        return std::make_shared<const NStageData>(row);
    }

    NDataManager* m_Data = nullptr;
    NStageInstance* m_Stage = nullptr;
};

TEST_F(StageAttemptTest, StartAnswersFillTheDropsOfTheirKind) {
    struct Case {
        const char* name;
        NDropRewardType type;
        NetDropRewardInfo info;
        bool gold;
        bool ruby;
        std::vector<int> cards;
        std::vector<int> items;
    };
    const Case cases[] = {
        {"ordinary drops", NDropRewardType::Drop, Answer(true, true, {7, 8}, {30}), true, true, {7, 8}, {30}},
        {"trap drops never carry rubies",
         NDropRewardType::Trap,
         Answer(true, true, {9}, {}),
         true,
         false,
         {9},
         {}},
        {"an answer without lists promises none",
         NDropRewardType::Drop,
         Answer(false, false, {}, {}),
         false,
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous attempt promised a card and an item of each kind, and gave one out.
        for (auto* drops : {&Attempt().m_DropInfo, &Attempt().m_EpicDropInfo}) {
            // emplace replaces the whole value, so each case starts from the same leftovers, with
            // both flags already true.
            Drop& old = drops->emplace();
            old.m_DropRuby = true;
            old.m_DropCardList = {1};
            old.m_DropItemList = {2};
            old.m_DropCardFlagList = {true};
            old.m_DropItemFlagList = {true};
        }
        m_Stage->UpdateDropRewardInfo(c.type, c.info);
        // Trap answers land in m_EpicDropInfo and ordinary ones in m_DropInfo; the other of the
        // two is not looked at here.
        const Drop& drop =
            c.type == NDropRewardType::Trap ? *Attempt().m_EpicDropInfo : *Attempt().m_DropInfo;
        EXPECT_EQ(drop.m_DropGold, c.gold);
        // A trap answer does not write the ruby field, so the leftover true is expected and the
        // case's own ruby column is not used.
        EXPECT_EQ(drop.m_DropRuby, c.type == NDropRewardType::Trap ? true : c.ruby)
            << "traps keep the old ruby";
        EXPECT_EQ(drop.m_DropCardList, c.cards);
        EXPECT_EQ(drop.m_DropItemList, c.items);
        // The flags must match the new list in length and all be false: cards {7, 8} need two. A
        // leftover flag would mark a new drop as already given.
        EXPECT_EQ(drop.m_DropCardFlagList, std::vector<bool>(c.cards.size(), false));
        EXPECT_EQ(drop.m_DropItemFlagList, std::vector<bool>(c.items.size(), false));
    }
}

TEST_F(StageAttemptTest, PendingDropsCountOnlyTheOrdinaryOnes) {
    EXPECT_FALSE(Attempt().ExistDrop());
    // Gold waiting in the trap drops alone does not count as pending.
    Attempt().m_EpicDropInfo.emplace().m_DropGold = true;
    EXPECT_FALSE(Attempt().ExistDrop());
    // This answer promises two things, a ruby and card 5, each with its own flag. ExistDrop stays
    // true until both flags are set.
    m_Stage->UpdateDropRewardInfo(NDropRewardType::Drop, Answer(false, true, {5}, {}));
    EXPECT_TRUE(Attempt().ExistDrop());
    Attempt().m_DropInfo->m_DropRubyFlag = true;
    EXPECT_TRUE(Attempt().ExistDrop()) << "the card is still to come";
    Attempt().m_DropInfo->m_DropCardFlagList[0] = true;
    EXPECT_FALSE(Attempt().ExistDrop());
    // A new answer's flag reset arms nothing by itself: the lists come with the answer.
    Attempt().m_WaveTrapList = std::vector<int>{3};
    Attempt().ClearDropFlag();
    EXPECT_FALSE(Attempt().m_DropInfo->m_DropRubyFlag);
    // The reset empties the card flags instead of setting them to false, so there is no entry to
    // index until the next answer sizes the list again.
    EXPECT_TRUE(Attempt().m_DropInfo->m_DropCardFlagList.empty());
    EXPECT_TRUE(Attempt().m_WaveTrapList->empty());
    // The trap drops' promise of gold survives the reset.
    EXPECT_TRUE(Attempt().m_EpicDropInfo->m_DropGold);
}

TEST_F(StageAttemptTest, TheSceneIsDrawnFromTheRowAndMustBeAPlainBundleKey) {
    // The table is marked as loaded by hand so that the strings inserted below are the ones looked
    // up.
    m_Data->m_StringDataLoad = true;
    m_Data->m_StringDataMap.Insert(1, std::make_shared<std::string>("bundle/scene/field_a.unity"));
    m_Data->m_StringDataMap.Insert(2, std::make_shared<std::string>("../../etc/passwd"));
    m_Data->m_StringDataMap.Insert(3, std::make_shared<std::string>("/bundle/scene/field_b.unity"));
    // Starts away from 0 so that the reset to the first scene can be seen.
    Attempt().m_RandStageIdx = 4;
    Attempt().SetTryStageData(Row(NLevelOfDifficulty::Easy, 1, 1));
    EXPECT_EQ(Attempt().m_RandStageIdx, 0) << "a row without scenes draws the first";
    // With a single scene in the row the random draw has only one possible result.
    Attempt().SetTryStageData(Row(NLevelOfDifficulty::Easy, 1, 1, {1}));
    EXPECT_EQ(Attempt().StageScenePath(), "bundle/scene/field_a.unity");
    Attempt().m_RandStageIdx = 2;
    Attempt().SetTryStageData(nullptr);
    EXPECT_EQ(Attempt().m_RandStageIdx, 2) << "no row keeps the last draw";
    for (int unsafe : {2, 3}) {
        Attempt().SetTryStageData(Row(NLevelOfDifficulty::Easy, 1, 1, {unsafe}));
        // Key 2 climbs out of its folder and key 3 starts with a slash. Both give an empty path,
        // so a caller has to be ready for a stage with no scene.
        EXPECT_EQ(Attempt().StageScenePath(), "") << unsafe;
    }
}

TEST_F(StageAttemptTest, SkillMacroStepsWrapAtTheEndOfTheList) {
    NStageInstance::NSkillMacroProcInfo info;
    // Parentheses make a list of two default macros; only its length matters to NextStep.
    const NSkillMacroInven::MacroList two(2);
    info.m_ProcTime = 3.0f;
    info.NextStep(&two);
    // With two macros the step goes 0, 1 and back to 0. Each advance also sets the time spent in
    // the step back to 0, here from 3.
    EXPECT_EQ(info.m_MacroStep, 1);
    EXPECT_EQ(info.m_ProcTime, 0.0f);
    info.NextStep(&two);
    EXPECT_EQ(info.m_MacroStep, 0);
    // Starting from 0, two calls reach 2, a step that a list of two would have wrapped.
    info.NextStep(nullptr);
    info.NextStep(nullptr);
    EXPECT_EQ(info.m_MacroStep, 2) << "without a list the step only advances";
}

// The grade of a won battle from its play time and whether a troop hero went down.
class ClearGradeTest : public StageAttemptTest {
protected:
    // The deck must exist before Unit is called, because Unit adds its record there. Only m_Hero
    // joins the troop collection, and that membership is the difference between him and the guest.
    void SetUp() override {
        StageAttemptTest::SetUp();
        m_Battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Hero = heroes::Card(1, 1001, {Entry{Base, T1, 1}});
        NCardTroopInven::TroopDic().TroopJoin(m_Hero);
        m_Unit = Unit(m_Hero);
        // A guest of the stage, not of the collection: its fall never costs a star.
        m_Guest = Unit(heroes::Card(99, 1002));
    }
    NPlayer* Unit(std::shared_ptr<const NCardInstance> hero) {
        NPlayer* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
        // The hero is attached before the record is listed, so the grade can tell whose unit it
        // is.
        unit->SetCardInst(std::move(hero));
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        m_Deck->m_PlayerList.push_back(record);
        return unit;
    }

    NGameManager* m_Battle = nullptr;
    NDeckManager* m_Deck = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
    NPlayer* m_Unit = nullptr;
    NPlayer* m_Guest = nullptr;
};

TEST_F(ClearGradeTest, StarsFollowThePlayTimeAndTheKnockOuts) {
    using D = NLevelOfDifficulty;
    struct Case {
        NGameMode mode;
        D difficulty;
        int chapter;
        int slot;
        double seconds;
        // Sets the collected hero to Disable, while guestDown sets the guest to Destroy, so both
        // ways of being out of the fight appear in the table.
        bool heroDown;
        bool guestDown;
        int stars;
    };
    // On Normal, 90 s without a loss earns 3 stars and 91 s earns 2. With the hero down, 120 s
    // still earns 2 but 121 s only 1. Time counts in whole seconds, so 90.9 is as good as 90. Easy
    // is stricter, with 61 s already costing a star. Slot 4 of Easy chapter 1 gives 3 whatever
    // happens, while slot 5 is graded normally. Raid gives 1 even for a quick battle without
    // losses.
    const Case cases[] = {
        {NGameMode::Adventure, D::Normal, 2, 1, 90.0, false, false, 3},
        {NGameMode::Adventure, D::Normal, 2, 1, 90.9, false, false, 3},
        {NGameMode::Adventure, D::Normal, 2, 1, 91.0, false, false, 2},
        {NGameMode::Adventure, D::Normal, 2, 1, 120.0, true, false, 2},
        {NGameMode::Adventure, D::Normal, 2, 1, 121.0, true, false, 1},
        {NGameMode::Adventure, D::Normal, 2, 1, 30.0, false, true, 3},
        {NGameMode::Story, D::Hell, 3, 1, 90.0, false, false, 3},
        {NGameMode::Story, D::Epic, 3, 1, 151.0, true, false, 1},
        {NGameMode::Adventure, D::Easy, 1, 4, 500.0, true, false, 3},
        {NGameMode::Adventure, D::Easy, 1, 5, 500.0, true, false, 1},
        {NGameMode::Adventure, D::Easy, 2, 1, 61.0, false, false, 2},
        {NGameMode::Raid, D::Normal, 2, 1, 10.0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " difficulty "
                     << static_cast<int>(c.difficulty) << " slot " << c.slot << " at " << c.seconds << " s");
        // The chapter and slot come from the tried row, while mode and difficulty are passed to
        // the grading call. The row's own mode stays Adventure in every case.
        Attempt().SetTryStageData(Row(c.difficulty, c.chapter, c.slot));
        m_Battle->SetPlayTime(static_cast<float>(c.seconds));
        // The two units serve all cases, so both states are written each time, including back to
        // Enable.
        m_Unit->m_PlayerState = c.heroDown ? NPlayer::NPlayerState::Disable : NPlayer::NPlayerState::Enable;
        m_Guest->m_PlayerState = c.guestDown ? NPlayer::NPlayerState::Destroy : NPlayer::NPlayerState::Enable;
        EXPECT_EQ(m_Stage->CalculationGameClear(c.mode, c.difficulty), c.stars);
    }
}

TEST_F(ClearGradeTest, WithoutThePlayersSideTheTroopCountsAsKnockedOut) {
    Attempt().SetTryStageData(Row(NLevelOfDifficulty::Normal, 2, 1));
    m_Battle->SetPlayTime(10.0f);
    eng::World::DestroyImmediate(&m_Deck->Owner());
    // 10 s with nobody down would earn 3. With no deck to ask, the hero counts as fallen and one
    // star goes.
    EXPECT_EQ(m_Stage->CalculationGameClear(NGameMode::Adventure, NLevelOfDifficulty::Normal), 2);
    eng::World::DestroyImmediate(&m_Battle->Owner());
    // Without a battle there is no play time to read either, and the grade drops to its lowest.
    EXPECT_EQ(m_Stage->CalculationGameClear(NGameMode::Adventure, NLevelOfDifficulty::Normal), 1);
}

// The experience snapshots of the deck and the level-ups a wave brought.
class ExperienceSnapshotTest : public StageAttemptTest {
protected:
    void SetUp() override {
        StageAttemptTest::SetUp();
        // The card rows come first because Hero asks for a card's grade to work out its
        // experience.
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
        m_Notices = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
        // One hero stands a level below 30 and one is already there. Their slots, 1 and 3, leave a
        // gap that the snapshots must close.
        m_Near = Hero(1, 1001, 1, 29);
        m_Top = Hero(2, 1003, 3, 30);
    }
    std::shared_ptr<NCardInstance> Hero(std::uint64_t seq, std::uint32_t index, std::uint8_t slot,
                                        int level) {
        auto hero = heroes::Card(seq, index, {Entry{Base, T1, slot}});
        // Sets the experience to the amount for the level, which depends on the card's grade, so
        // the hero stands at the start of that level.
        hero->SetCardExp(NDataManager::GetCardLevelExp(level, hero->GetCardGrade()));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    int LevelMaxNotices() const {
        int count = 0;
        for (const auto& notice : m_Notices->NotifyInfoList()) {
            // Counts only the level-cap notices, so other kinds in the same list do not disturb
            // the result.
            count += notice.m_NotifyType == NNotifyInven::NNotifyType::CardLevelMax ? 1 : 0;
        }
        return count;
    }

    NNotifyInven* m_Notices = nullptr;
    std::shared_ptr<NCardInstance> m_Near;
    std::shared_ptr<NCardInstance> m_Top;
};

TEST_F(ExperienceSnapshotTest, AStageStartSnapshotsTheDeckOfItsMode) {
    Attempt().SetTryStageData(Row(NLevelOfDifficulty::Normal, 2, 1));
    m_Stage->StageStart();
    // Empty slots are left out, so two heroes give two entries and the one from slot 3 is found at
    // index 1. Both the stage list and the wave list are filled at the start.
    ASSERT_EQ(m_Stage->Deck_Exps().size(), 2u);
    EXPECT_EQ(m_Stage->Deck_Exps()[0]->m_Guid, 1u);
    EXPECT_EQ(m_Stage->Deck_WaveExps()[1]->m_Exp, m_Top->m_CardExp());

    // A quest battle keeps the previous battle's snapshots.
    NStageData quest = *Attempt().TryStageData();
    quest.m_GameMode = NGameMode::Quest;
    Attempt().SetTryStageData(std::make_shared<const NStageData>(quest));
    m_Near->SetCardExp(m_Near->m_CardExp() + 5);
    m_Stage->StageStart();
    // The hero has gained 5 since the first start. A new snapshot would already contain them and
    // the sum would be 5 too high, so equality proves the old one was kept.
    EXPECT_EQ(m_Stage->Deck_Exps()[0]->m_Exp + 5, m_Near->m_CardExp());
}

TEST_F(ExperienceSnapshotTest, AWaveLevelUpToTheCapIsAnnouncedOncePerHero) {
    Attempt().SetTryStageData(Row(NLevelOfDifficulty::Normal, 2, 1));
    m_Stage->StageStart();
    // The wave brings 29 to 30 and the hero already at 30 some more experience.
    m_Near->SetCardExp(NDataManager::GetCardLevelExp(30, m_Near->GetCardGrade()));
    // Even a million more leaves this hero at level 30, where the wave began, so there is no
    // level-up to announce.
    m_Top->SetCardExp(m_Top->m_CardExp() + 1000000);
    m_Stage->ProcWaveLevelUp();
    EXPECT_EQ(LevelMaxNotices(), 1);
    // Moves only the wave snapshot up to the present experience. ProcWaveLevelUp compares with
    // that one, so the refresh has to come after the level-ups were handled, or they would be
    // lost.
    m_Stage->UpdateWaveDeckExp();
    EXPECT_EQ(m_Stage->Deck_WaveExps()[0]->m_Exp, m_Near->m_CardExp());
    EXPECT_LT(m_Stage->Deck_Exps()[0]->m_Exp, m_Near->m_CardExp()) << "the stage snapshot stays";
    // Once the wave snapshot is refreshed, the same level is not presented again.
    m_Stage->ProcWaveLevelUp();
    EXPECT_EQ(LevelMaxNotices(), 1);
}

}  // namespace
