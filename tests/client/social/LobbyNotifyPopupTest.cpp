// The lobby's one-notice popup: which notice it shows, what counts as seen afterwards, its texts and where
// its button leads.
#include "client/base/NConfigManager.h"
#include "client/data/NAchieveData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/social/NLobbyNotifyManagerGui.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Type = NLobbyNotifyManagerGui::NLobbyNotifyType;
using Words = std::vector<std::string>;

// Fills the hero, achievement, recipe and level-up stores, opens the popup and reads back its
// kind, its words and what the stores still hold. The popup picks its notice while it opens, so a
// case must put its terms, settings and pending notices in place before calling Open. Showing one
// notice also uses up others that were pending, which is why the cases check the stores as well as
// the popup.
class LobbyNotifyPopupTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* services = eng::SceneObject::Create("Services");
        m_User = services->AddComponent<NUserInstance>();
        m_Achieves = services->AddComponent<NAchieveInven>();
        m_Data = services->AddComponent<NDataManager>();
        m_Popups = services->AddComponent<NPopupManager>();
        // The hero list, the recipe list and the two settings are reached through static
        // accessors, not through the components made above, so entries from an earlier test would
        // otherwise still be pending here.
        NCardTroopInven::Clear();
        NCardTroopInven::CardNotifyList().clear();
        NItemInven::Instance().ItemCombinePossibleList.clear();
        NConfigManager::SetEnableAchieve(false);
        NConfigManager::SetEnableCombine(false);
        eng::testing::RunFrames(1);
    }
    // Clears the shared lists and settings again, so that nothing set by a case reaches tests of
    // other fixtures.
    void TearDown() override {
        NCardTroopInven::CardNotifyList().clear();
        NItemInven::Instance().ItemCombinePossibleList.clear();
        NConfigManager::SetEnableAchieve(false);
        NConfigManager::SetEnableCombine(false);
        ClientTest::TearDown();
    }
    // Instantiates the template directly, past the popup queue, so the checks made by PushPopup
    // play no part. The result is read from sm_Instance after one frame and is null when no popup
    // is there.
    NLobbyNotifyManagerGui* Open() {
        NObjectTemplate::Find(NLobbyNotifyManagerGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return NLobbyNotifyManagerGui::sm_Instance.Get();
    }
    // The talk line as a list of words, split at spaces. A line break stays on the front of the
    // word after it, so a second line starts with an entry such as "\nand".
    static Words Talk(const NLobbyNotifyManagerGui& popup) {
        return popup.m_TutoTalkFrameGui->m_TalkWordList;
    }
    // Places a card with this sequence number in the troop and returns the instance found there. A
    // hero counts as owned by being in the troop, which a bare NCardInstance is not.
    std::shared_ptr<NCardInstance> OwnedHero(std::uint64_t seq) {
        NetCardInfo card(std::uint32_t{10001});
        card.card_seq = seq;
        NCardTroopInven::TroopDic().PlacementCard(card);
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    // An achievement of that kind held by the store (its row in the tables); its id, as the notice lists
    // name it.
    int Achievement(NAchieveType type) {
        NAchieveData& row = m_AchieveRows.emplace_back();
        // The size is read after the row is added, so ids start at 1 and grow by one for each call
        // within a test.
        row.m_AchieveDataIndex = static_cast<int>(m_AchieveRows.size());
        row.m_AchieveType = type;
        // All the rows made so far are handed over, not just the new one, so ids given out earlier
        // keep their rows.
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, m_AchieveRows,
                                  &NAchieveData::m_AchieveDataIndex);
        AchievementParser::Achievement::Unit unit;
        unit.id = static_cast<std::uint32_t>(row.m_AchieveDataIndex);
        m_Achieves->Recv_AchieveList({unit});
        return row.m_AchieveDataIndex;
    }
    std::vector<NAchieveData> m_AchieveRows;
    NDataManager* m_Data = nullptr;

    NUserInstance* m_User = nullptr;
    NAchieveInven* m_Achieves = nullptr;
    NPopupManager* m_Popups = nullptr;
};

