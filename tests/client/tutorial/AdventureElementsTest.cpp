// The adventure tutorial elements over a step of six elements of one class: what each element index points
// at, presses, waits for and sends with the screens present (stand-ins answering through the links) and
// absent (the content's own links with no screen open).
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/content/NContentHooks.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/data/NTutoData.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureSlotSelectGui.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoAdventureLinks.h"
#include "client/tutorial/elements/NTutoEle_AdvCam.h"
#include "client/tutorial/elements/NTutoEle_AdvLessons.h"
#include "client/tutorial/elements/NTutoEle_AdvStageSlot.h"
#include "client/tutorial/elements/NTutoEle_ArchiveShop.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace adventure_elements {

using AdvTouch = NTutoAdventureLinks::Touch;
using AdvTarget = NTutoAdventureLinks::Target;
using LobbyTouch = NTutoLobbyLinks::Touch;
using AdvTouches = std::vector<std::pair<AdvTouch, int>>;
using LobbyTouches = std::vector<std::pair<LobbyTouch, int>>;
using MakeFn = std::function<NTutoElementGui*(eng::SceneObject&)>;

// The path under which SetUp registers the step and which MakeTutorialPlayer gives to the player's
// tutorial, so both sides must use this one constant.
constexpr const char* kStepPath = "Resources/Test/TutoStepAdventureElements";
constexpr int kElements = 6;
// Index 5 of the elements 0 to 5. A lesson that skips lands here, and the finish tests call
// OnFinishTutorial on this element directly.
constexpr int kLast = kElements - 1;
constexpr int kTutorial = 15;
constexpr int kSlot = 7;
constexpr int kGroup = 1206;
// The card index of the one hero row in the table. That row carries kGroup, which ties the owned
// hero to the group the lessons teach.
constexpr std::uint32_t kHeroIndex = 120601;
// The request test searches for this number as text in the posted body, so it must stay different
// from kItemSeq for the hero and the item to be told apart.
constexpr std::uint64_t kHeroSeq = 77;
constexpr int kItemIndex = 5001;
// The lesson reads its one value as the item index to equip and as the material worn: the content gives the
// item a material of the same number.
constexpr int kMaterial = kItemIndex;
constexpr std::uint64_t kItemSeq = 88;
// The one stage number the lessons know. The finish test fills the table with this row or with
// 902, and 902 alone makes the lesson's stage unknown.
constexpr int kStage = 901;

// Makes each element of the next step screen; set by each test before the play.
MakeFn g_MakeElement;

// Builds a factory for one element class. The closure keeps its own copy of `set`, so the factory
// can be stored in a case table or in g_MakeElement after this call has returned.
template <class T>
MakeFn Make(std::function<void(T&)> set = {}) {
    return [set](eng::SceneObject& o) {
        T* element = o.AddComponent<T>();
        // The default `set` is empty, and calling an empty std::function throws, so a class
        // without fields of its own passes by here.
        if (set) {
            set(*element);
        }
        return element;
    };
}

// The lessons' own fields: the taught hero, the item, the troop slot and the stage of the end.
template <class T>
MakeFn MakeLesson() {
    return Make<T>([](T& element) {
        element.m_StageIdx = kStage;
        // The lesson classes do not all have the same fields. Each requires check drops its
        // assignment when T lacks the field, while m_StageIdx above is set unconditionally, so a
        // class without it does not compile.
        if constexpr (requires { element.m_CardGroup; }) {
            element.m_CardGroup = kGroup;
        }
        if constexpr (requires { element.m_DeckSlot; }) {
            element.m_DeckSlot = 2;
        }
        if constexpr (requires { element.m_ItemMaterial; }) {
            element.m_ItemMaterial = kItemIndex;
        }
    });
}

template <class T>
MakeFn MakeSlot() {
    return Make<T>([](T& element) { element.m_StageSlot = kSlot; });
}

