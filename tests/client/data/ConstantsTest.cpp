/*
 * Pins the numbers and lookups of the game's rule constants and of the client settings holder by
 * comparing them with literal expected values. The first group calls static rule helpers directly,
 * mostly by looping over small tables of inputs around a threshold and streaming the inputs so a
 * failing row can be told apart. The second group checks names, currency ids, table rows, the
 * market choice and prefab paths. Tests that need scene objects use a frame fixture and create the
 * component they depend on first. The market test also writes static and platform settings, so it
 * puts the platform back at its end.
 */
#include "client/app/NGameOptionGui.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/items/dialogs/NOkCelebrationBox.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV2.h"
#include "client/items/dialogs/NOkMessageBoxV3.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/items/crafting/NPanelCombineRewardGui.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NRewardNotice.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/gui/NTooltip.h"
#include "client/gui/NYNMessageBox.h"
#include "client/gui/NYNMessageBoxV2.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/gui/NLoadingBlockGui.h"
#include "client/app/NLoadingManager.h"
#include "client/app/NLobbyLoading.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using CS = NConstantsCS;

// ---- Rule helpers -------------------------------------------------------------------------------------

TEST(RuleConstantsTest, HeroLevelCapsFollowTranscendence) {
    // Worked rows: the cap starts at 30 and gains 2 per transcendence, so 2 gives 30 + 2 * 2 = 34
    // and 5 gives 40. The rows 7 and -1 lie outside the clamp and must give the same caps as 5 and
    // 0.
    struct Case {
        int transcendences;
        std::uint32_t cap;
    };
    // The count is clamped to 0..5 before it raises the cap.
    for (const Case& c : {Case{0, 30}, Case{2, 34}, Case{5, 40}, Case{7, 40}, Case{-1, 30}}) {
        EXPECT_EQ(CS::CardTranscendenceDefine::LevelCap(c.transcendences), c.cap) << c.transcendences;
    }
    // Only the step from 5 to 6 is checked here: 6 reaches the full cap of 40, while 5 stays at
    // the untranscended 30.
    EXPECT_EQ(CS::CardTranscendenceDefine::MaxReachableLevel(6), 40u);
    EXPECT_EQ(CS::CardTranscendenceDefine::MaxReachableLevel(5), 30u);
}

TEST(RuleConstantsTest, HighestPotentialLevelByGrade) {
    // The rows fit the smaller of grade - 2 and transcendences + 1. Grade 5 with one transcendence
    // gives min(3, 2) = 2, and grade 6 with three gives min(4, 4) = 4. Grades 3 and 7 give 0 even
    // with three transcendences, so a grade past the top must not be treated like 6.
    struct Case {
        int grade;
        int transcendences;
        int level;
    };
    for (const Case& c : {Case{4, 3, 2}, Case{6, 3, 4}, Case{5, 3, 3}, Case{5, 1, 2}, Case{4, 0, 1},
                          Case{3, 3, 0}, Case{7, 3, 0}}) {
        EXPECT_EQ(CS::CardPotentialDefine::MaxPotentialLevel(c.grade, c.transcendences), c.level)
            << c.grade << "/" << c.transcendences;
    }
    // Both conditions are needed: grade 3 fails although the flag is set, and grade 4 fails
    // without it.
    EXPECT_FALSE(CS::CardPotentialDefine::HasPotential(3, true));
    EXPECT_FALSE(CS::CardPotentialDefine::HasPotential(4, false));
    EXPECT_TRUE(CS::CardPotentialDefine::HasPotential(4, true));
}

TEST(RuleConstantsTest, UltimateNeedsGradeFour) {
    EXPECT_FALSE(CS::SkillDefine::MayUseUltimate(3));
    EXPECT_TRUE(CS::SkillDefine::MayUseUltimate(4));
}

TEST(RuleConstantsTest, SuccessorStepThresholds) {
    // The first row meets every condition, and each refused row changes just one value from it, so
    // a failure points at a single condition. The successor level is an upper bound, with 4
    // allowed and 5 refused. Grade 6, level 44 and enhancement 5 pass, and one less of any of them
    // is refused.
    struct Case {
        bool shown;
        int successorLevel, grade, level, enhance;
        bool allowed;
    };
    for (const Case& c :
         {Case{true, 0, 6, 44, 5, true}, Case{false, 0, 6, 44, 5, false}, Case{true, 5, 6, 44, 5, false},
          Case{true, 4, 6, 44, 5, true}, Case{true, 0, 5, 44, 5, false}, Case{true, 0, 6, 43, 5, false},
          Case{true, 0, 6, 44, 4, false}}) {
        EXPECT_EQ(
            CS::CardSuccessorDefine::CanTakeStep(c.shown, c.successorLevel, c.grade, c.level, c.enhance),
            c.allowed)
            << c.shown << c.successorLevel << c.grade << c.level << c.enhance;
    }
}

