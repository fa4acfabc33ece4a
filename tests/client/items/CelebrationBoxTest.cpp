/*
 * Opens the item message box and the celebration box through their static functions, presses their
 * buttons by widget path and counts how often the confirm callback runs. Each box class keeps its
 * open box and callback in static members, so the tests watch those members to see a box open, get
 * replaced or go away, and the fixture closes both boxes after each test. The item box is entered
 * in the screen manager's dialog list, while the celebration box hangs under the UI camera and
 * stays out of that list. A press starts a close fade, so tests run frames until their reference
 * to the box turns false. The last test changes the global time scale to see that the celebration
 * effect keeps moving when game time stands still.
 */
#include "client/app/NZeroTimeUpdater.h"
#include "client/data/NItemData.h"
#include "client/items/dialogs/NOkCelebrationBox.h"
#include "client/items/dialogs/NOkMessageBoxV3.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/ParticleSystem.h"
#include "tests/support/ClientTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A screen component answering to the name the boxes are given; it counts the confirms.
class Confirms : public eng::Component {
    ENG_CLASS(Confirms, eng::Component)
public:
    void Ok() { ++count; }
    int count = 0;
};

}  // namespace

// Lists Ok under its name, since the tests hand the boxes the string "Ok" and a component, not a
// function pointer.
ENG_OPERATIONS(Confirms, ENG_OP(Ok))

namespace {

// Fixed frame length in seconds, so that the effect test can work with known times: 30 steps make
// 0.5 s.
constexpr float kStep = 1.0f / 60.0f;

// Name and type belong to the table row, the count to the instance, so each call builds a new row
// and an instance around it.
std::shared_ptr<NItemInstance> MakeItem(NItemType type, const char* name, std::uint32_t count) {
    auto row = std::make_shared<NItemData>();
    row->m_ItemName = name;
    row->m_ItemType = type;
    auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
    item->BaseInfo().item_count = count;
    return item;
}

class CelebrationBoxTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen();
        m_Confirms = eng::SceneObject::Create("Screen")->AddComponent<Confirms>();
        eng::testing::RunFrames(1);
    }
    // The open boxes and the time scale are global and would reach the next test. They are reset
    // here because a failed ASSERT leaves a test before its own closing lines run.
    void TearDown() override {
        NOkMessageBoxV3::CloseMessageBox();
        NOkCelebrationBox::CloseMessageBox();
        eng::Time::SetTimeScale(1.0f);
        ClientTest::TearDown();
    }
    // Answers false for a null box, so the ASSERT around the call reports the failure where a null
    // would otherwise be dereferenced.
    static bool Tap(eng::SceneObject* box, const std::string& child) {
        return box && eng::testing::TapWidget(box->Path() + "/" + child);
    }
    static std::string LabelText(eng::SceneObject* box, const std::string& child) {
        eng::SceneObject* object = box ? box->FindChild(child) : nullptr;
        eng::GuiLabel* label = object ? object->GetComponent<eng::GuiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The celebration box takes its callback as one record, while the item box takes the component
    // and the operation name separately. Both end in the same counter.
    NMessageBoxSlots::Record Record() { return NEventDelegate(m_Confirms, "Ok"); }

    NManagerBase* m_Manager = nullptr;
    Confirms* m_Confirms = nullptr;
};

TEST_F(CelebrationBoxTest, ItemBoxIsPushedAndRunsItsCallbackOnceWhenPressedTwice) {
    NOkMessageBoxV3::OpenMessageBox("Caption", "Content", MakeItem(NItemType::Weapon, "Sword", 1), m_Confirms,
                                    "Ok");
    // A tracked reference and not a raw pointer: it turns false once the box is destroyed, which
    // is what the wait at the end looks for.
    eng::Ref<eng::SceneObject> box = NOkMessageBoxV3::sm_OkMessageBox;
    ASSERT_TRUE(box);
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u);
    EXPECT_EQ(LabelText(box.Get(), "Table/spCaptionText"), "Caption");
    EXPECT_EQ(LabelText(box.Get(), "Table/spContentText"), "Content");
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));
    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));  // during the close fade
    // The count is read before the wait for the fade, so the callback belongs to the press and not
    // to the end of the fade.
    EXPECT_EQ(m_Confirms->count, 1);
    EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
    EXPECT_FALSE(m_Manager->ExistDialogGui());
}