// Holds one registered step whose elements are all made by g_MakeElement. A test case picks a
// class, calls Play, usually enters an element with SetTutoElement, taps, compares the recorded
// touches, the index or the request counts, and calls Stop before the next case. The links,
// inventories and configuration are static and outlive a case, so tests reset what they read.
class AdventureElementsTest : public testsupport::StandInServerTest, protected testsupport::ElementPlay {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // A valid default, so the registered step can be built even before a test has chosen its
        // class.
        g_MakeElement = Make<NTutoEle_AdvCam>();
        // The lambda reads g_MakeElement when an element is made, not when the step is registered.
        // One registration therefore serves every class a test goes through.
        testsupport::RegisterElementStep(kStepPath, kElements,
                                         [](eng::SceneObject& o) { return g_MakeElement(o); });
        // Also fills m_Session, which is checked before anything uses it. A failed ASSERT leaves
        // SetUp at once.
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        m_User = testsupport::MakeTutorialPlayer(*m_Data, kTutorial, kStepPath);
        NItemData item;
        item.m_ItemIndex = kItemIndex;
        item.m_ItemType = NItemType::Weapon;
        // The lessons compare materials, not item indices. Through this row an item of index 5001
        // has material 5001, while an item whose index has no row has no material.
        item.m_MaterialKey = kMaterial;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {item},
                                  &NItemData::m_ItemIndex);
        NCardData card;
        card.m_CardIndex = kHeroIndex;
        card.m_CardGroup = kGroup;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {card},
                                  &NCardData::m_CardIndex);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "adventurer", {}, NetUserInfo{}));
        // The two inventories are static. Clearing them after the login makes each test start with
        // no hero and no item, and a test adds just what its case needs.
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
        m_Screen = eng::SceneObject::Create("Screen");
        m_Screen->SetPosition({3.0f, 4.0f, 0.0f});
    }
    void TearDown() override {
        NTutoAdventureLinks::Clear();
        NTutoLobbyLinks::Clear();
        // The package test leaves both flags false. Setting them back to true makes the package
        // elements of a later test wait for their offer again instead of moving on by themselves.
        NShopPackageInven::Instance().Dirty7DayEvent = true;
        NShopPackageInven::Instance().Dirty7DayRuby = true;
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
        StandInServerTest::TearDown();
    }
    // The links answer as screens that are open (m_Present) and record the touches.
    void FakeScreens() {
        NTutoAdventureLinks::Clear();
        // Records and reports success whatever m_Present holds. A touch missing from the record
        // therefore means that the element did not press, not that the press failed.
        NTutoAdventureLinks::sm_Touch = [this](AdvTouch touch, int arg) {
            m_AdvTouches.emplace_back(touch, arg);
            return true;
        };
        // The argument matters for the Slot target alone. With Slot present, Find(Slot, 7) gives
        // m_Screen and Find(Slot, 8) gives null; the other targets ignore the number. All present
        // targets share the one object m_Screen.
        NTutoAdventureLinks::sm_Find = [this](AdvTarget target, int arg) {
            const bool slot = target != AdvTarget::Slot || arg == kSlot;
            return m_Present.count(target) && slot ? m_Screen : nullptr;
        };
        NTutoLobbyLinks::Clear();
        NTutoLobbyLinks::sm_Touch = [this](LobbyTouch touch, int arg) {
            m_LobbyTouches.emplace_back(touch, arg);
            return true;
        };
    }
    // Starts the tutorial and runs the request queue until the step screen exists. Element 0 has
    // begun when this returns, so a test that wants its begin touches calls Forget before Play. A
    // failed ASSERT here returns from this helper only, not from the test that called it.
    void Play() {
        NTutorialManagerGui::PlayTutorial(kTutorial, 1);
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
    }
    // Ends the tutorial of the case before.
    static void Stop() {
        // Some cases end the step by themselves, so the overlay is looked up first and finished
        // only if it is still there.
        if (NTutorialManagerGui* overlay = Overlay()) {
            overlay->FinishTutorial(true);
        }
        eng::testing::RunFrames(1);
    }
    void Forget() {
        m_AdvTouches.clear();
        m_LobbyTouches.clear();
    }
    // Counts every such request since the server started, earlier cases included. Tests take the
    // value before a tap and compare the difference.
    std::size_t Clears() const { return m_Server->PostCount("TutorialClear"); }

    // The player's hero of kGroup, in no troop or in base troop `troop`.
    static std::shared_ptr<NCardInstance> OwnHero(NTroopsNo troop = NTroopsNo::TroopsNo_None) {
        // The braces matter: with parentheses around kHeroIndex this line would declare a function
        // instead of a variable.
        NCardInfo info(std::uint32_t{kHeroIndex});
        info.card_seq = kHeroSeq;
        auto hero = std::make_shared<NCardInstance>(std::move(info));
        // The troop number and the deck position are written for the same base troop and before
        // the hero joins the dictionary. Without a troop both are left alone, which is the state
        // of a player who still has the lesson to do.
        if (troop != NTroopsNo::TroopsNo_None) {
            hero->SetTroopNo(TroopType::Troop_Base, troop);
            hero->SetDeckSlotPos(TroopType::Troop_Base, troop, 1);
        }
        // The dictionary and the caller share one instance, so an item equipped through the
        // returned pointer afterwards is seen by the running lesson.
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    // Makes a new record on each call, so a case that changes item_index changes its own record
    // and no other.
    static std::shared_ptr<NItemInfo> ItemRecord() {
        auto info = std::make_shared<NItemInfo>();
        info->item_seq = kItemSeq;
        info->item_index = kItemIndex;
        return info;
    }
    // Puts the item in the inventory only. Wearing it is a separate state, set with EquipItem on
    // the hero, and the item lesson tests use the two separately.
    static void OwnItem() {
        NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(ItemRecord()));
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    eng::SceneObject* m_Screen = nullptr;
    std::set<AdvTarget> m_Present;
    AdvTouches m_AdvTouches;
    LobbyTouches m_LobbyTouches;
};

// ---- stage slots ----

