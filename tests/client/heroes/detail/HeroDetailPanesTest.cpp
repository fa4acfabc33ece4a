// The detail view's growth menu and info pane: every handler's first failing check (state to message key or
// stage), which growth buttons Init shows and enables, the core hero's transcend question, the troop marks
// and troop buttons, the rental countdown, the lock and rental release requests that outlive the pane, and
// the dialogs the menu hands its hero.
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NPolicyData.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/TextFormat.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"

#include <functional>

namespace {

using namespace detailtest;

// The four sequence numbers are how the tests name their heroes to Hero() and Stored(). None is 0,
// because the case tables use 0 for "no hero". The number 31 also appears as text in the test of
// the selected guid, which turns it into "x31" to get a guid that is no number.
constexpr std::uint64_t kPaneHero = 31;
constexpr std::uint64_t kPaneMage = 32;
constexpr std::uint64_t kPaneCore = 33;
constexpr std::uint64_t kPaneOther = 34;

// Creates a child object under the parent, puts the widget on it and returns a plain pointer,
// which the callers wrap in an eng::Ref before storing it in a field of the menu or pane.
template <class Widget>
Widget* PaneWidget(eng::SceneObject& parent, const std::string& name) {
    return eng::SceneObject::Create(name, &parent)->AddComponent<Widget>();
}

// Reads the object's own active flag, so a widget under a hidden parent can still count as shown;
// tests that care about the parent check it separately. A null widget counts as not shown, so an
// EXPECT_FALSE on this also passes for a field that was never filled.
bool PaneShows(const eng::Component* widget) {
    return widget && widget->Owner().ActiveSelf();
}

// A detail stage (the current manager) over four heroes: a grade-4 warrior, a grade-6 mage and a grade-6 core
// hero at level 30 and enhance 5, and another warrior in no troop at level 1; a growth menu and an info pane
// with every widget they drive.
class HeroDetailPanesTest : public DetailStageTest {
public:
    // The hero screen's root under the GUI camera with the detail menu in its place, as the screen builds them.
    static void PlaceScreenAndMenu(eng::SceneObject*& root, NHeroDetailMenuGui*& menu) {
        // The results come back through the two reference parameters because a function that uses
        // ASSERT macros must return void. A failed ASSERT leaves only this helper, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE; without that they would go on with null pointers.
        eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
        ASSERT_NE(camera, nullptr);
        const std::optional<NObjectTemplate> rootTemplate = NObjectTemplate::Find(NRtHeroManager::kRootGuiPath);
        const std::optional<NObjectTemplate> menuTemplate =
            NObjectTemplate::Find(NHeroDetailMenuGui::kPrefabPath);
        ASSERT_TRUE(rootTemplate && menuTemplate);
        root = rootTemplate->Instantiate(camera);
        // The menu is instantiated under this child and not under the root itself, so it stands
        // where the screen puts it. The touch tests depend on that position.
        eng::SceneObject* place = root->FindChild("DetailMenu");
        ASSERT_NE(place, nullptr);
        menu = menuTemplate->Instantiate(place)->GetComponent<NHeroDetailMenuGui>();
    }
    // A finger on the widget's centre reaches that widget, not one standing over it.
    static void ExpectTakesTheTouch(const eng::SceneObject& widget) {
        eng::Vector2 point;
        ASSERT_TRUE(eng::testing::WidgetScreenPoint(widget.Path(), point));
        // The raycast has to come first, since LastHitObject reports what the latest cast hit. It
        // is asserted because the failure message below asks the hit object for its path, which
        // needs a hit. The comparison is by address, so another object with the same name does not
        // pass.
        ASSERT_TRUE(eng::GuiCamera::Raycast(point));
        EXPECT_EQ(eng::GuiCamera::LastHitObject(), &widget) << eng::GuiCamera::LastHitObject()->Path();
    }
    void SetUp() override {
        DetailStageTest::SetUp();
        // Each record gives the sequence number, the card row, the level and the enhance. They are
        // the same values Baseline() restores later, so a test that calls Baseline() starts from
        // the state filed here.
        File({DetailRecord(kPaneHero, kWarrior, 30, 5), DetailRecord(kPaneMage, kMage, 30, 5),
              DetailRecord(kPaneCore, kCore, 30, 5), DetailRecord(kPaneOther, kWarrior, 1, 0)});
        MakeStage(kPaneHero);
        // Puts a bare popup behind the prefab path: the component and its one cost label. The
        // rental release test opens it by pressing the pane's button and then reads the popup's
        // fields, so it needs none of the real layout.
        NObjectTemplate::Register(NPeriodCardUnLockPopup::kPath, "UI", [](eng::SceneObject& root) {
            auto* popup = root.AddComponent<NPeriodCardUnLockPopup>();
            popup->m_lbUseDiaCount =
                eng::Ref<eng::GuiLabel>(PaneWidget<eng::GuiLabel>(root, "lbUseDiaCount"));
        });
        MakeMenu();
        MakePane();
    }
    // Takes things down in the reverse order of SetUp: the menu and pane go first, then the policy
    // and leader, then the stage and the base fixture.
    void TearDown() override {
        for (eng::Component* part :
             {static_cast<eng::Component*>(m_Menu), static_cast<eng::Component*>(m_Pane)}) {
            // A test may destroy the pane itself and set m_Pane to null, as the lock request test
            // does. Without this check the second destruction would go through a null pointer.
            if (part) {
                eng::World::DestroyImmediate(&part->Owner());
            }
        }
        // LockContent() leaves a policy behind and the case of the leader points MasterCardInst at
        // one of the stage's heroes. Both are dropped before the stage is destroyed, so neither
        // carries over to the next test.
        m_Data->m_PolicyData.reset();
        m_User->MasterCardInst.reset();
        DestroyStage();
        DetailStageTest::TearDown();
    }