TEST(RuleConstantsTest, MileageGrades) {
    // The pairs 254/255 and 359/360 pin the first two thresholds as inclusive: reaching the number
    // is enough. The last row is above the largest signed 32-bit value, so a conversion to int on
    // the way would turn it negative and lose the top grade.
    struct Case {
        std::uint32_t mileage;
        int grade;
        std::int32_t product;
    };
    for (const Case& c :
         {Case{0, 0, 0}, Case{254, 0, 0}, Case{255, 1, 50001}, Case{359, 1, 50001}, Case{360, 2, 50002},
          Case{900, 3, 50003}, Case{1500, 4, 50004}, Case{3000, 5, 50005}, Case{4000000000u, 5, 50005}}) {
        // The product is looked up from the grade just computed, so the two helpers are checked as
        // a chain. Grade 0 has product 0, and the others have 50000 + grade.
        const int grade = CS::Shop_Mileage::MileageGrade(c.mileage);
        EXPECT_EQ(grade, c.grade) << c.mileage;
        EXPECT_EQ(CS::Shop_Mileage::GradeProduct(grade), c.product) << c.mileage;
    }
    EXPECT_TRUE(CS::Shop_Mileage::IsMileageProduct(50003));
    EXPECT_FALSE(CS::Shop_Mileage::IsMileageProduct(50006));
    // 0 is what grade 0 yields as its product, so it must not pass as a mileage product.
    EXPECT_FALSE(CS::Shop_Mileage::IsMileageProduct(0));
}

TEST(RuleConstantsTest, CrystalAutoChargeLimit) {
    // An absent value is a case of its own with a limit of 10, not the same as a low number: 1
    // already gives 60. The result for 45 fits 60 plus half of 45 rounded down, 60 + 22 = 82.
    EXPECT_EQ(CS::WealthDefine::CrystalAutoChargeMax(std::nullopt), 10u);
    EXPECT_EQ(CS::WealthDefine::CrystalAutoChargeMax(45u), 82u);
    EXPECT_EQ(CS::WealthDefine::CrystalAutoChargeMax(1u), 60u);
}

TEST(RuleConstantsTest, TimeScales) {
    // With the flag off, the second argument does not raise the scale: 9 still gives 1.1. With it
    // on, the faster 2.4 starts at 5, and 4 still gives 1.6.
    EXPECT_FLOAT_EQ(CS::GameSetting::TimeScale(false, 9), 1.1f);
    EXPECT_FLOAT_EQ(CS::GameSetting::TimeScale(true, 4), 1.6f);
    EXPECT_FLOAT_EQ(CS::GameSetting::TimeScale(true, 5), 2.4f);
    EXPECT_FLOAT_EQ(CS::GameSetting::MonopolyScale(false), 0.32f);
    // A fixed tolerance is used here, wider than the few representable steps that EXPECT_FLOAT_EQ
    // allows, so small rounding differences in the result do not fail the test.
    EXPECT_NEAR(CS::GameSetting::MonopolyScale(true), 0.82f, 1e-6);
    // The slowed value that MonopolyScale(false) returns must itself count as slowed, so the
    // comparison has to include 0.32. Changing one of the two numbers means checking the other.
    EXPECT_TRUE(CS::GameSetting::IsSlowed(0.32f));
    EXPECT_FALSE(CS::GameSetting::IsSlowed(0.33f));
}

TEST(RuleConstantsTest, ClearedStageOpensContent) {
    // The match is on the exact stage, not on having passed it: 90 lies beyond 70 but opens
    // nothing and gives 0. Stage 0 gives 0 as well, so 0 stands for "nothing opened".
    struct Case {
        int stage;
        int notify;
    };
    for (const Case& c : {Case{10, 1}, Case{20, 2}, Case{30, 3}, Case{40, 4}, Case{70, 5}, Case{110, 6},
                          Case{90, 0}, Case{261, 0}, Case{0, 0}}) {
        EXPECT_EQ(CS::ContentsLock_Tarn::OpenedContentNotifyType(c.stage), c.notify) << c.stage;
    }
}

TEST(RuleConstantsTest, EquipmentSlotsOpenByHeroLevel) {
    // Each slot opens at its level, not after it. Levels 25 to 29 are the range where the ring
    // slot is open and the necklace slot is still closed.
    struct Case {
        int level;
        bool ring, necklace;
    };
    for (const Case& c :
         {Case{24, false, false}, Case{25, true, false}, Case{29, true, false}, Case{30, true, true}}) {
        EXPECT_EQ(CS::ItemLockLevel::IsRingSlotOpen(c.level), c.ring) << c.level;
        EXPECT_EQ(CS::ItemLockLevel::IsNecklaceSlotOpen(c.level), c.necklace) << c.level;
    }
}

