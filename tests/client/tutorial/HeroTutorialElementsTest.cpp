// The hero screen and hero growth tutorial elements over a synthetic step: what each element index does
// with its screens present or absent, the hero pick, the done tests, and a tab the menu does not have.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleHeroGrowth.h"
#include "client/tutorial/elements/NTutoEleHeroScreen.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The hero scene manager, counting its ways back instead of changing the scene.
class CountingHeroManager : public NHeroManager {
    ENG_CLASS(CountingHeroManager, NHeroManager)
public:
    // Starts at 0 with every new manager. The finish test makes one manager per case, so a single
    // finish must leave exactly 1 here.
    int m_Backs = 0;
    // The base method is not called, so asking for the way back leaves the test's world as it is
    // and only the count shows it.
    void ChangeToPreStage() override { ++m_Backs; }
};
ENG_OPERATIONS(CountingHeroManager)

class HeroTutorialElementsTest : public testsupport::ClientTest {
protected:
    // A step of `count` elements of class T, begun at element 0.
    template <class T>
    NTutoStepGui* MakeStep(int count) {
        // Each call builds a new root and destroys nothing, so the steps of earlier cases stay in
        // the world. Tests must go on with the returned step only.
        eng::SceneObject* root = eng::SceneObject::Create("Step");
        auto* step = root->AddComponent<NTutoStepGui>();
        for (int i = 0; i < count; ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), root);
            auto* element = object->AddComponent<T>();
            // The pointer hangs below its own element's object. Tests put a panel or an item slot
            // under this pointer when an element has to find one there.
            element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", object));
            element->m_ShowBtn = false;
            step->m_TutoElementList.emplace_back(element);
        }
        // The list must be complete before this call, because beginning an element may jump to a
        // later index. Element 0 has begun by the time the caller gets the step, so a field the
        // caller sets afterwards is seen by its frames but not by that first begin.
        step->SetTutoElement(0);
        return step;
    }
    // Between cases: the screens of the case before are gone.
    static void ForgetScreens() {
        // Only the static references are dropped; the screen objects are not destroyed. The hero
        // manager is left alone on purpose of the callers: tests that create one before their loop
        // go on using it in every case.
        NSceneHeroRootGui::sm_Instance.Reset();
        NHeroDeckInvenGui::sm_Instance.Reset();
        // The troops and the item store are shared by the whole process, so a hero or item of one
        // case would otherwise still count in the next.
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
    }
    // The returned pointer is the very instance placed in the store, so a test can compare it by
    // identity with the item an element has picked.
    static std::shared_ptr<NItemInstance> Own(NItemType type) {
        auto data = std::make_shared<NItemData>();
        data->m_ItemType = type;
        auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(data));
        NItemInven::Instance().AddItemInst(item);
        return item;
    }
    static NTutoElementGui* Current(NTutoStepGui& step) { return step.GetCurrentTutoElement(); }
    // One frame of the current element, without running the screens' own frames.
    static void Frame(NTutoStepGui& step) {
        // The element is looked up once, before its update. If that update moves the step on, the
        // element it reaches gets no update until the next call of Frame.
        if (NTutoElementGui* element = Current(step)) {
            element->Update();
        }
    }

    // The hero root screen with an open detail menu of `tabs` toggles.
    NHeroDetailMenuGui* OpenMenu(int tabs) {
        // The menu is reached through the root's CurHeroDetailMenuGui, so both objects are needed.
        // Without this call there is no root, which is how the tests stand for an absent detail
        // menu.
        auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
        auto* menu = eng::SceneObject::Create("DetailMenu")->AddComponent<NHeroDetailMenuGui>();
        for (int i = 0; i < tabs; ++i) {
            auto* toggle = eng::SceneObject::Create("Tab" + std::to_string(i), &menu->Owner())
                               ->AddComponent<eng::GuiToggle>();
            // The position in this list is the tab number: with three tabs the valid entries are 0
            // to 2, and tab 2 is the last toggle.
            menu->m_TgMenuList.emplace_back(toggle);
        }
        root->CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(menu);
        return menu;
    }

    // A hero list showing heroes of these card groups, in this order.
    std::vector<std::shared_ptr<NCardInstance>> ShowHeroes(const std::vector<int>& groups,
                                                           const std::vector<int>& indices = {}) {
        // Nothing here assigns NHeroDeckInvenGui::sm_Instance. The scroll test reads it right
        // after this helper, so adding the component has to fill it.
        auto* list = eng::SceneObject::Create("HeroList")->AddComponent<NHeroDeckInvenGui>();
        auto* grid = eng::SceneObject::Create("Grid", &list->Owner())->AddComponent<eng::GuiGrid>();
        list->mGrid = eng::Ref<eng::GuiGrid>(grid);
        std::vector<std::shared_ptr<NCardInstance>> heroes;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            auto data = std::make_shared<NCardData>();
            data->m_CardGroup = groups[i];
            // Indices may be shorter than groups or left out; a hero without an entry gets card
            // index 0.
            data->m_CardIndex = i < indices.size() ? indices[i] : 0;
            auto hero = std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(data));
            // All cards share one name, so their order under the grid is what tells them apart. It
            // equals the order of groups and of the returned heroes: child 2 shows heroes[2].
            auto* card =
                eng::SceneObject::Create("Card", &grid->Owner())->AddComponent<NUpdateCardInstInfo>();
            card->SetCard_Inst(hero);
            heroes.push_back(hero);
        }
        return heroes;
    }
};