// There are three ways to print 250 of "Ticket": Gold and Scales3 show the count alone, the two
// lottery kinds the name alone, and the rest, None included, the name with "x250".
TEST_F(CelebrationBoxTest, ItemBoxPrintsTheItemAsItsKindSays) {
    struct Case {
        NItemType type;
        const char* shown;
    };
    for (const Case& c :
         {Case{NItemType::Gold, "250"}, Case{NItemType::Scales3, "250"},
          Case{NItemType::NorCardLottery, "Ticket"}, Case{NItemType::PeriodItemLottery, "Ticket"},
          Case{NItemType::Weapon, "Ticket x250"}, Case{NItemType::None, "Ticket x250"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Opens without a callback and reads the label at once, so the text is set during the open
        // and needs no frame.
        NOkMessageBoxV3::OpenMessageBox("C", "T", MakeItem(c.type, "Ticket", 250), nullptr, "");
        EXPECT_EQ(LabelText(NOkMessageBoxV3::sm_OkMessageBox.Get(), "Table/ItemInfo/Label_Name"), c.shown);
    }
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u);  // each open replaced the previous box
}

TEST_F(CelebrationBoxTest, ItemBoxCloseButtonAndAReplacedBoxRunNothing) {
    NOkMessageBoxV3::OpenMessageBox("C", "T", nullptr, m_Confirms, "Ok");
    // A raw pointer to the first box, used again after the second open. No frame may run in
    // between, since the replaced box can be gone after one.
    auto* first = NOkMessageBoxV3::sm_OkMessageBox->GetComponent<NOkMessageBoxV3>();
    NOkMessageBoxV3::OpenMessageBox("C", "T", nullptr, m_Confirms, "Ok");
    first->Execute();  // the replaced box answers nothing of its successor
    EXPECT_EQ(m_Confirms->count, 0);
    eng::Ref<eng::SceneObject> box = NOkMessageBoxV3::sm_OkMessageBox;
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Tap(box.Get(), "Btn_Close"));
    EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
    // Both boxes were given the callback, yet neither the stale Execute nor the close button may
    // run it; that is left to Btn_Ok.
    EXPECT_EQ(m_Confirms->count, 0);
}

TEST_F(CelebrationBoxTest, ItemBoxWithoutCameraOrManagerDoesNotOpen) {
    // Destroys the manager at once, so m_Manager must not be used from here on.
    eng::World::DestroyImmediate(&m_Manager->Owner());
    NOkMessageBoxV3::OpenMessageBox("C", "T", nullptr, m_Confirms, "Ok");
    EXPECT_FALSE(NOkMessageBoxV3::sm_OkMessageBox);
    // The callback has to be empty as well, or a refused open would leave it behind for a later
    // box.
    EXPECT_FALSE(NOkMessageBoxV3::sm_OkMessageBoxEvent);

    eng::testing::LogCapture log;
    // The manager is still missing here, so the log line shows that the missing camera is reported
    // in that state too.
    eng::World::DestroyImmediate(eng::World::Get().Find("UI Camera"));
    NOkMessageBoxV3::OpenMessageBox("C", "T", nullptr, m_Confirms, "Ok");
    EXPECT_TRUE(log.Contains("OpenMessageBox::UI Camera found failed."));
}

TEST_F(CelebrationBoxTest, CelebrationBoxRunsItsCallbackOnceAfterTheCloseStarts) {
    eng::SceneObject* opened = NOkCelebrationBox::OpenMessageBox("Caption", "Content", Record());
    eng::Ref<eng::SceneObject> box = NOkCelebrationBox::sm_OkCeleMessageBox;
    ASSERT_TRUE(box);
    EXPECT_EQ(opened, box.Get());
    EXPECT_EQ(box->Parent()->Name(), "UI Camera");
    // Unlike the item box, this one is not a dialog of the manager.
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    EXPECT_EQ(LabelText(box.Get(), "spCaptionText"), "Caption");
    EXPECT_EQ(LabelText(box.Get(), "spContentText"), "Content");
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));
    // The first press only marks the box as closing. The object is still there for the second
    // press, which hits the button but adds nothing to the count.
    EXPECT_TRUE(box->GetComponent<NOkCelebrationBox>()->m_WillClose);
    ASSERT_TRUE(Tap(box.Get(), "Btn_Ok"));
    EXPECT_EQ(m_Confirms->count, 1);
    EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 30));
    EXPECT_FALSE(NOkCelebrationBox::sm_OkCeleMessageBox);
    // Counted again after the box is gone, because the end of the fade must not run the callback a
    // second time.
    EXPECT_EQ(m_Confirms->count, 1);
}