TEST(RuleConstantsTest, AwakeningScreenPrices) {
    using Cost = CS::ItemBuffAwaken::Cost;
    // The parentheses around Cost{...} are needed: the preprocessor splits macro arguments at
    // commas inside braces, so without them the macro would receive three arguments. The awakening
    // numbers grow by 50000 and 50 per step, which makes step 2 cost 100000 + 2 * 50000 = 200000
    // and 50 + 2 * 50 = 150.
    EXPECT_EQ(CS::ItemBuffAwaken::AwakenCost(0), (Cost{100000, 50}));
    EXPECT_EQ(CS::ItemBuffAwaken::AwakenCost(2), (Cost{200000, 150}));
    // Amplifying scales with step + 1: step 9 costs 10 * 20000 = 200000 and 10 * 10 = 100. The
    // same line at step -3 would be -2 * 20000, which is why the negative case below has to be cut
    // off at 0.
    EXPECT_EQ(CS::ItemBuffAwaken::AmplifyCost(0), (Cost{20000, 10}));
    EXPECT_EQ(CS::ItemBuffAwaken::AmplifyCost(9), (Cost{200000, 100}));
    EXPECT_EQ(CS::ItemBuffAwaken::ChangeCost(3), (Cost{30000, 75}));
    // Negative results count as 0.
    EXPECT_EQ(CS::ItemBuffAwaken::AwakenCost(-5), (Cost{0, 0}));
    EXPECT_EQ(CS::ItemBuffAwaken::AmplifyCost(-3), (Cost{0, 0}));
    EXPECT_EQ(CS::ItemBuffAwaken::ChangeCost(-1), (Cost{0, 0}));
}

TEST(RuleConstantsTest, DecompositionGold) {
    using Choice = CS::ItemDecomposition::Choice;
    // A plain entry, a flagged one and a negative one share a list, so the total depends on how
    // the three are treated together. The result is unsigned, so a negative running sum would show
    // up as a huge price.
    const std::vector<Choice> items{{3, false}, {2, true}, {-4, false}};
    EXPECT_EQ(CS::ItemDecomposition::GoldPrice(items), 15000u);
    EXPECT_EQ(CS::ItemDecomposition::GoldPrice({}), 0u);
}

TEST(RuleConstantsTest, InventoryExtensionOfferedBelowTheLimit) {
    // The limit itself is already closed: 200 is refused for the card inventory. The item
    // inventory has its own check, so the two limits can differ.
    EXPECT_TRUE(CS::CardInven::CanExtend(190));
    EXPECT_FALSE(CS::CardInven::CanExtend(200));
    EXPECT_TRUE(CS::ItemInven::CanExtend(199));
    EXPECT_FALSE(CS::ItemInven::CanExtend(210));
}

TEST(RuleConstantsTest, ClearStars) {
    using Clear = CS::AdventureDefine::ClearRecord;
    // At difficulty 0 the rows give this rule: without a lost hero a clear earns 3 stars up to 60
    // seconds and 2 after that; with a lost hero it earns 2 up to 90 seconds and 1 after that. At
    // difficulty 3 the limit after a loss is 120 seconds.
    struct Case {
        Clear clear;
        int stars;
    };
    // Values in a row are the adventure-mode flag, difficulty, play seconds, hero lost and
    // beginner stage. The mode flag wins over the beginner flag: the row with mode false and
    // beginner true gives 1 star, not 3. With limits of 0, a play time of exactly 0 still counts
    // as within the limit.
    const Case cases[] = {
        {{true, 0, 60.0, false, false}, 3},
        {{true, 0, 60.9, false, false}, 3},  // the play time is floored
        {{true, 0, 61.0, false, false}, 2},
        {{true, 0, 90.0, true, false}, 2},
        {{true, 0, 91.0, true, false}, 1},
        {{true, 3, 120.0, true, false}, 2},
        {{true, 3, 121.0, true, false}, 1},
        {{true, 0, 500.0, true, true}, 3},  // the first easy stages always earn every star
        {{true, 1, 500.0, true, false}, 1},
        {{false, 0, 10.0, false, true}, 1},  // other modes
        {{true, 4, 0.0, false, false}, 3},   // a difficulty past the limits: limits of 0
        {{true, 4, 10.0, false, false}, 2},
        {{true, 4, 10.0, true, false}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CS::AdventureDefine::ClearStars(c.clear), c.stars)
            << c.clear.difficulty << " " << c.clear.playSeconds << (c.clear.heroLost ? " lost" : "")
            << (c.clear.beginnerStage ? " beginner" : "");
    }
}