TEST_F(LobbyNotifyPopupTest, NewHeroesComeFirstAndEverythingElseCountsAsSeen) {
    const testsupport::TestTerms terms{{"Lobby_Notify_Achievement_GetHero", "Welcome {0}"}};
    auto first = OwnedHero(1);
    auto second = OwnedHero(2);
    ASSERT_TRUE(first && second);
    // Two heroes and a level-up are pending together. The hero notice wins and names the first
    // hero, yet both heroes and the level-up are used up by this one popup.
    NCardTroopInven::CardNotifyList() = {first, second};
    m_User->SetNotifyUserLevel(true);
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrentNotifyType, Type::NewHero);
    EXPECT_EQ(Talk(*popup), (Words{"Welcome", first->GetCardName()}));
    EXPECT_TRUE(NCardTroopInven::CardNotifyList().empty());
    EXPECT_FALSE(m_User->NotifyUserLevel()) << "the level-up is never shown";
    EXPECT_TRUE(popup->m_CardNotiObj);
}

TEST_F(LobbyNotifyPopupTest, ASoldHeroIsDroppedAndTheSchoolMissionShowsWithoutTheSetting) {
    const testsupport::TestTerms terms{{"Lobby_Notify_School", "School {0}"},
                                       {"Fomat_School_Notice_Add", "and {0} more"}};
    // This card was never placed in the troop, so it stands for a hero sold since the notice was
    // raised; the popup drops it and goes on to the next kind.
    NCardTroopInven::CardNotifyList() = {std::make_shared<NCardInstance>()};
    // Braced lists are evaluated from left to right, so the school missions get ids 1 and 2 and
    // the daily achievement gets 3. SetUp left the achievement setting off, and the school notice
    // shows all the same.
    m_Achieves->m_SchoolNotifyList = {Achievement(NAchieveType::School), Achievement(NAchieveType::School)};
    m_Achieves->m_AchieveNotifyList = {Achievement(NAchieveType::Daily)};
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrentNotifyType, Type::School);
    // The rows set just an index and a type, so {0} adds no word after "School". Two missions less
    // the one shown leave "1" for the count line.
    EXPECT_EQ(Talk(*popup), (Words{"School", "\nand", "1", "more"}));
    EXPECT_TRUE(NCardTroopInven::CardNotifyList().empty());
    // The daily achievement was never shown, but it is no longer pending either.
    EXPECT_FALSE(m_Achieves->IsRemainNotify());
}

TEST_F(LobbyNotifyPopupTest, ThePopupIsQueuedOnlyForWhatItsSettingsLetThrough) {
    struct Case {
        const char* what;
        bool achieveSetting;
        bool combineSetting;
        bool queued;
    };
    // An opened popup shows a school mission with the setting off, but a school mission alone does
    // not get the popup queued.
    const Case cases[] = {
        {"school alone", false, false, false},          {"achievement, setting off", false, false, false},
        {"achievement, setting on", true, false, true}, {"recipe, setting off", false, false, false},
        {"recipe, setting on", false, true, true},
    };
    for (const Case& c : cases) {
        // Each row must have a single kind pending, or an entry from an earlier row could queue
        // the popup in its place.
        m_Achieves->m_SchoolNotifyList.clear();
        m_Achieves->m_AchieveNotifyList.clear();
        NItemInven::Instance().ItemCombinePossibleList.clear();
        // The label also selects which store is filled: its first word decides, and whatever is
        // neither school nor achievement becomes a recipe. Rewording a label can change its case.
        const std::string what = c.what;
        if (what.starts_with("school")) {
            m_Achieves->m_SchoolNotifyList = {Achievement(NAchieveType::School)};
        } else if (what.starts_with("achievement")) {
            m_Achieves->m_AchieveNotifyList = {Achievement(NAchieveType::Normal)};
        } else {
            NItemInven::Instance().ItemCombinePossibleList.push_back({});
        }
        NConfigManager::SetEnableAchieve(c.achieveSetting);
        NConfigManager::SetEnableCombine(c.combineSetting);
        // Emptied before the push, and no frame runs before the count, so the size reflects this
        // one call.
        m_Popups->m_PopupList.clear();
        NLobbyNotifyManagerGui::PushPopup(false);
        EXPECT_EQ(m_Popups->m_PopupList.size(), c.queued ? 1u : 0u) << c.what;
    }
}

