#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/lobby/NLobbyPickManager.h"
#include "client/model/NCardInstance.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NPlayerDetailShortCutGui.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundleCache.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Settings.h"
#include "engine/scene3d/Camera.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/player/LoginWalk.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ending = testing_player::LoginWalk::Ending;

// The whole client from its first scene into the lobby against the stand-ins with the sample pack.
class LobbyRoadTest : public testsupport::LocalRunTest {
protected:
    static bool InLobby() {
        const NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get();
        return NRtLobbyManager::sm_RtInstance && NSceneLobbyRootGui::sm_Instance && menu &&
               menu->HasStarted();
    }
    // Frames from the first scene, through the player's walk, until the lobby shows its top menu.
    Ending RunToLobby() {
        SkipTutorials();
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        for (int frame = 0; frame < 9000 && !(walk.Done() && InLobby()); ++frame) {
            eng::testing::RunFrames(1);
            if (!walk.Done()) {
                walk.OnFrame();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        eng::testing::RunFrames(2);
        return walk.End();
    }
    // The crystal counter once the server has answered its sync (blank before), with the count it answered.
    std::string CrystalShown(const std::string& socialId) {
        for (int frame = 0; frame < 600 && !CrystalReady(); ++frame) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const WealthInfo* crystal = NUserInstance::sm_Instance->GetWealthInfo(WealthType::Crystal);
        EXPECT_TRUE(CrystalReady());
        EXPECT_EQ(crystal->Count(), m_Peers->Server().FindAccount(socialId)->userInfo.crystal);
        EXPECT_EQ(Text(NPanelTopMenu::sm_Instance->m_Crystal), crystal->DisplayCount());
        return std::to_string(crystal->Count());
    }
    static bool CrystalReady() {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        const WealthInfo* crystal = user ? user->GetWealthInfo(WealthType::Crystal) : nullptr;
        return crystal && crystal->IsReady();
    }
    static std::string Text(const eng::Ref<NTopMenuWealthInfo>& counter) {
        return counter && counter->m_txValue ? counter->m_txValue->Text() : std::string("(none)");
    }
};

TEST_F(LobbyRoadTest, TheLobbysTopMenuShowsTheWealthOfTheLoginReply) {
    ASSERT_EQ(RunToLobby(), Ending::Registered);
    ASSERT_TRUE(InLobby());
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_Lobby);
    const std::string socialId = LoggedInSocialId();
    std::optional<testing_gameserver::AccountStore::Account> account =
        m_Peers->Server().FindAccount(socialId);
    ASSERT_TRUE(account.has_value()) << socialId;
    const NPanelTopMenu& menu = *NPanelTopMenu::sm_Instance;
    EXPECT_EQ(menu.MenuType(), NManagerBase::NTopMenu::TopMenu_AS_G_R_D);
    EXPECT_EQ(Text(menu.m_Gold), NUtil::GetMoneyString(account->userInfo.gold, 1));
    EXPECT_EQ(Text(menu.m_Ruby), NUtil::GetMoneyString(account->userInfo.ruby, 1));
    EXPECT_EQ(Text(menu.m_Dia), NUtil::GetMoneyString(std::to_string(account->userInfo.diamond)));
    EXPECT_EQ(CrystalShown(socialId), std::to_string(account->userInfo.crystal));

    // The next login brings other counts: the lobby shows those.
    NetUserInfo info = account->userInfo;
    info.gold = 1234567;
    info.ruby = 890;
    info.diamond = 12345;
    info.crystal = 34;
    m_Peers->Server().SetUserInfo(socialId, info);
    Restart();
    ASSERT_EQ(RunToLobby(), Ending::Returning);
    ASSERT_TRUE(InLobby());
    const NPanelTopMenu& again = *NPanelTopMenu::sm_Instance;
    EXPECT_EQ(Text(again.m_Gold), "1,234K");
    EXPECT_EQ(Text(again.m_Ruby), "890");
    EXPECT_EQ(Text(again.m_Dia), "12,345");
    EXPECT_EQ(CrystalShown(socialId), "34");
    // The lobby has no quick menu of its own.
    EXPECT_EQ(again.m_QuickMenu->Owner().Parent(), again.m_UnActiveRoot.Get());
}

}  // namespace

