#include "client/content/NClientContent.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NTutoData.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NRegistManager.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/NTutorialTriggers.h"
#include "client/tutorial/elements/NTutoEleHeroGrowth.h"
#include "client/tutorial/elements/NTutoEleItemDummies.h"
#include "client/tutorial/elements/NTutoEleItemScreen.h"
#include "client/tutorial/elements/NTutoEleModeIntro.h"
#include "client/tutorial/elements/NTutoEleModeMaps.h"
#include "client/tutorial/elements/NTutoEle_AdvLessons.h"
#include "client/tutorial/elements/NTutoEle_ArchiveShop.h"
#include "client/tutorial/elements/NTutoEle_Lobby.h"
#include "client/tutorial/elements/NTutoEle_StageMap.h"
#include "client/tutorial/elements/NTutoSceneChangeElements.h"
#include "client/tutorial/elements/NTutoSkillBattleElements.h"
#include "client/wire/NGameMode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "testing/gameserver/LocalPeers.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The tutorial rows of the sample pack and what their trigger rules and lessons name: every row the rules
// play, every id a row names (its name's text, its reward, its step screens), and the stages, waves and card
// groups the rules and the battle lessons look for, so that each tutorial can be reached by play.
namespace {

using Lock = NConstantsCS::ContentsLock_Tarn;

class SampleTutorialsTest : public testsupport::SamplePackTest {
protected:
    void SetUp() override {
        SamplePackTest::SetUp();
        m_Data->LoadXmlList();
    }