TEST(RuleConstantsTest, DailyDungeonReentryRubies) {
    // On the dungeon's own day the price is 40 * (difficulty + 1), so difficulty 3 costs 160. On
    // another day it is three times as much, 480. Difficulties outside 0 to 3 give 0 whichever day
    // it is, so a price of 0 does not mean a valid free entry.
    struct Case {
        int difficulty;
        bool ownDay;
        std::uint32_t ruby;
    };
    for (const Case& c : {Case{0, true, 40}, Case{1, true, 80}, Case{3, true, 160}, Case{0, false, 120},
                          Case{3, false, 480}, Case{4, true, 0}, Case{4, false, 0}, Case{-1, true, 0}}) {
        EXPECT_EQ(CS::DailyDungeon::StartAgainRuby(c.difficulty, c.ownDay), c.ruby)
            << c.difficulty << c.ownDay;
    }
}

TEST(RuleConstantsTest, RaidEntryAndRewards) {
    EXPECT_EQ(CS::Raid::EntranceBattlePoint(0), 0u);
    EXPECT_EQ(CS::Raid::EntranceBattlePoint(1), 5000u);
    EXPECT_EQ(CS::Raid::EntranceBattlePoint(3), 10000u);

    // The reward amounts are the reward row's (RaidStateTest, TheRewardTableScalesByLevelAndDifficulty).
}

TEST(RuleConstantsTest, RoadTrialAndLeagueLimits) {
    EXPECT_TRUE(CS::RoadTrialDefine::CanReset(0));
    EXPECT_FALSE(CS::RoadTrialDefine::CanReset(1));
    // Only the first number changes between the two calls, so its step from 4 to 5 alone ends the
    // newbie state. The sum of the three goes from 9 to 10 with it.
    EXPECT_TRUE(CS::Pvp::IsNewbie(4, 3, 2));
    EXPECT_FALSE(CS::Pvp::IsNewbie(5, 3, 2));
}

TEST(RuleConstantsTest, GoldMineCurves) {
    // Mining rises by 5 per enhancement up to 20 and by 15 after that: 21 gives 150 + 15 = 165,
    // and 40 gives 150 + 20 * 15 = 450. Storage is 100 times mining in these rows. Ore moves only
    // at full tens, 50 + 50 * (enhance / 10) in whole numbers, so 20 and 21 both give 150.
    struct Case {
        int enhance;
        std::int64_t mining, storage, ore;
    };
    for (const Case& c : {Case{0, 50, 5000, 50}, Case{5, 75, 7500, 50}, Case{10, 100, 10000, 100},
                          Case{20, 150, 15000, 150}, Case{21, 165, 16500, 150}, Case{40, 450, 45000, 250}}) {
        EXPECT_EQ(CS::InvadeDefine::MiningCount(c.enhance), c.mining) << c.enhance;
        EXPECT_EQ(CS::InvadeDefine::GoldOreStorageMax(c.enhance), c.storage) << c.enhance;
        EXPECT_EQ(CS::InvadeDefine::MiningGoldOre(c.enhance), c.ore) << c.enhance;
    }
}

TEST(RuleConstantsTest, GoldMineEnhancePrice) {
    // The price is the sum over the levels gained, not a price for the target alone. Up to 20,
    // reaching level n costs 6000 * n, so 0 to 2 is 6000 + 12000 = 18000. From 19 to 21 crosses
    // into the dearer range: 120000 for level 20 plus 160000 for level 21 gives 280000. A target
    // at or below the current level costs 0.
    struct Case {
        int current, target;
        std::int32_t gold;
    };
    for (const Case& c : {Case{0, 1, 6000}, Case{0, 2, 18000}, Case{0, 20, 1260000}, Case{20, 21, 160000},
                          Case{19, 21, 280000}, Case{5, 5, 0}, Case{5, 3, 0}}) {
        EXPECT_EQ(CS::InvadeDefine::MineEnhanceGold(c.current, c.target), c.gold)
            << c.current << "->" << c.target;
    }
    // A range from outside ends at once and wraps as a 32-bit sum instead of running for ever.
    EXPECT_NO_FATAL_FAILURE(CS::InvadeDefine::MineEnhanceGold(-2000000000, 2000000000));
    EXPECT_EQ(CS::InvadeDefine::EvolveRuby(0), 200u);
    EXPECT_EQ(CS::InvadeDefine::EvolveMithril(2), 18u);
}