    // Builds the menu by hand instead of from its prefab, so each field is known to be set and the
    // button tests depend on no layout. Tests about placement and touch use the prefab through
    // PlaceScreenAndMenu().
    void MakeMenu() {
        eng::SceneObject* object = eng::SceneObject::Create("DetailMenu");
        m_Menu = object->AddComponent<NHeroDetailMenuGui>();
        const auto button = [&](eng::Ref<eng::GuiButton>& field, const char* name) {
            field = eng::Ref<eng::GuiButton>(PaneWidget<eng::GuiButton>(*object, name));
        };
        button(m_Menu->m_BtnRandLv, "BtnRandLv");
        button(m_Menu->m_BtnLevelUp, "BtnLevelUp");
        button(m_Menu->m_BtnEnhance, "BtnEnhance");
        button(m_Menu->m_BtnTranscend, "BtnTranscend");
        button(m_Menu->m_BtnPromote, "BtnPromote");
        button(m_Menu->m_BtnCompose, "BtnCompose");
        button(m_Menu->m_BtnSkillExtra, "BtnSkillExtra");
        button(m_Menu->m_BtnSuccessor, "BtnSuccessor");
        m_Menu->m_objComposeCheck =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("ComposeCheck", object));
        m_Menu->m_PeriodFrame = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*object, "PeriodFrame"));
        // One pass adds a toggle and a frame, so the same index means the same tab in both lists:
        // 0 is the growth tab, 1 the item tab, 2 the skill tab. The handlers below and the tab
        // test rely on this order.
        for (const char* tab : {"Grow", "Item", "Skill"}) {
            auto* toggle = PaneWidget<eng::GuiToggle>(*object, std::string("Tg") + tab);
            // The three toggles share one group, so turning one on turns the others off. The tab
            // test needs this: it sets only the growth toggle and expects the item frame to close.
            toggle->SetGroup(71);
            m_Menu->m_TgMenuList.emplace_back(toggle);
            m_Menu->m_DetailFrameList.emplace_back(
                eng::SceneObject::Create(std::string("Frame") + tab, object));
        }
        // Handlers are bound by name as text, so the compiler does not notice when one of these
        // methods is renamed. The text must follow the method.
        m_Menu->m_TgMenuList[0]->onChange.emplace_back(m_Menu, "OnToggle_Grow");
        m_Menu->m_TgMenuList[1]->onChange.emplace_back(m_Menu, "OnToggle_Item");
        m_Menu->m_TgMenuList[2]->onChange.emplace_back(m_Menu, "OnToggle_Skill");
    }
    // Builds the info pane by hand, with its widgets under a Body object that the pane knows as
    // m_DetailInfoObj. It stands apart from the menu; only the rental test joins the two, through
    // a screen root.
    void MakePane() {
        eng::SceneObject* object = eng::SceneObject::Create("DetailInfo");
        m_Pane = object->AddComponent<NHeroDetailInfoGui>();
        eng::SceneObject* body = eng::SceneObject::Create("Body", object);
        m_Pane->m_DetailInfoObj = eng::Ref<eng::SceneObject>(body);
        m_Pane->m_spPeriod = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "spPeriod"));
        m_Pane->m_lbPeriodTime = eng::Ref<eng::GuiLabel>(PaneWidget<eng::GuiLabel>(*body, "lbPeriodTime"));
        m_Pane->m_spLock = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "spLock"));
        m_Pane->m_spUnLock = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "spUnLock"));
        m_Pane->m_labelLock = eng::Ref<eng::GuiLabel>(PaneWidget<eng::GuiLabel>(*body, "labelLock"));
        // Two shortcuts, so the tests that loop over the list show that Init sets each entry and
        // not just the first. The hero screen's own prefab has one.
        m_Pane->m_BtnsLevelUp.emplace_back(PaneWidget<eng::GuiButton>(*body, "BtnLevelUpA"));
        m_Pane->m_BtnsLevelUp.emplace_back(PaneWidget<eng::GuiButton>(*body, "BtnLevelUpB"));
        m_Pane->m_Troop_Base = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "TroopBase"));
        m_Pane->m_Troop_Pvp = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "TroopPvp"));
        m_Pane->m_Troop_Guild = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "TroopGuild"));
        m_Pane->m_Troop_Arena = eng::Ref<eng::GuiSprite>(PaneWidget<eng::GuiSprite>(*body, "TroopArena"));
        m_Pane->m_btnTroopIn = eng::Ref<eng::GuiButton>(PaneWidget<eng::GuiButton>(*body, "btnTroopIn"));
        m_Pane->m_btnTroopOut = eng::Ref<eng::GuiButton>(PaneWidget<eng::GuiButton>(*body, "btnTroopOut"));
        m_Pane->m_btnSwap = eng::Ref<eng::GuiButton>(PaneWidget<eng::GuiButton>(*body, "btnSwap"));
        // The out-of-all-troops button hangs under a parent of its own, and Init has to show both.
        // A test checks the two flags one by one, because the button's own flag says nothing about
        // its parent.
        eng::SceneObject* outAll = eng::SceneObject::Create("TroopOutAllSwapParent", body);
        m_Pane->m_TroopOutAllSwapParent = eng::Ref<eng::SceneObject>(outAll);
        m_Pane->m_btnTroopOutAll =
            eng::Ref<eng::GuiButton>(PaneWidget<eng::GuiButton>(*outAll, "btnTroopOutAll"));
    }

    // Back to the baseline of every hero: level 30 (level 1 for the other), enhance 5, in no troop, unlocked,
    // owned for good; no session action, no content locked, the player the master of a guild at peace.
    void Baseline() {
        // The case tables call this before each case, as the cases share heroes and change them in
        // place. Without it a level 29 or a lock set by one case would decide the answer of the
        // next.
        for (std::uint64_t seq : {kPaneHero, kPaneMage, kPaneCore, kPaneOther}) {
            NCardInstance& hero = *Hero(seq);
            const int grade = GradeOfRow(hero.CardData()->m_CardIndex);
            hero.BaseInfo().card_transcendence = 0;
            // A hero holds experience and not a level, and the experience for a level depends on
            // the grade. That is why the grade is read from the hero's row first.
            hero.SetCardExp(static_cast<std::int32_t>(ExpOf(seq == kPaneOther ? 1 : 30, grade)));
            // Enhance is stored as points in the same way. The conversion needs the grade, so
            // enhance 5 of the grade-4 warrior and enhance 5 of the grade-6 mage are each worked
            // out from their own grade.
            hero.SetEnchancePoint(static_cast<int>(NCardData::Enhance2EnhancePoint(
                static_cast<std::uint16_t>(grade), seq == kPaneOther ? 0 : 5)));
            // Leaves the optional empty, with no list at all, and not an empty list. InTroop()
            // creates the list again when it is needed.
            hero.BaseInfo().card_troop_info.reset();
            hero.BaseInfo().is_lock = 0;
            hero.BaseInfo().expire_type = NItemExpireType::None;
            hero.SetIsSendTroop(false);
        }
        m_User->MasterCardInst.reset();
        m_Data->m_PolicyData.reset();
        // Comes after the heroes are restored, and ResetOutcome() comes last, so what Shown() and
        // ToSceneStage() report afterwards belongs to the press under test.
        m_Session->SetSessionAction(A::SessionAction_None);
        ResetOutcome();
    }
    // Replaces the whole policy with a new one that holds a single lock, so two calls do not add
    // up: only the content of the last call is locked. Baseline() removes the policy, which leaves
    // nothing locked.
    void LockContent(NPolicyLockContent content) {
        auto policy = std::make_shared<NPolicyData>();
        policy->m_LockContent.push_back(NPolicyData::NLockContent{NPlatform::Android, content});
        m_Data->m_PolicyData = policy;
    }
    // Adds one entry per call, so calling it twice puts the hero in two troops, as the troop mark
    // test does. It changes only the hero's record; the troop dictionary does not hear of it, and
    // a test that needs the dictionary has to withdraw the hero before and join it again after.
    static void InTroop(NCardInstance& hero, TroopType type, NTroopsNo troopsNo = NTroopsNo::TroopsNo_1) {
        if (!hero.BaseInfo().card_troop_info) {
            hero.BaseInfo().card_troop_info.emplace();
        }
        hero.BaseInfo().card_troop_info->push_back({type, troopsNo, 1});
    }
    // Sets level and transcendence together, because the level cap moves with transcendence: the
    // cases use 30 as the cap without it and 34 as the cap at transcendence 2, where 33 is still
    // below. Leaving out the last argument puts transcendence back to 0. The value is cast to
    // eight bits, so it must lie between 0 and 255.
    static void AtLevel(NCardInstance& hero, int level, int transcendence = 0) {
        hero.BaseInfo().card_transcendence = static_cast<std::uint8_t>(transcendence);
        hero.SetCardExp(static_cast<std::int32_t>(ExpOf(level, GradeOfRow(hero.CardData()->m_CardIndex))));
    }
    // Changes only the enhance points and leaves the level at its baseline. So enhance 4 at level
    // 30 fails the enhance check alone, and the message that comes back can be traced to it.
    static void AtEnhance(NCardInstance& hero, int enhance) {
        const auto grade = static_cast<std::uint16_t>(GradeOfRow(hero.CardData()->m_CardIndex));
        hero.SetEnchancePoint(
            static_cast<int>(NCardData::Enhance2EnhancePoint(grade, static_cast<std::uint16_t>(enhance))));
    }
    // Closes what a case may have left open, so the next case does not find an old dialog and pass
    // or fail on it. The casts give the list one element type, and dialogs that are not open are
    // null and skipped. Of the price dialogs only the top one is closed.
    void CloseDialogs() {
        for (NGuiBase* dialog : {static_cast<NGuiBase*>(testsupport::TopDialog<NOkPriceDlg>()),
                                 static_cast<NGuiBase*>(NTranscendCheckGui::sm_Instance.Get()),
                                 static_cast<NGuiBase*>(NPeriodCardUnLockPopup::sm_Instance.Get())}) {
            if (dialog) {
                eng::World::DestroyImmediate(&dialog->Owner());
            }
        }
        // Runs after the dialogs are gone, so anything closing them may have recorded is cleared
        // too.
        ResetOutcome();
    }

    // Plain pointers to components whose objects the fixture destroys in TearDown(). A test that
    // destroys one of them earlier has to set its pointer to null.
    NHeroDetailMenuGui* m_Menu = nullptr;
    NHeroDetailInfoGui* m_Pane = nullptr;
};

