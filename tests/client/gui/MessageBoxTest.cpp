/*
 * Drives the client's message boxes with simulated taps and direct handler calls, and checks which
 * callback runs, how often, and when the box goes away. The fixture builds a manager screen and an
 * Answers component; a box is handed that component with an operation name such as "Ok", and the
 * component's journal shows what ran and in which order. Open boxes are reached through the static
 * references their classes hold, and a replaced or closed box must not disturb what its successor
 * stored there. Closing takes several frames, so tests keep their own reference to the box and run
 * frames until it turns empty.
 */
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV2.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NYNMessageBox.h"
#include "client/gui/NYNMessageBoxV2.h"
#include "client/shop/packages/NPackageDlg.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// A screen component answering to the names the boxes are given; it writes what ran.
class Answers : public eng::Component {
    ENG_CLASS(Answers, eng::Component)
public:
    void Yes() { journal.push_back("yes"); }
    void No() { journal.push_back("no"); }
    void Ok() { journal.push_back("ok"); }
    // A callback that opens the next box at once, as follow-up questions do.
    void OpenNext() {
        // Written before the open, so a follow-up answered later lands behind it: the chain reads
        // "next", then "ok". The new box gets this same component as its target, which keeps both
        // answers in one journal.
        journal.push_back("next");
        NOkMessageBox::OpenMessageBox("Second", "Next", this, "Ok");
    }
    // Entries stand in the order the operations ran. Tests that loop over several boxes with the
    // same component clear it between rounds.
    std::vector<std::string> journal;
};

}  // namespace

// The names listed here are the strings the tests hand to the boxes. The macro stands between the
// two unnamed namespace blocks and can still name Answers, because members of an unnamed namespace
// are visible in the scope around it.
ENG_OPERATIONS(Answers, ENG_OP(Yes), ENG_OP(No), ENG_OP(Ok), ENG_OP(OpenNext))

namespace {

class MessageBoxTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen();
        m_Answers = eng::SceneObject::Create("Screen")->AddComponent<Answers>();
        // Gives the components just added their first frame before a test acts on them.
        eng::testing::RunFrames(1);
    }
    // Builds the widget path from the box's own path, so the press takes the GUI's route instead
    // of calling the handler. A null box gives false, which the caller's ASSERT_TRUE reports as a
    // failure instead of crashing.
    static bool Tap(eng::SceneObject* box, const std::string& child) {
        return box && eng::testing::TapWidget(box->Path() + "/" + child);
    }
    static std::string LabelText(eng::SceneObject* box, const std::string& child) {
        eng::SceneObject* object = box ? box->FindChild(child) : nullptr;
        eng::GuiLabel* label = object ? object->GetComponent<eng::GuiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Plain pointer to the manager that MakeScreen built. It dangles once a test destroys the
    // manager's owner, so nothing may follow it after that.
    NManagerBase* m_Manager = nullptr;
    Answers* m_Answers = nullptr;
};

TEST_F(MessageBoxTest, OkBoxPressedTwiceRunsItsCallbackOnceAndClosesOnce) {
    int raised = 0;
    // Kept in a variable because removal finds a callable by equality, and a second lambda with
    // the same body would count as a different one.
    NEventDelegate::Callback counter([&raised] { ++raised; });
    NOkMessageBox::AddDidMessageBoxOKEvent(counter);
    NOkMessageBox::OpenMessageBox("Caption", "Content", m_Answers, "Ok");
    // A reference of the test's own turns empty when the object itself is destroyed, whatever
    // happens to the static one, so it can tell when the fade has ended.
    eng::Ref<eng::SceneObject> box = NOkMessageBox::sm_OkMessageBox;
    ASSERT_TRUE(box);
    EXPECT_EQ(LabelText(box.Get(), "spCaptionText"), "Caption");
    EXPECT_EQ(LabelText(box.Get(), "spContentText"), "Content");
    EXPECT_EQ(LabelText(box.Get(), "Btn_Ok/Label_Ok"), "OK");
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u);

    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));
    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));  // during the close fade
    // Both taps reach the box, but the stored record is spent by the first: one "ok" here against
    // a count of 2 for the event below.
    EXPECT_EQ(m_Answers->journal, std::vector<std::string>{"ok"});
    EXPECT_EQ(raised, 2);  // the event is raised on every confirm
    EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    // The registration belongs to the class and outlasts any single box, while the lambda refers
    // to a local of this test. It has to go before the test returns, and the box confirmed next
    // shows that it did: the count stays at 2.
    NOkMessageBox::RemoveDidMessageBoxOKEvent(counter);
    NOkMessageBox::OpenMessageBox("", "", nullptr, "");
    NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()->Execute();
    EXPECT_EQ(raised, 2);
}

