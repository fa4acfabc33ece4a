// The growth and grade screens' own rules: item slot clicks on the potential and special compose stages,
// the potential mark of an item slot, the skill rows' flags and the special compose recipe marks.
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The hero's sequence number. It serves as the selected hero's id, as the wearer of an item and as
// a chosen compose material.
constexpr std::uint64_t kHero = 77;
// The hero's family; an item made exclusive to this number suits the hero, and 13 stands for
// another family.
constexpr int kHeroGroup = 12;
constexpr std::uint32_t kPotential = 801;
constexpr std::uint32_t kOre = 802;

// A screen with its session and data: hero 77 (grade 4, family 12) is selected; item rows of a potential
// item of grade 4 and an ore.
class GrowthGradeScreensTest : public testsupport::ClientTest {
protected:
    // Both pointers are only borrowed: the session is the shared one, and the data manager belongs
    // to its scene object.
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(1);
        cards[0].m_CardIndex = 1;
        cards[0].m_InitGrade = 4;
        cards[0].m_CardGroup = kHeroGroup;
        // The last argument names the member by which the rows are keyed, so FindCardData(1) below
        // finds this row.
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        NItemData potential = testsupport::ItemRow(kPotential, NItemType::Potential, NItemUseType::Count, 99);
        // Grade 4 equals the hero's initial grade, so in the marking test only the family and the
        // stage decide.
        potential.m_ItemGrade = 4;
        potential.m_ItemGroup = NItemGroup::Potential;
        testsupport::SetItemRows(
            *m_Data, {potential, testsupport::ItemRow(kOre, NItemType::Material, NItemUseType::Count, 99)});
        NCardTroopInven::Clear();
        NetCardInfo hero;
        hero.card_seq = kHero;
        hero.card_index = 1;
        auto card = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
        // The network record carries only the sequence number and the index; grade and family come
        // from the table row, which therefore has to be loaded first.
        card->SetCardData(m_Data->FindCardData(1));
        NCardTroopInven::TroopDic().TroopJoin(card);
        // The session selects a hero by its sequence number written as text, here "77", so the
        // hero must be in the troop dictionary under that number.
        m_Session->SetSelectCardGuid(std::to_string(kHero));
    }
    void TearDown() override {
        // The chosen items and the selected hero are kept in the session, not in the fixture, and
        // are emptied before the base class tears down.
        m_Session->m_SelectItemInstList.clear();
        m_Session->SetSelectCardGuid("");
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    // Builds one item on its loaded table row. The sequence number is what the selection lists
    // compare and must differ between the items of a test; exclusive 0 ties the item to no family.
    std::shared_ptr<NItemInstance> Item(std::uint64_t seq, std::uint32_t index, std::uint32_t exclusive = 0) {
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(static_cast<int>(index)));
        item->BaseInfo().item_seq = seq;
        item->BaseInfo().item_index = index;
        item->SetItemCount(1);
        item->SetExclusiveCard(exclusive);
        return item;
    }
    // Makes a slot on its own object showing the item. No button is wired up: the tests call its
    // click handler directly.
    static NUpdateItemInfo* Slot(const std::shared_ptr<NItemInstance>& item) {
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        slot->SetItem_Inst(item);
        return slot;
    }
    // Tells whether the message box shows the text of this key. The label is checked first, as it
    // is unset when no box has put one up.
    static bool Asked(std::string_view key) {
        return NOkMessageBox::sm_ContentText && NOkMessageBox::sm_ContentText->Text() == NUtil::Localize(key);
    }
};