TEST_F(HeroTutorialElementsTest, EachGrowthElementWaitsForAbsentScreensAndMovesWithPresentOnes) {
    struct Case {
        std::string name;
        int element;
        int tabs;   // below 0: no hero root screen
        int after;  // the element index after one frame and a next
    };
    // An element that needs something to touch stays put without it, while the tab watch lets the
    // step pass when there is no manager to ask. With three tabs the touch on element 1 sets
    // toggle 2 and goes to 2; with one tab there is no toggle 2, so the index stays 1.
    const std::vector<Case> cases = {
        {"hero card, no hero list", 0, -1, 0},    {"tab touch, no detail menu", 1, -1, 1},
        {"tab touch, three tabs", 1, 3, 2},       {"tab touch, a menu of one tab", 1, 1, 1},
        {"tab watch, no hero manager", 2, -1, 3}, {"devil button, no detail menu", 3, -1, 3},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        NHeroDetailMenuGui* menu = c.tabs >= 0 ? OpenMenu(c.tabs) : nullptr;
        NTutoStepGui* step = MakeStep<NTutoEle_ToDevil>(4);
        step->SetTutoElement(c.element);
        Frame(*step);
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), c.after) << c.name;
        // The size is tested before the toggle is read, since entry 2 exists only in a menu of at
        // least three tabs.
        if (menu && c.tabs >= 3) {
            EXPECT_TRUE(menu->m_TgMenuList[2]->Value()) << c.name;
        }
    }
}

TEST_F(HeroTutorialElementsTest, ATabOpenedByHandSkipsThePointerElements) {
    struct Case {
        std::string name;
        int kind;  // 0 devil, 1 enhance, 2 skill enhance
        int selected;
        int afterBegin;
        int afterFrame;
    };
    // The devil and skill roads look for tab 2, the enhance road for tab 0. Enhance with tab 0
    // open goes from 1 to 2 as element 1 begins, then the frame of element 2 sees the tab open and
    // goes to 3. With another tab open the step stays at 1 both times.
    const std::vector<Case> cases = {
        {"devil road, tab 2 open", 0, 2, 3, 3},   {"devil road, tab 0 open", 0, 0, 1, 1},
        {"enhance road, tab 0 open", 1, 0, 2, 3}, {"enhance road, tab 2 open", 1, 2, 1, 1},
        {"skill road, tab 2 open", 2, 2, 3, 3},
    };
    auto* manager = eng::SceneObject::Create("HeroManager")->AddComponent<NRtHeroManager>();
    for (const Case& c : cases) {
        // The selection has to be set before element 1 begins, because the jump is decided in that
        // begin and not in a later frame.
        manager->SetSelectedDetailMenuIndex(c.selected);
        NTutoStepGui* step = c.kind == 0   ? MakeStep<NTutoEle_ToDevil>(4)
                             : c.kind == 1 ? MakeStep<NTutoEle_ToEnhance25>(4)
                                           : MakeStep<NTutoEle_ToSkillEnhance>(4);
        step->SetTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), c.afterBegin) << c.name;
        Frame(*step);
        EXPECT_EQ(step->TutoElementIndex(), c.afterFrame) << c.name;
    }
}

