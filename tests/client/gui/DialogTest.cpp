/*
 * Drives the dialog stack, the click gate, the row pools and the shortcut buttons that the GUI
 * base class and its manager provide. Small templates registered under test paths stand in for
 * real dialogs; pushing a path builds one and puts it on the manager's list, whose back is the
 * top. Closing is spread over frames, so the tests run frames between an action and the check of
 * its result. The manager is also reached through a static reference, which some tests clear to
 * see what happens without it.
 */
#include "client/app/NGameOptionGui.h"
#include "client/gui/NGuiBase.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/post/NPostBoxGui.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "tests/client/gui/PoolFixture.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kPlain = "bundle/gui/test/NPlainDlg.prefab";
constexpr const char* kTweened = "bundle/gui/test/NTweenDlg.prefab";
constexpr const char* kPopup = "bundle/gui/test/NPopupDlg.prefab";
constexpr const char* kNoDialog = "bundle/gui/test/NoDialog.prefab";

// Counts close sounds instead of playing them, which lets a test tell whether a close ran once or
// twice.
class CountingDialog : public NGuiBase {
public:
    void PlayCloseSound() override { ++m_CloseSounds; }
    int m_CloseSounds = 0;
};

class DialogTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NObjectTemplate::Register(kPlain, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<CountingDialog>(); });
        // The second argument decides the parent: "GuiPopup" puts the dialog under the popup
        // camera, "UI" under the ordinary GUI camera.
        NObjectTemplate::Register(kPopup, "GuiPopup",
                                  [](eng::SceneObject& root) { root.AddComponent<CountingDialog>(); });
        NObjectTemplate::Register(kNoDialog, "UI", [](eng::SceneObject&) {});
        // A dialog that slides out for 0.2 s and destroys itself at the slide's end.
        NObjectTemplate::Register(kTweened, "UI", [](eng::SceneObject& root) {
            auto* gui = root.AddComponent<CountingDialog>();
            root.AddComponent<eng::GuiWidget>()->SetDimensions(200, 100);
            auto* slide = root.AddComponent<eng::GuiTweenPosition>();
            slide->SetDuration(0.2f);
            // Kept off so that the slide does not run on opening; closing the dialog is what
            // starts it.
            slide->SetEnabled(false);
            slide->onFinished.emplace_back(gui, "OnNotify_Close");
            gui->m_ClosePos = eng::Ref<eng::GuiTweenPosition>(slide);
            gui->m_CloseAlpahList.emplace_back();  // an empty entry is skipped
        });
        m_Manager = MakeScreen();
        eng::testing::RunFrames(1);
    }
    // Null means either that no object was made or that the object has no CountingDialog, so a
    // test that must tell these apart calls PushDialog itself.
    CountingDialog* Push(const char* path) {
        eng::SceneObject* object = m_Manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        return object ? object->GetComponent<CountingDialog>() : nullptr;
    }
    NManagerBase* m_Manager = nullptr;
};

TEST_F(DialogTest, PushPopAndDestroyKeepTheStackInStep) {
    CountingDialog* lower = Push(kPlain);
    CountingDialog* upper = Push(kPlain);
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(m_Manager->m_DialogList.size(), 2u);
    EXPECT_EQ(m_Manager->m_DialogList.back().Get(), upper);

    // A pop closes the top; it leaves the stack when destroyed, at the end of the frame.
    EXPECT_TRUE(m_Manager->PopDialog());
    EXPECT_EQ(upper->m_CloseSounds, 1);
    EXPECT_EQ(m_Manager->m_DialogList.size(), 2u);
    eng::testing::RunFrames(1);
    ASSERT_EQ(m_Manager->m_DialogList.size(), 1u);
    EXPECT_EQ(m_Manager->m_DialogList.back().Get(), lower);

    // A dialog destroyed from outside leaves the stack by its own destroy step.
    eng::World::Destroy(&lower->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    EXPECT_FALSE(m_Manager->PopDialog());
}

TEST_F(DialogTest, PopOnADestroyedTopRemovesOnlyThatEntry) {
    Push(kPlain);
    CountingDialog* top = Push(kPlain);
    NManagerBase::sm_BaseInstance.Reset();  // the destroy step cannot reach the stack
    eng::World::DestroyImmediate(&top->Owner());
    NManagerBase::sm_BaseInstance = eng::Ref<NManagerBase>(m_Manager);
    // The pop finds a dead top, drops that entry and reports false because it closed nothing. The
    // list goes from two entries to one, and the lower dialog stays open.
    EXPECT_FALSE(m_Manager->PopDialog());
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u);
}