TEST_F(CelebrationBoxTest, CelebrationBoxWithoutCloseFadeStillRunsItsCallbackOnce) {
    eng::Ref<eng::SceneObject> box(NOkCelebrationBox::OpenMessageBox("C", "T", Record()));
    auto* self = box->GetComponent<NOkCelebrationBox>();
    // With nothing to fade, the close finishes inside OnClick_Close: the static reference is empty
    // before a frame runs. The object itself lasts until the next frame, which is why self can
    // take the second call.
    self->m_CloseAlpahList.clear();
    self->OnClick_Close();
    self->OnClick_Close();
    EXPECT_EQ(m_Confirms->count, 1);
    EXPECT_FALSE(NOkCelebrationBox::sm_OkCeleMessageBox);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(box);
}

TEST_F(CelebrationBoxTest, CelebrationItemBoxShowsTheItemAndRefusesNone) {
    // The typed null pointers choose the overloads, first the one for an item instance, then the
    // one for an item row. Both refuse before a box is made.
    EXPECT_EQ(NOkCelebrationBox::OpenMessageItemBox("C", "T", std::shared_ptr<NItemInstance>(), Record()),
              nullptr);
    EXPECT_EQ(NOkCelebrationBox::OpenMessageItemBox("C", "T", std::shared_ptr<const NItemData>(), Record()),
              nullptr);
    EXPECT_FALSE(NOkCelebrationBox::sm_OkCeleMessageBox);

    auto row = std::make_shared<NItemData>();
    row->m_ItemName = "Crown";
    eng::SceneObject* box = NOkCelebrationBox::OpenMessageItemBox("C", "T", row, Record());
    ASSERT_TRUE(box);
    EXPECT_EQ(LabelText(box, "ItemInfo/Label_Name"), "Crown");

    eng::testing::LogCapture log;
    EXPECT_EQ(NOkCelebrationBox::OpenMessageBox("bundle/gui/msg/Missing.prefab", "C", "T", Record()),
              nullptr);
    EXPECT_TRUE(log.Contains("OpenMessageBox:: bundle/gui/msg/Missing.prefab not found."));
    // The crown box before it was opened with a callback, so the failed open must not leave that
    // one in place either.
    EXPECT_FALSE(NOkCelebrationBox::sm_OkCeleMessageBoxEvent);
}

// A scale of 0.02 is treated like a full stop and the effect gets an NZeroTimeUpdater; at normal
// speed it gets none.
TEST_F(CelebrationBoxTest, CelebrationEffectPlaysWhileTheGameTimeIsStopped) {
    struct Case {
        float timeScale;
        bool realTime;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.02f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.timeScale);
        eng::Time::SetTimeScale(c.timeScale);
        eng::SceneObject* box = NOkCelebrationBox::OpenMessageBox("C", "T", std::nullopt);
        ASSERT_TRUE(box);
        eng::SceneObject* frame = box->FindChild("Frame");
        ASSERT_TRUE(frame);
        // The effect is looked up only after two frames, when it hangs as the single child of
        // Frame.
        eng::testing::RunFrames(2, kStep);
        ASSERT_EQ(frame->ChildCount(), 1);
        eng::SceneObject* effect = frame->GetChild(0);
        EXPECT_EQ(effect->GetComponent<NZeroTimeUpdater>() != nullptr, c.realTime);
        auto* particles = effect->GetComponent<eng::ParticleSystem>();
        ASSERT_TRUE(particles);
        const float start = particles->Time();
        eng::testing::RunFrames(30, kStep);
        // The 30 steps are 0.5 s of real time, and the bound of 0.4 leaves some slack. At scale
        // 0.02 game time moves on by only 0.01 s, so the effect passes only if it runs on real
        // time. At scale 1 the bound is 0.4 as well.
        EXPECT_GT(particles->Time() - start, c.realTime ? 0.4f : 0.4f * c.timeScale);
        // Closes the box and lets a frame pass, so the next scale starts with a box of its own.
        NOkCelebrationBox::CloseMessageBox();
        eng::testing::RunFrames(1, kStep);
    }
}

}  // namespace