// What a press ended in: a one-button message (its localised text), a scene change, or a dialog.
struct PaneOutcome {
    // Text and stage are compared in each case, also when they keep their defaults. A message case
    // therefore also proves that no scene change was asked for, and an outcome of {} proves that
    // the press gave neither message nor scene.
    std::string text;
    S stage = S::SceneStage_None;
    // A function and not a result, because the table is built before the press and the question
    // "is it open?" has to be asked after it. Null means that no dialog is expected.
    bool (*dialog)() = nullptr;
};

// Calls a button handler through a reference: GCC 12's sanitizer build reads the object of a member pointer
// call from an unset stack slot when that object is a member of the fixture (m_Menu->*press).
template <class Part>
void PressOn(Part& part, void (Part::*press)()) {
    (part.*press)();
}

// The key is localised while the table is built, and the result is compared with the text the
// handler showed. The language must therefore stay the same between building the table and the
// press.
PaneOutcome PaneSays(const char* key) {
    return {NUtil::Localize(key)};
}
PaneOutcome PaneGoes(S stage) {
    return {{}, stage};
}
PaneOutcome PaneOpens(bool (*dialog)()) {
    return {{}, S::SceneStage_None, dialog};
}
bool PanePriceOpen() {
    return testsupport::TopDialog<NOkPriceDlg>() != nullptr;
}
// The question, like the troop list below, is found through its single instance. These checks tell
// that the dialog exists, not what it says; the core hero test reads the text.
bool PaneQuestionOpen() {
    return NMessageBoxYesNo::sm_Instance.Get() != nullptr;
}
bool PaneTroopListOpen() {
    return NTranscendCheckGui::sm_Instance.Get() != nullptr;
}

using PaneSet = std::function<void(HeroDetailPanesTest&, NCardInstance&)>;
// For cases where the baseline hero is already what is needed. For the warrior that is level 30
// and enhance 5, so it stands at its cap and has passed the level and enhance checks.
const PaneSet kPaneNone = [](HeroDetailPanesTest&, NCardInstance&) {};
// Changes the session and not the hero, so a handler that makes no guild test carries on as if
// nothing were set. The promote, level-up and compose cases use exactly that.
const PaneSet kPaneCastle = [](HeroDetailPanesTest& t, NCardInstance&) {
    t.m_Session->SetSessionAction(A::SessionAction_GuildCastleEdit);
};
const PaneSet kPaneWatch = [](HeroDetailPanesTest& t, NCardInstance&) {
    t.m_Session->SetSessionAction(A::SessionAction_GuildWatch);
};
// One level below the cap of an untranscended hero. This opens the level-up and random level and
// closes promote, transcend and compose, which want level 30.
const PaneSet kPaneLevel29 = [](HeroDetailPanesTest&, NCardInstance& h) {
    HeroDetailPanesTest::AtLevel(h, 29);
};
const PaneSet kPaneEnhance4 = [](HeroDetailPanesTest&, NCardInstance& h) {
    HeroDetailPanesTest::AtEnhance(h, 4);
};