TEST(RuleConstantsTest, GuildResearchSteps) {
    using Research = CS::GuildDefine::Research;
    // The first number is 300 per level up to level 10, then ten times that: level 11 gives 300 *
    // 11 * 10 = 33000. With the flag set the base is 800, so 8000 at level 10 becomes 88000 at
    // level 11. Levels 10 and 11 are both listed because the jump lies between them.
    EXPECT_EQ(CS::GuildDefine::LaboratoryResearch(1, false), (Research{300, 15000}));
    EXPECT_EQ(CS::GuildDefine::LaboratoryResearch(10, false), (Research{3000, 600000}));
    EXPECT_EQ(CS::GuildDefine::LaboratoryResearch(11, false), (Research{33000, 3575000}));
    EXPECT_EQ(CS::GuildDefine::LaboratoryResearch(10, true), (Research{8000, 1150000}));
    EXPECT_EQ(CS::GuildDefine::LaboratoryResearch(11, true), (Research{88000, 6875000}));
    EXPECT_EQ(CS::GuildDefine::SkillResearch(1), (Research{720, 100000}));
    EXPECT_EQ(CS::GuildDefine::SkillResearch(11), (Research{39600, 33000000}));
    // A level from outside stays inside the result's range.
    EXPECT_EQ(CS::GuildDefine::SkillResearch(2000000000).gold, std::numeric_limits<std::uint32_t>::max());
}

TEST(RuleConstantsTest, GuildMarkSprites) {
    using GS = CS::GuildSetting;
    // Numbers below 10 are padded to two digits, and MarkIndex reads the same form back. A change
    // to the padding must be made on both sides.
    EXPECT_EQ(GS::MarkSpriteName(GS::GuildMarkFramePrefix, 5), "GuildFrame05");
    EXPECT_EQ(GS::MarkSpriteName(GS::GuildMarkSymbolPrefix, 5), "GuildSymbol05");
    EXPECT_EQ(GS::MarkSpriteName(GS::GuildMarkFramePrefix, 18), "GuildFrame18");
    EXPECT_EQ(GS::MarkIndex(GS::GuildMarkFramePrefix, "GuildFrame05"), 5);
    EXPECT_EQ(GS::MarkIndex(GS::GuildMarkSymbolPrefix, "GuildSymbol18"), 18);
    // The prefix has to match the kind of mark that is asked for, so a symbol name is no frame
    // even though its digits are valid. A name without digits also gives no index, which keeps it
    // apart from a real index such as 0.
    EXPECT_EQ(GS::MarkIndex(GS::GuildMarkFramePrefix, "GuildSymbol05"), std::nullopt);
    EXPECT_EQ(GS::MarkIndex(GS::GuildMarkFramePrefix, "GuildFrameXY"), std::nullopt);
}

TEST(RuleConstantsTest, GuildAssistAndTraining) {
    // The gold is not proportional to the minutes: 15 give 30000, while 20 give twice that. It
    // cannot be replaced by a rate per minute.
    EXPECT_EQ(CS::GuildLaboratory::AssistGoldForMinutes(15), 30000);
    EXPECT_EQ(CS::GuildLaboratory::AssistGoldForMinutes(20), 60000);
    EXPECT_EQ(CS::GuildLaboratory::AssistGoldForMinutes(0), 0);
    EXPECT_FALSE(CS::GuildLaboratory::CanAssist(10));
    EXPECT_TRUE(CS::GuildLaboratory::CanAssist(11));
    // 0 is a special case that allows stopping, although 10 does not. From 11 on it is allowed
    // again, so the check is not a plain "greater than 10".
    EXPECT_TRUE(CS::GuildTraining::CanStop(0));
    EXPECT_FALSE(CS::GuildTraining::CanStop(10));
    EXPECT_TRUE(CS::GuildTraining::CanStop(11));
}

// ---- Client settings holder ---------------------------------------------------------------------------