namespace {

TEST_F(LobbyRoadTest, TheLobbyWaitsForTheTutorialProgressThenRefreshesEachStoreOnce) {
    ASSERT_EQ(RunToLobby(), Ending::Registered);
    ASSERT_TRUE(InLobby());
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_Lobby);
    const testing_gameserver::GameServer& server = m_Peers->Server();
    // The set-up follows the progress list's answer and the forced tutorial's refreshes; the list is asked for
    // although the start-up battle's lessons made records of their own before the lobby.
    for (int frame = 0; frame < 4000 && (server.PostCount("EventDisplay") == 0 || NSession::IsWait2S());
         ++frame) {
        eng::testing::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::vector<std::string> order;
    for (const auto& request : server.Requests()) {
        order.push_back(request.packet);
    }
    auto at = [&order](const char* packet) {
        return std::find(order.begin(), order.end(), packet) - order.begin();
    };
    std::string all;
    for (const std::string& p : order) {
        all += p + " ";
    }
    ASSERT_LT(at("TutorialList"), static_cast<std::ptrdiff_t>(order.size())) << all;
    for (const char* packet : {"ItemListAll", "AchievementList", "CollectionInfo", "ShopProductInfo",
                               "SkillMacroInfo", "NotifyDisplay", "EventDisplay"}) {
        SCOPED_TRACE(packet);
        EXPECT_EQ(server.PostCount(packet), 1u) << all;
        EXPECT_GT(at(packet), at("TutorialList")) << "the lobby is set up once the progress has come";
    }
}

}  // namespace

namespace {

// The class names of every component alive, active or not.
std::set<std::string> ComponentClasses() {
    std::set<std::string> names;
    for (const eng::Component* component : eng::World::Get().FindObjectsOfType<eng::Component>(true)) {
        names.insert(component->GetClassInfo().Name());
    }
    return names;
}

// Each scene the lobby leads to holds its manager, its root screen and the pickers, cameras and managers the
// scene carries, beside the persistent managers of the first scene; each scene is entered as a lobby button
// enters it, by its scene stage.
TEST_F(LobbyRoadTest, EachSceneHoldsTheManagersScreensAndPickersItCarries) {
    using S = NSceneStage;
    struct Case {
        NSceneStage stage;
        std::vector<std::string> names;
    };
    const std::vector<std::string> persistent = {"NSession", "NAudioManager", "NBadWordManager",
                                                 "NPopupManager"};
    const std::vector<Case> cases = {
        {S::SceneStage_Lobby,
         {"NRtLobbyManager", "NSceneLobbyRootGui", "NPanelTopMenu", "NLobbyPickManager", "NMainCamera"}},
        {S::SceneStage_Hero, {"NRtHeroManager", "NSceneHeroV3RootGui", "NRtDeckPickManager", "NMainCamera"}},
        {S::SceneStage_Aventure, {"NAdventureManager", "NSceneAdventureRootGui"}},
        {S::SceneStage_InfiniteSelect, {"NInfiniteSelectManager", "NSceneInfiniteSelectRootGui"}},
        {S::SceneStage_Daily, {"NDailyDungeonManager", "NSceneDailyDungeonRootGui"}},
        {S::SceneStage_Survival, {"NSurvivalManager", "NSceneSurvivalSelectRootGui"}},
        {S::SceneStage_Temple, {"NTempleManager", "NSceneTempleRootGui"}},
        {S::SceneStage_Story, {"NStoryManager", "NSceneStoryRootGui"}},
        {S::SceneStage_Quest, {"NQuestManager", "NSceneQuestRootGui"}},
        {S::SceneStage_Raid, {"NRaidManager", "NSceneRaidRootGui"}},
        {S::SceneStage_RoadTrial, {"NRoadTrialManager", "NSceneRoadTrialRootGui"}},
        {S::SceneStage_Invade, {"NInvadeManager", "NSceneInvadeRootGui"}},
        {S::SceneStage_Challenge, {"NChallengeManager", "NSceneChallengeRootGui"}},
        {S::SceneStage_ChallengeDeck,
         {"NChallengeDeckManager", "NSceneChallengeDeckRootGui", "NChallengePickManager", "NMainCamera"}},
    };
    ASSERT_EQ(RunToLobby(), Ending::Registered);
    ASSERT_TRUE(InLobby());
    for (const Case& c : cases) {
        if (c.stage != S::SceneStage_Lobby) {
            ASSERT_TRUE(NManagerBase::sm_BaseInstance) << eng::EnumName(c.stage);
            NManagerBase::sm_BaseInstance->ChangeSceneNotify(c.stage);
        }
        std::vector<std::string> names = persistent;
        names.insert(names.end(), c.names.begin(), c.names.end());
        std::vector<std::string> missing = names;
        for (int frame = 0; frame < 3000 && !missing.empty(); ++frame) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            const std::set<std::string> alive = ComponentClasses();
            std::erase_if(missing, [&alive](const std::string& name) { return alive.count(name) != 0; });
        }
        std::string lines;
        for (const std::string& name : missing) {
            lines += " " + name;
        }
        EXPECT_TRUE(missing.empty()) << eng::EnumName(c.stage) << " lacks" << lines;
        // The scene settles before the next one is asked for.
        eng::testing::RunFrames(30);
    }
}

}  // namespace