TEST_F(MessageBoxTest, ASecondOpenDropsTheFirstBoxAndItsCallback) {
    // The two boxes name different operations, so the journal tells whose record ran: "no" would
    // mean the first box's, "ok" the second's.
    NOkMessageBox::OpenMessageBox("First", "One", m_Answers, "No");
    // Fetched before the second open, since the static reference points to the successor
    // afterwards. The pointer may be used only until the next frame runs.
    auto* first = NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>();
    NOkMessageBox::OpenMessageBox("Second", "Two", m_Answers, "Ok");
    // The first box, still there until the frame ends, answers nothing of its successor.
    first->Execute();
    EXPECT_TRUE(m_Answers->journal.empty());
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Tap(NOkMessageBox::sm_OkMessageBox.Get(), "Btn_Ok"));
    EXPECT_EQ(m_Answers->journal, std::vector<std::string>{"ok"});
}

// The callback replaces the static box and its record while the first box is still handling its
// own press. If that press cleared the stored record after running the callback, it would wipe the
// successor's, and the journal would stop at "next".
TEST_F(MessageBoxTest, ACallbackThatOpensTheNextBoxKeepsThatBoxsCallback) {
    NOkMessageBox::OpenMessageBox("First", "One", m_Answers, "OpenNext");
    ASSERT_TRUE(Tap(NOkMessageBox::sm_OkMessageBox.Get(), "Btn_Ok"));
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_EQ(LabelText(NOkMessageBox::sm_OkMessageBox.Get(), "spCaptionText"), "Second");
    ASSERT_TRUE(Tap(NOkMessageBox::sm_OkMessageBox.Get(), "Btn_Ok"));
    EXPECT_EQ(m_Answers->journal, (std::vector<std::string>{"next", "ok"}));
}

TEST_F(MessageBoxTest, RecordsThatCannotRunLeaveOnlyTheClose) {
    enum class Target { Destroyed, Live, None };
    struct Case {
        const char* name;
        Target target;
        const char* operation;
        // Whether the open keeps a record at all. That takes both a target and a non-empty name; a
        // target destroyed later does not take the stored record back.
        bool stored;
    };
    for (const Case& c :
         {Case{"destroyed target", Target::Destroyed, "Ok", true},
          Case{"empty name", Target::Live, "", false}, Case{"no target", Target::None, "Ok", false}}) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the first case destroys its target.
        auto* target = eng::SceneObject::Create("Target")->AddComponent<Answers>();
        NOkMessageBox::OpenMessageBox("C", "T", c.target == Target::None ? nullptr : target, c.operation);
        EXPECT_EQ(NOkMessageBox::sm_OkMessageBoxEvent.has_value(), c.stored);
        if (c.target == Target::Destroyed) {
            // Comes after the open, so the record is already stored when its target vanishes. The
            // tap below must then find the target gone and still close the box.
            eng::World::DestroyImmediate(&target->Owner());
        }
        eng::Ref<eng::SceneObject> box = NOkMessageBox::sm_OkMessageBox;
        eng::testing::RunFrames(1);
        ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));
        EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
        // In the destroyed case the pointer dangles by now, so the journal is read only where the
        // target was live and handed over.
        if (c.target == Target::Live) {
            EXPECT_TRUE(target->journal.empty());
        }
    }
}

TEST_F(MessageBoxTest, PackageOfferDialogTurnsTheStandardBoxIntoV4) {
    // The mere presence of this component in the scene makes the four-argument open build the V4
    // box instead of the standard one.
    eng::SceneObject::Create("Package")->AddComponent<NPackageDlg>();
    NOkMessageBox::OpenMessageBox("C", "T", m_Answers, "Ok");
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
    ASSERT_TRUE(NOkMessageBoxV4::sm_OkMessageBox);
    // Each class closes only its own box: the standard close leaves the V4 box standing, even
    // though the standard open created it.
    NOkMessageBox::CloseMessageBox();
    EXPECT_TRUE(NOkMessageBoxV4::sm_OkMessageBox);
    // On V4 the close handler runs the record, unlike the close button of the V2 box, which runs
    // nothing.
    NOkMessageBoxV4::sm_OkMessageBox->GetComponent<NOkMessageBoxV4>()->OnClick_Close();
    EXPECT_EQ(m_Answers->journal, std::vector<std::string>{"ok"});
    // The five-argument open never gives way.
    NOkMessageBox::OpenMessageBox("C", "T", "Fine", nullptr, "");
    EXPECT_EQ(LabelText(NOkMessageBox::sm_OkMessageBox.Get(), "Btn_Ok/Label_Ok"), "Fine");
}