TEST(ClientSettingsTest, NicknameChecks) {
    // Length and characters are checked separately, and a name may fail one and pass the other:
    // the empty string is too short but holds no forbidden character. A caller that needs a valid
    // name has to ask both.
    struct Case {
        const char* name;
        bool length, chars;
    };
    const Case cases[] = {
        {"abcdefgh", true, true},                                           // 8 ASCII letters
        {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f", false, true},  // 8 kana
        {"\u540d\u524d", true, true},                                       // 2 ideographs
        {"a", false, true},
        {"", false, true},
        {"ab12CD34ef56GH", true, true},  // 14 ASCII
        {"ab12CD34ef56GHi", false, true},
        {"abc def", true, false},
        {"\ud55c\uae00", true, false},  // Hangul
        {"ab_cd", true, false},
        {"abcdefg\u3042", false, true},  // 8 with a kana: not ASCII-only
        {"\U0001F600ab", true, false},   // an emoji counts two units
        {"\xff\xfe", false, false},      // not UTF-8
        // A combining voiced mark attaches to what is drawn before the name: refused first, kept after kana.
        {"\u3099\u304b", true, false},
        {"\u309a\u3042", true, false},
        {"\u304b\u3099", true, true},
        {"\u309b\u3042", true, true},  // the spacing voiced mark is no combining one
        // Unassigned points of the allowed blocks draw as blank boxes.
        {"\u3040\u3042", true, false},
        {"\u3042\u3097", true, false},
        {"\u2e9a\u540d", true, false},
        {"\u540d\u2eff", true, false},
        {"\u2e80\u540d", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NConstants::CheckNicknameLength(c.name), c.length) << c.name;
        EXPECT_EQ(NConstants::CheckNicknamePossibleChar(c.name), c.chars) << c.name;
    }
}

TEST(ClientSettingsTest, SelfIntroductionLength) {
    // Both ends are inclusive: 2 and 64 pass, 1 and 65 fail. The last row is a lone UTF-8 lead
    // byte, which is no complete character.
    struct Case {
        std::string text;
        bool ok;
    };
    for (const Case& c : {Case{"a", false}, Case{"ab", true}, Case{std::string(64, 'x'), true},
                          Case{std::string(65, 'x'), false}, Case{"\xc3", false}}) {
        // The failure message shows the size in bytes, not the text, because one row is not valid
        // UTF-8.
        EXPECT_EQ(NConstants::CheckSelfIntroductionLength(c.text), c.ok) << c.text.size();
    }
}

TEST(ClientSettingsTest, CurrencyItemIds) {
    // 0 means that the currency has no item id, and a value outside the enum ends there too. The
    // mapping cannot be reversed: RedKey and DragonScales share id 14.
    struct Case {
        WealthType type;
        std::int32_t index;
    };
    const Case cases[] = {
        {WealthType::Gold, 1},
        {WealthType::Ruby, 5},
        {WealthType::Crystal, 6},
        {WealthType::Dagger, 7},
        {WealthType::Gcrystal, 0},
        {WealthType::Diamond, 2},
        {WealthType::LightKey, 10},
        {WealthType::Portal, 11},
        {WealthType::Skull, 12},
        {WealthType::Honor, 3},
        {WealthType::Flag, 8},
        {WealthType::Stone, 13},
        {WealthType::RedKey, 14},
        {WealthType::DragonScales, 14},
        {WealthType::IronOre, 0},
        {WealthType::PlacerGold, 0},
        {WealthType::GuildGold, 0},
        {WealthType::Seal, 16},
        {WealthType::Trophy, 17},
        {WealthType::DragonScales2, 19},
        {WealthType::DragonScales3, 20},
        {WealthType::None, 0},
        {static_cast<WealthType>(99), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NConstants::GetWealthDataIndex(c.type), c.index) << static_cast<int>(c.type);
    }
}

TEST(ClientSettingsTest, RepositoryItemIdsAndCurrencies) {
    // A repository's item id and its currency are separate mappings that do not always agree.
    // DaggerInven and FlagInven have id 0 but still name a currency, while PortalInven has
    // neither, although WealthType::Portal itself has id 11.
    struct Case {
        NRewardReposit reposit;
        std::int32_t index;
        WealthType wealth;
    };
    const Case cases[] = {
        {NRewardReposit::GoldInven, 1, WealthType::Gold},
        {NRewardReposit::RubyInven, 5, WealthType::Ruby},
        {NRewardReposit::CrystalInven, 6, WealthType::Crystal},
        {NRewardReposit::DaggerInven, 0, WealthType::Dagger},
        {NRewardReposit::DiamondInven, 2, WealthType::Diamond},
        {NRewardReposit::LightKeyInven, 10, WealthType::LightKey},
        {NRewardReposit::PortalInven, 0, WealthType::None},
        {NRewardReposit::SkullInven, 0, WealthType::None},
        {NRewardReposit::HonorInven, 3, WealthType::Honor},
        {NRewardReposit::FlagInven, 0, WealthType::Flag},
        {NRewardReposit::ScalesInven, 14, WealthType::DragonScales},
        {NRewardReposit::SealInven, 16, WealthType::Seal},
        {NRewardReposit::TrophyInven, 17, WealthType::Trophy},
        {NRewardReposit::Scales2Inven, 19, WealthType::DragonScales2},
        {NRewardReposit::Scales3Inven, 20, WealthType::DragonScales3},
        {NRewardReposit::CardInven, 0, WealthType::None},
        {NRewardReposit::MileageInven, 0, WealthType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NConstants::GetWealthDataIndex(c.reposit), c.index) << static_cast<int>(c.reposit);
        EXPECT_EQ(NConstants::WealthOfReposit(c.reposit), c.wealth) << static_cast<int>(c.reposit);
    }
}

// The holder over a table manager with a few currency item rows.
class ClientSettingsFrameTest : public testsupport::FrameTest {
protected:
    // Fills in only the index, which is the key the rows are looked up by; the other fields keep
    // their defaults.
    NItemData Row(int index) {
        NItemData row;
        row.m_ItemIndex = index;
        return row;
    }
};

TEST_F(ClientSettingsFrameTest, WealthRowsComeFromTheItemTable) {
    EXPECT_EQ(NConstants::GetWealthData(WealthType::Gold), nullptr);  // no table manager yet

    // The lookups below run without a frame in between, so the manager has to be reachable as soon
    // as the component is added.
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, {Row(1), Row(7), Row(8)},
                              &NItemData::m_ItemIndex);
    // ASSERT stops the test here when the row is missing; going on would dereference a null
    // pointer in the next check.
    ASSERT_NE(NConstants::GetWealthData(WealthType::Gold), nullptr);
    EXPECT_EQ(NConstants::GetWealthData(WealthType::Gold)->m_ItemIndex, 1);
    // The flag repository has no item id of its own, yet its currency's row is found.
    ASSERT_NE(NConstants::GetWealthData(NRewardReposit::FlagInven), nullptr);
    EXPECT_EQ(NConstants::GetWealthData(NRewardReposit::FlagInven)->m_ItemIndex, 8);
    // DaggerInven also maps to id 0, so row 7 can only be reached through its currency.
    EXPECT_EQ(NConstants::GetWealthData(NRewardReposit::DaggerInven)->m_ItemIndex, 7);
    EXPECT_EQ(NConstants::GetWealthData(NRewardReposit::PortalInven), nullptr);
    EXPECT_EQ(NConstants::GetWealthData(WealthType::Ruby), nullptr);  // a missing row
    EXPECT_EQ(NConstants::GetWealthData(WealthType::IronOre), nullptr);
}

