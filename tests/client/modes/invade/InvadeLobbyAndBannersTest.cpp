// The lobby that shows a found opponent's troops (toggles, the empty-troop warning, the next search's price
// and the start's confirmation, each text by an ASCII key) and the banners of an invasion battle.
#include "client/base/NUtil.h"
#include "client/battle/NEnemyManager.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/modes/invade/NInvadeBattlePanels.h"
#include "client/modes/invade/NInvadeDefenceToolObjGui.h"
#include "client/modes/invade/NInvadeLogGui.h"
#include "client/modes/invade/NInvadeObjectBaseGui.h"
#include "client/modes/invade/NInvadeHistoryListGui.h"
#include "client/modes/invade/NPanelInvadeTroopDlg.h"
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "client/lobby/NLobbyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

namespace {

// Drives the invasion lobby and the battle banners from their registered templates against the
// mode server fixture, then checks a template list on disk. The lobby tests share the match that
// SetUp stores in m_Invade->InvadeTargetInfo and call the screen's handlers directly. Requests go
// through a queue, so a test runs the queue before it counts what the server received. The banner
// tests set the wave on the enemy manager, and the banners take their text and marks from it. The
// last test needs no fixture, as it only reads a file.
class InvadeLobbyTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Only index 1001 gets a table row, so a hero with index 987654 has none. The warning
        // cases rest on this difference.
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001}, &NCardData::m_CardIndex);
        // The match: a hero with a table row in troop 2, one without in troop 3, troop 1 empty.
        auto target = std::make_shared<NInvadeInfoInstance>();
        target->m_Nick_name = "Brann";
        NetCardInfo known(1001);
        known.card_seq = 11;
        // PlacementCard below receives nothing but the cards, so each one must carry its troop and
        // slot before that call.
        known.SetDeckSlotPos(TroopType::Troop_Invade, NTroopsNo::TroopsNo_2, 1);
        NetCardInfo unknown(987654);
        unknown.card_seq = 12;
        unknown.SetDeckSlotPos(TroopType::Troop_Invade, NTroopsNo::TroopsNo_3, 1);
        target->m_TroopDic.PlacementCard(std::vector<NetCardInfo>{known, unknown});
        m_Invade->InvadeTargetInfo = target;
        NSceneLobbyInvadeRootGui::RegisterTemplate();
    }
    NSceneLobbyInvadeRootGui* OpenScreen() {
        // Find looks up the template that SetUp registered, so the screen can be opened only after
        // SetUp has run. One frame then passes, and the tests see the screen after its first
        // update.
        eng::SceneObject* root = NObjectTemplate::Find(NSceneLobbyInvadeRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return root ? root->GetComponent<NSceneLobbyInvadeRootGui>() : nullptr;
    }
    // Returns the number of the active troop counted from one, or 0 when none is active: if only
    // the entry at index 2 is active, the result is 3. A second active entry fails the
    // expectation, but the loop goes on and the later one is returned.
    static int ShownTroop(const NSceneLobbyInvadeRootGui& screen) {
        int shown = 0;
        for (std::size_t i = 0; i < screen.m_TroopList.size(); ++i) {
            if (screen.m_TroopList[i].Get()->ActiveSelf()) {
                EXPECT_EQ(shown, 0) << "one troop at a time";
                shown = static_cast<int>(i) + 1;
            }
        }
        return shown;
    }
    // Counts over everything the server has recorded in this test, so a check for one new request
    // needs a count taken beforehand.
    std::size_t Sent(const std::string& packet) const {
        const auto& requests = m_Server->Requests();
        return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                      [&](const auto& r) { return r.packet == packet; }));
    }
};