namespace {

// The lobby's heroes take a finger as the picker reads it: a drag across a hero's body turns it (40 pixels
// to the right, 20 degrees to the left). Each stands on its place with a touch box the picker's ray meets
// (the picker's own test gives its units one).
TEST_F(LobbyRoadTest, ADragAcrossALobbyHeroTurnsIt) {
    ASSERT_EQ(RunToLobby(), Ending::Registered);
    ASSERT_TRUE(InLobby());
    const NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get();
    const NLobbyPickManager* picker = eng::World::Get().FindObjectOfType<NLobbyPickManager>();
    ASSERT_TRUE(lobby && picker && picker->m_PickCamera && lobby->m_SpawnObjList);
    int heroes = 0;
    for (const eng::Ref<NPlayer>& place : *lobby->m_SpawnObjList) {
        NPlayer* hero = place.Get();
        if (!hero || !hero->Owner().ActiveInHierarchy() || !hero->CardInst()) {
            continue;
        }
        ++heroes;
        SCOPED_TRACE(hero->Owner().Name());
        const float before = hero->Owner().LocalRotation().EulerAngles().y;
        const eng::Vector3 body = hero->Owner().Position() + eng::Vector3{0.0f, 1.0f, 0.0f};
        const eng::Vector3 point = picker->m_PickCamera->WorldToScreenPoint(body);
        eng::Input::MouseDown({point.x, point.y});
        eng::testing::RunFrames(1);
        eng::Input::TouchMoved(-1, {point.x + 40.0f, point.y});
        eng::testing::RunFrames(1);
        eng::Input::MouseUp({point.x + 40.0f, point.y});
        eng::testing::RunFrames(1);
        const float turned = std::fmod(before - hero->Owner().LocalRotation().EulerAngles().y + 360.0f, 360.0f);
        EXPECT_NEAR(turned, 20.0f, 0.01f);
    }
    EXPECT_EQ(heroes, 3);
}

}  // namespace

namespace {

// A tap on a lobby hero reaches the hero's own touch through the touch's picked object (the main camera's
// ray): the lobby shows the shortcut label over that hero, captioned, and the label leads to its detail.
TEST_F(LobbyRoadTest, ATapOnALobbyHeroShowsItsShortcutToTheHerosDetail) {
    ASSERT_EQ(RunToLobby(), Ending::Registered);
    ASSERT_TRUE(InLobby());
    NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get();
    const eng::Camera* eye = eng::Camera::Main();
    ASSERT_TRUE(lobby && eye && lobby->m_SpawnObjList && !lobby->m_SpawnObjList->empty());
    NPlayer* hero = lobby->m_SpawnObjList->front().Get();
    ASSERT_TRUE(hero && hero->CardInst());
    const eng::Vector3 point = eye->WorldToScreenPoint(hero->Owner().Position() + eng::Vector3{0.0f, 1.0f, 0.0f});
    eng::Input::MouseDown({point.x, point.y});
    eng::testing::RunFrames(1);
    eng::Input::MouseUp({point.x, point.y});
    eng::testing::RunFrames(3);
    const NPlayerDetailShortCutGui* shortcut = lobby->m_NPlayerDetailShortCutGui.Get();
    ASSERT_NE(shortcut, nullptr) << "the tap never reached the hero";
    EXPECT_EQ(shortcut->Player(), hero);
    const eng::SceneObject* label = shortcut->Owner().FindChild("Btn_HeroDetail/lbHeroDetail");
    const eng::GuiLabel* caption = label ? label->GetComponent<eng::GuiLabel>() : nullptr;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "Hero details");
}

}  // namespace