    // The card groups of a wave's enemies.
    std::set<int> WaveGroups(const NSpawnTroopData& wave) {
        std::set<int> groups;
        for (const int troop : wave.TroopList()) {
            const auto row = m_Data->FindTroopData(troop);
            EXPECT_TRUE(row) << "troop " << troop;
            for (const int card : row ? row->CardList() : std::array<int, 5>{}) {
                if (const auto hero = card > 0 ? m_Data->FindCardData(card) : nullptr) {
                    groups.insert(hero->m_CardGroup);
                }
            }
        }
        return groups;
    }
};

std::set<std::string> ListedTemplates(const char* folder) {
    std::ifstream file(std::string("samples/bundle/") + folder + "/bundle.templates");
    std::set<std::string> listed;
    for (std::string line; std::getline(file, line);) {
        listed.insert(line);
    }
    return listed;
}

// Each row the rules play is in the table, with a name a player reads, the reward it names held by the
// reward table and every step screen listed by the gui bundle.
TEST_F(SampleTutorialsTest, EveryRowTheRulesPlayHoldsItsNameRewardAndStepScreens) {
    const std::vector<int> played = {1,  10, 15, 17, 20,   25,   35,   37,   40,   43,   45,   50,   55,  60,
                                     65, 70, 75, 80, 9000, 9005, 9010, 9020, 9025, 9030, 9035, 9040, 9045};
    for (const int index : played) {
        EXPECT_TRUE(m_Data->FindTutoData(index)) << "tutorial " << index;
    }
    // The reward cells as the file has them: the loaded row holds no reward both for 0 and for a missing row.
    std::ifstream file("samples/bundle/xml/TutoData.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string table = text.str();
    static const std::regex row("<Tuto>\\s*<id>([0-9]+)</id>[\\s\\S]*?<rewardId>([0-9]+)</rewardId>");
    const std::set<std::string> listed = ListedTemplates("gui");
    std::size_t rows = 0;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator();
         ++it) {
        ++rows;
        const int index = std::stoi((*it)[1].str());
        SCOPED_TRACE("tutorial " + std::to_string(index));
        const auto tuto = m_Data->FindTutoData(index);
        ASSERT_TRUE(tuto);
        EXPECT_NE(NDataManager::GetTermTranslation(tuto->m_TutoNameNs), tuto->m_TutoNameNs);
        const int reward = std::stoi((*it)[2].str());
        EXPECT_EQ(reward != 0, tuto->m_TutoReward != nullptr) << "reward " << reward;
        if (reward != 0) {
            EXPECT_TRUE(m_Data->FindRewardData(reward)) << "reward " << reward;
        }
        ASSERT_FALSE(tuto->m_TutoStepList.empty());
        for (const NTutoData::NTutoStep& step : tuto->m_TutoStepList) {
            EXPECT_TRUE(listed.contains(step.m_GuiPath)) << step.m_GuiPath;
        }
    }
    EXPECT_EQ(rows, played.size()) << "a row no rule plays";
}

// The crystal lessons meet a devil crystal the player holds by then (the skill enhance screen's shows a held
// crystal's details, the devil crystal screen's rule asks for one): the forced chain's last reward pays one
// for sure, where the pack pays crystals nowhere else.
TEST_F(SampleTutorialsTest, TheChainsLastRewardPaysTheDevilCrystalTheCrystalLessonsShow) {
    const auto tuto = m_Data->FindTutoData(NUserInstance::GetForceTutorial());
    ASSERT_TRUE(tuto);
    ASSERT_TRUE(tuto->m_TutoReward);
    const bool crystal = std::ranges::any_of(tuto->m_TutoReward->m_Rewards, [this](const auto& entry) {
        const auto* item = dynamic_cast<const NRewardData::NRewardBaseItem*>(entry.get());
        const auto row = item ? m_Data->FindItemData(item->m_RewardItem) : nullptr;
        return row && row->IsDevilCrystal() && item->m_RewardObtain == NRewardWay::TutorialClear &&
               item->Chance() >= 100.0f && item->GetCount(NRewardData::NRewardBase::CountType::Min) >= 1;
    });
    EXPECT_TRUE(crystal);
}

// The content and optional tutorials' step screens, as the pack names them: each step's elements are of the
// family its lesson is taught by, as many as the family's road needs (its hand-off sits on the last one, so
// one element short and the tutorial is never cleared, one more and it clears before its last page), each
// page a text of the pack, and a lobby step leads to the scene whose rule plays the lesson.
template <class Element>
bool IsA(const NTutoElementGui* element) {
    return dynamic_cast<const Element*>(element) != nullptr;
}

struct StepCase {
    const char* path;
    bool (*isFamily)(const NTutoElementGui*);
    int elements;
    NSceneStage leadsTo = NSceneStage::SceneStage_None;
};

struct RowCase {
    int tutorial;
    std::vector<StepCase> steps;
};

TEST_F(SampleTutorialsTest, TheContentAndOptionalTutorialsStepsHoldTheirLessonsFamilies) {
    using S = NSceneStage;
    const std::vector<RowCase> rows = {
        {50,
         {{"bundle/gui/tutorial/TutoStepMode50.prefab", IsA<NTutoEle_Infi>, 6},
          {"bundle/gui/tutorial/TutoStepMenu50.prefab", IsA<NTutoEle_BattleMenu>, 3,
           S::SceneStage_InfiniteSelect}}},
        {55,
         {{"bundle/gui/tutorial/TutoStepMode55.prefab", IsA<NTutoEle_Pvp>, 5},
          {"bundle/gui/tutorial/TutoStepMenu55.prefab", IsA<NTutoEle_BattleMenu>, 3,
           S::SceneStage_Challenge}}},
        {60,
         {{"bundle/gui/tutorial/TutoStepMode60.prefab", IsA<NTutoEle_Daily>, 5},
          {"bundle/gui/tutorial/TutoStepMenu60.prefab", IsA<NTutoEle_BattleMenu>, 3, S::SceneStage_Daily}}},
        {65,
         {{"bundle/gui/tutorial/TutoStepMode65.prefab", IsA<NTutoEle_Raid>, 5},
          {"bundle/gui/tutorial/TutoStepMenu65.prefab", IsA<NTutoEle_BattleMenu>, 3, S::SceneStage_Raid}}},
        {70,
         {{"bundle/gui/tutorial/TutoStepMode70.prefab", IsA<NTutoEle_RoadTrial>, 7},
          {"bundle/gui/tutorial/TutoStepMenu70.prefab", IsA<NTutoEle_BattleMenu>, 3,
           S::SceneStage_RoadTrial}}},
        {75,
         {{"bundle/gui/tutorial/TutoStepMode75.prefab", IsA<NTutoEle_Invade>, 8},
          {"bundle/gui/tutorial/TutoStepMenu75.prefab", IsA<NTutoEle_BattleMenu>, 3, S::SceneStage_Invade}}},
        {80,
         {{"bundle/gui/tutorial/TutoStepMode80.prefab", IsA<NTutoEle_EpicDungeon>, 4},
          {"bundle/gui/tutorial/TutoStepMenu80.prefab", IsA<NTutoEle_ToAdv30>, 3, S::SceneStage_Aventure}}},
        {9000, {{"bundle/gui/tutorial/TutoStep9000.prefab", IsA<NTutoEle_ItemCombine>, 5}}},
        {9005, {{"bundle/gui/tutorial/TutoStep9005.prefab", IsA<NTutoEle_SkillEnhance>, 3}}},
        {9010, {{"bundle/gui/tutorial/TutoStep9010.prefab", IsA<NTutoEle_Devil>, 3}}},
        {9020, {{"bundle/gui/tutorial/TutoStep9020.prefab", IsA<NTutoEle_TacticNotify>, 3}}},
        {9025, {{"bundle/gui/tutorial/TutoStep9025.prefab", IsA<NTutoEle_TacticNotify>, 3}}},
        {9030, {{"bundle/gui/tutorial/TutoStep9030.prefab", IsA<NTutoEle_TacticNotify>, 3}}},
        {9035, {{"bundle/gui/tutorial/TutoStep9035.prefab", IsA<NTutoEle_ArchiveShop>, 4}}},
        {9040, {{"bundle/gui/tutorial/TutoStep9040.prefab", IsA<NTutoEle_Charm>, 5}}},
        {9045, {{"bundle/gui/tutorial/TutoStep9045.prefab", IsA<NTutoEle_Potential>, 3}}},
    };
    NClientContent::Register();
    for (const RowCase& row : rows) {
        SCOPED_TRACE("tutorial " + std::to_string(row.tutorial));
        const auto tuto = m_Data->FindTutoData(row.tutorial);
        ASSERT_TRUE(tuto);
        ASSERT_EQ(tuto->m_TutoStepList.size(), row.steps.size());
        // The content tutorials pay a reward; the optional ones only clear.
        EXPECT_EQ(tuto->m_TutoReward != nullptr, row.tutorial < 9000);
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const StepCase& expected = row.steps[i];
            SCOPED_TRACE(expected.path);
            EXPECT_EQ(tuto->m_TutoStepList[i].m_GuiPath, expected.path);
            const auto resource = NObjectTemplate::Find(expected.path);
            ASSERT_TRUE(resource);
            eng::SceneObject* made = resource->Instantiate();
            const NTutoStepGui* step = made ? made->GetComponent<NTutoStepGui>() : nullptr;
            ASSERT_TRUE(step);
            ASSERT_EQ(static_cast<int>(step->m_TutoElementList.size()), expected.elements);
            for (const auto& ref : step->m_TutoElementList) {
                const NTutoElementGui* element = ref.Get();
                ASSERT_TRUE(element);
                EXPECT_TRUE(expected.isFamily(element)) << element->Owner().Name();
                for (const std::string& page : element->m_TutoLabelList) {
                    EXPECT_NE(NDataManager::GetTermTranslation(page), page);
                }
                if (const auto* menu = dynamic_cast<const NTutoEle_BattleMenu*>(element)) {
                    EXPECT_EQ(menu->m_ToSceneStage, expected.leadsTo) << element->Owner().Name();
                    EXPECT_NE(NTutoEle_BattleMenu::ModeOf(menu->m_ToSceneStage),
                              NTutoEle_BattleMenu::kModeNone);
                }
            }
            eng::World::DestroyImmediate(made);
        }
        if (row.steps.size() < 2) {
            continue;
        }
        // The lobby plays the second step, and the scene it leads to the first, the lesson that clears.
        NTutorialTriggerState state;
        state.next = row.tutorial;
        state.isStageClear = [](int) { return true; };
        state.lastDifficultyEpic = true;
        state.scene = S::SceneStage_Lobby;
        EXPECT_EQ(NTutorialTriggers::ForceRule(state).step, 2);
        state.scene = row.steps[1].leadsTo;
        const NTutorialTrigger there = NTutorialTriggers::ForceRule(state);
        EXPECT_EQ(there.tutoIdx, row.tutorial);
        EXPECT_EQ(there.step, 1);
    }
}