TEST_F(HeroTutorialElementsTest, TheSkillRoadsJumpPastTheTabLeavesTheSkillPanelToElementThree) {
    // Tab 2 open by hand: element 1 jumps to 3 as it begins. Only element 3's object takes its pointer's
    // skill panel; element 1's, left behind, keeps none.
    auto* manager = eng::SceneObject::Create("HeroManager")->AddComponent<NRtHeroManager>();
    manager->SetSelectedDetailMenuIndex(2);
    NTutoStepGui* step = MakeStep<NTutoEle_ToSkillEnhance>(4);
    // The panels go in after element 0 has begun but before element 1 does. The jump begins
    // element 3 at once, and that begin is when its pointer is searched for the panel.
    for (const auto& element : step->m_TutoElementList) {
        eng::SceneObject::Create("SkillPanel", element->m_BtnNextObj.Get())->AddComponent<NSkillInvenGui>();
    }
    step->SetTutoElement(1);
    // The checks below only mean something after the jump, so the test stops here if it did not
    // happen.
    ASSERT_EQ(step->TutoElementIndex(), 3);
    const auto at = [step](std::size_t i) {
        // The cast is unchecked and holds because MakeStep filled the whole list with this one
        // class.
        return static_cast<NTutoEle_ToSkillEnhance*>(step->m_TutoElementList[i].Get());
    };
    EXPECT_TRUE(at(3)->m_SkillInvenGui);
    EXPECT_FALSE(at(1)->m_SkillInvenGui) << "the element that jumped does not begin element 3 itself";
}

TEST_F(HeroTutorialElementsTest, TheHeroCardTouchWaitsForTheHeroScreensPresentation) {
    auto* manager = eng::SceneObject::Create("HeroManager")->AddComponent<NRtHeroManager>();
    auto* presentation = eng::SceneObject::Create("Presentation")->AddComponent<eng::CutScene>();
    manager->m_PresentCutScene = eng::Ref<eng::CutScene>(presentation);
    // Another tab open, so that the devil road's element 1 does not jump on.
    manager->SetSelectedDetailMenuIndex(0);
    for (bool troopLesson : {false, true}) {
        ForgetScreens();
        // A matching hero card must be on show, or element 0 would refuse the next for want of a
        // card and the presentation would not be what is tested.
        ShowHeroes({1206});
        NTutoStepGui* step = troopLesson ? MakeStep<NTutoEle_DeckIn20>(5) : MakeStep<NTutoEle_ToDevil>(4);
        if (troopLesson) {
            // The wanted group has to be set before the first frame, in which the lesson looks for
            // the hero's card.
            static_cast<NTutoEle_DeckIn20*>(Current(*step))->m_CardGroup = 1206;
        }
        // This frame runs before the presentation starts, so the card is already found and the
        // refusal below can only come from the playing cut scene.
        Frame(*step);
        presentation->Play();
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), 0) << "refused while the presentation plays";
        presentation->Stop();
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), 1) << "taken once it has ended";
    }
}

TEST_F(HeroTutorialElementsTest, ATabBeyondTheMenusTogglesIsNotTouched) {
    // The enhance road touches tab 0, the devil and skill roads tab 2: a menu of two tabs has no tab 2.
    NHeroDetailMenuGui* menu = OpenMenu(2);
    NTutoStepGui* step = MakeStep<NTutoEle_ToSkillEnhance>(4);
    step->SetTutoElement(1);
    Frame(*step);
    // The call returns true although the index does not change, so its result does not tell
    // whether the step has moved.
    EXPECT_TRUE(step->NextTutoElement(1));
    EXPECT_EQ(step->TutoElementIndex(), 1) << "the touch is refused, the element stays";
    EXPECT_FALSE(menu->m_TgMenuList[0]->Value());
    EXPECT_FALSE(menu->m_TgMenuList[1]->Value());

    // The same menu serves both roads. Its toggles were just seen to be off, so toggle 0 being on
    // below is the work of this touch.
    NTutoStepGui* enhance = MakeStep<NTutoEle_ToEnhance25>(4);
    enhance->SetTutoElement(1);
    enhance->NextTutoElement(1);
    EXPECT_TRUE(menu->m_TgMenuList[0]->Value());
    EXPECT_EQ(enhance->TutoElementIndex(), 2);
}