TEST_F(MessageBoxTest, SetTextReachesOnlyTheOpenBox) {
    NOkMessageBox::OpenMessageBox("C", "Before", nullptr, "");
    eng::SceneObject* box = NOkMessageBox::sm_OkMessageBox.Get();
    NOkMessageBox::SetText("After");
    EXPECT_EQ(LabelText(box, "spContentText"), "After");
    // Holds the label past the close. No frame runs before the last check, so the label can still
    // be read, and it must show "After" because the late SetText found no open box.
    eng::Ref<eng::GuiLabel> content = NOkMessageBox::sm_ContentText;
    NOkMessageBox::CloseMessageBox();
    NOkMessageBox::SetText("Late");
    EXPECT_EQ(content->Text(), "After");
}

TEST_F(MessageBoxTest, StaticOpensWithoutAManagerOpenNothing) {
    eng::World::DestroyImmediate(&m_Manager->Owner());
    // Precondition for the rest: the static instance has to turn empty with its object, as the
    // opens below depend on finding no manager.
    ASSERT_FALSE(NManagerBase::sm_BaseInstance);
    NOkMessageBox::OpenMessageBox("C", "T", m_Answers, "Ok");
    NOkMessageBoxV4::OpenMessageBox("C", "T", m_Answers, "Ok");
    NYNMessageBox::OpenMessageBox("C", "T", m_Answers, "Yes", m_Answers, "No");
    NYNMessageBoxV2::OpenMessageBox("C", "T", m_Answers, "Yes", m_Answers, "No");
    // With the two joined by "or", both must be empty: neither a box nor a stored record may be
    // left by an open that failed.
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox || NOkMessageBox::sm_OkMessageBoxEvent);
    EXPECT_FALSE(NOkMessageBoxV4::sm_OkMessageBox || NOkMessageBoxV4::sm_OkMessageBoxEvent);
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox || NYNMessageBox::sm_YesMessageBoxEvent);
    EXPECT_FALSE(NYNMessageBoxV2::sm_YNMessageBox || NYNMessageBoxV2::sm_NoMessageBoxEvent);
    // This open hands the box back to its caller, so failure shows as a null pointer that callers
    // have to check.
    EXPECT_EQ(NMessageBoxYesNo::OpenMessageBoxYesNo("T", NEventDelegate(m_Answers, "Yes"), std::nullopt),
              nullptr);
    // The box under the camera needs no manager.
    NOkMessageBoxV2::OpenMessageBox("C", "T", m_Answers, "Ok");
    EXPECT_TRUE(NOkMessageBoxV2::sm_OkMessageBox);
    EXPECT_TRUE(m_Answers->journal.empty());
}

TEST_F(MessageBoxTest, V2BoxSitsUnderTheCameraAndItsCloseButtonRunsNothing) {
    NOkMessageBoxV2::OpenMessageBox("C", "T", m_Answers, "Ok");
    eng::Ref<eng::SceneObject> box = NOkMessageBoxV2::sm_OkMessageBox;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Parent()->Name(), "UI Camera");
    // The box hangs under the camera and is not entered with the manager, so asking the manager
    // whether a dialog is open does not reveal it.
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Tap(box.Get(), "Btn_Close"));
    EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
    EXPECT_TRUE(m_Answers->journal.empty());

    // Capturing starts before the open that is meant to fail. With the camera destroyed the box
    // has no parent to go under, so the open logs the failure and leaves the static reference
    // empty.
    eng::testing::LogCapture log;
    eng::World::DestroyImmediate(eng::World::Get().Find("UI Camera"));
    NOkMessageBoxV2::OpenMessageBox("C", "T", m_Answers, "Ok");
    EXPECT_FALSE(NOkMessageBoxV2::sm_OkMessageBox);
    EXPECT_TRUE(log.Contains("OpenMessageBox::UI Camera found failed."));
}