TEST_F(AdventureElementsTest, AStageSlotTutorialWithTheStartDialogOpenJumpsOverTheSlotChoice) {
    struct Case {
        std::string name;
        MakeFn make;
        // The index reached by one tap on element 0 while the start dialog is open. With it
        // closed, the same tap goes to 1 for each class.
        int jump;
    };
    const std::vector<Case> cases = {
        {"adv 15", MakeSlot<NTutoEle_Adv15>(), 4},
        {"adv 20", MakeSlot<NTutoEle_Adv20>(), 4},
        {"adv 25", MakeSlot<NTutoEle_Adv25>(), 3},
    };
    FakeScreens();
    for (const Case& c : cases) {
        g_MakeElement = c.make;
        for (const bool open : {false, true}) {
            m_Present = open ? std::set<AdvTarget>{AdvTarget::StartDlg} : std::set<AdvTarget>{};
            // Must come before Play, since the difficulties are hidden when element 0 begins,
            // inside Play.
            Forget();
            Play();
            EXPECT_EQ(m_AdvTouches, (AdvTouches{{AdvTouch::HideDifficulties, 0}})) << c.name;
            Tap();
            EXPECT_EQ(Index(), open ? c.jump : 1) << c.name << (open ? " open" : " closed");
            Stop();
        }
    }
}

TEST_F(AdventureElementsTest, TheSlotElementPointsAtTheSlotAndPressesItOrHoldsThePlayerWithoutIt) {
    struct Case {
        std::string name;
        MakeFn make;
        // Whether a tap on element 1 goes on when the slot cannot be found. The two classes with
        // false stay at 1 and keep the player there.
        bool movesWithoutSlot;
    };
    const std::vector<Case> cases = {
        {"adv 15", MakeSlot<NTutoEle_Adv15>(), false},
        {"adv 20", MakeSlot<NTutoEle_Adv20>(), false},
        {"adv 25", MakeSlot<NTutoEle_Adv25>(), true},
    };
    FakeScreens();
    for (const Case& c : cases) {
        g_MakeElement = c.make;
        m_Present.clear();
        Play();
        // Written after Play and before element 1 is entered, so the 1 read back below can only
        // have been set by element 1, and not left from an earlier case.
        NConfigManager::SetLastDeck(3);
        Step()->SetTutoElement(1);
        eng::testing::RunFrames(1);
        Forget();
        Tap();
        EXPECT_EQ(NConfigManager::LastDeck(), 1) << c.name;
        // A tap without a slot leaves adv 15 and adv 20 at 1 and takes adv 25 to 2; in neither
        // case is anything pressed.
        EXPECT_EQ(Index(), c.movesWithoutSlot ? 2 : 1) << c.name;
        EXPECT_TRUE(m_AdvTouches.empty()) << c.name;
        // The slot comes (the map laid it out late): the pointer follows it and the tap presses it.
        m_Present = {AdvTarget::Slot};
        // Entering element 1 again runs its begin with the slot now present. For adv 25 this also
        // steps back from 2, where the tap without a slot had taken it.
        Step()->SetTutoElement(1);
        eng::testing::RunFrames(1);
        EXPECT_EQ(Pointer(1)->Position().x, 3.0f) << c.name;
        Forget();
        Tap();
        EXPECT_EQ(m_AdvTouches, (AdvTouches{{AdvTouch::SelectSlot, kSlot}})) << c.name;
        EXPECT_EQ(Index(), 2) << c.name;
        Stop();
    }
}

TEST_F(AdventureElementsTest, EachStageSlotClassLeavesElementTwoAndFinishesItsOwnWay) {
    struct Case {
        std::string name;
        MakeFn make;
        // The touches made by the tap that leaves element 2, in order; the comparison fails if the
        // same touches come in another order.
        AdvTouches leaving;
        // How many TutorialClear requests that tap adds: 1 for adv 15, which reports the tutorial
        // done here, and 0 for the other two.
        std::size_t clears;
        AdvTouches finish;
        bool accelerates;
    };
    const std::vector<Case> cases = {
        {"adv 15",
         MakeSlot<NTutoEle_Adv15>(),
         {{AdvTouch::HideStartDlg, 0}, {AdvTouch::ClearSlots, 0}},
         1,
         {{AdvTouch::StartGame, 0}},
         true},
        {"adv 20",
         MakeSlot<NTutoEle_Adv20>(),
         {{AdvTouch::StartGame, 0}},
         0,
         {{AdvTouch::StartGame, 0}},
         false},
        {"adv 25", MakeSlot<NTutoEle_Adv25>(), {{AdvTouch::StartGame, 0}}, 0, {}, false},
    };
    FakeScreens();
    m_Present = {AdvTarget::StartDlg};
    for (const Case& c : cases) {
        g_MakeElement = c.make;
        // The setting survives from case to case and adv 15 turns it on. Without this reset the
        // later cases would read its true and fail.
        NConfigManager::SetGameAcceleration(false);
        Play();
        Step()->SetTutoElement(2);
        // Taken after element 2 has begun, so requests sent earlier in the play do not count
        // towards the tap.
        const std::size_t clears = Clears();
        Forget();
        Tap();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_AdvTouches, c.leaving) << c.name;
        EXPECT_EQ(Clears(), clears + c.clears) << c.name;
        Forget();
        // Calls the finish directly on the last element instead of tapping through 3 and 4. Forget
        // has just run, so the record holds the finish touches alone.
        Element<NTutoElementGui>(kLast)->OnFinishTutorial();
        EXPECT_EQ(m_AdvTouches, c.finish) << c.name;
        EXPECT_EQ(NConfigManager::GameAcceleration(), c.accelerates) << c.name;
        Stop();
    }
}