TEST_F(ClientSettingsFrameTest, CampNamesAndAdventureCost) {
    // The two digits of the enumerator become the two numbers of the name. The None and Max
    // markers are no formations and give an empty name.
    EXPECT_EQ(NConstants::GetCampName(NFormationType::FormationType_32), "Formation 3-2");
    EXPECT_EQ(NConstants::GetCampName(NFormationType::FormationType_14), "Formation 1-4");
    EXPECT_EQ(NConstants::GetCampName(NFormationType::FormationType_None), "");
    EXPECT_EQ(NConstants::GetCampName(NFormationType::FormationType_Max), "");

    // Without a stage instance the cost is 0, not an error. The same call gives 200 once a stage
    // component exists, so the result depends on when it is asked.
    EXPECT_EQ(NConstants::GetAdventureCost(), 0);
    eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    EXPECT_EQ(NConstants::GetAdventureCost(), 200);
}

TEST_F(ClientSettingsFrameTest, MarketChosenAtStart) {
    struct Case {
        const char* platform;
        const char* identifier;
        MarketType market;
    };
    // The identifier is static and outlives the objects made in the loop, so it is set once before
    // them. It matters only on Android: the windows row has the same identifier and still gets
    // Steam.
    NConstants::sm_OneStoreBundleIdentifier = "com.example.onestore";
    const Case cases[] = {
        {"android", "com.example.onestore", MarketType::OneStore},
        {"android", "com.example.game", MarketType::AndroidMarket},
        {"windows", "com.example.onestore", MarketType::Steam},
        {"linux", "com.example.onestore", MarketType::Samsung},  // the scene's value stays
    };
    for (const Case& c : cases) {
        eng::Platform::Config().Set("platform", c.platform);
        eng::Platform::Config().Set("appIdentifier", c.identifier);
        eng::SceneObject* object = eng::SceneObject::Create("NConstants");
        NConstants* constants = object->AddComponent<NConstants>();
        // Set before the first frame, because the market is chosen while that frame runs. The
        // linux row shows that this value is kept when the platform decides nothing.
        constants->SLV_market = MarketType::Samsung;
        eng::testing::RunFrames(1);
        EXPECT_EQ(NConstants::sm_Instance.Get(), constants);
        EXPECT_EQ(constants->SLV_market, c.market) << c.platform << " " << c.identifier;
        // The instance has to be gone before the next row creates its own. Destruction takes
        // effect with the following frame, so the null check comes after RunFrames.
        eng::World::Destroy(object);
        eng::testing::RunFrames(1);
        EXPECT_EQ(NConstants::sm_Instance.Get(), nullptr);
    }
    // Without a ONE store build every Android build is for the phone store.
    NConstants::sm_OneStoreBundleIdentifier.clear();
    eng::Platform::Config().Set("platform", "android");
    eng::Platform::Config().Set("appIdentifier", "");
    // Calls the choice directly, without a component or a frame. The argument is the value to keep
    // when no platform rule applies, and on Android it is replaced.
    EXPECT_EQ(NConstants::ChooseMarket(MarketType::Samsung), MarketType::AndroidMarket);
    // The platform settings are global, so they are restored for the tests that follow. The checks
    // above are EXPECTs, which do not leave the test early, so a failed one still reaches this
    // line.
    eng::Platform::Reset();
}