// A box that waits for its answer holds the touches outside its frame: a button of the screen under it
// (the map's world button beside an open notice) opens nothing until the box is answered.
TEST_F(MessageBoxTest, ATapOutsideAnOpenBoxDoesNotReachTheScreenUnderIt) {
    eng::SceneObject* screen = eng::SceneObject::Create("MapScreen", eng::World::Get().Find("UI Camera"));
    screen->AddComponent<eng::GuiPanel>()->SetDepth(10);
    eng::GuiButton* world =
        NMessageBoxSlots::AddButton(*screen, "Btn_WorldMap", 500.0f, 250.0f, m_Answers, "Yes", "Label");
    const std::string path = world->Owner().Path();
    // Proves the button works while no box is open. Without this, an empty journal later could
    // just as well come from a button that never answers.
    ASSERT_TRUE(eng::testing::TapWidget(path));
    EXPECT_EQ(m_Answers->journal, std::vector<std::string>{"yes"}) << "the button answers with no box open";

    using Open = void (*)(Answers*);
    // Lambdas that capture nothing convert to plain function pointers, which lets one table hold
    // all three ways of opening; the target is passed in as an argument for that reason.
    const std::pair<const char*, Open> boxes[] = {
        {"an OK box",
         [](Answers* a) { NOkMessageBox::OpenMessageBox("Notice", "Clear the chapter", a, "Ok"); }},
        {"a yes/no box",
         [](Answers* a) {
             NMessageBoxYesNo::OpenMessageBoxYesNo("Go on?", NMessageBoxSlots::MakeRecord(a, "Yes"),
                                                   NMessageBoxSlots::MakeRecord(a, "No"));
         }},
        {"a V2 box", [](Answers* a) { NOkMessageBoxV2::OpenMessageBox("C", "T", a, "Ok"); }},
    };
    for (const auto& [what, open] : boxes) {
        m_Answers->journal.clear();
        open(m_Answers);
        eng::testing::RunFrames(1);
        // The tap counts as delivered even when the box holds it back, so its result says nothing
        // about who received it. The journal is what decides.
        ASSERT_TRUE(eng::testing::TapWidget(path)) << what;
        EXPECT_TRUE(m_Answers->journal.empty()) << what << ": the tap went through the box";
        // The clean-up does not ask which box this round opened, so each close also runs when its
        // own box is not there.
        NOkMessageBox::CloseMessageBox();
        NOkMessageBoxV2::CloseMessageBox();
        if (NMessageBoxYesNo* yesNo = NMessageBoxYesNo::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&yesNo->Owner());
        }
        // Lets the closing fade finish. A box still fading could hold the next round's tap and
        // hide a box that lets touches through.
        eng::testing::RunFrames(30);
    }
    m_Answers->journal.clear();
    ASSERT_TRUE(eng::testing::TapWidget(path));
    EXPECT_EQ(m_Answers->journal, std::vector<std::string>{"yes"})
        << "the screen answers again once the box is gone";
}

// The other button pressed while the first answer's close fade runs used to run the second answer too.
TEST_F(MessageBoxTest, YesNoBoxAnswersOnceEvenWhenTheOtherButtonIsPressedDuringTheClose) {
    for (bool yesFirst : {true, false}) {
        SCOPED_TRACE(yesFirst ? "yes first" : "no first");
        m_Answers->journal.clear();
        NYNMessageBox::OpenMessageBox("C", "T", m_Answers, "Yes", m_Answers, "No");
        eng::Ref<eng::SceneObject> box = NYNMessageBox::sm_YNMessageBox;
        eng::testing::RunFrames(1);
        EXPECT_EQ(LabelText(box.Get(), "Btn_Yes/Label_Yes"), "Yes");
        ASSERT_TRUE(Tap(box.Get(), yesFirst ? "Btn_Yes" : "Btn_No"));
        // If the box were already gone, the presses that follow would prove nothing about the
        // closing phase.
        ASSERT_TRUE(box);  // still fading out
        ASSERT_TRUE(Tap(box.Get(), yesFirst ? "Btn_No" : "Btn_Yes"));
        ASSERT_TRUE(Tap(box.Get(), yesFirst ? "Btn_Yes" : "Btn_No"));
        // With yesFirst set the presses are Yes, No, Yes and the journal holds a single "yes";
        // otherwise they are No, Yes, No and it holds a single "no".
        EXPECT_EQ(m_Answers->journal, std::vector<std::string>{yesFirst ? "yes" : "no"});
        EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
        EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox || NYNMessageBox::sm_Instance);
    }
}

