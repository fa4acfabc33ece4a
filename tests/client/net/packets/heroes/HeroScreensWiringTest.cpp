// The hero growth and grade answers reach the stage screens that are open: the stage managers start their
// presentation or move on to it, the root screens empty their material slots and redraw, and an enhance
// finished during a battle shows its result; with the screens absent the answers apply as before.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/heroes/grade/NTranscendPresentManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSkillEnhanceDesc.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/cinema/CutScene.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/HeroGrowthFixture.h"
#include "tests/support/HeroRaiseRows.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kHeroScreensWiringTarget = 77;
// The only stack of this row is filed under guid 600, so requests name 600 while item rows,
// recipes and the server's item kinds name 601.
constexpr std::uint32_t kHeroScreensWiringStone = 601;
constexpr int kHeroScreensWiringSkill = 3001;

// A signed-in player whose account and collection hold the target hero 77 (successor level 4) and the
// material heroes 81 to 84, and one stack of five stones.
class HeroScreensWiringTest : public modestest::HeroGrowthServerTest {
public:
    // Tests that walk a table of cases call this again after TearDown, so each round files the
    // account anew and none builds on the answers of the round before. Heroes must be looked up
    // again after each call.
    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        // The item and card rows are in the tables before the heroes are filed and the item list
        // is read, so they are already there for whatever looks them up.
        testsupport::SetItemRows(*m_Data, {testsupport::ItemRow(kHeroScreensWiringStone, NItemType::Material,
                                                                NItemUseType::Count, 99)});
        NCardData card;
        card.m_CardIndex = 1;
        card.m_InitGrade = 4;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                                  &NCardData::m_CardIndex);
        // This files the stack on the server alone; the client's inventory learns of it from the
        // item list requested below.
        m_Server->SetItems("mode", {testsupport::ItemRecord(600, kHeroScreensWiringStone, 5)});
        FileGrowthHeroes({kHeroScreensWiringTarget, 81, 82, 83, 84}, kHeroScreensWiringSkill);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_Session->SetSelectCardGuid(std::to_string(kHeroScreensWiringTarget));
        m_Session->m_SelectCardInstList.clear();
    }
    // Replaces the selection with the collection's own instances in the order given: {81, 82}
    // leaves two entries, 81 first. The heroes must still be in the collection, because Hero gives
    // nothing for one that has left it.
    void Select(const std::vector<std::uint64_t>& seqs) {
        m_Session->m_SelectCardInstList.clear();
        for (std::uint64_t seq : seqs) {
            m_Session->m_SelectCardInstList.push_back(Hero(seq));
        }
    }
    template <class T>
    static T* Open(const char* name) {
        // Each call makes a new scene object, even under a name used before. The component belongs
        // to that object, so callers keep a plain pointer and never delete it.
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
    // A cut-scene long enough to be playing when the answer has been applied.
    static eng::CutScene* CutScene(const char* name) {
        auto* cutScene = Open<eng::CutScene>(name);
        cutScene->SetDuration(10.0f);
        return cutScene;
    }
    static eng::GuiLabel* Label(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<eng::GuiLabel>();
    }
    // A growth root with two filled material slots and its count label.
    template <class T>
    static T* OpenRoot(const char* name) {
        T* root = Open<T>(name);
        // The growth test that uses these slots consumes 81 and 82, not 83 and 84. A slot found
        // empty afterwards was therefore emptied by the screen, not by its hero leaving the
        // collection.
        for (std::uint64_t seq : {std::uint64_t{83}, std::uint64_t{84}}) {
            auto* slot = eng::SceneObject::Create("Mat")->AddComponent<NUpdateCardInstInfo>();
            slot->SetCard_Inst(Hero(seq));
            root->m_MatSlots.emplace_back(slot);
        }
        root->m_lbMatCount = eng::Ref<eng::GuiLabel>(Label("lbMatCount"));
        return root;
    }
    // The stand-in's target made fit for a successor step (the gate lowered below the level cap) with those
    // points and level, and its material heroes of the rows given.
    void ReadyForSuccessor(std::uint32_t points, std::uint16_t level, int materialRow) {
        // The limit stays lowered until TearDown resets the optional. Calling this twice is fine
        // for the optional itself: emplace destroys the gate it holds before it makes the next
        // one.
        m_Gate.emplace();
        m_Server->SetCardGroups(testsupport::HeroRaiseServerGroups());
        // This is a copy of the account's heroes, so the edits below reach the server only through
        // the SetHeroes call after the loop.
        auto heroes = m_Server->FindAccount("mode")->heroes;
        for (NetCardInfo& hero : heroes) {
            if (hero.card_seq == kHeroScreensWiringTarget) {
                // The general preparation comes first, so that the points and level given by the
                // caller are the ones that remain.
                testsupport::MakeRaiseTarget(hero);
                hero.card_heir_point = points;
                hero.card_heir_level = level;
            } else {
                hero.card_index = static_cast<std::uint32_t>(materialRow);
            }
        }
        m_Server->SetHeroes("mode", heroes);
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.gold = 5000000;
        m_Server->SetUserInfo("mode", info);
        // No list is read again after the server was edited, so the client's gold, points and
        // level are set by hand to the same numbers. Otherwise client and server would start the
        // step from different values.
        m_User->SetGold(info.gold);
        Hero(kHeroScreensWiringTarget)->SetSuccessorPoint(points);
        Hero(kHeroScreensWiringTarget)->SetSuccessorLevel(level);
    }
    // The gate is released before the base fixture goes down. Resetting an empty optional does
    // nothing, so tests that never lowered the gate pass through here as well.
    void TearDown() override {
        m_Gate.reset();
        HeroGrowthServerTest::TearDown();
    }
    std::optional<testsupport::SuccessorGateLowered> m_Gate;

    // A slot counts as empty when it holds no hero and its object is switched off; either one left
    // over fails the check. A root without slots also gives true, so the result means something
    // only for a root whose slots were filled first, as OpenRoot does.
    template <class T>
    static bool SlotsEmpty(const T& root) {
        for (const auto& slot : root.m_MatSlots) {
            if (slot->Card_Inst() || slot->Owner().ActiveSelf()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(HeroScreensWiringTest, AnEnhanceFinishedDuringABattleShowsItsResultWithTheConsumedHeroes) {
    struct Case {
        NSceneStage stage;
        bool shown;
    };
    // The same request runs on both stages, so the stage alone decides whether the dialog appears:
    // SceneStage_Game shows it, SceneStage_Hero does not.
    for (const Case c :
         {Case{NSceneStage::SceneStage_Game, true}, Case{NSceneStage::SceneStage_Hero, false}}) {
        SCOPED_TRACE(eng::EnumName(c.stage));
        // The test framework has already run SetUp once before the body, so each round first takes
        // that down. The last round is left standing for the framework's own TearDown.
        TearDown();
        SetUp();
        m_Session->SetCurrentStage(c.stage);
        Select({81, 82});
        ASSERT_TRUE(Run(m_Session->Process_CardEnhance()));
        // The instance reference is empty when no dialog was opened, which is the expected result
        // on the hero stage; the checks on its content are therefore guarded.
        NEnhanceResultDlg* dialog = NEnhanceResultDlg::sm_Instance.Get();
        ASSERT_EQ(dialog != nullptr, c.shown);
        if (dialog) {
            ASSERT_GE(dialog->m_Mats.size(), 2u);
            ASSERT_TRUE(dialog->m_Mats[0]->Card_Inst());
            // The entries follow the order of the selection, 81 then 82. Both heroes can still be
            // read from the dialog although the enhance used them up.
            EXPECT_EQ(dialog->m_Mats[0]->Card_Inst()->Card_Seq(), 81u);
            EXPECT_EQ(dialog->m_Mats[1]->Card_Inst()->Card_Seq(), 82u);
            EXPECT_FALSE(dialog->m_Mats[2]->Owner().ActiveSelf());
            EXPECT_EQ(dialog->m_txBeforeEnhance->Text(), "0");
            EXPECT_EQ(dialog->m_txAfterEnhance->Text(),
                      std::to_string(Hero(kHeroScreensWiringTarget)->GetCardEnhance()));
        }
        // Emptying the selection does not depend on the dialog: it happens on both stages.
        EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
    }
}

// The stage presents the heroes the answer consumed, and its screen's slots empty; the successor's count
// still sees the selection, the enhance count no longer does.
TEST_F(HeroScreensWiringTest, AGrowthAnswerStartsTheOpenStagesPresentationAndEmptiesItsSlots) {
    // The managers, roots and requests are held as functions because they have to be made inside a
    // round, after SetUp has rebuilt the session and the heroes they use.
    struct Case {
        const char* name;
        std::function<NHeroDirectionManager*()> openManager;
        std::function<NSceneGrowthRootGui*()> openRoot;
        std::function<eng::Task(HeroScreensWiringTest&)> start;
        const char* count;
        // A successor point step starts its materials after the camera's move.
        bool startsAtOnce;
    };
    const Case cases[] = {
        {"enhance", [] { return Open<NEnhanceManager>("Stage"); },
         [] { return OpenRoot<NSceneEnhanceRootGui>("Root"); },
         [](HeroScreensWiringTest& t) { return t.m_Session->Process_CardEnhance(); }, "0/12", true},
        {"successor points", [] { return Open<NSuccessorManager>("Stage"); },
         [] { return OpenRoot<NSceneSuccessorRootGui>("Root"); },
         [](HeroScreensWiringTest& t) {
             // The server's and the client's copies of the target are prepared here, right before
             // the request, with 0 points at level 4 and with row 1 for the materials.
             t.ReadyForSuccessor(0, 4, 1);  // two heroes of the target's own family
             return t.m_Session->Process_CardHeirEnhance(kHeroScreensWiringTarget, {81, 82}, false);
         },
         "2/12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Stage and root are open before the request starts, since the answer looks for open
        // screens when it is applied.
        NHeroDirectionManager* stage = c.openManager();
        NSceneGrowthRootGui* root = c.openRoot();
        Select({81, 82});
        ASSERT_TRUE(Run(c.start(*this)));
        // Both sides are truth values: the enhance must stand at Start once the answer is applied,
        // and the point step must not. What the point step does during its delay is followed in
        // the next test.
        EXPECT_EQ(stage->Step() == NHeroDirectionManager::EnhanceStep::Start, c.startsAtOnce);
        EXPECT_EQ(stage->EffectStartIndex(), 0);
        EXPECT_TRUE(stage->IsScenePresentation());
        // The stage keeps its own list of the two consumed heroes. It needs one because the
        // selection is already empty when the presentation plays, as the last check of the round
        // shows.
        ASSERT_EQ(stage->m_BackupMaterials.size(), 2u);
        EXPECT_EQ(stage->m_BackupMaterials[1]->Card_Seq(), 82u);
        EXPECT_TRUE(SlotsEmpty(*root));
        EXPECT_EQ(root->m_lbMatCount->Text(), c.count);
        EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
    }
}

TEST_F(HeroScreensWiringTest, ASuccessorStepPlaysTheCutSceneOfItsLevelOrStartsAfterThePointsCameraMove) {
    struct Case {
        const char* name;
        bool levelUp;
        std::uint16_t levelBefore;
        bool levelUpPlays;
        bool lastLevelPlays;
    };
    // The starting points follow from the case: 3 to 4 begins with NeedSuccessorPointByLevel(4), 4
    // to 5 with NeedSuccessorPointByLevel(5), and the point step with 0. The level the step leads
    // to picks the cut-scene, so reaching 5 plays m_LevelMaxCutScene and reaching 4 plays
    // m_LevelUpCutScene.
    for (const Case& c : {Case{"level 4 to 5: the last level's cut-scene", true, 4, false, true},
                          Case{"level 3 to 4: the level-up cut-scene", true, 3, true, false},
                          Case{"points: no cut-scene", false, 4, false, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A level step once the points are reached, with a core hero; a point step with a hero of the
        // target's family.
        ReadyForSuccessor(c.levelUp ? NCardInstance::NeedSuccessorPointByLevel(c.levelBefore + 1) : 0,
                          c.levelBefore, c.levelUp ? testsupport::heroraise::kCoreFire6 : 1);
        auto* stage = Open<NSuccessorManager>("Stage");
        // Both cut-scenes are attached in every case, so the checks also catch the wrong one
        // playing, not just the right one staying still.
        stage->m_LevelUpCutScene = eng::Ref<eng::CutScene>(CutScene("LevelUp"));
        stage->m_LevelMaxCutScene = eng::Ref<eng::CutScene>(CutScene("LevelMax"));
        auto* root = Open<NSceneSuccessorRootGui>("Root");
        root->m_lbPointPresent = eng::Ref<eng::GuiLabel>(Label("lbPointPresent"));
        Select({81});
        ASSERT_TRUE(Run(m_Session->Process_CardHeirEnhance(kHeroScreensWiringTarget, {81}, c.levelUp)));
        EXPECT_EQ(stage->m_LevelUpCutScene->State() == eng::CutSceneState::Playing, c.levelUpPlays);
        EXPECT_EQ(stage->m_LevelMaxCutScene->State() == eng::CutSceneState::Playing, c.lastLevelPlays);
        // The point label is switched on for a point step and off for a level step.
        EXPECT_EQ(root->m_lbPointPresent->Owner().ActiveSelf(), !c.levelUp);
        EXPECT_TRUE(stage->IsScenePresentation());
        if (c.levelUp) {
            // A level step stands at Start as soon as its answer is applied, so the frame counting
            // below does not concern it.
            EXPECT_EQ(stage->Step(), NHeroDirectionManager::EnhanceStep::Start);
            continue;
        }
        EXPECT_EQ(root->m_lbPointPresent->Text(), std::to_string(NSuccessorManager::sm_LastSuccessorPoint));
        EXPECT_EQ(stage->Step(), NHeroDirectionManager::EnhanceStep::None) << "the camera moves first";
        // The delay is in seconds and the frames run at 60 to the second. The check stops 6 frames
        // short of the end and then runs 12 more, which lands 6 frames past it. A delay of 1
        // second, for example, would be looked at after 54 and after 66 frames, leaving room for
        // rounding on either side.
        eng::testing::RunFrames(static_cast<std::int64_t>(NSuccessorManager::kPointPresentDelay * 60.0f) - 6);
        EXPECT_EQ(stage->Step(), NHeroDirectionManager::EnhanceStep::None);
        eng::testing::RunFrames(12);
        // The step is compared with None and not with Start, because the presentation may have
        // moved beyond Start within the few frames after the delay.
        EXPECT_NE(stage->Step(), NHeroDirectionManager::EnhanceStep::None)
            << "the first material is presented";
        EXPECT_EQ(stage->EffectStartIndex(), 0);
    }
}

TEST_F(HeroScreensWiringTest, ASkillStepRedrawsTheSelectedRowWithItsTextsAndPrice) {
    // The stand-in takes the fire stones of a fire hero and 2,000 gold for level 2.
    testing_gameserver::CardGroups serverRows;
    // Card row 1 becomes a fire hero and, below, item row 601 a fire skill stone. Both are set on
    // the server only, which is where the request is judged.
    serverRows.SetTraits(1, {.attribute = NAttribute::Fire});
    m_Server->SetCardGroups(serverRows);
    testing_gameserver::ItemKinds kinds;
    kinds.Add(kHeroScreensWiringStone, {NItemType::MatSkillFire});
    m_Server->SetItemKinds(kinds);
    NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
    info.gold = 10000;
    m_Server->SetUserInfo("mode", info);
    auto* root = Open<NSceneSkillEnhanceRootGui>("Root");
    root->m_Player = eng::Ref<NPlayer>(Open<NPlayer>("Player"));
    // Each description gets just its name label, the one part of it that the checks read.
    const auto desc = [&](const char* name) {
        auto* made = Open<NSkillEnhanceDesc>(name);
        made->m_SkillName = eng::Ref<eng::GuiLabel>(Label("SkillName"));
        return eng::Ref<NSkillEnhanceDesc>(made);
    };
    root->m_BeforeSkillDesc = desc("Before");
    root->m_AfterSkillDesc = desc("After");
    root->m_SkillUpCostGold = eng::Ref<eng::GuiLabel>(Label("lbGold"));
    root->m_EnhanceButton = eng::Ref<eng::GuiButton>(Open<eng::GuiButton>("Btn"));
    auto* row = Open<NSkillEnhanceInfo>("Row");
    row->m_lbSkillLevel = eng::Ref<eng::GuiLabel>(Label("lbLevel"));
    // The row is made by the test and kept, so the expected texts can ask the same row for its
    // skill name and do not depend on what that name is.
    auto skillRow = std::make_shared<NSkillData>();
    skillRow->m_SkillIndex = kHeroScreensWiringSkill;
    row->SetSkillInst(std::make_shared<NSkillInstance>(skillRow));
    // The answer redraws the row the screen has selected, so the test's row has to be that one.
    root->m_SelectSkill = eng::Ref<NSkillEnhanceInfo>(row);
    // Three of the five stones in stack 600 are paid.
    ASSERT_TRUE(Run(m_Session->Process_SkillEnhance(kHeroScreensWiringSkill, false, {{600, 3}})));
    EXPECT_EQ(row->SkillInst()->SkillLevel(), 2);
    EXPECT_EQ(row->m_lbSkillLevel->Text(), "Lv.2");
    EXPECT_FALSE(row->m_bEnhanceMax);
    // The skill now stands at 2, so the before text names level 2 and the after text level 3. The
    // blank at the end is part of the text the screen writes.
    EXPECT_EQ(root->m_BeforeSkillDesc->m_SkillName->Text(), "Lv.2 " + skillRow->GetSkillName() + " ");
    EXPECT_EQ(root->m_AfterSkillDesc->m_SkillName->Text(), "Lv.3 " + skillRow->GetSkillName() + " ");
    EXPECT_EQ(row->SkillInst()->SkillLevel(), 2) << "the after text leaves the level as it was";
    // This is the price of the next step, from level 2 to 3, and no longer the 2,000 just paid for
    // level 2.
    EXPECT_EQ(root->m_SkillUpCostGold->Text(), "2,200");
    EXPECT_TRUE(root->m_EnhanceButton->IsEnabled());
}

// Each grade answer moves the open stage on to its presentation; without the stage it stays put.
TEST_F(HeroScreensWiringTest, AGradeAnswerMovesTheOpenStageOnToItsPresentation) {
    struct Case {
        const char* name;
        std::function<void()> openStage;
        std::function<eng::Task(HeroScreensWiringTest&)> start;
        const char* scene;
    };
    // The combination and its retry lead to the same scene but from different stages: the retry is
    // asked for by the direction stage itself, which then loads its own scene again.
    const Case cases[] = {
        {"promotion", [] { Open<NPromoteManager>("Stage"); },
         [](HeroScreensWiringTest& t) {
             // The preparation belongs to the start function, so it works on the account that this
             // round's SetUp filed.
             t.ReadyForPromote(kHeroScreensWiringTarget, 0, kHeroScreensWiringStone);
             return t.m_Session->Process_CardPromote("77", "81", std::nullopt);
         },
         "bundle/scene/inlobby/scenePromotePresent"},
        {"transcendence", [] { Open<NTranscendManager>("Stage"); },
         [](HeroScreensWiringTest& t) {
             t.ReadyGradeStep(kHeroScreensWiringStone, NItemType::TranscendenceStone, 0, {});
             return t.m_Session->Process_CardTranscend("77", "81", {});
         },
         "bundle/scene/inlobby/sceneTranscendPresent"},
        {"combination", [] { Open<NHeroComposeManager>("Stage"); },
         [](HeroScreensWiringTest& t) {
             t.ReadyGradeStep(kHeroScreensWiringStone, NItemType::RebornTicket, 0, {});
             return t.m_Session->Process_CardCompose("81", "82", std::nullopt);
         },
         "bundle/scene/inlobby/sceneHeroComposeDirection"},
        {"combination retry", [] { Open<NHeroComposeDirectionManager>("Stage"); },
         [](HeroScreensWiringTest& t) {
             t.ReadyComposeRetry(kHeroScreensWiringStone, 83);
             return t.m_Session->Process_CardComposeRetry(Hero(83));
         },
         "bundle/scene/inlobby/sceneHeroComposeDirection"},
    };
    for (const Case& c : cases) {
        // The round without a stage proves that the request succeeds all the same and that the
        // move comes from the open stage, not from the packet.
        for (const bool open : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (open ? ", stage open" : ", no stage"));
            TearDown();
            SetUp();
            if (open) {
                c.openStage();
            }
            // An empty name afterwards then means that no scene was asked for, rather than that an
            // earlier name was left in place.
            m_Session->m_LastSceneName.clear();
            eng::testing::LogCapture quiet;  // the stage scenes come with the bundles
            ASSERT_TRUE(Run(c.start(*this)));
            EXPECT_EQ(m_Session->m_LastSceneName, open ? c.scene : "");
        }
    }
}

TEST_F(HeroScreensWiringTest, ARetryClosesThePresentationsDialogsAndComesFromTheHeroScreen) {
    auto* stage = Open<NHeroComposeDirectionManager>("Stage");
    eng::SceneObject* dialog =
        stage->PushDialog(NEnhanceResultDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_TRUE(dialog);
    // The reference follows the scene object and turns false once that object is destroyed, which
    // a plain pointer could not tell.
    const eng::Ref<eng::SceneObject> pushed(dialog);
    // The session starts on the direction stage, so finding it on the hero stage at the end shows
    // that the retry changed it.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ComposeDirection);
    eng::testing::LogCapture quiet;
    ReadyComposeRetry(kHeroScreensWiringStone, 83);
    ASSERT_TRUE(Run(m_Session->Process_CardComposeRetry(Hero(83))));
    EXPECT_FALSE(pushed);
    EXPECT_TRUE(stage->m_DialogList.empty());
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Hero);
}

// The transcend answer takes the material it named; the presentation only empties the selection, so a
// hero the server never took stays even when the selection held it.
TEST_F(HeroScreensWiringTest,
       TheTranscendMaterialLeavesOnceWithTheAnswerAndThePresentationOnlyEmptiesTheList) {
    // The selection holds 81 and 84 while the request names 81 alone. That difference separates
    // what the answer takes from what the presentation clears.
    Select({81, 84});
    ReadyGradeStep(kHeroScreensWiringStone, NItemType::TranscendenceStone, 0, {});
    ASSERT_TRUE(Run(m_Session->Process_CardTranscend("77", "81", {})));
    EXPECT_FALSE(Hero(81));
    // The answer has removed 81 from the collection but has not touched the selection, which still
    // holds both instances for the presentation to draw.
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 2u) << "the presentation shows the material";
    Open<NTranscendPresentManager>("Present")->Process_RemoveMatCard();
    EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
    EXPECT_TRUE(Hero(84));
}

TEST_F(HeroScreensWiringTest, ASpecialCombinationPresentsThenRedrawsTheRecipeButton) {
    auto* stage = Open<NHeroSpecialComposeManager>("Stage");
    stage->m_DirectionCutScene = eng::Ref<eng::CutScene>(CutScene("Direction"));
    // The stand-in's recipe makes row 1 from one stone as its soul.
    testing_gameserver::CardGroups rows;
    rows.Add(1, 1, 1);
    NCardSpecialRebirth recipe;
    recipe.m_Index = 1;
    // The recipe names the stone by its item row, 601, with a count of 1, while the request pays
    // with stack 600, also 1.
    recipe.m_MatSoulList = {{static_cast<int>(kHeroScreensWiringStone), 1}};
    rows.SetRebirthRecipe(recipe);
    m_Server->SetCardGroups(rows);
    ASSERT_TRUE(Run(m_Session->Process_CardSpecialCompose(true, 1, std::nullopt, std::nullopt, {{600, 1}})));
    EXPECT_EQ(stage->m_DirectionCutScene->State(), eng::CutSceneState::Playing);
    EXPECT_TRUE(stage->IsScenePresentation());
    // Stopping the cut-scene stands for its end, so the test need not wait out its 10 seconds. The
    // two frames after it give the stage time to notice and finish its presentation.
    stage->m_DirectionCutScene->Stop();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(stage->IsScenePresentation());
}

TEST_F(HeroScreensWiringTest, AnEquipChangeRedrawsThePromoteScreenAndKeepsTheMaterial) {
    auto* root = Open<NScenePromoteRootGui>("Root");
    root->m_PromoteCardInfo = eng::Ref<NUpdateCardInstInfo>(Open<NUpdateCardInstInfo>("Card"));
    // The screen fills itself once its hero list exists.
    root->m_HeroInven = eng::Ref<NHeroDeckInvenGui>(Open<NHeroDeckInvenGui>("List"));
    // The material is chosen before the equip request, so a redraw that reset the whole screen
    // would lose it and fail the last check.
    root->m_MatCard = Hero(81);
    ASSERT_TRUE(Run(m_Session->Process_ItemEquip("77", "600", false)));
    // The card entry was opened without a hero, so the target found in it can only have been put
    // there by the redraw.
    ASSERT_TRUE(root->m_PromoteCardInfo->Card_Inst());
    EXPECT_EQ(root->m_PromoteCardInfo->Card_Inst()->Card_Seq(), kHeroScreensWiringTarget);
    EXPECT_EQ(root->m_MatCard, Hero(81)) << "the chosen material stays";
}

// A screen that counts stones or items from the item list asks for it when it opens without one.
TEST_F(HeroScreensWiringTest, TheSkillAndSpecialComposeScreensAskForAnUnreadItemList) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"skill enhance screen", [] { Open<NSceneSkillEnhanceRootGui>("Root"); }},
        {"special compose stage", [] { Open<NHeroSpecialComposeManager>("Stage"); }},
    };
    for (const Case& c : cases) {
        for (const bool dirty : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (dirty ? ", unread" : ", read"));
            TearDown();
            SetUp();
            // SetUp has already read the list, so the flag is set by hand for both rounds, just
            // before the screen opens.
            NItemInven::Instance().Dirty = dirty;
            // SetUp posted an item list request of its own, so the test compares the count before
            // and after opening instead of expecting a fixed total.
            const std::size_t before = m_Server->PostCount("ItemListAll");
            c.open();
            // Opening the screen merely starts the request; running the queue lets it reach the
            // server before the count is taken.
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(m_Server->PostCount("ItemListAll") - before, dirty ? 1u : 0u);
        }
    }
}

// Answers that change a material the special-compose screens show redraw them: the picker's entries and
// the recipe list.
TEST_F(HeroScreensWiringTest, MaterialAnswersRedrawTheOpenSpecialComposeScreens) {
    std::vector<NCardSpecialRebirth> recipes(1);
    recipes[0].m_Index = 1;  // a recipe is listed only with its target's row
    recipes[0].m_MatCardList = {{1, 1}};
    testsupport::SetTableRows(m_Data->m_xmlCardSpecialRebirthDataLoad, m_Data->m_CardSpecialRebirthDataMap,
                              std::move(recipes), &NCardSpecialRebirth::m_Index);
    auto* picker = Open<NSpecialComposeUseMaterialGui>("Picker");
    auto* stones = Open<NUpdateItemInfo>("Stones");
    stones->SpItemLock = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("Lock", &stones->Owner())->AddComponent<eng::GuiSprite>());
    stones->SetItem_Inst(NItemInven::Instance().FindItemInst(600));
    picker->m_itemInfoList.emplace_back(stones);
    auto* hero = Open<NUpdateCardInstInfo>("Hero");
    // Being a copy, it has another address than the collection's instance. The later comparison of
    // pointers can hold only if the entry was handed the collection's hero.
    hero->SetCard_Inst(std::make_shared<NCardInstance>(*Hero(82)));  // a copy drawn before the answer
    picker->m_cardInfoList.emplace_back(hero);
    auto* list = Open<NHeroSpecialComposeInvenGui>("Recipes");

    ASSERT_TRUE(Run(m_Session->Process_ItemLockOrUnLock("600", true)));
    EXPECT_TRUE(stones->SpItemLock->Owner().ActiveSelf()) << "the entry shows the lock at once";

    auto heroes = m_Server->FindAccount("mode")->heroes;
    // The heroes were filed in the order 77, 81, 82, 83, 84, so index 2 is hero 82, the one the
    // period request names.
    heroes[2].expire_type = NItemExpireType::PeriodEnable;
    m_Server->SetHeroes("mode", heroes);
    // The stand-in lifts a period for a hero period ticket only: it knows the stones' row as one.
    testing_gameserver::ItemKinds tickets;
    tickets.Add(kHeroScreensWiringStone, {NItemType::CardPeriodRemove});
    m_Server->SetItemKinds(tickets);
    ASSERT_TRUE(Run(m_Session->Process_PeriodCard(Hero(82), true, {{600, 1}})));
    EXPECT_EQ(hero->Card_Inst(), Hero(82)) << "the entry takes the hero with its new period";

    // With the list emptied here, the single recipe found below must come from this collection
    // answer and not from an earlier redraw.
    list->m_RecipeList.clear();  // the list started during the answers above; now the reply refills it
    ASSERT_TRUE(Run(m_Session->Process_CardInvenInfo()));
    ASSERT_EQ(list->m_RecipeList.size(), 1u);
    EXPECT_TRUE(list->m_RecipeList[0].m_MakeCheck);
}