TEST_F(HeroTutorialElementsTest, TheSkillRoadPicksTheFirstHeroOutsideTheSkippedGroups) {
    struct Case {
        std::string name;
        std::vector<int> groups;
        int chosen;  // below 0: none
    };
    // The rows try both edges: 9001 and 9071 are skipped, 9000 and 9072 are taken. In the second
    // row the first three heroes fall among the skipped groups, so the pick is heroes[3].
    const std::vector<Case> cases = {
        {"the first hero", {1001, 9001}, 0},
        {"past the skipped groups", {9001, 9071, 9030, 9072}, 3},
        {"just below the range", {9071, 9000}, 1},
        {"only skipped groups", {9001, 9050}, -1},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        const auto heroes = ShowHeroes(c.groups);
        NTutoStepGui* step = MakeStep<NTutoEle_ToSkillEnhance>(4);
        auto* element = static_cast<NTutoEle_ToSkillEnhance*>(Current(*step));
        Frame(*step);
        // Without a hero to pick the road keeps no card and waits at element 0; it does not fall
        // back on a skipped one.
        if (c.chosen < 0) {
            EXPECT_FALSE(element->m_AttCardInst) << c.name;
            EXPECT_EQ(step->TutoElementIndex(), 0) << c.name;
        } else {
            EXPECT_EQ(element->m_AttCardInst, heroes[static_cast<std::size_t>(c.chosen)]) << c.name;
        }
    }
}

TEST_F(HeroTutorialElementsTest, TheDevilRoadScrollsTheListToTheFirstShownHero) {
    // Six cards of height 100, one a row, from y 0 down to y -500; the content's bounds cover the shown
    // cards only (600 high with all shown, 300 with the first three hidden).
    struct Case {
        std::string name;
        int hidden;  // cards before the first shown one
        float value;
    };
    // With three cards hidden, the first shown card lies at y -300 and the shown content is 3 x
    // 100 = 300 high, so the bar has to stand at 300/300 - 100/300, about 0.667. A card in the
    // first row puts it at 0.
    const std::vector<Case> cases = {
        {"a card in the first row", 0, 0.0f},
        {"the fourth card", 3, 300.0f / 300.0f - 100.0f / 300.0f},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        const auto heroes = ShowHeroes({1, 2, 3, 4, 5, 6});
        NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
        auto* view = eng::SceneObject::Create("View", &list->Owner())->AddComponent<eng::GuiScrollView>();
        auto* bar = eng::SceneObject::Create("Bar", &list->Owner())->AddComponent<eng::GuiProgressBar>();
        // The list knows the view and the view knows the bar. Both links must stand before the
        // element's frame, which moves the bar through them.
        view->SetVerticalScrollBar(bar);
        list->mScrollView = eng::Ref<eng::GuiScrollView>(view);
        eng::SceneObject& grid = list->mGrid->Owner();
        // The cards are children of the grid, so moving the grid below the view makes them the
        // view's content.
        grid.SetParent(&view->Owner(), false);
        for (int i = 0; i < grid.ChildCount(); ++i) {
            eng::SceneObject* card = grid.GetChild(i);
            auto* sizing = card->AddComponent<eng::GuiSprite>();
            // The sprite gives each card its height of 100; a bare object would add no size to the
            // content's bounds.
            sizing->SetDimensions(100, 100);
            card->SetLocalPosition({0.0f, -100.0f * static_cast<float>(i), 0.0f});
            // The hidden cards come first in the grid, so the element has to look at what is
            // active and not simply take child 0.
            card->SetActive(i >= c.hidden);
            // ShowHeroes sets no card_seq, so the heroes get their own numbers here, 1 to 6, and
            // can be told apart by them.
            heroes[static_cast<std::size_t>(i)]->BaseInfo().card_seq = static_cast<std::uint64_t>(i + 1);
        }
        // The bar starts at a value neither case expects, so a bar that is never moved fails both.
        bar->SetValue(0.5f);
        NTutoStepGui* step = MakeStep<NTutoEle_ToDevil>(4);
        auto* element = static_cast<NTutoEle_ToDevil*>(Current(*step));
        Frame(*step);
        EXPECT_EQ(element->m_AttCardInst, heroes[static_cast<std::size_t>(c.hidden)]) << c.name;
        EXPECT_NEAR(bar->Value(), c.value, 1e-4f) << c.name;
    }
}