// Follows one item through a click, a second click and a refusal. Each time the session's list,
// the slot's own flag, the material slot and the counter have to agree.
TEST_F(GrowthGradeScreensTest, PotentialMaterialClicksJoinAndLeaveTheChosenItemsWithinTheRules) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneCardPotentialRootGui>();
    // A material slot carries an item widget and a hero widget.
    eng::SceneObject* matObject = eng::SceneObject::Create("MatSlot");
    auto* matSlot = eng::SceneObject::Create("Item", matObject)->AddComponent<NUpdateItemInfo>();
    eng::SceneObject::Create("Card", matObject)->AddComponent<NUpdateCardInstInfo>();
    // The screen gets exactly one material slot, so the first chosen item must appear in it.
    root->m_SelectMatInfo.emplace_back(matObject);
    root->m_lbSelectCount =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Count")->AddComponent<eng::GuiLabel>());
    eng::testing::RunFrames(1);  // the screen starts on the hero
    NUpdateItemInfo* slot = Slot(Item(500, kOre));

    // The flag is set after the starting frame, so the click reads the test's value and not one
    // from the screen's start.
    root->m_PotentialPosiible = true;
    slot->OnClick_ItemDetail();
    ASSERT_EQ(m_Session->m_SelectItemInstList.size(), 1u);
    EXPECT_TRUE(slot->Selected());
    ASSERT_TRUE(matSlot->Item_Inst());
    EXPECT_EQ(matSlot->Item_Inst()->ItemSeq(), 500u);
    // The counter shows the chosen items out of the limit of 12, although this screen has just one
    // material slot object.
    EXPECT_EQ(root->m_lbSelectCount->Text(), "1/12");

    slot->OnClick_ItemDetail();  // a second click takes it back
    EXPECT_TRUE(m_Session->m_SelectItemInstList.empty());
    EXPECT_FALSE(slot->Selected());
    EXPECT_FALSE(matSlot->Item_Inst());
    EXPECT_EQ(root->m_lbSelectCount->Text(), "0/12");

    root->m_PotentialPosiible = false;  // the hero's potential cannot rise: refused
    slot->OnClick_ItemDetail();
    // A refusal has to say so in the message box and leave both the list and the slot as they
    // were.
    EXPECT_TRUE(Asked("Message_Hero_SellSelectErr"));
    EXPECT_TRUE(m_Session->m_SelectItemInstList.empty());
    EXPECT_FALSE(slot->Selected());
}

TEST_F(GrowthGradeScreensTest, APotentialStageRefusesLockedAndWornItemsBeforeAnyChoice) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneCardPotentialRootGui>();
    // Raising is allowed here, so a refusal can only come from the item's own state.
    root->m_PotentialPosiible = true;
    struct Case {
        const char* name;
        bool locked;
        std::uint64_t wornBy;
        // Whether a yes/no box must be open after the click; in both cases nothing is chosen.
        bool question;
    };
    for (const Case& c :
         {Case{"locked: the unlock question", true, 0, true}, Case{"worn: nothing", false, kHero, false}}) {
        SCOPED_TRACE(c.name);
        auto item = Item(501, kOre);
        item->SetIsLock(c.locked);
        // A wearer's sequence number other than 0 marks the item as worn; here it is hero 77.
        item->BaseInfo().card_seq = c.wornBy;
        NUpdateItemInfo* slot = Slot(item);
        slot->OnClick_ItemDetail();
        EXPECT_EQ(static_cast<bool>(NMessageBoxYesNo::sm_Instance), c.question);
        EXPECT_TRUE(m_Session->m_SelectItemInstList.empty());
        EXPECT_FALSE(slot->Selected());
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            // The locked case leaves its question open. It is answered with No and given 30 frames
            // to go away, or the worn case would find a box that it did not raise.
            box->OnClick_No();
            eng::testing::RunFrames(30);
        }
    }
}

// The picker holds as many as the slot needs: a further pick replaces the oldest, a second click drops
// it, and a locked item asks to be unlocked instead of being chosen.
TEST_F(GrowthGradeScreensTest, SpecialComposeMaterialClicksFillTheSlotOldestFirst) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_SpecialCompose);
    auto* picker = eng::SceneObject::Create("Picker")->AddComponent<NSpecialComposeUseMaterialGui>();
    auto* matSlot = eng::SceneObject::Create("MatSlot")->AddComponent<NUpdateSpecialComposeInfo>();
    // The slot needs one material, so its capacity is 1 and a second pick has to push out the
    // first.
    matSlot->m_matCount = 1;
    matSlot->m_ComposeType = NUpdateSpecialComposeInfo::COMPOSE_MAT_TYPE::CMT_ITEM;
    picker->m_MatInfo = eng::Ref<NUpdateSpecialComposeInfo>(matSlot);
    NUpdateItemInfo* first = Slot(Item(510, kOre));
    NUpdateItemInfo* second = Slot(Item(511, kOre));
    auto locked = Item(512, kOre);
    locked->SetIsLock(true);
    NUpdateItemInfo* third = Slot(locked);
    // The picker's slots and the material slot's candidates are filled from the same items in the
    // same order, and both must be ready before the first click.
    for (NUpdateItemInfo* entry : {first, second, third}) {
        picker->m_itemInfoList.emplace_back(entry);
        matSlot->m_matItemList.push_back(entry->Item_Inst());
    }
    using Seqs = std::vector<std::uint64_t>;

    first->OnClick_ItemDetail();
    EXPECT_EQ(matSlot->m_SelectMaterial, Seqs{510});
    // With room for one, 511 replaces 510: the list goes from {510} to {511}, and the slot of 510
    // has to lose its mark too.
    second->OnClick_ItemDetail();
    EXPECT_EQ(matSlot->m_SelectMaterial, Seqs{511});
    EXPECT_FALSE(first->Selected());
    EXPECT_TRUE(second->Selected());
    // Clicking the chosen item again empties the list; nothing returns to take its place, so 510
    // stays out.
    second->OnClick_ItemDetail();
    EXPECT_TRUE(matSlot->m_SelectMaterial.empty());
    EXPECT_FALSE(second->Selected());

    third->OnClick_ItemDetail();
    EXPECT_TRUE(matSlot->m_SelectMaterial.empty());
    EXPECT_FALSE(third->Selected());
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    // The picker keeps the slot that the open question is about, so that an answer can be applied
    // to the right item.
    EXPECT_EQ(picker->m_selectUpdteItemInfo.Get(), third);
}