TEST_F(LobbyNotifyPopupTest, MoreLinesCountThePendingOnesAndTheWholeRecipeList) {
    const testsupport::TestTerms terms{{"Lobby_Notify_Achievement", "Done {0}"},
                                       {"Fomat_Achievement_Notice_Add", "and {0} more"},
                                       {"Lobby_Notify_ItemCombine", "Make {0}"},
                                       {"Fomat_ItemCombine_Notice_Add", "plus {0}"}};
    NConfigManager::SetEnableAchieve(true);
    // Three are pending and the first is shown, so the count line says 3 - 1 = 2. The daily one
    // stands first because its type decides the page checked below.
    m_Achieves->m_AchieveNotifyList = {Achievement(NAchieveType::Daily), Achievement(NAchieveType::Normal),
                                       Achievement(NAchieveType::Normal)};
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Talk(*popup), (Words{"Done", "\nand", "2", "more"}));
    ASSERT_TRUE(popup->m_achievementNotify);
    // The shown achievement's type picks the page: Daily leads to AchieveTab::Day.
    popup->ShowAchieveReward();
    EXPECT_EQ(m_Achieves->TryAchievePage, AchieveTab::Day);
    // Destroyed at once instead of closed, so that no closing time has to pass before the next
    // Open. The old pointer must not be used until it is assigned again.
    eng::World::DestroyImmediate(&popup->Owner());

    // Two announced before and one new: the count line says 2.
    NConfigManager::SetEnableCombine(true);
    auto& recipes = NItemInven::Instance().ItemCombinePossibleList;
    // One recipe is new and two are already announced. The count is the whole list less the one
    // shown, 3 - 1 = 2; counting just the pending ones would give 0.
    recipes.resize(3);
    recipes[0].m_LobbyNotify = true;
    recipes[1].m_LobbyNotify = true;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrentNotifyType, Type::ItemCombine);
    EXPECT_EQ(Talk(*popup), (Words{"Make", "\nplus", "2"}));
    // Being seen is a flag on the recipe itself. The recipe stays in the list, and with all three
    // flags set none is left to announce.
    EXPECT_TRUE(recipes[2].m_LobbyNotify);
    EXPECT_FALSE(NItemInven::Instance().IsItemCombinePossibleLobbyNotify());
}

TEST_F(LobbyNotifyPopupTest, AMonthlyAllAchievementKeepsTheWindowsLastPage) {
    NConfigManager::SetEnableAchieve(true);
    // Set beforehand so that a write would be noticed: MonthlyAll picks no page of its own, and
    // the Event page must survive ShowAchieveReward.
    m_Achieves->TryAchievePage = AchieveTab::Event;
    m_Achieves->m_AchieveNotifyList = {Achievement(NAchieveType::MonthlyAll)};
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ShowAchieveReward();
    EXPECT_EQ(m_Achieves->TryAchievePage, AchieveTab::Event);
}

TEST_F(LobbyNotifyPopupTest, TheSpeakerAppearsAndTheLineIsTypedOut) {
    const testsupport::TestTerms terms{{"Lobby_Notify_LevelUp", "Level {0} reached"}};
    m_User->SetNotifyUserLevel(true);
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->m_TutoLive3DGui) << "the level-up speaker's portrait";
    // The portrait hangs under the popup's frame object.
    EXPECT_EQ(popup->m_TutoLive3DGui->Owner().Parent(), popup->m_FrameObj.Get());
    const eng::GuiLabel& talk = *popup->m_TutoTalkFrameGui->m_txTalkBalloon;
    EXPECT_EQ(talk.Text(), "") << "nothing before the first word's time";
    // The words come one after another over time; 120 frames are enough for this short line. Each
    // word is followed by a space, hence the one at the end.
    eng::testing::RunFrames(120);
    EXPECT_EQ(talk.Text(), "Level " + std::to_string(m_User->UserLevel()) + " reached ");
    // An engine reference turns false once its object is destroyed, which a raw pointer could not
    // tell.
    eng::Ref<NTutoLive3DGui> portrait = popup->m_TutoLive3DGui;
    popup->OnClick_Close();
    eng::testing::RunFrames(60);
    EXPECT_FALSE(portrait) << "the portrait fades out and goes with the popup";
}

TEST_F(LobbyNotifyPopupTest, TheOkButtonClosesThePopup) {
    m_User->SetNotifyUserLevel(true);
    NLobbyNotifyManagerGui* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrentNotifyType, Type::UserLevelUp);
    popup->OnClick_Ok();
    // Closing takes time, so the frames must run before sm_Instance is found empty.
    eng::testing::RunFrames(120);
    EXPECT_FALSE(NLobbyNotifyManagerGui::sm_Instance);
}

}  // namespace