TEST_F(HeroTutorialElementsTest, TheTroopLessonSkipsToItsEndOnlyForAHeroInBaseTroopOne) {
    constexpr int kGroup = 1206;
    struct Case {
        std::string name;
        NTroopsNo troop;  // TroopsNo_None: in no troop
        int afterFirst;   // element 0's first frame
        int afterWatch;   // element 3's frame
    };
    // Element 0 and element 3 ask different questions. Element 0 skips to 4 only for base troop 1,
    // while the watch of element 3 is content with troop 2 as well: that hero leaves the first
    // frame at 0 but takes element 3 to 4.
    const std::vector<Case> cases = {
        {"in no troop", NTroopsNo::TroopsNo_None, 0, 3},
        {"in base troop 1", NTroopsNo::TroopsNo_1, 4, 4},
        {"in base troop 2 only", NTroopsNo::TroopsNo_2, 0, 4},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        const auto heroes = ShowHeroes({kGroup});
        if (c.troop != NTroopsNo::TroopsNo_None) {
            // Troop number and slot are set before the join, so the hero already carries its place
            // when the dictionary takes it in.
            heroes[0]->SetTroopNo(TroopType::Troop_Base, c.troop);
            heroes[0]->SetDeckSlotPos(TroopType::Troop_Base, c.troop, 1);
            NCardTroopInven::TroopDic().TroopJoin(heroes[0]);
        }
        NTutoStepGui* step = MakeStep<NTutoEle_DeckIn20>(5);
        for (const auto& element : step->m_TutoElementList) {
            // Each element object holds its own m_CardGroup, so all five get it; setting it on the
            // first alone would leave the watch at element 3 without a hero to look for.
            static_cast<NTutoEle_DeckIn20*>(element.Get())->m_CardGroup = kGroup;
        }
        Frame(*step);
        EXPECT_EQ(step->TutoElementIndex(), c.afterFirst) << c.name;
        // The index is set outright, also backwards: in the troop 1 case the step stands at 4 here
        // and returns to 3.
        step->SetTutoElement(3);
        Frame(*step);
        EXPECT_EQ(step->TutoElementIndex(), c.afterWatch) << c.name;
    }
}

TEST_F(HeroTutorialElementsTest, TheTroopAndEnhanceLessonsWaitWithoutTheirScreens) {
    // Element index x what the next does with no hero screen, manager or dialog open.
    struct Case {
        std::string name;
        bool enhance;
        int element;
        int after;
    };
    // Elements that must point at a known card or widget hold the player (0 stays 0, troop 2 stays
    // 2). Elements whose next would act on an absent screen or dialog skip that act and move on (1
    // to 2, enhance 2 to 3 and 4 to 5).
    const std::vector<Case> cases = {
        {"troop: hero card unknown", false, 0, 0},       {"troop: troop-in on an absent detail", false, 1, 2},
        {"troop: troop-in widget unknown", false, 2, 2}, {"troop: the close and clear", false, 4, 4},
        {"enhance: hero card unknown", true, 0, 0},      {"enhance: enhance button, no screen", true, 1, 2},
        {"enhance: no question box", true, 2, 3},        {"enhance: no result dialog", true, 4, 5},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        NTutoStepGui* step = c.enhance ? MakeStep<NTutoEle_Enhance25>(7) : MakeStep<NTutoEle_DeckIn20>(5);
        step->SetTutoElement(c.element);
        Frame(*step);
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), c.after) << c.name;
    }
}

TEST_F(HeroTutorialElementsTest, TheEnhanceLessonFindsItsHeroByIndexThenByGroup) {
    struct Case {
        std::string name;
        int wanted;
        std::size_t found;
    };
    // Hero 0: index 1206, group 77; hero 1: index 5, group 1206; hero 2: index 900, group 900.
    const std::vector<Case> cases = {
        {"by card index first", 1206, 0},
        {"by group when no index matches", 900, 2},
        {"a group only", 77, 0},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        const auto heroes = ShowHeroes({77, 1206, 900}, {1206, 5, 900});
        NTutoStepGui* step = MakeStep<NTutoEle_Enhance25>(7);
        auto* element = static_cast<NTutoEle_Enhance25*>(Current(*step));
        element->m_CardGroup = c.wanted;
        Frame(*step);
        // The next line reads through this reference, so the test must stop here when no card was
        // found.
        ASSERT_TRUE(element->m_CardInstInfo) << c.name;
        EXPECT_EQ(element->m_CardInstInfo->Card_Inst(), heroes[c.found]) << c.name;
    }
}