// A stone extraction puts the hero's skills back to level 1: the open skill screen reads the hero again.
TEST_F(HeroScreensWiringTest, AStoneExtractionReReadsTheOpenSkillScreen) {
    auto* manager = Open<NSkillEnhanceManager>("Manager");
    manager->m_Player = eng::Ref<NPlayer>(Open<NPlayer>("Player"));
    auto* root = Open<NSceneSkillEnhanceRootGui>("Root");
    root->m_CardInstInfo = eng::Ref<NUpdateCardInstInfo>(Open<NUpdateCardInstInfo>("Card"));
    auto* row = Open<NSkillEnhanceInfo>("Row");
    row->m_SkillType = NSKillInstType::Skill_Active1;
    root->m_SkillInfoLIst.emplace_back(row);
    root->m_lbHaveSotne = eng::Ref<eng::GuiLabel>(Label("lbHaveSotne"));
    // The reply is fixed by the test, so the checks rest on how the client applies a successful
    // answer and not on the server's own extraction rules.
    m_Server->SetReply("SkillExtraction", R"({"ret_code":0,"after_ruby":10})");
    ASSERT_TRUE(Run(m_Session->Process_SkillExtraction("77", std::nullopt, 0, true)));
    // The test gave the row no hero and the label no text, so both values come from the screen
    // reading the hero again.
    EXPECT_EQ(row->CardInst(), Hero(kHeroScreensWiringTarget));
    EXPECT_EQ(root->m_lbHaveSotne->Text(), "0");
}