TEST_F(InvadeLobbyTest, ATroopToggleSwitchedOnShowsThatTroopAndWarnsWhenNoHeroHasARow) {
    NSceneLobbyInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Stops the test here on a wrong count, since the cases below index the toggles up to 2.
    ASSERT_EQ(screen->m_InvadeDeckToggles.size(), 3u);
    EXPECT_NE(screen->m_UserInfoGui.Get(), nullptr) << "the sample screen places the account widget";
    EXPECT_EQ(ShownTroop(*screen), 1);
    struct Case {
        int index;
        int shown;
        // Troop 1 is already shown when the screen opens, so its case comes last, after another
        // troop has taken its place. Put first, it could pass without anything having changed.
        bool warned;
    } cases[] = {
        {2, 3, true},   // its only hero has no table row
        {1, 2, false},  // a hero with a row
        {0, 1, true},   // empty
    };
    for (const Case& c : cases) {
        // No screen method is called here, so a change of troop also proves that the toggle is
        // wired to the screen.
        screen->m_InvadeDeckToggles[static_cast<std::size_t>(c.index)].Get()->Set(true);
        EXPECT_EQ(ShownTroop(*screen), c.shown) << c.index;
        EXPECT_EQ(screen->m_DeckWarnObj.Get()->ActiveSelf(), c.warned) << c.index;
    }
    // A toggle that is off does nothing: troop 3's toggle is off while troop 1 is shown.
    screen->SetInvadeDeckToggles(2);
    EXPECT_EQ(ShownTroop(*screen), 1);
    // Unlike SetInvadeDeckToggles above, this call shows the troop without asking whether its
    // toggle is on. The last valid index is 2, so 7 ends up at troop 3.
    screen->UpdateSceneLobbyInvadeRootGui(7);
    EXPECT_EQ(ShownTroop(*screen), 3) << "clamped to the last troop";
}

TEST_F(InvadeLobbyTest, TheScreensTextsAreLookedUpByAsciiKeysThatHaveTexts) {
    for (const char* key : {NSceneLobbyInvadeRootGui::kNextCaptionKey, NSceneLobbyInvadeRootGui::kNextButtonKey,
                            NSceneLobbyInvadeRootGui::kNextContentKey, NSceneLobbyInvadeRootGui::kStartConfirmKey}) {
        const std::string text(key);
        // The cast matters where char is signed: a byte of 0x80 or more would be negative there
        // and would pass the comparison.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << text;
        // A result equal to the key is read as a missing text.
        EXPECT_NE(NUtil::Localize(text), text) << "a sample text for " << text;
    }
}

TEST_F(InvadeLobbyTest, DecliningTheStartSendsNothingAndTheNextSearchForgetsTheMatch) {
    NSceneLobbyInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    screen->OnClick_StartInvade();
    // Proves that the confirmation came up, so the zero count below comes from declining it and
    // not from a click that did nothing.
    ASSERT_NE(NYNMessageBox::sm_Instance.Get(), nullptr);
    NYNMessageBox::CloseMessageBox();
    // Gives a wrongly queued start request the chance to reach the server before the count. The
    // result is not asserted, unlike in the later call, where a request has to go out.
    RunQueue();
    EXPECT_EQ(Sent("InvadeStart"), 0u);
    EXPECT_EQ(NYNMessageBox::sm_Instance.Get(), nullptr);
    // The price's answer clears the match and searches again.
    const std::size_t searches = Sent("InvadeFindMatch");
    screen->OnClick_NextInvade_Yes();
    // The match is gone as soon as the handler returns, before the queue runs. The info object
    // itself stays and reports that it holds no match.
    EXPECT_FALSE(m_Invade->InvadeTargetInfo->ExistMatchInfo());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent("InvadeFindMatch"), searches + 1);
}

TEST_F(InvadeLobbyTest, TheNextSearchAsksItsPriceInTheShopsPriceDialogUnderItsOwnPath) {
    // Registered before the first click, so the missing dialog there is due to the missing lobby
    // and not to a missing template.
    NOkPriceDlg::RegisterTemplate();
    NSceneLobbyInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    screen->OnClick_NextInvade();
    EXPECT_EQ(eng::World::Get().FindObjectOfType<NOkPriceDlg>(), nullptr) << "only in the lobby";
    // The lobby manager is all that changes between the two clicks.
    eng::SceneObject::Create("Lobby")->AddComponent<NLobbyManager>();
    screen->OnClick_NextInvade();
    NOkPriceDlg* price = eng::World::Get().FindObjectOfType<NOkPriceDlg>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Owner().Name(), "NOkPriceDlgPreFab");
    // The dialog takes a list of prices; this search has a single one, in gold.
    ASSERT_EQ(price->Prices().size(), 1u);
    EXPECT_EQ(price->Prices()[0], std::make_pair(WealthType::Gold, NSceneLobbyInvadeRootGui::kNextInvadePrice));
    EXPECT_EQ(price->m_strCaption, NUtil::Localize(NSceneLobbyInvadeRootGui::kNextCaptionKey));
}

// The banners are not handed a wave. Each test therefore sets m_WaveIndex on the manager created
// here before the banner reads it.
class InvadeBannersTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        NPanelInvadeIntroGui::RegisterTemplate();
        NPanelInvadeClearGui::RegisterTemplate();
    }
    // Not owned by the fixture: the component belongs to the scene object created in SetUp.
    NEnemyManager* m_Enemy = nullptr;
};