TEST_F(HeroTutorialElementsTest, TheSkillRoadNeedsASkillMaterialAndTakesTheFirstInItsOrder) {
    struct Case {
        std::string name;
        std::vector<NItemType> owned;
        int chosen;  // below 0: none, the tutorial ends
    };
    // The element's own order decides, not the order of owning: light is owned first, yet the fire
    // material at items[1] is picked. The super material and the devil crystal do not count as
    // materials here.
    const std::vector<Case> cases = {
        {"no items", {}, -1},
        {"only the super material", {NItemType::MatSkillSuper}, -1},
        {"light owned before fire", {NItemType::MatSkillLight, NItemType::MatSkillFire}, 1},
        {"water", {NItemType::DevilCrystal, NItemType::MatSkillWater}, 1},
    };
    for (const Case& c : cases) {
        ForgetScreens();
        // The overlay must be in place before the step is made. Element 0 chooses its material as
        // it begins, and with none it ends the tutorial through this overlay; no frame is run
        // before the checks.
        auto* overlay = eng::SceneObject::Create("Overlay")->AddComponent<NTutorialManagerGui>();
        NTutorialManagerGui::sm_Instance = eng::Ref<NTutorialManagerGui>(overlay);
        overlay->m_TutorialIndex = 30;
        std::vector<std::shared_ptr<NItemInstance>> items;
        for (NItemType type : c.owned) {
            items.push_back(Own(type));
        }
        NTutoStepGui* step = MakeStep<NTutoEle_ToSkillEnhance>(4);
        auto* element = static_cast<NTutoEle_ToSkillEnhance*>(Current(*step));
        // The overlay still playing means a material was found; with none the begin has already
        // ended the tutorial.
        EXPECT_EQ(overlay->IsTutoPlaying(), c.chosen >= 0) << c.name;
        if (c.chosen >= 0) {
            EXPECT_EQ(element->m_SkillEnhanceItemInst, items[static_cast<std::size_t>(c.chosen)]) << c.name;
        }
    }
}

TEST_F(HeroTutorialElementsTest, TheDevilCrystalLessonShowsTheItemOnItsCopyOnlyAndAlwaysMovesOn) {
    // A skill material goes into the store ahead of the crystal, so taking simply the first item
    // would fail the checks below.
    Own(NItemType::MatSkillFire);
    auto crystal = Own(NItemType::DevilCrystal);
    const std::size_t owned = NItemInven::Instance().ItemCount();
    eng::SceneObject* root = eng::SceneObject::Create("Step");
    auto* step = root->AddComponent<NTutoStepGui>();
    // The step is built by hand because each pointer needs its item slot before element 0 begins;
    // MakeStep would begin it too early.
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* object = eng::SceneObject::Create("Element", root);
        auto* element = object->AddComponent<NTutoEle_SkillEnhance>();
        element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", object));
        eng::SceneObject::Create("Slot", element->m_BtnNextObj.Get())->AddComponent<NUpdateItemInfo>();
        step->m_TutoElementList.emplace_back(element);
    }
    step->SetTutoElement(0);
    auto* first = static_cast<NTutoEle_SkillEnhance*>(Current(*step));
    // No frame has run yet: the begin of element 0 alone finds the slot and fills it with the
    // crystal.
    ASSERT_TRUE(first->m_UpdateItemInfo);
    EXPECT_EQ(first->m_UpdateItemInfo->Item_Inst(), crystal);
    EXPECT_EQ(first->m_ItemInst, crystal);
    // No inventory panel, no information dialog, no playing tutorial: each next still moves on.
    for (int expected : {1, 2}) {
        Frame(*step);
        step->NextTutoElement(1);
        EXPECT_EQ(step->TutoElementIndex(), expected);
    }
    EXPECT_EQ(NItemInven::Instance().ItemCount(), owned) << "the copy adds nothing to the store";
}