TEST(ClientSettingsTest, TemplatePathsNameTheScreensTheyShow) {
    // A path is held twice, once in the settings and once by the class that loads the screen.
    // Changing only one of them fails here. A new pair is covered only after a row is added for
    // it.
    struct Case {
        std::string_view setting;
        std::string_view screen;
    };
    const Case cases[] = {
        {NConstants::NScreenBlockGui_Path, NScreenFadeGui::kScreenBlockPath},
        {NConstants::SLVBoxOk_Path, NOkSLVBox::kPrefabPath},
        {NConstants::MessageBoxOk_Path, NOkMessageBox::kPrefabPath},
        {NConstants::MessageBoxOkV2_Path, NOkMessageBoxV2::kPrefabPath},
        {NConstants::MessageBoxOkV3_Path, NOkMessageBoxV3::kPrefabPath},
        {NConstants::MessageBoxOkV4_Path, NOkMessageBoxV4::kPrefabPath},
        {NConstants::NMessageBoxYN_Path, NYNMessageBox::kPrefabPath},
        {NConstants::NMessageBoxYNV2_Path, NYNMessageBoxV2::kPrefabPath},
        {NConstants::NPopupMessageBox_Path, NPopupMessageBox::kPrefabPath},
        {NConstants::NPopupMessageBoxScreenCover_Path, NPopupMessageBoxScreenCover::kPrefabPath},
        {NConstants::NPopupNoTouchBox_Path, NPopupNoTouchBox::kPrefabPath},
        {NConstants::NPopupNoTouchBoxV2_Path, NPopupNoTouchBox::kPrefabPathV2},
        {NConstants::NLoadingBlockGui_Path, NLoadingBlockGui::kPath},
        {NConstants::NLoadingBlockGui2_Path, NLoadingBlockGui::kPathStyle1},
        {NConstants::NLoadingBlockGui3_Path, NLoadingBlockGui::kPathStyle2},
        {NConstants::NCeleMessageBox_Path, NOkCelebrationBox::kPrefabPath},
        {NConstants::NCeleMessageItemBox_Path, NOkCelebrationBox::kItemPrefabPath},
        {NConstants::InGame_BossAppear_Path, NLoadingManager::kBossAppearPath},
        {NConstants::InGame_RewardViewDirect_Path, NLoadingManager::kRewardDirectPath},
        {NConstants::InGame_SimpleRewardViewDirect_Path, NLoadingManager::kSimpleRewardDirectPath},
        {NConstants::InGame_RewardBattleGameClearGui_Path, NLoadingManager::kBattleClearPath},
        {NConstants::InGame_LevelUp_Path, NLoadingManager::kLevelUpEffectPath},
        {NConstants::InGame_RewardGold_Path, NLoadingManager::kRewardGoldPath},
        {NConstants::InGame_RewardCardPath, NLoadingManager::kRewardCardPath},
        {NConstants::InGame_RewardItem_Path, NLoadingManager::kRewardItemPath},
        {NConstants::MercenarySpawnEff_Path, NLoadingManager::kSpawnMercenaryPath},
        {NConstants::NPanelInvadeNotifyPopup_Path, NLobbyLoading::kInvadeNotifyPath},
        {NConstants::NNotice_Path, NNotice::kPrefabPath},
        {NConstants::NRewardNotice_Path, NRewardNotice::kPrefabPath},
        {NConstants::NToolTip_Path, NTooltip::kPrefabPath},
        {NConstants::NToolTipV2_Path, NTooltip::kPrefabPathV2},
        {NConstants::OptionDlg_Path, NGameOptionGui::kPrefabPath},
        {NConstants::NGameOptionCouponDlg_Path, NGameOptionGui::kCouponPrefabPath},
        {NConstants::NPanelCombineRewardGui_Path, NPanelCombineRewardGui::kPrefabPath},
    };
    for (const Case& c : cases) {
        // Both sides are string views, so the characters are compared and not the addresses of the
        // two literals.
        EXPECT_EQ(c.setting, c.screen);
    }
}

}  // namespace
