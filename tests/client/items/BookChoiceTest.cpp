// The book choice dialog: one open at a time, the collection mark, the three books' scene changes with the
// re-open queued for the lobby, and the collection dialog over it.
#include "client/net/session/NPopupManager.h"
#include "client/gui/NManagerBase.h"
#include "client/items/books/NBookChoiceDlg.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/model/items/NCollectionInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace bookchoice {

// Fixture for the dialog tests: SetUp gives each test a new screen, a collection model and a popup
// queue, and the tests reach the dialogs through their static sm_Instance. The pointers below only
// observe components held by scene objects; nothing here deletes them.
class BookChoiceTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen();
        m_Collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
        // The popup queue outlives scene loads, as the application's does: a chosen book's scene loads.
        eng::SceneObject* popups = eng::SceneObject::Create("Popups");
        popups->DontDestroyOnLoad();
        m_Popups = popups->AddComponent<NPopupManager>();
    }

    NManagerBase* m_Manager = nullptr;
    NCollectionInven* m_Collection = nullptr;
    NPopupManager* m_Popups = nullptr;
};

TEST_F(BookChoiceTest, OneChoiceIsOpenAndItsMarkFollowsTheWaitingReward) {
    m_Collection->NewReward = true;
    NBookChoiceDlg::OpenBookChoice();
    NBookChoiceDlg* first = NBookChoiceDlg::sm_Instance.Get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->m_NewCollection->ActiveSelf());
    // The second opening replaces the first dialog. From here on `first` serves only as an address
    // to compare, since the dialog behind it may already be destroyed.
    NBookChoiceDlg::OpenBookChoice();
    eng::testing::RunFrames(1);
    NBookChoiceDlg* second = NBookChoiceDlg::sm_Instance.Get();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    m_Collection->NewReward = false;
    // The mark is checked only after UpdateGui, which reads NewReward again; changing the flag is
    // not expected to redraw the dialog by itself.
    second->UpdateGui();
    EXPECT_FALSE(second->m_NewCollection->ActiveSelf());
}

TEST_F(BookChoiceTest, ABookChoiceChangesTheSceneAndComesBackInTheLobby) {
    struct Case {
        const char* name;
        void (NBookChoiceDlg::*choose)();
        NSceneStage stage;
    };
    const Case cases[] = {
        {"hero book", &NBookChoiceDlg::OnClick_HeroBook, NSceneStage::SceneStage_Books},
        {"item book", &NBookChoiceDlg::OnClick_ItemBook, NSceneStage::SceneStage_ItemBook},
        {"special book", &NBookChoiceDlg::OnClick_SpecialBook, NSceneStage::SceneStage_SpecialBooks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NBookChoiceDlg::OpenBookChoice();
        NBookChoiceDlg* dialog = NBookChoiceDlg::sm_Instance.Get();
        ASSERT_TRUE(dialog);
        (dialog->*c.choose)();
        EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), c.stage);
        // The loop never empties the queue, and the queue survives the scene loads. A count of one
        // on the second and third pass therefore shows that a later choice adds no second entry.
        ASSERT_EQ(m_Popups->m_PopupList.size(), 1u) << "queued once, however often chosen";
        EXPECT_TRUE(m_Popups->m_PopupList[0]->IsPopupScene(NSceneStage::SceneStage_Lobby));
        // These frames let the scene change finish, so the next pass opens its dialog with none
        // left over.
        eng::testing::RunFrames(30);
        EXPECT_FALSE(NBookChoiceDlg::sm_Instance) << "the choice closes";
    }
}

TEST_F(BookChoiceTest, TheCollectionOpensOverTheChoice) {
    NBookChoiceDlg::OpenBookChoice();
    NBookChoiceDlg* dialog = NBookChoiceDlg::sm_Instance.Get();
    ASSERT_TRUE(dialog);
    // Unlike the three books, this button leaves the same choice dialog open underneath, so there
    // is nothing to queue for the lobby.
    dialog->OnClick_Collection();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NCollectionDlg::sm_Instance);
    EXPECT_EQ(NBookChoiceDlg::sm_Instance.Get(), dialog);
    EXPECT_TRUE(m_Popups->m_PopupList.empty());
}

}  // namespace bookchoice