// The stages the rules wait for are campaign stages the progress climbs through, and the start-up stage the
// registration scene names is an event stage of two waves: the first battle's lesson plays at the first, the
// ultimate's at the second.
TEST_F(SampleTutorialsTest, TheStagesTheRulesNameAreThereAndTheStartUpStageHasTwoWaves) {
    for (const int stage :
         {1, 2, 3, 4, 5, 6, 141, int{Lock::infiTowerStage}, int{Lock::pvpStage}, int{Lock::dailyStage},
          int{Lock::raidStageEasy}, int{Lock::roadStage}, int{Lock::invadeStage}}) {
        const auto row = m_Data->FindStageData(stage);
        ASSERT_TRUE(row) << "stage " << stage;
        EXPECT_EQ(row->m_GameMode, NGameMode::Adventure) << "stage " << stage;
        EXPECT_GT(row->SpawnWaveCount(), 0) << "stage " << stage;
    }
    const auto startup = m_Data->FindStageData(NRegistManager::kStartupStageIndex);
    ASSERT_TRUE(startup);
    EXPECT_EQ(startup->m_GameMode, NGameMode::Event);
    EXPECT_EQ(startup->SpawnWaveCount(), 2);
}

// Stage 3's lesson watches Aren (card group 1, in the start troop) against the grunts' captain (card group
// 1031) from the stage's second wave on: the wave is there and the captain leads it.
TEST_F(SampleTutorialsTest, StageThreesSecondWaveHoldsTheCaptainTheLessonWatches) {
    const auto stage = m_Data->FindStageData(3);
    ASSERT_TRUE(stage);
    ASSERT_GE(stage->SpawnWaveCount(), 2);
    EXPECT_TRUE(WaveGroups(*stage->SpawnWaveTroop(1)).contains(1031));
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples")) << peers.Error();
    peers.Server().SetCostumes("newcomer", {});
    const auto account = peers.Server().FindAccount("newcomer");
    ASSERT_TRUE(account);
    std::set<int> troopGroups;
    for (const NetCardInfo& hero : account->heroes) {
        const auto row = m_Data->FindCardData(static_cast<int>(hero.card_index));
        if (row && hero.GetTroopNo(TroopType::Troop_Base) == NTroopsNo::TroopsNo_1) {
            troopGroups.insert(row->m_CardGroup);
        }
    }
    // The battle lessons teach Aren (1) and Kaya (3); the skill lesson lets Liora (6) strike too.
    for (const int group : {1, 3, 6}) {
        EXPECT_TRUE(troopGroups.contains(group)) << "card group " << group;
    }
}