// ---- camera ----

TEST_F(AdventureElementsTest, TheCameraElementsLiftTheCameraAndEndOnTheirClearElement) {
    struct Case {
        std::string name;
        MakeFn make;
        // The element whose tap sends the TutorialClear request, 2 for adv cam and 3 for adv play.
        int clearElement;
    };
    const std::vector<Case> cases = {
        {"adv cam", Make<NTutoEle_AdvCam>(), 2},
        {"adv play", Make<NTutoEle_AdvPlay>(), 3},
    };
    eng::SceneObject* eye = eng::SceneObject::Create("Main");
    eye->SetTag("MainCamera");
    eye->AddComponent<eng::Camera>();
    auto* camera = eye->AddComponent<NMainCamera>();
    // The component stays disabled. The test reads just the destination and the next state, which
    // the elements write into it.
    camera->SetEnabled(false);
    for (const Case& c : cases) {
        g_MakeElement = c.make;
        // Put back before each play, so the second class cannot pass on what the first one wrote.
        // The lift changes the height alone: (1, 9, 2) becomes (1, 5, 2).
        camera->SetCamPos({1.0f, 9.0f, 2.0f});
        camera->SetNextCameraState(NCameraState::CameraState_None);
        Play();
        EXPECT_EQ(camera->CamMoveDestPos(), eng::Vector3(1.0f, 5.0f, 2.0f)) << c.name;
        EXPECT_EQ(camera->NextCameraState(), NCameraState::CameraState_Chase) << c.name;
        const std::size_t clears = Clears();
        // Starts one element early to prove both sides of the limit. For adv cam, the first tap
        // goes from 1 to 2 and sends nothing; the second goes from 2 to 3 and sends one request.
        Step()->SetTutoElement(c.clearElement - 1);
        Tap();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Clears(), clears) << c.name << ": not before its clear element";
        Tap();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Clears(), clears + 1) << c.name;
        EXPECT_EQ(Index(), c.clearElement + 1) << c.name;
        Stop();
    }
}

// ---- stage-starting lessons ----

TEST_F(AdventureElementsTest, TheTroopAndItemLessonsSkipToTheirEndOnlyForAPlayerAlreadyDone) {
    struct Case {
        std::string name;
        MakeFn make;
        NTroopsNo troop;
        int material;  // of the item the hero wears; 0: none
        // The index once the lesson has begun: kLast if it skipped, 0 if it stayed. Only base
        // troop 1 counts as done, and the item lesson also wants the right material on the hero.
        int after;
    };
    const std::vector<Case> cases = {
        {"deck in: in no troop", MakeLesson<NTutoEle_AdvDeckIn>(), NTroopsNo::TroopsNo_None, 0, 0},
        {"deck in: in base troop 1", MakeLesson<NTutoEle_AdvDeckIn>(), NTroopsNo::TroopsNo_1, 0, kLast},
        {"deck in: in base troop 2 only", MakeLesson<NTutoEle_AdvDeckIn>(), NTroopsNo::TroopsNo_2, 0, 0},
        {"item: in troop 1 without it", MakeLesson<NTutoEle_AdvItem>(), NTroopsNo::TroopsNo_1, 0, 0},
        {"item: in troop 1 wearing it", MakeLesson<NTutoEle_AdvItem>(), NTroopsNo::TroopsNo_1, kMaterial,
         kLast},
        {"item: in troop 2 wearing it", MakeLesson<NTutoEle_AdvItem>(), NTroopsNo::TroopsNo_2, kMaterial, 0},
        {"item: in troop 1 wearing another", MakeLesson<NTutoEle_AdvItem>(), NTroopsNo::TroopsNo_1, 41, 0},
    };
    FakeScreens();
    for (const Case& c : cases) {
        NCardTroopInven::TroopDic().Clear();
        const auto hero = OwnHero(c.troop);
        // Three states of the hero: 5001 wears the item with a row, 0 wears nothing, and any other
        // number, here 41, wears an item without a row. The 41 itself is not stored anywhere.
        if (c.material == kMaterial) {
            ASSERT_TRUE(hero->EquipItem(ItemRecord())) << c.name;
        } else if (c.material != 0) {
            auto other = ItemRecord();
            other->item_index = 5999;  // no row: no material
            hero->EquipItem(other);
        }
        g_MakeElement = c.make;
        // Cleared before Play, because the lobby is hidden when element 0 begins. The touch is
        // expected in every case, whether the lesson then skips or not.
        Forget();
        Play();
        EXPECT_EQ(m_LobbyTouches, (LobbyTouches{{LobbyTouch::LobbyShow, 0}}))
            << c.name << ": the lobby hides";
        eng::testing::RunFrames(1);
        EXPECT_EQ(Index(), c.after) << c.name;
        Stop();
    }
}