// Drives the menu's handlers through one table. For each case the state is restored, one thing is
// broken, the hero is handed to the menu and the handler is called directly, without a touch. Most
// cases fail a single check so the answer names it; a few fail two at once to fix which check
// comes first.
TEST_F(HeroDetailPanesTest, EachGrowthButtonAnswersItsFirstFailingCheckOrMovesOn) {
    using M = NHeroDetailMenuGui;
    using Press = void (M::*)();
    struct Case {
        const char* name;
        std::uint64_t hero;  // 0: no hero
        Press press;
        PaneSet set;
        PaneOutcome outcome;
    };
    // The transcend cases show how near values take different answers. The mage at level 29
    // without transcendence gets Message_Transcend_0004, at level 31 with transcendence 1 it gets
    // Message_Transcend_0002, at level 30 without transcendence it goes on, and at level 40 it
    // gets Message_Transcend_0001.
    const Case cases[] = {
        {"enhance without a hero", 0, &M::OnClick_Enhance, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"enhance from a guild castle", kPaneHero, &M::OnClick_Enhance, kPaneCastle,
         PaneSays("Message_GuildTroop_0002")},
        {"enhance while watching a guild", kPaneHero, &M::OnClick_Enhance, kPaneWatch,
         PaneSays("Message_GuildTroop_0002")},
        {"enhance at enhance 5", kPaneHero, &M::OnClick_Enhance, kPaneNone,
         PaneSays("Message_Hero_Reinforce")},
        {"enhance at enhance 4", kPaneHero, &M::OnClick_Enhance, kPaneEnhance4,
         PaneGoes(S::SceneStage_Enhance)},
        {"promote without a hero", 0, &M::OnClick_HeroPromote, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"promote of a core hero while core promotion is locked", kPaneCore, &M::OnClick_HeroPromote,
         [](HeroDetailPanesTest& t, NCardInstance&) { t.LockContent(NPolicyLockContent::Promote_Core); },
         PaneSays("Promote_Error_Core_ContentLock")},
        {"promote without a target", kPaneMage, &M::OnClick_HeroPromote, kPaneNone,
         PaneSays("Message_Hero_Pormote_Err_001")},
        {"promote at level 29", kPaneHero, &M::OnClick_HeroPromote, kPaneLevel29,
         PaneSays("Message_Hero_Err_Level_30")},
        {"promote at enhance 4", kPaneHero, &M::OnClick_HeroPromote, kPaneEnhance4,
         PaneSays("Message_Hero_Err_Enhant_5")},
        {"promote makes no guild test", kPaneHero, &M::OnClick_HeroPromote, kPaneCastle,
         PaneGoes(S::SceneStage_Promote)},
        {"transcend from a guild castle", kPaneMage, &M::OnClick_Transcend, kPaneCastle,
         PaneSays("Message_GuildTroop_0002")},
        {"transcend without a hero", 0, &M::OnClick_Transcend, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"transcend at level 40 whatever the grade", kPaneMage, &M::OnClick_Transcend,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 40, 5); },
         PaneSays("Message_Transcend_0001")},
        {"transcend below level 30", kPaneMage, &M::OnClick_Transcend, kPaneLevel29,
         PaneSays("Message_Transcend_0004")},
        {"transcend at enhance 4", kPaneMage, &M::OnClick_Transcend, kPaneEnhance4,
         PaneSays("Message_Transcend_0004")},
        {"transcend below a transcended cap", kPaneMage, &M::OnClick_Transcend,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 31, 1); },
         PaneSays("Message_Transcend_0002")},
        {"transcend at the cap", kPaneMage, &M::OnClick_Transcend, kPaneNone,
         PaneGoes(S::SceneStage_Transcend)},
        {"transcend of a core hero asks first", kPaneCore, &M::OnClick_Transcend, kPaneNone,
         PaneOpens(PaneQuestionOpen)},
        {"random level from a guild castle", kPaneHero, &M::OnClick_RandLevel, kPaneCastle,
         PaneSays("Message_GuildTroop_0002")},
        {"random level without a hero", 0, &M::OnClick_RandLevel, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"random level at the cap", kPaneHero, &M::OnClick_RandLevel, kPaneNone,
         PaneSays("Message_Hero_RandomLUMax")},
        {"random level at the cap of transcendence 2", kPaneMage, &M::OnClick_RandLevel,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 34, 2); },
         PaneSays("Message_Hero_RandomLUMax")},
        {"random level below the cap", kPaneMage, &M::OnClick_RandLevel,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 33, 2); },
         PaneOpens(PanePriceOpen)},
        {"random level short of rubies offers the shop, nothing more",
         kPaneHero,
         &M::OnClick_RandLevel,
         [](HeroDetailPanesTest& t, NCardInstance& h) {
             // Level 29 lets the press pass the cap check; at level 30 it would end in
             // Message_Hero_RandomLUMax and never reach the rubies.
             HeroDetailPanesTest::AtLevel(h, 29);
             // Overrides the 500 rubies the loop hands out before it runs the setup. The expected
             // outcome is empty: no message text, no scene change, and no price dialog.
             t.m_User->SetRuby(29);
         },
         {}},
        {"successor while its content is locked", kPaneHero, &M::OnClick_Successor,
         [](HeroDetailPanesTest& t, NCardInstance&) { t.LockContent(NPolicyLockContent::Successor); },
         PaneSays("Message_Plase_To_Update")},
        {"successor without a hero", 0, &M::OnClick_Successor, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"successor from a guild castle", kPaneHero, &M::OnClick_Successor, kPaneCastle,
         PaneSays("Message_GuildTroop_0002")},
        {"successor of a row without one", kPaneHero, &M::OnClick_Successor, kPaneNone,
         PaneSays("Message_Hero_Cant_Successor")},
        {"level-up without a hero", 0, &M::OnClick_LevelUp, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"level-up at the cap", kPaneHero, &M::OnClick_LevelUp, kPaneNone,
         PaneSays("CardLevelUp_War_CantLevelUp")},
        {"level-up makes no guild test", kPaneHero, &M::OnClick_LevelUp,
         [](HeroDetailPanesTest& t, NCardInstance& h) {
             // Both states are needed. The castle is what the case is about, and level 29 keeps
             // the cap check from answering first.
             kPaneCastle(t, h);
             kPaneLevel29(t, h);
         },
         PaneGoes(S::SceneStage_HeroLevelUp)},
        {"potential without a hero", 0, &M::OnClick_CardPotential, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"compose without a hero", 0, &M::OnClick_CardCompose, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"compose of a hero in a troop asks for the troop list before the level", kPaneHero,
         &M::OnClick_CardCompose,
         [](HeroDetailPanesTest&, NCardInstance& h) {
             // The hero fails two checks here, the troop and level 29. Getting the question and
             // not Message_Reborn_HeroLevel_Err shows that the troop check runs first.
             HeroDetailPanesTest::InTroop(h, TroopType::Troop_Pvp);
             HeroDetailPanesTest::AtLevel(h, 29);
         },
         PaneOpens(PaneQuestionOpen)},
        {"compose at level 29", kPaneHero, &M::OnClick_CardCompose, kPaneLevel29,
         PaneSays("Message_Reborn_HeroLevel_Err")},
        {"compose of a hero sent to the guild", kPaneHero, &M::OnClick_CardCompose,
         [](HeroDetailPanesTest&, NCardInstance& h) { h.SetIsSendTroop(true); },
         PaneSays("Message_Reborn_SendTroop_Err")},
        {"compose of the leader", kPaneHero, &M::OnClick_CardCompose,
         [](HeroDetailPanesTest& t, NCardInstance&) { t.m_User->MasterCardInst = t.Hero(kPaneHero); },
         PaneSays("Message_Reborn_HeroLeader_Err")},
        {"compose of a locked hero", kPaneHero, &M::OnClick_CardCompose,
         [](HeroDetailPanesTest&, NCardInstance& h) { h.BaseInfo().is_lock = 1; },
         PaneSays("Message_Reborn_HeroLock_Err")},
        {"compose of a rental hero", kPaneHero, &M::OnClick_CardCompose,
         [](HeroDetailPanesTest&, NCardInstance& h) {
             // PeriodEnable is a rental that is still running, and even that one cannot be
             // composed.
             h.BaseInfo().expire_type = NItemExpireType::PeriodEnable;
         },
         PaneSays("Message_Reborn_HeroPeroid_Err")},
        {"compose makes no guild test", kPaneHero, &M::OnClick_CardCompose, kPaneCastle,
         PaneGoes(S::SceneStage_Compose)},
        {"the compose question's yes", kPaneHero, &M::TroopInCheck, kPaneNone, PaneOpens(PaneTroopListOpen)},
        {"devil crystal", kPaneHero, &M::OnClick_DevilCrystal, kPaneNone,
         PaneGoes(S::SceneStage_DevilCrystal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Baseline();
        // Has to come before the case's setup, or the case that lowers the rubies to 29 would be
        // overwritten.
        m_User->SetRuby(500);
        CloseDialogs();
        if (c.hero) {
            c.set(*this, *Hero(c.hero));
        } else {
            // The setup takes a hero by reference, so a case without a hero still has to pass one.
            // The warrior stands in; those cases all use kPaneNone, which leaves it untouched.
            c.set(*this, *Hero(kPaneHero));
        }
        // Init comes after the setup, so the menu receives the hero in its changed state. Null is
        // a valid hero here and leads to the "no hero" messages.
        m_Menu->Init(c.hero ? Hero(c.hero) : nullptr, nullptr);
        PressOn(*m_Menu, c.press);
        EXPECT_EQ(Shown(), c.outcome.text);
        EXPECT_EQ(m_Session->ToSceneStage(), c.outcome.stage);
        if (c.outcome.dialog) {
            EXPECT_TRUE(c.outcome.dialog());
        } else {
            // Looks for a question or a price dialog opened on top of the expected message or
            // scene. Text and stage alone would not show it.
            EXPECT_FALSE(PaneQuestionOpen());
            EXPECT_FALSE(PanePriceOpen());
        }
    }
    CloseDialogs();
}

// Stands apart from the table because this message has a number put into its text. The warrior is
// grade 4, and the answer names the grade that transcending needs, 6.
TEST_F(HeroDetailPanesTest, TranscendAnswersWithTheNeededGradeInItsText) {
    // A term of its own gives the text a visible placeholder. Without a {0} in it the number would
    // leave no trace, and the test could not tell whether it was passed.
    auto source = std::make_shared<eng::TermSource>("test");
    source->AddTerm("English", "Message_Transcend_0005", "Grade {0} heroes only.");
    eng::TermStore::Get().AddSource(source);
    eng::TermStore::Get().SetCurrentLanguage("English");
    Baseline();
    m_Menu->Init(Hero(kPaneHero), nullptr);
    m_Menu->OnClick_Transcend();
    EXPECT_EQ(Shown(), eng::TextFormat::Format(NUtil::Localize("Message_Transcend_0005"), 6));
    // The first comparison uses the same formatting as the code under test, so it could hold even
    // if both went wrong together. The literal sentence shows that {0} really became 6.
    EXPECT_EQ(Shown(), "Grade 6 heroes only.");
    // The term store is shared by the whole program, so the added source and language are removed
    // for the tests that follow. The checks above are EXPECTs, which do not leave the test, so
    // this runs even when one fails.
    eng::TermStore::Get().ClearSources();
    eng::TermStore::Get().SetCurrentLanguage("");
}

// The core hero's question used to carry the caption key as its text: it asked nothing.
TEST_F(HeroDetailPanesTest, TheCoreHerosTranscendQuestionAsksWithItsOwnTextAndYesGoesOn) {
    Baseline();
    m_Menu->Init(Hero(kPaneCore), nullptr);
    m_Menu->OnClick_Transcend();
    NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MESSAGE(), NUtil::Localize(NHeroDetailMenuGui::kTranscendCoreKey));
    // Fails if the caption key is used as the text again.
    EXPECT_NE(box->MESSAGE(), NUtil::Localize("Label_Common_Notify"));
    // Has to be read before the yes: the scene change may only come from the answer, not from
    // opening the question.
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_None) << "nothing before the answer";
    box->OnClick_Yes();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Transcend);
    CloseDialogs();
}