// The step screens of the chain's lessons after stage 1, as the rules play them (tutorial, 1-based step): the
// element class every element of the step carries, how many, whether the step hands the tutorial over (a
// reward or a clear) and the stage its end starts. A step that hands over is a first step or one whose first
// element sends the start again: else the server finds no start for the clear and refuses it, and the
// lesson plays again and again. The lobby steps that lead back to the map hand nothing over: the stage's own
// lesson clears the tutorial.
TEST_F(SampleTutorialsTest, TheChainsLessonStepsHoldTheirElementsAndLeadOn) {
    struct LessonStep {
        int tutorial;
        int step;
        const char* element;
        std::size_t elements;
        bool handsOver;
        int startsStage;  // 0: none
        // Elements of another family, by index: the last lesson's right-hand menu is the school popup's.
        std::vector<std::pair<std::size_t, const char*>> others = {};
    };
    const LessonStep cases[] = {
        // The ultimate's lesson resumed in the lobby starts stage 1, whose second wave plays its battle step.
        {10, 2, "NTutoEle_ToBattleEvent1", 1, false, 1},
        // The camera's lesson leads back to stage 1 from the lobby (a player who left between the stage's waves
        // meets its battle step there).
        {17, 1, "NTutoEle_AdvCam", 3, true, 0},      {17, 2, "NTutoEle_ToAdv15", 4, false, 0},
        {20, 1, "NTutoEle_AdvDeckIn", 5, true, 2},   {20, 2, "NTutoEle_ToAdv20", 2, false, 0},
        {25, 1, "NTutoEle_AdvEnhance", 3, true, 3},  {25, 2, "NTutoEle_ToAdv25", 3, false, 0},
        {35, 2, "NTutoEle_ToAdv35", 4, false, 0},    {37, 1, "NTutoEle_AdvSchool", 3, true, 4},
        {37, 2, "NTutoEle_ToAdv30", 3, false, 0},    {40, 1, "NTutoEle_AdvItem", 5, true, 5},
        {40, 2, "NTutoEle_ToAdv25", 3, false, 0},    {40, 3, "NTutoEle_ToAdv25", 3, false, 0},
        {43, 1, "NTutoEle_StarReward", 3, true, 6},  {43, 2, "NTutoEle_ToAdv25", 3, false, 0},
        {43, 3, "NTutoEle_ToAdvMap", 3, false, 0},   {43, 4, "NTutoEle_ToAdv25", 3, false, 0},
        {45, 1, "NTutoEle_School45", 9, true, 0, {{5, "NTutoEle_ToAdvSchool"}, {6, "NTutoEle_ToAdvSchool"}}},
    };
    NTutorialManagerGui::RegisterTemplates();
    for (const LessonStep& c : cases) {
        SCOPED_TRACE("tutorial " + std::to_string(c.tutorial) + " step " + std::to_string(c.step));
        const auto row = m_Data->FindTutoData(c.tutorial);
        ASSERT_TRUE(row);
        ASSERT_GE(row->m_TutoStepList.size(), static_cast<std::size_t>(c.step));
        const std::string& path = row->m_TutoStepList[static_cast<std::size_t>(c.step - 1)].m_GuiPath;
        const auto found = NObjectTemplate::Find(path);
        ASSERT_TRUE(found) << path;
        eng::SceneObject* made = found->Instantiate();
        const NTutoStepGui* step = made ? made->GetComponent<NTutoStepGui>() : nullptr;
        ASSERT_TRUE(step) << path;
        ASSERT_EQ(step->m_TutoElementList.size(), c.elements) << path;
        for (std::size_t i = 0; i < step->m_TutoElementList.size(); ++i) {
            const auto& element = step->m_TutoElementList[i];
            ASSERT_TRUE(element);
            const auto other = std::ranges::find(c.others, i, &std::pair<std::size_t, const char*>::first);
            EXPECT_EQ(element->GetClassInfo().Name(), other != c.others.end() ? other->second : c.element)
                << "element " << i;
            for (const std::string& term : element->m_TutoLabelList) {
                EXPECT_NE(NDataManager::GetTermTranslation(term), term) << "a talk page without its text";
            }
        }
        NTutoElementGui* first = step->m_TutoElementList.front().Get();
        EXPECT_TRUE(!c.handsOver || c.step == 1 || first->TutorialClearStep())
            << "a later step that hands over sends no start";
        const NTutoElementGui* last = step->m_TutoElementList.back().Get();
        int started = 0;
        if (const auto* lesson = dynamic_cast<const NTutoEle_AdvLesson*>(last)) {
            started = lesson->m_StageIdx;
        } else if (const auto* stars = dynamic_cast<const NTutoEle_StarReward*>(last)) {
            started = stars->m_StageIdx;
        } else if (const auto* lead = dynamic_cast<const NTutoEle_ToBattleEvent1*>(last)) {
            started = lead->m_StageIdx;
        }
        EXPECT_EQ(started, c.startsStage);
        if (c.startsStage != 0) {
            const auto stage = m_Data->FindStageData(c.startsStage);
            ASSERT_TRUE(stage);
            EXPECT_EQ(stage->m_GameMode, NGameMode::Adventure);
        }
    }
}