// Element 1 sends the lesson's request for what the player owns; without the hero (or the item) the step ends
// and nothing is sent.
TEST_F(AdventureElementsTest, TheTroopAndItemLessonsSendTheirRequestOrEndTheStep) {
    struct Case {
        std::string name;
        MakeFn make;
        std::string packet;
        bool hero;
        bool item;
        // Holds the expected outcome as well as the numbers. An empty list means that the request
        // count must stay the same and the step must be gone.
        std::vector<std::uint64_t> sent;  // the seqs the request names; empty: nothing is sent
    };
    const std::vector<Case> cases = {
        {"deck in", MakeLesson<NTutoEle_AdvDeckIn>(), "TroopsCardChange", true, false, {kHeroSeq}},
        {"deck in without the hero", MakeLesson<NTutoEle_AdvDeckIn>(), "TroopsCardChange", false, false, {}},
        {"item", MakeLesson<NTutoEle_AdvItem>(), "ItemEquip", true, true, {kHeroSeq, kItemSeq}},
        {"item without the item", MakeLesson<NTutoEle_AdvItem>(), "ItemEquip", true, false, {}},
        {"item without the hero", MakeLesson<NTutoEle_AdvItem>(), "ItemEquip", false, true, {}},
    };
    FakeScreens();
    for (const Case& c : cases) {
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
        // The hero is owned but in no troop, so the lesson does not take the player for one who is
        // already done.
        if (c.hero) {
            OwnHero();
        }
        if (c.item) {
            OwnItem();
        }
        g_MakeElement = c.make;
        const std::size_t posts = m_Server->PostCount(c.packet);
        Play();
        Step()->SetTutoElement(1);
        Tap();
        // Runs the queue before the count is read. Otherwise a request still waiting there would
        // look like one that was never sent.
        ASSERT_TRUE(RunQueue()) << c.name;
        if (c.sent.empty()) {
            EXPECT_EQ(m_Server->PostCount(c.packet), posts) << c.name;
            EXPECT_FALSE(Step()) << c.name << ": the step ended";
        } else {
            const std::string posted = LastPosted(c.packet);
            // Looks for each number as decimal text in the last body sent, so the item case needs
            // both 77 and 88 to appear.
            for (const std::uint64_t seq : c.sent) {
                EXPECT_NE(posted.find(std::to_string(seq)), std::string::npos) << c.name << ": " << posted;
            }
            EXPECT_EQ(Index(), 2) << c.name;
        }
        Stop();
    }
}

TEST_F(AdventureElementsTest, TheLessonsMoveOnByThemselvesOnceTheHeroIsPlacedOrEquipped) {
    FakeScreens();
    for (const bool item : {false, true}) {
        g_MakeElement = item ? MakeLesson<NTutoEle_AdvItem>() : MakeLesson<NTutoEle_AdvDeckIn>();
        // Removes the hero of the pass before, so that element 2 has something to wait for.
        NCardTroopInven::TroopDic().Clear();
        Play();
        Step()->SetTutoElement(2);
        // Long enough to show that element 2 waits: without the hero it is still at 2 after 40
        // frames, and no tap is made.
        eng::testing::RunFrames(40);
        EXPECT_EQ(Index(), 2) << item;
        // The reply arrived: the hero stands in base troop 2, or wears the item.
        const auto hero = OwnHero(item ? NTroopsNo::TroopsNo_None : NTroopsNo::TroopsNo_2);
        // For the deck lesson a hero in base troop 2 is enough to end this wait, although troop 2
        // does not count for the skip at the start. For the item lesson the hero is in no troop,
        // so the worn item alone ends it.
        if (item) {
            ASSERT_TRUE(hero->EquipItem(ItemRecord()));
        }
        ASSERT_TRUE(RunPaced([] { return Index() == 3; }, 100)) << item;
        Stop();
    }
}