TEST_F(DialogTest, PushFormsChooseTheirParentAndMissingTemplatesAreLogged) {
    eng::testing::LogCapture log;
    EXPECT_EQ(Push(kPlain)->Owner().Parent()->Name(), "UI Camera");
    CountingDialog* popup = Push(kPopup);
    EXPECT_EQ(popup->Owner().Parent()->Name(), "UI Camera Popup");
    EXPECT_EQ(popup->Owner().Layer(), NClientContent::kGuiPopupLayer);
    // An object without a dialog component is made but never stacked.
    std::size_t before = m_Manager->m_DialogList.size();
    EXPECT_NE(m_Manager->PushDialog(kNoDialog, GameLoad::CachingType::Mortality_LoadStep), nullptr);
    EXPECT_EQ(m_Manager->m_DialogList.size(), before);
    EXPECT_EQ(Push("bundle/gui/test/Missing.prefab"), nullptr);
    EXPECT_TRUE(log.Contains("PushDialog::Gui res cant find bundle/gui/test/Missing.prefab"));
    // Without the popup camera a popup falls back to the GUI camera.
    eng::World::DestroyImmediate(eng::World::Get().Find("UI Camera Popup"));
    EXPECT_EQ(Push(kPopup)->Owner().Parent()->Name(), "UI Camera");
    EXPECT_TRUE(log.Contains("not exist UI Camera Popup."));
}

TEST_F(DialogTest, CloseRunsOnceThroughItsTweenAndAtOnceWithoutOne) {
    for (bool tweened : {false, true}) {
        SCOPED_TRACE(tweened ? "with a close slide" : "without close tweens");
        CountingDialog* dialog = Push(tweened ? kTweened : kPlain);
        // Becomes false once the dialog is destroyed, which the raw pointer could not show.
        eng::Ref<CountingDialog> alive(dialog);
        dialog->OnClick_Close();
        // The second click arrives while the first close is still under way and must not start
        // another, so the sound count stays at 1.
        dialog->OnClick_Close();
        EXPECT_EQ(dialog->m_CloseSounds, 1);
        EXPECT_TRUE(dialog->m_WillClose);
        eng::testing::RunFrames(1);
        // After one frame the plain dialog is gone while the sliding one is still there. Its 0.2 s
        // take about 12 frames at 60 a second, so the limit of 20 below is enough.
        EXPECT_EQ(static_cast<bool>(alive), tweened);
        EXPECT_TRUE(eng::testing::RunUntil([&] { return !alive; }, 20));
        EXPECT_FALSE(m_Manager->ExistDialogGui());
    }
}

TEST_F(DialogTest, ClickGateArmsForAFifthOfASecondOfRealTime) {
    // The first call passes and arms the gate for 0.2 s; the second comes within that time and is
    // turned down.
    EXPECT_TRUE(NGuiBase::GetClickAble(0.0f));
    EXPECT_FLOAT_EQ(m_Manager->GlobalClickWaitTime(), 0.2f);
    EXPECT_FALSE(NGuiBase::GetClickAble(0.0f));
    eng::Time::SetTimeScale(0.0f);
    // 13 frames at 60 a second are about 0.217 s, just past the 0.2 s wait. The time scale is
    // zero, so only a gate on real time can open again.
    eng::testing::RunFrames(13);
    EXPECT_TRUE(NGuiBase::GetClickAble(-1.0f));
    // With no manager there is nowhere to keep the wait, so two calls in a row both pass.
    NManagerBase::sm_BaseInstance.Reset();
    EXPECT_TRUE(NGuiBase::GetClickAble(0.0f));
    EXPECT_TRUE(NGuiBase::GetClickAble(0.0f));
}

using PoolTest = testsupport::PoolFixture;

TEST_F(PoolTest, UnActiveChildAllParksRowsInThePoolAfterWhatItHeld) {
    eng::SceneObject* list = eng::SceneObject::Create("List");
    eng::SceneObject* pool = eng::SceneObject::Create("Pool");
    Row("Old", pool, false);
    Row("A", list, true);
    Row("B", list, false);
    NGuiBase::UnActiveChildAll(pool, list);
    EXPECT_EQ(list->ChildCount(), 0);
    // A plus marks an active row and a minus a hidden one. Parking appends the rows in their order
    // and leaves each one's active state alone: A is still on and B still off.
    EXPECT_EQ(Names(pool), "Old-A+B-");
    EXPECT_EQ(pool->GetChild(1)->LocalPosition(), eng::Vector3(0.0f));
    // Old is the first hidden row in the pool, so it is handed out before B.
    EXPECT_EQ(NGuiBase::GetUnActiveChild(pool, std::nullopt)->Name(), "Old");

    // Without a pool the rows are destroyed at once; an empty pool makes a new row from the template.
    Row("C", list, true);
    NGuiBase::UnActiveChildAll(nullptr, list);
    EXPECT_EQ(list->ChildCount(), 0);
    eng::SceneObject* empty = eng::SceneObject::Create("Empty");
    eng::SceneObject* made =
        NGuiBase::GetUnActiveChild(empty, NObjectTemplate::Find(NClientContent::kClickEffectPath));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), empty);
    // The list was emptied above and no template is given, so there is nothing to hand out or
    // build.
    EXPECT_EQ(NGuiBase::GetUnActiveChild(list, std::nullopt), nullptr);
}