// What the troop and item lessons act on is a new account's: Pip (card group 21) owned outside troop 1, and
// gloves among the start items whose material is their own index, which any hero wears.
TEST_F(SampleTutorialsTest, TheTroopAndItemLessonsFindTheirHeroAndItemOnANewAccount) {
    NTutorialManagerGui::RegisterTemplates();
    const auto deckStep = NObjectTemplate::Find("bundle/gui/tutorial/TutoStepDeckIn20.prefab");
    const auto itemStep = NObjectTemplate::Find("bundle/gui/tutorial/TutoStepItem40.prefab");
    ASSERT_TRUE(deckStep && itemStep);
    const auto* deckIn = dynamic_cast<const NTutoEle_AdvDeckIn*>(
        deckStep->Instantiate()->GetComponent<NTutoStepGui>()->m_TutoElementList.back().Get());
    const auto* item = dynamic_cast<const NTutoEle_AdvItem*>(
        itemStep->Instantiate()->GetComponent<NTutoStepGui>()->m_TutoElementList.back().Get());
    ASSERT_TRUE(deckIn && item);
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples")) << peers.Error();
    peers.Server().SetCostumes("newcomer", {});
    const auto account = peers.Server().FindAccount("newcomer");
    ASSERT_TRUE(account);
    bool owned = false;
    for (const NetCardInfo& hero : account->heroes) {
        const auto row = m_Data->FindCardData(static_cast<int>(hero.card_index));
        if (row && row->m_CardGroup == deckIn->m_CardGroup) {
            owned = true;
            EXPECT_NE(hero.GetTroopNo(TroopType::Troop_Base), NTroopsNo::TroopsNo_1);
        }
    }
    EXPECT_TRUE(owned) << "card group " << deckIn->m_CardGroup;
    const auto gloves = m_Data->FindItemData(item->m_ItemMaterial);
    ASSERT_TRUE(gloves);
    EXPECT_EQ(gloves->m_MaterialKey, item->m_ItemMaterial);
    std::ifstream file("samples/GameServer/StartItems.json");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"item_index\":" + std::to_string(item->m_ItemMaterial) + ","), std::string::npos);
}