// The finish starts the stage only for the two modes that have a start request; an unknown stage or any other
// mode leaves the next scene and the attempt as they were. The story flag follows the waves' cut-scenes.
TEST_F(AdventureElementsTest, TheLessonsFinishStartsOnlyAnAdventureOrEventStage) {
    NStageInstance* stageInst = NStageInstance::sm_Instance.Get();
    // Uses the stage instance that exists already and creates one only when there is none.
    if (!stageInst) {
        stageInst = eng::SceneObject::Create("StageInstance")->AddComponent<NStageInstance>();
    }
    struct Mode {
        std::string name;
        NGameMode mode;
        int stage;
        // The cut-scene number put in the stage's first wave. The finish turns it into the story
        // flag: 0 gives false and 70 gives true.
        int waveCutScene;
        bool starts;
    };
    const std::vector<Mode> modes = {
        {"adventure", NGameMode::Adventure, kStage, 0, true},
        {"adventure with a wave cut-scene", NGameMode::Adventure, kStage, 70, true},
        {"event", NGameMode::Event, kStage, 0, true},
        {"daily dungeon", NGameMode::DailyDungeon, kStage, 0, false},
        {"unknown stage", NGameMode::Adventure, 902, 0, false},
    };
    const std::vector<std::pair<std::string, MakeFn>> classes = {
        {"deck in", MakeLesson<NTutoEle_AdvDeckIn>()},
        {"item", MakeLesson<NTutoEle_AdvItem>()},
        {"enhance", MakeLesson<NTutoEle_AdvEnhance>()},
        {"school", MakeLesson<NTutoEle_AdvSchool>()},
    };
    FakeScreens();
    for (const auto& [className, make] : classes) {
        g_MakeElement = make;
        // One play serves all modes of a class. The finish is called on the same element again and
        // again, which works because each round puts back everything it checks.
        Play();
        for (const Mode& m : modes) {
            const std::string name = className + ", " + m.name;
            NStageData stage;
            stage.m_StageIndex = m.stage;
            stage.m_GameMode = m.mode;
            NSpawnTroopData wave;
            wave.m_WaveCutSceneDataId = m.waveCutScene;
            stage.m_SpawnWaveTroop0 = wave;
            // Replaces the whole table with one row. In the 902 round the lesson's own stage 901
            // therefore has no row, which is what makes it unknown.
            testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {stage},
                                      &NStageData::m_StageIndex);
            // These three resets set the next scene, the attempt and the deck to values the finish
            // would change. Without them a stage started in the round before would hide one that
            // did not start, and the reverse.
            m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
            stageInst->SetTryGameData(NTryGameData{});
            NConfigManager::SetLastDeck(3);
            // The finish is reached through NTutoEle_AdvLesson, the base that the four lesson
            // classes share here.
            Element<NTutoEle_AdvLesson>(kLast)->OnFinishTutorial();
            const NTryGameData& tried = stageInst->TryGameData();
            if (m.starts) {
                EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_GameLoading) << name;
                ASSERT_TRUE(tried.TryStageData()) << name;
                EXPECT_EQ(tried.TryStageData()->m_StageIndex, kStage) << name;
                EXPECT_EQ(tried.m_ShowStory, m.waveCutScene > 0) << name;
                EXPECT_EQ(NConfigManager::LastDeck(), 1) << name;
            } else {
                EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby) << name;
                EXPECT_FALSE(tried.TryStageData()) << name;
                EXPECT_EQ(tried.m_TryGameState, NTryGameData::NTryGameState::TryGameState_None) << name;
                // The troop is chosen for any known row, started or not.
                EXPECT_EQ(NConfigManager::LastDeck(), m.stage == kStage ? 1 : 3) << name;
            }
        }
        Stop();
    }
}

// ---- 7-day packages ----

TEST_F(AdventureElementsTest, ThePackageLookWaitsForTheOfferAndPassesAPlayerWithoutIt) {
    FakeScreens();
    m_Present = {AdvTarget::Package7Day, AdvTarget::Package7DayRuby};
    g_MakeElement = Make<NTutoEle_ArchiveShop>();
    NShopPackageInven& packages = NShopPackageInven::Instance();
    for (const int element : {1, 2}) {
        // Element 1 waits on the event offer and element 2 on the ruby offer. The reference lets
        // the one body below switch the flag that belongs to the element.
        bool& dirty = element == 1 ? packages.Dirty7DayEvent : packages.Dirty7DayRuby;
        dirty = true;
        Play();
        Step()->SetTutoElement(element);
        // The flag is still true, so neither element may move on in these 40 frames, although its
        // button is present and pointed at.
        eng::testing::RunFrames(40);
        EXPECT_EQ(Index(), element) << "waits while the offer is not fetched";
        EXPECT_EQ(Pointer(element)->Position().x, 3.0f) << element;
        // Fetched, and this player has no such offer (no event store): on without a touch.
        dirty = false;
        ASSERT_TRUE(RunPaced([element] { return Index() == element + 1; }, 100)) << element;
        Stop();
    }
    // Both flags are false by now. Element 3 is entered directly, and its tap is checked for the
    // touches and for the single clear request.
    Play();
    Step()->SetTutoElement(3);
    const std::size_t clears = Clears();
    Forget();
    Tap();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_AdvTouches, (AdvTouches{{AdvTouch::HideStartDlg, 0}, {AdvTouch::ClearSlots, 0}}));
    EXPECT_EQ(Clears(), clears + 1);
}

// ---- every element, screens present and absent ----