TEST_F(InvadeBannersTest, TheIntroNamesTheTroopOfTheWave) {
    // The tests write the wave through m_Enemy, which reaches the banners only if the shared
    // instance is this same manager.
    ASSERT_EQ(NEnemyManager::sm_Instance.Get(), m_Enemy);
    // Waves count from 0 and the keys from 1, so wave 1 gives Label_Invade_Troop_2. From wave 3 on
    // there is no troop to name and the general label is used.
    const std::pair<int, const char*> cases[] = {
        {0, "Label_Invade_Troop_1"}, {1, "Label_Invade_Troop_2"}, {2, "Label_Invade_Troop_3"},
        {3, "Label_Invade"},         {4, "Label_Invade"},
    };
    for (const auto& [wave, key] : cases) {
        EXPECT_EQ(NPanelInvadeIntroGui::IntroKey(wave), key) << wave;
        m_Enemy->m_WaveIndex = wave;
        eng::SceneObject* object = NObjectTemplate::Find(NPanelInvadeIntroGui::kPath)->Instantiate();
        auto* banner = object->GetComponent<NPanelInvadeIntroGui>();
        // No frame has run since the banner was created, so this call has to fill the text by
        // itself.
        banner->UpdatePanelGuiText();
        EXPECT_EQ(banner->m_txInvadeIntro.Get()->Text(), NUtil::Localize(key)) << wave;
        // Removed at once, so the banner of one wave is not still there in the next pass.
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(InvadeBannersTest, TheClearMarksTheBeatenTroopsAndShowsTheirCaptionThenGoes) {
    // The wave index serves as the number of beaten troops. For wave 1 the mark at index 0 is on,
    // those at 1 and 2 are off, and of the captions only the one at index 1 is on.
    for (const int wave : {3, 1, 0}) {
        m_Enemy->m_WaveIndex = wave;
        eng::SceneObject* object = NObjectTemplate::Find(NPanelInvadeClearGui::kPath)->Instantiate();
        // The test calls no method to fill the banner, so it sets its marks by itself within this
        // frame.
        eng::testing::RunFrames(1);
        auto* banner = object->GetComponent<NPanelInvadeClearGui>();
        ASSERT_EQ(banner->m_GradeObjList.size(), 3u);
        for (std::size_t i = 0; i < banner->m_GradeObjList.size(); ++i) {
            EXPECT_EQ(banner->m_GradeObjList[i].Get()->ActiveSelf(), static_cast<int>(i) < wave) << wave << " " << i;
        }
        for (std::size_t i = 0; i < banner->m_GradeLabelObjList.size(); ++i) {
            EXPECT_EQ(banner->m_GradeLabelObjList[i].Get()->ActiveSelf(), static_cast<int>(i) == wave) << wave;
        }
        // The reference reads null once the object is destroyed, which a raw pointer could not
        // tell. It has to be taken before DestroySelf, and banner must not be used after the frame
        // that follows.
        const eng::Ref<eng::SceneObject> held(object);
        banner->DestroySelf();
        eng::testing::RunFrames(1);
        EXPECT_EQ(held.Get(), nullptr) << "the banner removes itself";
    }
}

// The asset loader finds a template only in a bundle that lists it: a row or panel left out of the gui
// bundle's list is never shown in the client (the history rows were not listed, so the history stayed empty).
TEST(InvadeTemplatesTest, EveryInvasionTemplateTheLoaderOpensIsListedByTheGuiBundle) {
    // The path is relative, so the test depends on being run from the directory that holds
    // samples.
    std::ifstream in("samples/bundle/gui/bundle.templates");
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);) {
        // Lines are kept whole, so an entry matches only if it equals the path exactly, without
        // trailing spaces.
        listed.insert(line);
    }
    // A file that cannot be opened leaves the set empty. Stopping here reports that once instead
    // of as nine missing templates.
    ASSERT_FALSE(listed.empty());
    // This list is kept by hand: a new invasion template is checked only once its path is added
    // here.
    for (const char* path : {NInvadeHistoryListGui::kRowPath, NSceneLobbyInvadeRootGui::kPath,
                             NPanelInvadeIntroGui::kPath, NPanelInvadeClearGui::kPath, NPanelInvadeOver::kPath,
                             NPanelInvadeTroopDlg::kPath, NInvadeDefenceToolObjGui::kPath,
                             NInvadeObjectBaseGui::kPath, NInvadeRankObjGui::kPath}) {
        EXPECT_TRUE(listed.count(path)) << path;
    }
}

}  // namespace