// Follows the purchase in two halves: the press opens the price dialog with its question, then the
// request is sent and answered. The request is started directly through SendRandLevelUp() and not
// by a tap on the dialog.
TEST_F(HeroDetailPanesTest, TheRandomLevelUpPurchaseSendsTheRequestForTheHero) {
    Baseline();
    AtLevel(*Hero(kPaneHero), 29);
    m_Menu->Init(Hero(kPaneHero), nullptr);
    m_Menu->OnClick_RandLevel();
    NOkPriceDlg* price = testsupport::TopDialog<NOkPriceDlg>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->m_strContent, NUtil::Localize("Message_Hero_RandomLUChkr"));
    m_Menu->SendRandLevelUp();
    // The request only waits in the queue until this runs it. Both the post count and the stored
    // experience below depend on it.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardRandLevel"), 1u);
    // Stored() reads the server's record and not the client's hero. The warrior started with
    // exactly the experience of level 29 in grade 4, so any gain makes the value greater.
    EXPECT_GT(Stored(kPaneHero)->card_exp, ExpOf(29, 4)) << "the stand-in gave the experience";
    CloseDialogs();
}

// Compares what Init shows and enables with one row of flags per hero state. Shown and enabled are
// separate facts: at level 29 and enhance 5 the compose button is shown but disabled.
TEST_F(HeroDetailPanesTest, InitShowsAndEnablesTheGrowthButtonsForTheHero) {
    struct Case {
        const char* name;
        std::uint64_t hero;
        PaneSet set;
        // The seven flags are filled by position and have one type, so a swapped pair in a row
        // still compiles. Their order here is the order to read the rows in.
        bool enhanceShown, composeShown, composeEnabled, partnerMark, randLevel, levelUpEnabled, promote;
    };
    // Lifts the other warrior from level 1 and enhance 0 to level 30 and enhance 5, which makes it
    // a compose partner for the hero of the same grade. It ignores its arguments, and Baseline()
    // undoes it before the next case.
    const PaneSet partner = [](HeroDetailPanesTest&, NCardInstance&) {
        NCardInstance& other = *HeroDetailPanesTest::Hero(kPaneOther);
        HeroDetailPanesTest::AtLevel(other, 30);
        HeroDetailPanesTest::AtEnhance(other, 5);
    };
    const Case cases[] = {
        {"enhance 5 at level 30, alone in its grade", kPaneHero, kPaneNone, false, true, true, false, false,
         false, true},
        {"enhance 5 at level 30 with a partner of its grade", kPaneHero, partner, false, true, true, true,
         false, false, true},
        {"enhance 5 at level 29 with a partner", kPaneHero,
         [partner](HeroDetailPanesTest& t, NCardInstance& h) {
             // The partner is made ready first, so only the hero's own level 29 is left to keep
             // the compose button disabled and the mark hidden.
             partner(t, h);
             kPaneLevel29(t, h);
         },
         false, true, false, false, true, true, false},
        {"enhance 4", kPaneHero, kPaneEnhance4, true, false, false, false, false, false, false},
        // The core hero of the mage's grade is a partner; the mage has no promote target.
        {"transcendence 2 at level 33", kPaneMage,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 33, 2); }, false, true,
         true, true, true, true, false},
        {"transcendence 2 at level 34", kPaneMage,
         [](HeroDetailPanesTest&, NCardInstance& h) { HeroDetailPanesTest::AtLevel(h, 34, 2); }, false, true,
         true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Baseline();
        c.set(*this, *Hero(c.hero));
        m_Menu->Init(Hero(c.hero), nullptr);
        // Enhance and compose take turns: in each row exactly one of them is shown. Enhance 4
        // shows the enhance button and enhance 5 the compose button.
        EXPECT_EQ(PaneShows(m_Menu->m_BtnEnhance.Get()), c.enhanceShown);
        EXPECT_EQ(PaneShows(m_Menu->m_BtnCompose.Get()), c.composeShown);
        EXPECT_EQ(m_Menu->m_BtnCompose->IsEnabled(), c.composeEnabled);
        EXPECT_EQ(m_Menu->m_objComposeCheck->ActiveSelf(), c.partnerMark);
        EXPECT_EQ(m_Menu->m_BtnRandLv->IsEnabled(), c.randLevel);
        EXPECT_EQ(m_Menu->m_BtnLevelUp->Enabled(), c.levelUpEnabled);
        // The level-up button is checked by its flag and by its drawn state, so that it cannot be
        // disabled and still look usable, or the reverse.
        EXPECT_EQ(m_Menu->m_BtnLevelUp->GetState(),
                  c.levelUpEnabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
        EXPECT_EQ(m_Menu->m_BtnPromote->IsEnabled(), c.promote);
        // Enabled in all the cases, even for the grade-4 warrior that cannot transcend. The
        // refusal comes from the handler's message and not from a disabled button.
        EXPECT_TRUE(m_Menu->m_BtnTranscend->IsEnabled());
        EXPECT_FALSE(m_Menu->m_BtnSkillExtra->IsEnabled()) << "no raised skill gives stones back";
        EXPECT_FALSE(PaneShows(m_Menu->m_PeriodFrame.Get()));
    }
}

TEST_F(HeroDetailPanesTest, ALockedSuccessorContentShowsTheLevelUpButtonInItsPlace) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        Baseline();
        if (locked) {
            LockContent(NPolicyLockContent::Successor);
        }
        m_Menu->Init(Hero(kPaneHero), nullptr);
        // The two buttons share one place, so exactly one is shown for each state of the lock.
        EXPECT_EQ(PaneShows(m_Menu->m_BtnSuccessor.Get()), !locked);
        EXPECT_EQ(PaneShows(m_Menu->m_BtnLevelUp.Get()), locked);
        // Holds in both rounds: the lock decides whether the button is shown, the hero's row
        // whether it is enabled.
        EXPECT_FALSE(m_Menu->m_BtnSuccessor->Enabled()) << "the row has no successor";
    }
}

// Where the growth menu shows the successor button in place of its level-up button, the hero screen's info
// pane keeps the road to the level-up open through its own shortcut, shown while the hero is below its cap.
TEST_F(HeroDetailPanesTest, TheHeroScreensInfoPaneLeadsToTheLevelUpWhereTheMenuShowsTheSuccessor) {
    eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
    ASSERT_NE(camera, nullptr);
    const std::optional<NObjectTemplate> pane =
        NObjectTemplate::Find("bundle/gui/hero/NHeroDetailInfoGui.prefab");
    ASSERT_TRUE(pane);
    eng::SceneObject* shown = pane->Instantiate(camera);
    ASSERT_NE(shown, nullptr);
    NHeroDetailInfoGui* info = shown->GetComponent<NHeroDetailInfoGui>();
    ASSERT_NE(info, nullptr);
    // Asserted before the loop indexes entry 0. It also fixes that this prefab has a single
    // shortcut.
    ASSERT_EQ(info->m_BtnsLevelUp.size(), 1u);
    // The order matters: the loop ends at level 29, which leaves the shortcut visible for the tap
    // below. With 30 last, the tap would find it hidden.
    for (const int level : {30, 29}) {
        SCOPED_TRACE(level);
        Baseline();
        AtLevel(*Hero(kPaneHero), level);
        m_Menu->Init(Hero(kPaneHero), nullptr);
        info->Init(Hero(kPaneHero), nullptr);
        EXPECT_FALSE(PaneShows(m_Menu->m_BtnLevelUp.Get())) << "the successor button stands there";
        EXPECT_EQ(PaneShows(info->m_BtnsLevelUp[0].Get()), level < 30);
    }
    // Lets the engine run a frame with the shortcut shown before the tap looks for it on the
    // screen.
    eng::testing::RunFrames(1);
    ASSERT_TRUE(eng::testing::TapWidget(info->m_BtnsLevelUp[0]->Owner().Path()));
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_HeroLevelUp);
}