TEST_F(MessageBoxTest, YesNoBoxReplacedOrClosedRunsNeitherRecord) {
    NYNMessageBox::OpenMessageBox("C", "T", m_Answers, "Yes", m_Answers, "No");
    auto* first = NYNMessageBox::sm_YNMessageBox->GetComponent<NYNMessageBox>();
    // The second box gets no No record. The first box's handlers are then called through the old
    // pointer, and its Yes press must not reach the record stored for the second.
    NYNMessageBox::OpenMessageBox("C", "T", m_Answers, "Yes", nullptr, "");
    first->OnClick_Yes();
    first->OnNotify_Close();  // its end leaves the successor alone
    EXPECT_TRUE(NYNMessageBox::sm_YNMessageBox);
    EXPECT_TRUE(m_Answers->journal.empty());
    // With a Yes record only, No just closes.
    NYNMessageBox::sm_YNMessageBox->GetComponent<NYNMessageBox>()->OnClick_Close();
    EXPECT_TRUE(m_Answers->journal.empty());
    NYNMessageBox::CloseMessageBox();
    NYNMessageBox::CloseMessageBox();  // nothing open: harmless
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox);
}

TEST_F(MessageBoxTest, QuestionBoxActsOnOnePressOnly) {
    struct Case {
        std::vector<const char*> presses;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{{"Btn_Yes", "Btn_Yes"}, {"yes"}}, Case{{"Btn_Yes", "Btn_No"}, {"yes"}},
                          Case{{"Btn_No", "Btn_Yes"}, {"no"}}}) {
        m_Answers->journal.clear();
        NMessageBoxYesNo* box = NMessageBoxYesNo::OpenMessageBoxYesNo("T", NEventDelegate(m_Answers, "Yes"),
                                                                      NEventDelegate(m_Answers, "No"));
        ASSERT_NE(box, nullptr);
        // The box pointer is useless once the fade has destroyed its object, so the wait below
        // watches the owner through a reference.
        eng::Ref<eng::SceneObject> object(&box->Owner());
        eng::testing::RunFrames(1);
        for (const char* press : c.presses) {
            ASSERT_TRUE(Tap(object.Get(), press));
        }
        // The first press settles the answer: Yes then No gives {"yes"}, No then Yes gives {"no"},
        // and a doubled Yes still gives one entry.
        EXPECT_EQ(m_Answers->journal, c.expected);
        EXPECT_TRUE(eng::testing::RunUntil([&] { return !object; }, 30));
    }
    // Closing without an answer runs neither.
    m_Answers->journal.clear();
    NMessageBoxYesNo* box = NMessageBoxYesNo::OpenMessageBoxYesNo("T", NEventDelegate(m_Answers, "Yes"),
                                                                  NEventDelegate(m_Answers, "No"));
    // No frame runs between the close and the press, so the box still exists for the direct call
    // and has to refuse the answer by its own state.
    box->CloseMessageBox();
    box->OnClick_Yes();
    EXPECT_TRUE(m_Answers->journal.empty());
}

TEST_F(MessageBoxTest, QuestionBoxTextsFollowTheOpenAndItsCaller) {
    NMessageBoxYesNo* box = NMessageBoxYesNo::OpenMessageBoxYesNo("T", std::nullopt, std::nullopt);
    eng::SceneObject* object = &box->Owner();
    EXPECT_EQ(box->MESSAGE(), "T");
    EXPECT_EQ(LabelText(object, "Label_Title"), "Notice");
    // The long form takes title, message, Yes text and No text. The empty Yes text falls back to
    // "Yes", while the short form above falls back to the title "Notice".
    NMessageBoxYesNo* titled =
        NMessageBoxYesNo::OpenMessageBoxYesNo("Title", "Ask", "", "Later", std::nullopt, std::nullopt);
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance.Get() == box);
    // Replaces "Later" before the box has had its first frame; the labels are read after that
    // frame, so a start that rewrote them would show up.
    titled->SetTxNo("Label_System_Quit");
    eng::testing::RunFrames(1);  // the first frame keeps them
    object = &titled->Owner();
    EXPECT_EQ(LabelText(object, "Label_Title"), "Title");
    EXPECT_EQ(LabelText(object, "Btn_Yes/Label_Yes"), "Yes");
    EXPECT_EQ(LabelText(object, "Btn_No/Label_No"), "Label_System_Quit");
    // Two boxes were opened, yet one entry remains: the replaced box has left the manager's list.
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u);
}

}  // namespace