TEST_F(GrowthGradeScreensTest, APotentialItemIsMarkedOnThePotentialStageWhenItSuitsTheSelectedHero) {
    struct Case {
        const char* name;
        // Whether a potential stage manager exists in the scene. The session's current stage is
        // not set in this test.
        bool stage;
        std::uint32_t exclusive;
        bool marked;
    };
    // The selected hero is of family 12: an item for 12 is marked on the stage, one for 13 is not,
    // and without the stage even the item for 12 stays unmarked.
    const Case cases[] = {
        {"the hero's family and grade", true, kHeroGroup, true},
        {"another family", true, kHeroGroup + 1, false},
        {"not on the potential stage", false, kHeroGroup, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* stage = c.stage ? eng::SceneObject::Create("Stage") : nullptr;
        if (stage) {
            stage->AddComponent<NCardPotentialManager>();
        }
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        // The mark's object and label have to be attached before the item is set, as no frame runs
        // in between and the mark is checked straight after.
        slot->m_objEnhanceAmp = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Amp", &slot->Owner()));
        slot->m_lbEnhanceAmp = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("lbAmp", &slot->Owner())->AddComponent<eng::GuiLabel>());
        slot->SetItem_Inst(Item(520, kPotential, c.exclusive));
        EXPECT_EQ(slot->m_objEnhanceAmp->ActiveSelf(), c.marked);
        // An unmarked slot must have an empty label as well as a hidden object.
        EXPECT_EQ(slot->m_lbEnhanceAmp->Text(), c.marked ? NUtil::Localize("Potential_Amp") : "");
        if (stage) {
            // The manager is destroyed immediately; if it outlived its case, the last one would
            // still count as being on the potential stage.
            eng::World::DestroyImmediate(stage);
        }
    }
}

TEST_F(GrowthGradeScreensTest, ASkillRowKnowsItsMaximumAndTheHeroLevelTheNextStepNeeds) {
    struct Case {
        int skillLevel;
        int heroLevel;
        bool max;
        bool possible;
        // The hero level needed for the next skill level, or 0 when there is no next one.
        int needed;
    };
    // In these rows the next step needs four hero levels per skill level: 1 needs 4 and 3 needs
    // 12. Hero level 3 is just short, 4 is just enough, and skill level 4 is the maximum whatever
    // the hero's level.
    const Case cases[] = {
        {1, 3, false, false, 4},
        {1, 4, false, true, 4},
        {3, 12, false, true, 12},
        {4, 40, true, false, 0},
    };
    auto* row = eng::SceneObject::Create("Row")->AddComponent<NSkillEnhanceInfo>();
    row->m_SkillType = NSKillInstType::Skill_Active1;
    auto hero = NCardTroopInven::TroopDic().FindCardInst(kHero);
    auto skillRow = std::make_shared<NSkillData>();
    for (const Case& c : cases) {
        // The trace packs both levels into one number: skill 3 with hero 12 reads 312.
        SCOPED_TRACE(c.skillLevel * 100 + c.heroLevel);
        // One row serves all cases, so results of the previous case are wiped and a value that is
        // not written again cannot pass.
        row->m_bEnhancePossibility = false;
        row->m_possibleLevel = 0;
        hero->SetLevel(c.heroLevel);
        // It is the same hero instance each time, only with another level. Passing null in between
        // makes the row see a change of hero.
        row->SetCardInst(nullptr);
        row->SetCardInst(hero);
        // The skill instance is new in each case but shares one data row, and the row must hand
        // back that very object.
        auto skill = std::make_shared<NSkillInstance>(skillRow);
        skill->SetSkillLevel(c.skillLevel);
        row->SetSkillInst(skill);
        EXPECT_EQ(row->m_bEnhanceMax, c.max);
        EXPECT_EQ(row->m_bEnhancePossibility, c.possible);
        EXPECT_EQ(row->m_possibleLevel, c.needed);
        EXPECT_EQ(row->m_SkillData, skillRow);
    }
}