// The hero screen's info pane holds both troop buttons in one place, so that a hero of the edited troop is
// offered the way out where any other is offered the way in (and the swap beside); a tap on the way out asks
// to leave the troop.
TEST_F(HeroDetailPanesTest, TheHeroScreensInfoPaneOffersTheWayOutInTheJoinButtonsPlace) {
    eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
    ASSERT_NE(camera, nullptr);
    const std::optional<NObjectTemplate> pane =
        NObjectTemplate::Find("bundle/gui/hero/NHeroDetailInfoGui.prefab");
    ASSERT_TRUE(pane);
    NHeroDetailInfoGui* info = pane->Instantiate(camera)->GetComponent<NHeroDetailInfoGui>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->m_btnTroopIn && info->m_btnTroopOut && info->m_btnSwap);
    // The names prove that each field points at its own object. With the in and out fields
    // exchanged in the prefab the position check below would still pass, as both stand in one
    // place.
    EXPECT_EQ(info->m_btnTroopIn->Owner().Name(), "Btn_TroopIn");
    EXPECT_EQ(info->m_btnTroopOut->Owner().Name(), "Btn_TroopOut");
    EXPECT_EQ(info->m_btnSwap->Owner().Name(), "Btn_Swap");
    EXPECT_EQ(info->m_btnTroopIn->Owner().LocalPosition(), info->m_btnTroopOut->Owner().LocalPosition());
    EXPECT_NE(info->m_btnSwap->Owner().LocalPosition(), info->m_btnTroopOut->Owner().LocalPosition());
    Baseline();
    info->Init(Hero(kPaneHero), nullptr);
    EXPECT_TRUE(PaneShows(info->m_btnTroopIn.Get())) << "no troop is being edited";
    EXPECT_FALSE(PaneShows(info->m_btnTroopOut.Get()));
    // No troop is being edited, so Init offers only the way in and the exchange is made by hand.
    // The join button has to be hidden because it stands in the same place and could take the tap.
    info->m_btnTroopIn->Owner().SetActive(false);
    info->m_btnTroopOut->Owner().SetActive(true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(eng::testing::TapWidget(info->m_btnTroopOut->Owner().Path()));
    // The tap only queues the request to leave the troop; running the queue sends it, and exactly
    // one is expected.
    EXPECT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsCardChange"), 1u);
    CloseDialogs();
}

// On the hero screen the menu's skill slots are the front-most colliders where they stand: no button of the
// screen (its previous and next hero buttons stand beside the menu) takes their taps.
TEST_F(HeroDetailPanesTest, NothingOfTheHeroScreenStandsOverTheMenusSkillSlots) {
    eng::SceneObject* root = nullptr;
    NHeroDetailMenuGui* menu = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlaceScreenAndMenu(root, menu));
    // The screen asks for its troops first; the wait for the answer covers the whole screen.
    ASSERT_TRUE(RunQueue());
    // The skill tab is opened first because its slots stand in that tab's frame. The enum value
    // serves as the index, so the toggle list has to keep the order of eMenu.
    menu->m_TgMenuList[static_cast<std::size_t>(NHeroDetailMenuGui::eMenu::Skill)]->Set(true);
    eng::testing::RunFrames(1);
    const NSkillInvenGui* bar = menu->m_SkillInvenGui.Get();
    ASSERT_NE(bar, nullptr);
    // Fixes the number of slots, so an empty or shortened list cannot let the loop below pass with
    // fewer checks.
    ASSERT_EQ(bar->m_skillList.size(), 7u);
    for (const eng::Ref<NSkillEnhanceInfo>& slot : bar->m_skillList) {
        SCOPED_TRACE(slot->Owner().Path());
        ExpectTakesTheTouch(slot->Owner());
    }
}

// In the detail view a finger on the previous and next hero buttons, and on the info pane's troop
// shortcuts, reaches that button: neither the growth menu nor the hero list stands over them.
TEST_F(HeroDetailPanesTest, TheHeroButtonsAndTheTroopShortcutsTakeTheirTouchInTheDetailView) {
    eng::SceneObject* root = nullptr;
    NHeroDetailMenuGui* menu = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlaceScreenAndMenu(root, menu));
    const std::optional<NObjectTemplate> paneTemplate =
        NObjectTemplate::Find("bundle/gui/hero/NHeroDetailInfoGui.prefab");
    // The pane goes under the root's own place for it, so that its buttons, the menu and the
    // root's buttons overlap as they do on the screen.
    eng::SceneObject* paneplace = root->FindChild("DetailInfo");
    ASSERT_TRUE(paneTemplate && paneplace);
    eng::SceneObject* pane = paneTemplate->Instantiate(paneplace);
    ASSERT_TRUE(RunQueue());
    // The growth tab, whose two columns of buttons stand nearest the previous hero button.
    menu->m_TgMenuList[static_cast<std::size_t>(NHeroDetailMenuGui::eMenu::Grow)]->Set(true);
    eng::testing::RunFrames(1);
    // Each name is a path below its holder. The hero buttons belong to the root, while the troop
    // shortcuts lie under the pane's Content object.
    const std::pair<eng::SceneObject*, const char*> buttons[] = {{root, "Btn_PreHero"},
                                                                 {root, "Btn_NextHero"},
                                                                 {pane, "Content/Btn_DeckEdit"},
                                                                 {pane, "Content/Btn_TroopOutAll"}};
    for (const auto& [holder, name] : buttons) {
        eng::SceneObject* button = holder->FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        SCOPED_TRACE(button->Path());
        ExpectTakesTheTouch(*button);
    }
}

// Each mark of the troop list names the troop it stands for.
TEST_F(HeroDetailPanesTest, TheTroopListsMarksNameTheirTroops) {
    const std::optional<NObjectTemplate> list = NObjectTemplate::Find(NConstants::NTranscendCheckGui_Path);
    ASSERT_TRUE(list);
    eng::SceneObject* object = list->Instantiate();
    eng::testing::RunFrames(1);
    const auto* dialog = object->GetComponent<NTranscendCheckGui>();
    ASSERT_NE(dialog, nullptr);
    // A copy of the list, so adding the marks of the other troops leaves the dialog's own list as
    // it is.
    std::vector<eng::Ref<eng::GuiToggle>> marks = dialog->m_tgBase;
    for (const auto& mark : {dialog->m_tgPvp, dialog->m_tgRaid, dialog->m_tgInvade, dialog->m_tgRoadTrial,
                             dialog->m_tgGuildWar, dialog->m_tgTower, dialog->m_tgDragon, dialog->m_tgTemple,
                             dialog->m_tgArena}) {
        marks.push_back(mark);
    }
    // Nine marks are added by hand above, so the dialog's list of base troops must hold four. A
    // troop added to the dialog has to be added to the list above as well.
    ASSERT_EQ(marks.size(), 13u);
    for (const eng::Ref<eng::GuiToggle>& mark : marks) {
        ASSERT_TRUE(mark);
        SCOPED_TRACE(mark->Owner().Name());
        const auto* caption = mark->Owner().GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(caption, nullptr);
        // Asks only for some text, not for the right name. It catches a mark that was left without
        // a caption.
        EXPECT_FALSE(caption->Text().empty());
    }
    eng::World::DestroyImmediate(object);
}