// Every element index of every class: with stand-in screens the touches that index makes on begin and on the
// player's tap (with the next element's begin); with the content's own links and no screen open, nothing is
// touched, nothing breaks, and the tap moves on (the slot element of Adv15/Adv20 holds the player without its
// slot).
TEST_F(AdventureElementsTest, EveryElementTouchesItsScreensWhenPresentAndSkipsThemWhenAbsent) {
    struct Row {
        std::string name;
        MakeFn make;
        int element;
        AdvTouches adv;      // with every screen present, on begin and tap
        LobbyTouches lobby;  // with every screen present, on begin and tap
        // Elements that need something the player lacks show up here. The deck and item lessons
        // have -1 at element 1, since this test owns no hero and no item, and Index() gives -1
        // when no step is left.
        int afterAbsent;     // the index after a tap with no screen; -1: the step ended
    };
    const AdvTouches none;
    const LobbyTouches noLobby;
    const LobbyTouches hideLobby = {{LobbyTouch::LobbyShow, 0}};
    std::vector<Row> rows;
    // Adds the rows common to the three slot classes. They differ in the touches made on leaving
    // element 2 and in `hold`, the index after a tap on element 1 without a slot: 1 when the
    // player is held and 2 when the tap goes on.
    const auto slotRows = [&](const std::string& name, const MakeFn& make, const AdvTouches& leaving2,
                              int hold) {
        rows.push_back({name, make, 0, {{AdvTouch::HideDifficulties, 0}}, noLobby, 1});
        rows.push_back({name, make, 1, {{AdvTouch::SelectSlot, kSlot}}, noLobby, hold});
        rows.push_back({name, make, 2, leaving2, noLobby, 3});
        // Elements 3 and 4 touch nothing. The loops stop before kLast, so each row has a next
        // element to move to.
        for (int i = 3; i < kLast; ++i) rows.push_back({name, make, i, none, noLobby, i + 1});
    };
    slotRows("adv 15", MakeSlot<NTutoEle_Adv15>(), {{AdvTouch::HideStartDlg, 0}, {AdvTouch::ClearSlots, 0}},
             1);
    slotRows("adv 20", MakeSlot<NTutoEle_Adv20>(), {{AdvTouch::StartGame, 0}}, 1);
    slotRows("adv 25", MakeSlot<NTutoEle_Adv25>(), {{AdvTouch::StartGame, 0}}, 2);
    for (const auto& [name, make] : std::vector<std::pair<std::string, MakeFn>>{
             {"adv cam", Make<NTutoEle_AdvCam>()}, {"adv play", Make<NTutoEle_AdvPlay>()}}) {
        for (int i = 0; i < kLast; ++i) rows.push_back({name, make, i, none, noLobby, i + 1});
    }
    const MakeFn deckIn = MakeLesson<NTutoEle_AdvDeckIn>();
    rows.push_back({"deck in", deckIn, 0, none, hideLobby, 1});
    rows.push_back({"deck in", deckIn, 1, none, noLobby, -1});
    rows.push_back(
        {"deck in", deckIn, 2, {{AdvTouch::SpawnMainTroops, 0}}, noLobby, 3});  // element 3's begin
    // Entering element 3 spawns the troops, so the touch appears in two rows: here from its own
    // begin, and in the row of element 2 because the tap there begins element 3.
    rows.push_back({"deck in", deckIn, 3, {{AdvTouch::SpawnMainTroops, 0}}, noLobby, 4});
    rows.push_back({"deck in", deckIn, 4, {{AdvTouch::HideHeroScreen, 0}}, noLobby, 5});
    const MakeFn item = MakeLesson<NTutoEle_AdvItem>();
    rows.push_back({"item", item, 0, none, hideLobby, 1});
    rows.push_back({"item", item, 1, none, noLobby, -1});
    rows.push_back({"item", item, 2, none, noLobby, 3});
    rows.push_back({"item", item, 3, none, noLobby, 4});
    rows.push_back({"item", item, 4, {{AdvTouch::HideItemScreen, 0}}, noLobby, 5});
    const MakeFn enhance = MakeLesson<NTutoEle_AdvEnhance>();
    rows.push_back({"enhance", enhance, 0, none, hideLobby, 1});
    rows.push_back({"enhance", enhance, 1, none, noLobby, 2});
    rows.push_back({"enhance", enhance, 2, {{AdvTouch::HideEnhanceScreen, 0}}, noLobby, 3});
    const MakeFn school = MakeLesson<NTutoEle_AdvSchool>();
    rows.push_back({"school", school, 0, none, noLobby, 1});
    rows.push_back({"school", school, 1, none, {{LobbyTouch::LobbySchool, 0}}, 2});
    rows.push_back({"school", school, 2, none, {{LobbyTouch::LobbyRtFolder, 0}}, 3});
    const MakeFn shop = Make<NTutoEle_ArchiveShop>();
    for (int i = 0; i < 3; ++i) rows.push_back({"archive shop", shop, i, none, noLobby, i + 1});
    rows.push_back(
        {"archive shop", shop, 3, {{AdvTouch::HideStartDlg, 0}, {AdvTouch::ClearSlots, 0}}, noLobby, 4});

    for (const bool present : {true, false}) {
        if (present) {
            FakeScreens();
            m_Present = {AdvTarget::Slot, AdvTarget::Package7Day, AdvTarget::Package7DayRuby};
        } else {
            NContentHooks::InstallTutorialAdventureElements();
            NContentHooks::InstallTutorialLobbyElements();
        }
        for (const Row& r : rows) {
            const std::string name =
                r.name + " element " + std::to_string(r.element) + (present ? " present" : " absent");
            g_MakeElement = r.make;
            Play();
            // Drops what element 0 touched while Play ran. The row's element is then entered again
            // by index, so the row for element 0 still records its own begin.
            Forget();
            Step()->SetTutoElement(r.element);
            eng::testing::RunFrames(2);
            // The element must still be current after two frames; one that left by itself would
            // make the tap act on its successor.
            ASSERT_EQ(Index(), r.element) << name;
            Tap();
            // Gives the next element a frame, since the expected touches include those of its
            // begin.
            eng::testing::RunFrames(1);
            if (present) {
                EXPECT_EQ(m_AdvTouches, r.adv) << name;
                EXPECT_EQ(m_LobbyTouches, r.lobby) << name;
            } else {
                EXPECT_EQ(Index(), r.afterAbsent) << name;
            }
            Stop();
            Forget();
        }
    }
}