// The start-up battle's ultimate lesson teaches a hero of a new account's troop 1 the ultimate of that hero's
// row, and the row's grade allows an ultimate: below grade 4 the battle refuses it ("The hero's grade is too
// low for this skill.") and the lesson strikes no blow.
TEST_F(SampleTutorialsTest, TheStartUpBattlesUltimateLessonTeachesAnUltimateItsHeroMayUse) {
    NTutorialManagerGui::RegisterTemplates();
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples")) << peers.Error();
    peers.Server().SetCostumes("newcomer", {});
    const auto account = peers.Server().FindAccount("newcomer");
    ASSERT_TRUE(account);
    const auto found = NObjectTemplate::Find("bundle/gui/tutorial/TutoStepBattle10.prefab");
    ASSERT_TRUE(found);
    const NTutoStepGui* step = found->Instantiate()->GetComponent<NTutoStepGui>();
    ASSERT_TRUE(step && !step->m_TutoElementList.empty());
    for (const auto& ref : step->m_TutoElementList) {
        const auto* lesson = dynamic_cast<const NTutoEle_UltiSkillBattle10*>(ref.Get());
        ASSERT_TRUE(lesson);
        std::shared_ptr<const NCardData> taught;
        for (const NetCardInfo& hero : account->heroes) {
            const auto row = m_Data->FindCardData(static_cast<int>(hero.card_index));
            if (row && row->m_CardGroup == lesson->m_BaseSkillCardGroup &&
                hero.GetTroopNo(TroopType::Troop_Base) == NTroopsNo::TroopsNo_1) {
                taught = row;
            }
        }
        ASSERT_TRUE(taught) << "card group " << lesson->m_BaseSkillCardGroup << " is not in troop 1";
        EXPECT_EQ(taught->m_UltimateSkillDataId, lesson->m_BaseSkillId);
        EXPECT_GE(taught->m_InitGrade, NConstantsCS::SkillDefine::MIN_CARD_GRADE) << "card " << taught->m_CardIndex;
    }
}

// A battle lesson's page shows a pointer only where the lesson places it and a marker only where it follows a
// unit (every page carries both, as its element reads them): a part the page leaves alone would stand at the
// screen's centre, pointing at nothing.
TEST_F(SampleTutorialsTest, TheBattleLessonsPagesCarryOnlyThePointersAndMarkersTheyPlace) {
    struct Case {
        const char* path;
        std::set<std::size_t> pointers;
        std::set<std::size_t> markers;
    };
    const Case cases[] = {
        {"bundle/gui/tutorial/TutoStepBattle01.prefab", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"bundle/gui/tutorial/TutoStepBattle10.prefab", {1}, {}},
        {"bundle/gui/tutorial/TutoStepBattle15.prefab", {4}, {}},
        {"bundle/gui/tutorial/TutoStepBattle35.prefab", {3}, {2, 4}},
    };
    NTutorialManagerGui::RegisterTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = NObjectTemplate::Find(c.path);
        ASSERT_TRUE(found);
        const NTutoStepGui* step = found->Instantiate()->GetComponent<NTutoStepGui>();
        ASSERT_TRUE(step);
        for (std::size_t i = 0; i < step->m_TutoElementList.size(); ++i) {
            const eng::SceneObject& page = step->m_TutoElementList[i]->Owner();
            const eng::SceneObject* pointer = page.FindChild("NextPointer");
            const eng::SceneObject* marker = page.FindChild("UnitMarker");
            ASSERT_TRUE(pointer && marker) << "element " << i;
            EXPECT_EQ(pointer->ActiveSelf(), c.pointers.contains(i)) << "element " << i;
            EXPECT_EQ(marker->ActiveSelf(), c.markers.contains(i)) << "element " << i;
        }
    }
}

}  // namespace