// Recipes are listed in their sort order, each marked by whether the player holds its hero and item
// materials; the compose button follows the chosen target and its slots.
TEST_F(GrowthGradeScreensTest, TheRecipeListMarksWhatCanBeMadeAndTheButtonFollowsIt) {
    std::vector<NCardSpecialRebirth> recipes(3);
    recipes[0].m_Index = 10;
    recipes[0].m_SortIndex = 3;
    // Pairs of hero index and count: recipe 10 needs one hero of index 1, recipe 11 needs two of
    // them, and recipe 12 needs one ore. The player holds one such hero and no ore.
    recipes[0].m_MatCardList = {{1, 1}};
    recipes[1].m_Index = 11;
    recipes[1].m_SortIndex = 1;
    recipes[1].m_MatCardList = {{1, 2}};
    recipes[2].m_Index = 12;
    recipes[2].m_SortIndex = 2;
    recipes[2].m_MatItemList = {{static_cast<int>(kOre), 1}};
    testsupport::SetTableRows(m_Data->m_xmlCardSpecialRebirthDataLoad, m_Data->m_CardSpecialRebirthDataMap,
                              std::move(recipes), &NCardSpecialRebirth::m_Index);
    std::vector<NCardData> cards(4);
    for (int i = 0; i < 4; ++i) {
        // Gives the indexes 1, 10, 11 and 12: the material hero, then one target hero for each
        // recipe, found under the recipe's own index.
        cards[static_cast<std::size_t>(i)].m_CardIndex = i == 0 ? 1 : 9 + i;
        cards[static_cast<std::size_t>(i)].m_InitGrade = 4;
    }
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    auto* list = eng::SceneObject::Create("List")->AddComponent<NHeroSpecialComposeInvenGui>();
    eng::testing::RunFrames(1);  // the list starts
    // The list is filled by this call, after the frame in which the component started.
    list->UpdateHeroDeckInvenBySession(false);
    ASSERT_EQ(list->m_RecipeList.size(), 3u);
    // Sort indexes 1, 2 and 3 belong to recipes 11, 12 and 10, so the order differs from the
    // table's and from that of the indexes.
    const int order[] = {11, 12, 10};
    const bool marks[] = {false, false, true};  // one hero of index 1, no ore
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list->m_RecipeList[i].m_Index, order[i]);
        EXPECT_EQ(list->m_RecipeList[i].m_MakeCheck, marks[i]);
    }
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneHeroSpecialComposeGui>();
    root->m_btnCompose =
        eng::Ref<eng::GuiButton>(eng::SceneObject::Create("Btn")->AddComponent<eng::GuiButton>());
    auto* matSlot = eng::SceneObject::Create("MatSlot")->AddComponent<NUpdateSpecialComposeInfo>();
    // A single material slot is enough, as recipes 10 and 11 each ask for one kind of hero.
    root->m_matInfos.emplace_back(matSlot);
    root->m_useSoulMaterial = false;
    // The button is off in all three passes: 0 stands for no target, and for 11 and 10 no material
    // is chosen yet. That recipe 10 can be made is not enough. It comes last because the step
    // after the loop goes on with it.
    for (const auto& [recipe, enabled] : {std::pair{0, false}, std::pair{11, false}, std::pair{10, false}}) {
        SCOPED_TRACE(recipe);
        // The target's model is in: the screen shows it (no stage manager loads one here).
        root->SetSelectCardData(recipe ? m_Data->FindCardData(recipe) : nullptr);
        root->SetSelectCard(root->SelectCardData());
        EXPECT_EQ(root->m_btnCompose->IsEnabled(), enabled);
    }
    // Recipe 10's one hero chosen completes its slot.
    matSlot->m_SelectMaterial = {kHero};
    // The chosen hero was written straight into the slot, with no click to report it, so the slot
    // is refreshed first and the button, which depends on it, second.
    matSlot->UpdateGui();
    root->UpdateComposeBtn();
    EXPECT_TRUE(root->m_btnCompose->IsEnabled());
}