TEST_F(HeroDetailPanesTest, AnEndedRentalShowsTheMenusRentalFrame) {
    Baseline();
    Hero(kPaneHero)->BaseInfo().expire_type = NItemExpireType::PeriodDisable;
    m_Menu->Init(Hero(kPaneHero), nullptr);
    EXPECT_TRUE(PaneShows(m_Menu->m_PeriodFrame.Get()));
    Hero(kPaneHero)->BaseInfo().expire_type = NItemExpireType::None;
    // PeriodCheck() alone has to take the frame away again, without another Init. The countdown
    // test relies on the menu's frame changing while the hero stays the same.
    m_Menu->PeriodCheck(Hero(kPaneHero));
    EXPECT_FALSE(PaneShows(m_Menu->m_PeriodFrame.Get()));
}

TEST_F(HeroDetailPanesTest, OutsideTheHeroScreenTheMenuOpensOnItsItemTabAndHidesTheGrowthFrame) {
    // Init is not called here; the menu picks its opening tab by itself during this frame.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Menu->IsActiveMenu(NHeroDetailMenuGui::eMenu::Item));
    EXPECT_TRUE(m_Menu->m_DetailFrameList[1]->ActiveSelf());
    EXPECT_FALSE(m_Menu->m_DetailFrameList[0]->ActiveSelf());
    // Setting the toggle calls the bound handler at once, so the checks below need no further
    // frame.
    m_Menu->m_TgMenuList[0]->Set(true);
    EXPECT_TRUE(m_Menu->IsActiveMenu(NHeroDetailMenuGui::eMenu::Grow));
    // The growth tab is the active one although its frame stays hidden, so the active menu cannot
    // be read from which frame is open.
    EXPECT_FALSE(m_Menu->m_DetailFrameList[0]->ActiveSelf()) << "no growth buttons outside the hero screen";
    EXPECT_FALSE(m_Menu->m_DetailFrameList[1]->ActiveSelf());
    EXPECT_FALSE(m_Menu->IsActiveMenu(NHeroDetailMenuGui::eMenu::Max));
}

// ---- the info pane ----

TEST_F(HeroDetailPanesTest, EachInfoButtonAnswersItsFirstFailingCheckOrMovesOn) {
    using P = NHeroDetailInfoGui;
    using Press = void (P::*)();
    struct Case {
        const char* name;
        std::uint64_t hero;
        Press press;
        PaneSet set;
        PaneOutcome outcome;
    };
    // The level-up cases expect the same answers as the menu's level-up button: the two ways to
    // the same scene have to agree on their checks.
    const Case cases[] = {
        {"leader without a leader skill", kPaneHero, &P::OnClick_Leader, kPaneNone,
         PaneSays("Message_HeroLeader_0004")},
        {"level-up without a hero", 0, &P::OnClick_LevelUp, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"level-up at the cap", kPaneHero, &P::OnClick_LevelUp, kPaneNone,
         PaneSays("CardLevelUp_War_CantLevelUp")},
        {"level-up below the cap", kPaneHero, &P::OnClick_LevelUp, kPaneLevel29,
         PaneGoes(S::SceneStage_HeroLevelUp)},
        {"potential without a hero", 0, &P::OnClick_Potential, kPaneNone,
         PaneSays("Message_Hero_SellNoneHeroErr")},
        {"emotions without an emotion row", kPaneHero, &P::OnClick_Emotion, kPaneNone,
         PaneSays("Emotion_NoData")},
        {"devil crystal", kPaneHero, &P::OnClick_Devil, kPaneNone, PaneGoes(S::SceneStage_DevilCrystal)},
        {"out of all troops", kPaneHero, &P::OnClick_TroopOutAll, kPaneNone, PaneOpens(PaneTroopListOpen)},
        {"troop out of a castle for a player who is not the master", kPaneHero, &P::OnClick_TroopOut,
         kPaneCastle, PaneSays("Guild_Troop_Auth_Master")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Baseline();
        CloseDialogs();
        // The setup gets the warrior in each case: the cases name either this hero or none.
        c.set(*this, *Hero(kPaneHero));
        m_Pane->Init(c.hero ? Hero(c.hero) : nullptr, nullptr);
        PressOn(*m_Pane, c.press);
        EXPECT_EQ(Shown(), c.outcome.text);
        EXPECT_EQ(m_Session->ToSceneStage(), c.outcome.stage);
        if (c.outcome.dialog) {
            EXPECT_TRUE(c.outcome.dialog());
        }
    }
    CloseDialogs();
}

// Runs Init twice on one pane. The second run has to undo the first: the shortcuts come back and
// the label changes, so Init must set both states and not only switch things on.
TEST_F(HeroDetailPanesTest, InitShowsTheTroopMarksTheLockAndTheLevelUpShortcuts) {
    Baseline();
    NCardInstance& hero = *Hero(kPaneHero);
    // Two troops of different kinds, so two marks must show at once while the other two stay
    // hidden.
    InTroop(hero, TroopType::Troop_Base);
    InTroop(hero, TroopType::Troop_GuildWar);
    hero.BaseInfo().is_lock = 1;
    m_Pane->Init(Hero(kPaneHero), nullptr);
    EXPECT_TRUE(PaneShows(m_Pane->m_Troop_Base.Get()));
    EXPECT_TRUE(PaneShows(m_Pane->m_Troop_Guild.Get()));
    EXPECT_FALSE(PaneShows(m_Pane->m_Troop_Pvp.Get()));
    EXPECT_FALSE(PaneShows(m_Pane->m_Troop_Arena.Get()));
    EXPECT_TRUE(PaneShows(m_Pane->m_spLock.Get()));
    EXPECT_FALSE(PaneShows(m_Pane->m_spUnLock.Get()));
    EXPECT_EQ(m_Pane->m_labelLock->Text(), NUtil::Localize("Label_Common_Lock"));
    for (const eng::Ref<eng::GuiButton>& button : m_Pane->m_BtnsLevelUp) {
        EXPECT_FALSE(PaneShows(button.Get())) << "at the cap";
    }
    EXPECT_FALSE(PaneShows(m_Pane->m_spPeriod.Get()));
    // Level 29 and no lock reverse the two things checked above. The troop entries stay as they
    // were.
    AtLevel(hero, 29);
    hero.BaseInfo().is_lock = 0;
    m_Pane->Init(Hero(kPaneHero), nullptr);
    for (const eng::Ref<eng::GuiButton>& button : m_Pane->m_BtnsLevelUp) {
        EXPECT_TRUE(PaneShows(button.Get()));
    }
    EXPECT_EQ(m_Pane->m_labelLock->Text(), NUtil::Localize("Label_Common_UnLock"));
}

TEST_F(HeroDetailPanesTest, AHeroInAnotherTroopOffersTheOutOfAllTroopsButtonNotTheOutButton) {
    Baseline();
    // Not in the troop being edited (there is no hero screen), but in troop 2 of the base troops.
    const NTroopDic::CardPtr hero = Hero(kPaneHero);
    // InTroop() changes only the record, so the hero is taken out of the dictionary before the
    // change and put back after it. That way the dictionary knows the hero as a member of troop 2.
    NCardTroopInven::TroopDic().Withdraw(hero.get());
    InTroop(*hero, TroopType::Troop_Base, NTroopsNo::TroopsNo_2);
    NCardTroopInven::TroopDic().TroopJoin(hero);
    // The membership tests go by the session's selected guid, which is text, and not by the hero
    // handed to Init.
    m_Session->SetSelectCardGuid(std::to_string(kPaneHero));
    m_Pane->Init(Hero(kPaneHero), nullptr);
    EXPECT_TRUE(PaneShows(m_Pane->m_btnTroopIn.Get()));
    EXPECT_FALSE(PaneShows(m_Pane->m_btnTroopOut.Get()));
    EXPECT_FALSE(PaneShows(m_Pane->m_btnSwap.Get()));
    EXPECT_TRUE(m_Pane->m_TroopOutAllSwapParent->ActiveSelf());
    EXPECT_TRUE(PaneShows(m_Pane->m_btnTroopOutAll.Get()));
    // A selected guid that is no number makes the membership tests false.
    m_Session->SetSelectCardGuid("x31");
    // Hidden by hand so that an active flag afterwards could only come from the second Init. Left
    // over from the first one, it would make the check fail for no reason.
    m_Pane->m_TroopOutAllSwapParent->SetActive(false);
    m_Pane->m_btnTroopOutAll->Owner().SetActive(false);
    m_Pane->Init(Hero(kPaneHero), nullptr);
    EXPECT_FALSE(m_Pane->m_TroopOutAllSwapParent->ActiveSelf());
    EXPECT_TRUE(PaneShows(m_Pane->m_btnTroopIn.Get()));
}

TEST_F(HeroDetailPanesTest, ARentalThatRunsOutWhileShownStopsAtZeroAndShowsTheMenusRentalFrame) {
    Baseline();
    // The root is the link between the two parts: when the countdown ends, the pane finds the menu
    // through it and has the rental frame shown.
    auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
    root->m_CurHeroDetailInfoGui = eng::Ref<NHeroDetailInfoGui>(m_Pane);
    root->CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(m_Menu);
    NCardInstance& hero = *Hero(kPaneHero);
    NCardInfo record = hero.BaseInfo();
    record.expire_type = NItemExpireType::PeriodEnable;
    // Two hours and 90 seconds. The hours give 2 and the 90 seconds give one full minute, so the
    // label reads 2 and 1. The spare 30 seconds keep the minute from changing while a frame runs.
    record.expire_date = m_Session->GetServerTimeNow().AddSeconds(2.0 * 3600.0 + 90.0);
    hero.SetBaseInfo(record);
    m_Menu->Init(Hero(kPaneHero), nullptr);
    m_Pane->Init(Hero(kPaneHero), nullptr);
    ASSERT_TRUE(m_Pane->Period());
    EXPECT_TRUE(PaneShows(m_Pane->m_spPeriod.Get()));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Pane->m_lbPeriodTime->Text(),
              eng::TextFormat::Format(NUtil::Localize("Fomat_PeriodTime_H_M"), 2, 1));
    EXPECT_FALSE(PaneShows(m_Menu->m_PeriodFrame.Get()));
    // The server clock passes the end.
    m_Session->SetServerTimeNow(record.expire_date.AddSeconds(1.0));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Pane->m_lbPeriodTime->Text(), "00:00:00");
    EXPECT_FALSE(m_Pane->Period()) << "the countdown stopped";
    EXPECT_EQ(m_Pane->PeriodTime(), 0.0);
    // Only one frame has run since the clock moved, so the menu was told in the same frame in
    // which the countdown ended.
    EXPECT_TRUE(PaneShows(m_Menu->m_PeriodFrame.Get())) << "in the same frame";
    // The pane and menu are objects of their own and not children of this root, so TearDown()
    // still finds them.
    eng::World::DestroyImmediate(&root->Owner());
}