// The book detail reads a stale collection before its special compose, and goes on with the answer to the
// refresh it asked for; an answer it did not ask for leaves it where it is.
TEST_F(HeroScreensWiringTest, TheBookDetailGoesOnToSpecialComposeOnlyWithTheRefreshItAskedFor) {
    const std::string compose = "bundle/scene/inlobby/sceneHeroSpecialCompose";
    auto* book = Open<NSceneBooksDetailRootGui>("Book");
    book->m_CardData = m_Data->FindCardData(1);
    m_Session->m_LastSceneName.clear();
    // The screen is open but has not been clicked yet, so this refresh must pass without a change
    // of scene.
    ASSERT_TRUE(Run(m_Session->Process_CardInvenInfo()));
    EXPECT_NE(m_Session->m_LastSceneName, compose) << "a refresh the screen did not ask for";

    // The refresh above has just been read, so the collection is marked stale by hand; this makes
    // the click take the path through the server.
    NCardTroopInven::SetDirtyFlag(true);
    const std::size_t asked = m_Server->PostCount("CardInvenInfo");
    book->OnClick_SpecialCompose();
    // This is checked before the queue runs, while the click's request is still waiting for its
    // answer.
    EXPECT_NE(m_Session->m_LastSceneName, compose) << "the stale collection is read first";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardInvenInfo"), asked + 1);
    EXPECT_EQ(m_Session->m_LastSceneName, compose);

    m_Session->m_LastSceneName.clear();
    ASSERT_TRUE(Run(m_Session->Process_CardInvenInfo()));
    // The first answer used up the screen's wish to go on. If it stayed set, any later refresh
    // would throw the player into the special compose scene.
    EXPECT_NE(m_Session->m_LastSceneName, compose) << "the screen asked once";
}

}  // namespace