// The back key of a growth stage returns to the stage it was opened from, on the hero's detail.
TEST_F(GrowthGradeScreensTest, AGrowthStageGoesBackToWhereItWasOpenedFromOnTheHerosDetail) {
    // The order of the pushes is the history: the hero stage lies below the enhance stage, so
    // going back has to lead to the hero scene.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Hero);
    m_Session->PushSceneStage(NSceneStage::SceneStage_Enhance);
    auto* stage = eng::SceneObject::Create("Stage")->AddComponent<NEnhanceManager>();
    eng::testing::LogCapture quiet;  // the stage scenes come with the bundles
    // The operation is looked up by its name in the class information, so renaming it there would
    // break the key even though the code still compiles.
    const eng::Operation* back = stage->GetClassInfo().FindOperation("ChangeToPreSceneStage");
    ASSERT_TRUE(back) << "the back key calls it by name";
    back->call(*stage);
    // The session action carries the wish to open the hero's detail over to the next scene, while
    // the scene itself is seen by its requested name.
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_HeroDetail);
    EXPECT_EQ(m_Session->m_LastSceneName, "bundle/scene/inlobby/sceneHero");
}

// The combination presentation plays the retry's own presentation after a retry, the ordinary one after a
// combination.
TEST_F(GrowthGradeScreensTest, TheCombinationPresentationPlaysWhatTheLastAnswerChose) {
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // The kind is static and has to be set before the stage starts, since the choice is made
        // within the single frame run below.
        NCardTroopInven::m_CardComposeDiretionType = kind;
        auto* stage = eng::SceneObject::Create("Stage")->AddComponent<NHeroComposeDirectionManager>();
        eng::CutScene* compose = eng::SceneObject::Create("Compose")->AddComponent<eng::CutScene>();
        eng::CutScene* retry = eng::SceneObject::Create("Retry")->AddComponent<eng::CutScene>();
        for (eng::CutScene* cutScene : {compose, retry}) {
            // Ten seconds is far longer than one frame, so the chosen cut scene is still playing
            // when its state is read.
            cutScene->SetDuration(10.0f);
        }
        stage->m_CutScene_Nomal = eng::Ref<eng::CutScene>(compose);
        stage->m_CutScene_Retry = eng::Ref<eng::CutScene>(retry);
        eng::testing::RunFrames(1);
        // Exactly one of the two may play: kind 0 starts the ordinary one and kind 1 the retry.
        EXPECT_EQ(compose->State() == eng::CutSceneState::Playing, kind == 0);
        EXPECT_EQ(retry->State() == eng::CutSceneState::Playing, kind == 1);
        eng::World::DestroyImmediate(&stage->Owner());
    }
    // The value is static and would otherwise stay at 1 for the tests that follow.
    NCardTroopInven::m_CardComposeDiretionType = 0;
}

TEST_F(GrowthGradeScreensTest, TheTranscendStageWaitsForARunningFadeBeforeMovingOn) {
    auto* stage = eng::SceneObject::Create("Stage")->AddComponent<NTranscendManager>();
    eng::testing::LogCapture quiet;  // the stage scenes come with the bundles
    for (const bool fading : {true, false}) {
        SCOPED_TRACE(fading);
        // The fade is made from its own template, so that the manager's check finds a real one; in
        // the second pass there is none.
        eng::SceneObject* fade =
            fading
                ? NObjectTemplate::Find("Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab.prefab")->Instantiate()
                : nullptr;
        // Confirms the starting point: the manager must see the fade in the first pass and none in
        // the second, or the result below would prove nothing.
        ASSERT_EQ(NManagerBase::IsScreenFadePresent(), fading);
        // The name is emptied first, so an empty name after the call means that no scene was
        // requested in this pass.
        m_Session->m_LastSceneName.clear();
        stage->ChangeToTranscendPresent();
        EXPECT_EQ(m_Session->m_LastSceneName, fading ? "" : "bundle/scene/inlobby/sceneTranscendPresent");
        if (fade) {
            // The fade goes at once, because the second pass must start without one.
            eng::World::DestroyImmediate(fade);
        }
    }
}

}  // namespace