TEST_F(HeroDetailPanesTest, ARentalAlreadyOverShowsZeroOnTheFirstFrame) {
    Baseline();
    NCardInstance& hero = *Hero(kPaneHero);
    NCardInfo record = hero.BaseInfo();
    // The type still says the rental is running while the date lies a minute back. The end
    // therefore has to be found from the date.
    record.expire_type = NItemExpireType::PeriodEnable;
    record.expire_date = m_Session->GetServerTimeNow().AddSeconds(-60.0);
    hero.SetBaseInfo(record);
    m_Pane->Init(Hero(kPaneHero), nullptr);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Pane->m_lbPeriodTime->Text(), "00:00:00");
    EXPECT_FALSE(m_Pane->Period());
}

// The lock request and the rental release's popup ran on the pane: a pane closed while they were out took
// them with it, and the popup, drawn at the end of the frame, stayed empty.
TEST_F(HeroDetailPanesTest, TheLockRequestAndTheRentalReleaseOutliveThePane) {
    testsupport::SetItemRows(
        *m_Data, {testsupport::ItemRow(5901, NItemType::CardPeriodRemove, NItemUseType::Count, 99)});
    // One ticket held: the popup asks for no item list, whose answer would draw it too.
    m_Server->SetItems("mode", {testsupport::ItemRecord(640, 5901, 1)});
    // Brings the server's single ticket into the client's inventory before the popup asks for it.
    ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    Baseline();
    m_Pane->Init(Hero(kPaneHero), nullptr);
    // Both presses come before the queue runs, so the lock request is still waiting when the pane
    // is destroyed. That is the situation the test is about.
    m_Pane->OnClick_CardLock();
    m_Pane->OnClick_PeriodUnLock();
    NPeriodCardUnLockPopup* popup = NPeriodCardUnLockPopup::sm_Instance.Get();
    ASSERT_NE(popup, nullptr);
    eng::World::DestroyImmediate(&m_Pane->Owner());
    // The object is gone, and TearDown() would otherwise destroy it a second time.
    m_Pane = nullptr;
    ASSERT_TRUE(RunQueue());
    // Three steps are checked in turn: the request was sent once, the server's record is locked,
    // and the client's own hero took over the reply.
    EXPECT_EQ(m_Server->PostCount("CardLockOrUnLock"), 1u);
    EXPECT_TRUE(Stored(kPaneHero)->is_lock);
    EXPECT_TRUE(Hero(kPaneHero)->IsLock()) << "the reply reached the collection";
    // The popup is filled in at the end of a frame, so its hero and cost can only be read after
    // frames have run.
    eng::testing::RunFrames(2);
    EXPECT_EQ(popup->m_CardInstance, Hero(kPaneHero));
    // The cost is the hero's grade times the factor, so for this warrior 4 times DIAMOND_FACTOR. A
    // popup that was never filled in would not hold this value.
    EXPECT_EQ(popup->m_DiaCost, 4 * static_cast<int>(NConstantsCS::RemovePeriodDefine::DIAMOND_FACTOR))
        << "the popup was drawn for the grade-4 hero";
    CloseDialogs();
}

TEST_F(HeroDetailPanesTest, TheMenusDialogButtonsHandTheirDialogTheHero) {
    Baseline();
    m_Menu->Init(Hero(kPaneHero), nullptr);
    m_Menu->OnClick_RecommendGears();
    NRecommandItemDlg* recommend = NRecommandItemDlg::sm_Instance.Get();
    ASSERT_NE(recommend, nullptr);
    EXPECT_EQ(recommend->m_CardInst, Hero(kPaneHero));
    // The open dialog is reused for the next hero.
    m_Menu->Init(Hero(kPaneMage), nullptr);
    m_Menu->OnClick_RecommendGears();
    // The same object with a new hero: the recommendation dialog follows the menu's hero on each
    // press.
    EXPECT_EQ(NRecommandItemDlg::sm_Instance.Get(), recommend);
    EXPECT_EQ(recommend->m_CardInst, Hero(kPaneMage));

    m_Menu->OnClick_SkillStoneExtraction();
    NPanelHeroSkillStoneExtractionDlg* extraction = NPanelHeroSkillStoneExtractionDlg::sm_Instance.Get();
    ASSERT_NE(extraction, nullptr);
    EXPECT_EQ(extraction->m_Target, Hero(kPaneMage));
    // One open already: a second press opens none.
    m_Menu->Init(Hero(kPaneHero), nullptr);
    // Unlike the recommendation dialog, an open extraction dialog ignores the press. The menu now
    // holds the warrior, yet the target stays the mage.
    m_Menu->OnClick_SkillStoneExtraction();
    EXPECT_EQ(NPanelHeroSkillStoneExtractionDlg::sm_Instance.Get(), extraction);
    EXPECT_EQ(extraction->m_Target, Hero(kPaneMage));
    // CloseDialogs() does not know these two, so the test closes them itself; left open, they
    // would be found by a later test through their single instance.
    for (NGuiBase* dialog : {static_cast<NGuiBase*>(recommend), static_cast<NGuiBase*>(extraction)}) {
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

}  // namespace
