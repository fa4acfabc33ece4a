/*
 * Tests the review prompt and the server selection screen, both of which keep their outcome in
 * saved values. An answer to the prompt changes two NConfigManager flags, and the "later" flag
 * decides which buttons the next prompt shows. The server screen builds one entry for each server
 * of the session, restores the choice saved by name and saves a new one on a click. The second
 * fixture assembles the screen by hand from a small registered template, so its references must be
 * set before InitServerList runs.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/net/login/NGameServerInfo.h"
#include "client/net/login/NServerSelectGui.h"
#include "client/net/platform/NMessageBoxReview.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/support/ClientTest.h"

namespace {

class ReviewPromptTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
    }
    // Opens the prompt through its static function and runs one frame before the caller looks at
    // the buttons or answers.
    NMessageBoxReview* Open() {
        NMessageBoxReview* box = NMessageBoxReview::OpenMessagReview();
        eng::testing::RunFrames(1);
        return box;
    }
    // A reference to a missing or destroyed object counts as inactive.
    static bool Active(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
};

// Each answer of the first prompt (later not chosen before) and of the second (later chosen before).
TEST_F(ReviewPromptTest, AnswersSetTheTwoFlags) {
    struct Case {
        bool laterBefore;
        // A pointer to the click handler, so one loop can call a different answer for each case.
        void (NMessageBoxReview::*answer)();
        bool laterAfter;
    };
    const Case cases[] = {
        {false, &NMessageBoxReview::OnClick_Bad, false},
        {false, &NMessageBoxReview::OnClick_Later, true},
        {false, &NMessageBoxReview::OnClick_Close, true},
        {true, &NMessageBoxReview::OnClick_FinalClose, false},
        {true, &NMessageBoxReview::OnClick_Close, false},
        {true, &NMessageBoxReview::OnClick_Good, false},
    };
    for (const Case& c : cases) {
        // Both flags are set again for each case, because the answer of the previous case has
        // changed them.
        NConfigManager::SetReview_Possible(true);
        NConfigManager::SetReview_Later(c.laterBefore);
        NMessageBoxReview* box = Open();
        ASSERT_NE(box, nullptr);
        // Later and Bad belong to the first prompt only, FinalClose to the second only.
        EXPECT_EQ(Active(box->m_BtnLater), !c.laterBefore);
        EXPECT_EQ(Active(box->m_BtnBad), !c.laterBefore);
        EXPECT_EQ(Active(box->m_BtnFinalClose), c.laterBefore);
        (box->*c.answer)();
        // Any of the answers tried here ends the asking for now. What differs is "later": closing
        // the first prompt sets it, while closing the second clears it.
        EXPECT_FALSE(NConfigManager::Review_Possible());
        EXPECT_EQ(NConfigManager::Review_Later(), c.laterAfter);
        // The prompt takes some frames to close. The next case must not open its own prompt while
        // this one still stands.
        EXPECT_TRUE(eng::testing::RunUntil([] { return !NMessageBoxReview::sm_Instance; }, 120));
    }
}

TEST_F(ReviewPromptTest, CloseTappedTwiceWhileClosingFlipsLaterOnce) {
    for (bool laterBefore : {false, true}) {
        NConfigManager::SetReview_Later(laterBefore);
        NMessageBoxReview* box = Open();
        ASSERT_NE(box, nullptr);
        box->OnClick_Close();
        // Close inverts the "later" flag, and the box still exists while it is closing. If the
        // second tap counted, false would become true and then false again, as if the player had
        // never closed the prompt.
        box->OnClick_Close();
        EXPECT_EQ(NConfigManager::Review_Later(), !laterBefore) << "later before: " << laterBefore;
        EXPECT_TRUE(eng::testing::RunUntil([] { return !NMessageBoxReview::sm_Instance; }, 120));
    }
}

TEST_F(ReviewPromptTest, OpeningASecondPromptLeavesOne) {
    Open();
    Open();
    // Two frames pass before the count, so a prompt that has been replaced has time to go.
    eng::testing::RunFrames(2);
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NMessageBoxReview>().size(), 1u);
}

TEST_F(ReviewPromptTest, GoodOpensTheStoreOfTheMarket) {
    auto device = std::make_unique<eng::LocalDevice>(&eng::Platform::Config());
    // Taken before the move, because the platform owns the device afterwards. The pointer is good
    // only while that device stays installed.
    eng::LocalDevice* raw = device.get();
    eng::Platform::SetDevice(std::move(device));
    // Good needs both objects made here: the data manager holds the policy with the two addresses,
    // and the constants tell which market the build is for.
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    auto policy = std::make_shared<NPolicyData>();
    policy->m_GoogleStoreMarketURL = "https://play.example.invalid/app";
    policy->m_OneStoreMarketURL = "https://onestore.example.invalid/app";
    data->m_PolicyData = policy;
    auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    // Steam has no address of its own in the policy and gets the Google one, so the two cases
    // cover the OneStore branch and the fallback.
    for (auto [market, url] : {std::pair{MarketType::OneStore, "https://onestore.example.invalid/app"},
                               std::pair{MarketType::Steam, "https://play.example.invalid/app"}}) {
        constants->SLV_market = market;
        Open()->OnClick_Good();
        ASSERT_FALSE(raw->OpenedUrls().empty());
        // The device keeps every opened address, so the last one belongs to this round.
        EXPECT_EQ(raw->OpenedUrls().back(), url);
        eng::testing::RunFrames(2);
    }
}

// Builds a server screen with two registered servers, Dev and Dev2. A test writes the saved server
// name first and then calls InitServerList, which reads it and fills the grid.
class ServerSelectTest : public testsupport::ClientTest {
protected:
    static constexpr const char* kEntryPath = "Resources/Prefabs/UI/Dev/NGameServerInfoTest.prefab";
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // A cut-down entry: the label and the toggle sit on the root itself, and both references
        // are filled in by hand.
        NObjectTemplate::Register(kEntryPath, "UI", [](eng::SceneObject& root) {
            auto* info = root.AddComponent<NGameServerInfo>();
            info->m_serverName = eng::Ref<eng::GuiLabel>(root.AddComponent<eng::GuiLabel>());
            info->m_Toggle = eng::Ref<eng::GuiToggle>(root.AddComponent<eng::GuiToggle>());
        });
        m_Session = NSession::sm_Session();
        ASSERT_TRUE(m_Session->AddGameServer(NSession::ServerList::Dev, "https://dev.example.invalid/"));
        ASSERT_TRUE(m_Session->AddGameServer(NSession::ServerList::Dev2, "https://dev2.example.invalid/"));
        eng::SceneObject* object = eng::SceneObject::Create("NServerSelectGui");
        m_Screen = object->AddComponent<NServerSelectGui>();
        m_Screen->mGrid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", object)->AddComponent<eng::GuiGrid>());
        m_Screen->mScrollView = eng::Ref<eng::GuiScrollView>(
            eng::SceneObject::Create("Scroll", object)->AddComponent<eng::GuiScrollView>());
        // Found by the path registered above, so the registration has to come first.
        m_Screen->mChildPrefab = NObjectTemplate::Find(kEntryPath);
    }
    // The entry of that server; null when the list has none.
    NGameServerInfo* Entry(NSession::ServerList server) {
        eng::SceneObject& grid = m_Screen->mGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            // The entry is used without a null check, so each child of the grid must carry an
            // NGameServerInfo.
            if (auto* info = grid.GetChild(i)->GetComponent<NGameServerInfo>();
                info->m_SelectServer == server) {
                return info;
            }
        }
        return nullptr;
    }
    NSession* m_Session = nullptr;
    NServerSelectGui* m_Screen = nullptr;
};

TEST_F(ServerSelectTest, SavedChoiceIsRestoredAndAnUnknownNameFallsBackToDev) {
    struct Case {
        const char* saved;
        NSession::ServerList selected;
    };
    // Only the name of a server counts. An empty text, an unknown name and the number "5" all end
    // at Dev.
    const Case cases[] = {{"Dev2", NSession::ServerList::Dev2},
                          {"", NSession::ServerList::Dev},
                          {"Nowhere", NSession::ServerList::Dev},
                          {"5", NSession::ServerList::Dev}};
    for (const Case& c : cases) {
        eng::Settings::Main().SetString(NServerSelectGui::VAR_LAST_SERVER, c.saved);
        // Called again for each case on the same screen, so a repeated call must read the saved
        // name afresh and not keep the earlier selection.
        m_Screen->InitServerList();
        EXPECT_EQ(m_Session->selecteServer, c.selected) << c.saved;
    }
}

TEST_F(ServerSelectTest, EntriesNameTheirServerAndAClickIsKeptForTheNextRun) {
    eng::Settings::Main().SetString(NServerSelectGui::VAR_LAST_SERVER, "Dev");
    m_Screen->InitServerList();
    EXPECT_EQ(m_Screen->mGrid->Owner().ChildCount(), static_cast<int>(m_Session->GetServerList().size()));
    NGameServerInfo* dev = Entry(NSession::ServerList::Dev);
    NGameServerInfo* dev2 = Entry(NSession::ServerList::Dev2);
    ASSERT_TRUE(dev && dev2);
    EXPECT_EQ(dev2->m_serverName->Text(), "Dev2");
    // The entries share a toggle group, which is what turns the Dev toggle off when Dev2 is chosen
    // below.
    EXPECT_EQ(dev2->m_Toggle->Group(), 10);
    EXPECT_TRUE(dev->m_Toggle->Value());
    dev2->OnClick_SelectServer();
    EXPECT_EQ(m_Session->selecteServer, NSession::ServerList::Dev2);
    EXPECT_TRUE(dev2->m_Toggle->Value());
    EXPECT_FALSE(dev->m_Toggle->Value()) << "one entry on at a time";
    // Saved by name, the same form InitServerList reads, so the next run restores Dev2.
    EXPECT_EQ(eng::Settings::Main().GetString(NServerSelectGui::VAR_LAST_SERVER), "Dev2");
}

TEST_F(ServerSelectTest, SelectedServerWithoutAnEntryTurnsNoToggleOn) {
    // QA1 was not added to the session, so it gets no entry. It must not be treated like an
    // unknown name either: a fallback to Dev would turn Dev's toggle on and fail the loop below.
    eng::Settings::Main().SetString(NServerSelectGui::VAR_LAST_SERVER, "QA1");
    m_Screen->InitServerList();
    ASSERT_EQ(Entry(NSession::ServerList::QA1), nullptr);
    for (auto server : {NSession::ServerList::Dev, NSession::ServerList::Dev2}) {
        EXPECT_FALSE(Entry(server)->m_Toggle->Value());
    }
}

}  // namespace