TEST_F(PoolTest, APoolThatIsTheContainerOrInsideItIsRefusedInsteadOfLoopingForEver) {
    eng::SceneObject* list = eng::SceneObject::Create("List");
    Row("A", list, true);
    eng::SceneObject* inner = Row("Inner", list, true);
    eng::testing::LogCapture log;
    // Each refused call leaves the rows where they are and logs one error, which makes two in all.
    NGuiBase::UnActiveChildAll(list, list);
    NGuiBase::UnActiveChildAll(inner, list);
    EXPECT_EQ(Names(list), "A+Inner+");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
}

TEST_F(PoolTest, InPlacePoolHidesActiveRowsAndHandsOutTheFirstHiddenOne) {
    eng::SceneObject* list = eng::SceneObject::Create("List");
    Row("A", list, true);
    Row("B", list, false);
    Row("C", list, true);
    EXPECT_EQ(NGuiBase::GetUnActiveChild(list)->Name(), "B");
    // B was the only hidden row, and handing it out also switched it on; otherwise this second
    // call would return it again.
    EXPECT_EQ(NGuiBase::GetUnActiveChild(list), nullptr);
    NGuiBase::UnActiveChild(list);
    EXPECT_EQ(Names(list), "A-B-C-");
    EXPECT_EQ(list->GetChild(0)->LocalPosition(), eng::Vector3(0.0f));
    EXPECT_EQ(NGuiBase::GetUnActiveChild(nullptr), nullptr);
}

// The options and post shortcuts push their dialog once: a second press while it is open pushes nothing.
TEST_F(DialogTest, TheShortcutsPushTheirDialogUnlessItIsOpen) {
    NObjectTemplate::Register(NPostBoxGui::kPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NPostBoxGui>(); });
    std::vector<std::string> pushed;
    // The hook is static and captures a local vector by reference, so it has to be cleared before
    // the test returns, or a later push would write to a dead vector.
    NManagerBase::sm_OnDialogPushed = [&pushed](const NObjectTemplate& dialog) {
        pushed.push_back(dialog.path);
    };
    CountingDialog* screen = Push(kPlain);
    ASSERT_NE(screen, nullptr);
    // Forgets the push of the screen itself, which the hook has recorded as well.
    pushed.clear();
    struct Case {
        const char* what;
        // A member pointer lets one loop press either shortcut on the same open screen.
        void (NGuiBase::*shortcut)();
        const char* path;
    };
    const Case cases[] = {
        {"options", &NGuiBase::OpenOptionDlg, NGameOptionGui::kPrefabPath},
        {"post", &NGuiBase::OpenPostDlg, NPostBoxGui::kPath},
    };
    for (const Case& c : cases) {
        pushed.clear();
        (screen->*c.shortcut)();
        // Lets the first press settle for a frame. The list must then hold the path exactly once
        // after both presses.
        eng::testing::RunFrames(1);
        (screen->*c.shortcut)();
        EXPECT_EQ(pushed, std::vector<std::string>{c.path}) << c.what;
    }
    NManagerBase::sm_OnDialogPushed = nullptr;
}

// The chat window belongs to a higher room; its shortcut still pushes it, and any shortcut folds the lobby's
// side menus away.
TEST_F(DialogTest, TheChatShortcutPushesItsDialogAndFoldsTheLobbyMenus) {
    // A counting dialog takes the chat window's place under its path, so the test depends on the
    // push alone and not on what the real window needs.
    NObjectTemplate::Register(NChatWindowGui::kPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<CountingDialog>(); });
    std::vector<std::string> pushed;
    NManagerBase::sm_OnDialogPushed = [&pushed](const NObjectTemplate& dialog) {
        pushed.push_back(dialog.path);
    };
    CountingDialog* screen = Push(kPlain);
    ASSERT_NE(screen, nullptr);
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    auto* folder = eng::SceneObject::Create("Folder")->AddComponent<eng::GuiToggle>();
    // Starts unfolded, so that the false value checked below can only come from the shortcut.
    folder->Set(true);
    lobby->m_TgFolder = eng::Ref<eng::GuiToggle>(folder);
    pushed.clear();
    screen->OpenChatDlg();
    EXPECT_EQ(pushed, std::vector<std::string>{NChatWindowGui::kPath});
    EXPECT_FALSE(folder->Value());
    NManagerBase::sm_OnDialogPushed = nullptr;
}

}  // namespace