// The content's links over the real adventure map, start dialog, lobby and hero, enhance and item screens:
// what each reaches while its screen exists, and null/false once it is gone.
TEST_F(AdventureElementsTest, TheContentLinksReachTheAdventureScreensWhileTheyExist) {
    NContentHooks::InstallTutorialAdventureElements();
    auto* map = eng::SceneObject::Create("AdventureRoot")->AddComponent<NSceneAdventureRootGui>();
    for (int i = 0; i < 2; ++i) {
        map->m_DiffcultyObjList.emplace_back(eng::SceneObject::Create("Difficulty" + std::to_string(i)));
    }
    eng::SceneObject* slotObject = eng::SceneObject::Create("Slot");
    // The widget's number, not its place in the list, is what Find and the slot press match: it is
    // the first entry and is found under 7.
    slotObject->AddComponent<NAdventureSlotSelectGui>()->m_Slot = kSlot;
    map->m_SlotSelectGuiList.emplace_back(slotObject);
    auto* start = eng::SceneObject::Create("StartDlg")->AddComponent<NStartAdventureGameDlg>();
    auto* lobby = eng::SceneObject::Create("LobbyRoot")->AddComponent<NSceneLobbyRootGui>();
    lobby->m_BtnPackage7Day = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Package7Day"));
    lobby->m_BtnPackage7DayRuby = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Package7DayRuby"));
    auto* hero = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroRootGui>();
    auto* enhance = eng::SceneObject::Create("EnhanceRoot")->AddComponent<NSceneEnhanceRootGui>();
    auto* item = eng::SceneObject::Create("ItemRoot")->AddComponent<NSceneItemRootGui>();

    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::Slot, kSlot), slotObject);
    // A slot widget exists here, but not one numbered 8, so the lookup gives null instead of the
    // nearest widget.
    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::Slot, kSlot + 1), nullptr);
    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::StartDlg), &start->Owner());
    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::Package7Day), lobby->m_BtnPackage7Day.Get());
    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::Package7DayRuby), lobby->m_BtnPackage7DayRuby.Get());
    EXPECT_TRUE(NTutoAdventureLinks::Press(AdvTouch::HideDifficulties));
    // Both difficulty objects must be inactive, so hiding only the first one would fail here.
    for (const auto& difficulty : map->m_DiffcultyObjList) {
        EXPECT_FALSE(difficulty.Get()->ActiveSelf());
    }
    // No adventure manager here: the slot is pressed, and its press opens nothing.
    EXPECT_TRUE(NTutoAdventureLinks::Press(AdvTouch::SelectSlot, kSlot));
    EXPECT_FALSE(NTutoAdventureLinks::Press(AdvTouch::SelectSlot, kSlot + 1));
    // No lobby manager either.
    EXPECT_FALSE(NTutoAdventureLinks::Press(AdvTouch::SpawnMainTroops));
    // Each of these presses hides its screen by making the object that owns the component
    // inactive. The screen still exists afterwards, so the destruction below is a separate case.
    for (const auto& [touch, screen] :
         std::vector<std::pair<AdvTouch, eng::Component*>>{{AdvTouch::HideStartDlg, start},
                                                           {AdvTouch::HideHeroScreen, hero},
                                                           {AdvTouch::HideEnhanceScreen, enhance},
                                                           {AdvTouch::HideItemScreen, item}}) {
        EXPECT_TRUE(NTutoAdventureLinks::Press(touch)) << static_cast<int>(touch);
        EXPECT_FALSE(screen->Owner().ActiveSelf()) << static_cast<int>(touch);
    }
    // Comes after the slot checks because it empties the widget list; from here on slot 7 cannot
    // be found even though the map is still open.
    EXPECT_TRUE(NTutoAdventureLinks::Press(AdvTouch::ClearSlots));
    EXPECT_TRUE(map->m_SlotSelectGuiList.empty());
    EXPECT_EQ(NTutoAdventureLinks::Find(AdvTarget::Slot, kSlot), nullptr) << "the slot widgets are gone";

    // Destroyed at once, without waiting for a frame, so the lookups that follow already run with
    // no screen left.
    for (eng::Component* screen : std::vector<eng::Component*>{map, start, lobby, hero, enhance, item}) {
        eng::World::DestroyImmediate(&screen->Owner());
    }
    for (const AdvTarget target :
         {AdvTarget::Slot, AdvTarget::StartDlg, AdvTarget::Package7Day, AdvTarget::Package7DayRuby}) {
        EXPECT_EQ(NTutoAdventureLinks::Find(target, kSlot), nullptr) << static_cast<int>(target);
    }
    // SpawnMainTroops is left out because it has already answered false above for lack of a lobby
    // manager. StartGame is pressed only here, where the start dialog no longer exists.
    for (const AdvTouch touch : {AdvTouch::HideDifficulties, AdvTouch::SelectSlot, AdvTouch::ClearSlots,
                                 AdvTouch::HideStartDlg, AdvTouch::StartGame, AdvTouch::HideHeroScreen,
                                 AdvTouch::HideEnhanceScreen, AdvTouch::HideItemScreen}) {
        EXPECT_FALSE(NTutoAdventureLinks::Press(touch, kSlot)) << static_cast<int>(touch);
    }
}

}  // namespace adventure_elements