TEST_F(HeroTutorialElementsTest, EveryHeroLessonsFinishLeavesItsScreen) {
    // The troop lesson and the three growth roads go back to the screen before the hero scene; without the
    // manager nothing happens.
    struct Case {
        std::string name;
        // A factory and not a finished step, because each case needs two fresh ones: one finished
        // without a manager and one with it.
        std::function<NTutoStepGui*()> make;
    };
    const std::vector<Case> cases = {
        {"troop lesson", [this] { return MakeStep<NTutoEle_DeckIn20>(5); }},
        {"devil road", [this] { return MakeStep<NTutoEle_ToDevil>(4); }},
        {"enhance road", [this] { return MakeStep<NTutoEle_ToEnhance25>(4); }},
        {"skill road", [this] { return MakeStep<NTutoEle_ToSkillEnhance>(4); }},
    };
    for (const Case& c : cases) {
        NHeroManager::sm_Instance.Reset();
        // With the reference cleared, the finish has nobody to ask for the way back and must
        // simply return.
        c.make()->OnFinishTutorial();
        auto* manager = eng::SceneObject::Create("HeroManager")->AddComponent<CountingHeroManager>();
        NTutoStepGui* step = c.make();
        // The last index follows from the list's size, 4 for the troop lesson and 3 for the roads,
        // so the finish comes from the element a player would end on.
        step->SetTutoElement(static_cast<int>(step->m_TutoElementList.size()) - 1);
        step->OnFinishTutorial();
        EXPECT_EQ(manager->m_Backs, 1) << c.name;
        // The manager goes at once, so that the next case starts with its own counter and no older
        // one beside it.
        eng::World::DestroyImmediate(&manager->Owner());
    }
}

TEST_F(HeroTutorialElementsTest, TheEnhanceLessonSkipsToItsCloseForAnEnhancedHeroAndWaitsForTheResult) {
    MakeScreen();
    NSession* session = NSession::sm_Session();
    ASSERT_TRUE(session);
    auto* manager = eng::SceneObject::Create("NEnhanceManager")->AddComponent<NEnhanceManager>();
    auto* unit = eng::SceneObject::Create("Target")->AddComponent<NPlayer>();
    // The lesson reads the enhancement from the card of the manager's target unit, so manager,
    // unit and card must all be linked before the first step is made.
    manager->m_TargetPlayer = eng::Ref<NPlayer>(unit);
    auto card = std::make_shared<NCardInstance>(std::make_shared<const NCardData>());
    unit->SetCardInst(card);

    // The done test: an enhanced target takes the lesson to its closing element 6 in the first frame.
    for (const int enhance : {0, 1}) {
        // The value is set before the step is made and its frame run, since that first frame makes
        // the decision: 0 stays at element 0, 1 goes straight to 6.
        card->SetEnchance(enhance);
        NTutoStepGui* step = MakeStep<NTutoEle_Enhance25>(7);
        Frame(*step);
        EXPECT_EQ(step->TutoElementIndex(), enhance > 0 ? 6 : 0) << "enhance " << enhance;
    }

    // Element 3 waits for the result dialog and moves on by itself once it is open; leaving 4 closes it.
    card->SetEnchance(0);
    NTutoStepGui* step = MakeStep<NTutoEle_Enhance25>(7);
    step->SetTutoElement(3);
    Frame(*step);
    EXPECT_EQ(step->TutoElementIndex(), 3) << "no result yet";
    auto* result = eng::SceneObject::Create("Result")->AddComponent<NEnhanceResultDlg>();
    // Nothing here assigns sm_Instance, so this makes sure that the dialog has registered itself
    // and that the waiting element can find it.
    ASSERT_EQ(NEnhanceResultDlg::sm_Instance.Get(), result);
    Frame(*step);
    EXPECT_EQ(step->TutoElementIndex(), 4);

    // The finish: no session action left, and the game goes back to the lobby.
    session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    session->SetToSceneStage(NSceneStage::SceneStage_Enhance);
    step->SetTutoElement(6);
    step->OnFinishTutorial();
    EXPECT_EQ(session->SessionAction(), NSessionAction::SessionAction_None);
    EXPECT_EQ(session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(HeroTutorialElementsTest, TheTroopLessonsCloseClosesAnOpenSchoolDialog) {
    auto* school = eng::SceneObject::Create("School")->AddComponent<NAdventureSchoolDlgGui>();
    ASSERT_EQ(NAdventureSchoolDlgGui::sm_Instance.Get(), school);
    NTutoStepGui* step = MakeStep<NTutoEle_DeckIn20>(5);
    step->SetTutoElement(4);
    // Whole engine frames run here, unlike Frame, which updates the current element alone, so the
    // dialog gets its own frames in which to close.
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NAdventureSchoolDlgGui::sm_Instance) << "the school dialog is closed as the close begins";
}

}  // namespace
