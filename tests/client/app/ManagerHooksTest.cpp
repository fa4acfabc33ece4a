/*
 * Exercises the hooks that screens inherit from NManagerBase, through a small screen that counts
 * finished model loads. They cover missing templates, spawning, panel refreshes, item equipping
 * and the choice and loading of models. Recording subclasses replace the refresh methods of panels
 * and append to one shared list, so a test compares both the calls and their order. A test
 * typically registers templates or table rows, calls a hook on the screen, runs frames where the
 * work is deferred and then reads the result. The call list and both inventories are shared
 * between tests, so the fixture empties them first.
 */
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSuccessorData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/dialogs/NOkMessageBoxV3.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/AssetLoader.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "client/social/chat/NGameChatGui.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Every refresh a hook makes, in order.
std::vector<std::string> gCalls;

// The hook reaches this panel through its base class, so the override runs in place of the real
// refresh. The base method is not called, which spares the test from filling the panel's controls.
class RecordingInven : public NPanelItemInvenGui {
public:
    void UpdateItemInven() override { gCalls.push_back("UpdateItemInven"); }
};
class RecordingMake : public NSceneItemMakeRootGuiV3 {
public:
    void UpdatePossibleCombineCategory() override { gCalls.push_back("UpdatePossibleCombineCategory"); }
    // The argument becomes part of the recorded text, so a hook that passed true would fail
    // against an expected "UpdateCombineDataSort false".
    void UpdateCombineDataSort(bool refresh) override {
        gCalls.push_back(std::string("UpdateCombineDataSort ") + (refresh ? "true" : "false"));
    }
};
class RecordingPopup : public NPeriodCardUnLockPopup {
public:
    void UpdateGui() override { gCalls.push_back("UpdateGui"); }
};
class RecordingDeckInfo : public NHeroDeckInfoGui {
public:
    void ClearTroopInGuiList() override { gCalls.push_back("ClearTroopInGuiList"); }
    // The enum class value needs the cast before to_string takes it, while the one-byte slot is
    // promoted to an integer. Troop 1 in slot 0 is therefore recorded as "SetDeckInfoGui 1 0",
    // with digits and not a raw character.
    void SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t slot) override {
        gCalls.push_back("SetDeckInfoGui " + std::to_string(static_cast<int>(troopNo)) + " " +
                         std::to_string(slot));
    }
};
class RecordingDeckInven : public NHeroDeckInvenGui {
public:
    void UpdateHeroDeckInvenBySession(bool refresh) override {
        gCalls.push_back(std::string("UpdateHeroDeckInvenBySession ") + (refresh ? "true" : "false"));
    }
};
class RecordingHeroManager : public NHeroManager {
public:
    // Uses the same text form as the deck panel, troop number and then slot, so the two can be
    // told apart only by the leading method name.
    void SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t slot) override {
        gCalls.push_back("SetSpawnDeckList " + std::to_string(static_cast<int>(troopsNo)) + " " +
                         std::to_string(slot));
    }
};
// A table manager whose string table holds the given model paths under their ids.
NDataManager* MakeModelPaths(std::vector<std::pair<int, std::string>> paths) {
    // An existing manager is reused, so that the strings land in the one found through
    // sm_Instance; a new one is created only when there is none.
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // The vector was taken by value, so its strings may be moved out here without touching the
    // caller's data.
    for (auto& [id, path] : paths) {
        data->m_StringDataMap.Insert(id, std::make_shared<std::string>(std::move(path)));
    }
    // Marks the string table as loaded although no file was read; the rows above are all it needs
    // to hold for these tests.
    data->m_StringDataLoad = true;
    return data;
}

// A screen that counts the ends of its model loads.
class ModelScreen : public NManagerBase {
public:
    // Counts instead of merely noting an end, so that a test can tell a second end from the first.
    void OnEndInstanceAssetLoad() override { ++m_Ends; }
    int m_Ends = 0;
};

class ManagerHooksTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        gCalls.clear();
        // Leftover entries would spoil the lookups: a troop 77 from an earlier test would be found
        // where a case expects none.
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
        m_Screen = MakeScreen<ModelScreen>();
        // One frame passes before a test begins, so the screen's own first-frame work is over when
        // a hook is called.
        eng::testing::RunFrames(1);
    }
    // Puts a panel on an object of its own and drops the pointer, because the hooks have to find
    // the panels themselves.
    template <class T>
    static void Open() {
        eng::SceneObject::Create("Panel")->AddComponent<T>();
    }
    ModelScreen* m_Screen = nullptr;
};

// A screen that cannot load its template tells the player in a box and tells the run, naming the template;
// it opens nothing else.
TEST_F(ManagerHooksTest, APushOfAMissingTemplateShowsABoxAndTellsTheRun) {
    std::vector<std::string> missing;
    NManagerBase::sm_OnTemplateMissing.Add([&missing](const std::string& path) { missing.push_back(path); });
    // The caller gets null back, so a failed push is visible in the return value as well as in the
    // box and the report.
    EXPECT_EQ(
        m_Screen->PushDialog("bundle/gui/test/NMissingDlg.prefab", GameLoad::CachingType::Mortality_LoadStep),
        nullptr);
    eng::testing::RunFrames(1);
    // Comparing with a list of one element also pins the count: a path reported twice would fail.
    EXPECT_EQ(missing, std::vector<std::string>{"bundle/gui/test/NMissingDlg.prefab"});
    // Both references are asserted before the text is read, since the last check goes through the
    // second one.
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_FALSE(NOkMessageBox::sm_ContentText->Text().empty());
}

// Every other road that loads a screen template where the player meets it tells the same way: the run
// hears the path and the player gets the notice box.
TEST_F(ManagerHooksTest, EveryScreenRoadTellsOfATemplateThatCannotLoad) {
    // The action is a std::function because one road captures the fixture to use its screen while
    // the others capture nothing.
    struct Case {
        const char* road;
        std::string path;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a box under the GUI camera", "bundle/gui/test/NMissingBox.prefab",
         [] { NMessageBoxSlots::AddUnderUiCamera("bundle/gui/test/NMissingBox.prefab", "Test"); }},
        {"a screen's main GUI", "bundle/gui/test/NMissingMain.prefab",
         [this] { m_Screen->SetMainGui(std::string_view("bundle/gui/test/NMissingMain.prefab")); }},
        {"the item box", NOkMessageBoxV3::kPrefabPath,
         [] { NOkMessageBoxV3::OpenMessageBox("C", "T", nullptr, nullptr, ""); }},
        {"the ruby question", NYNRubyMessageBox::kPrefabPath,
         [] { NYNRubyMessageBox::OpenMessageBox("C", "T", 10, nullptr, "", nullptr, ""); }},
        {"the price question", NYSPriceDlg::kPrefabPath,
         [] {
             NYSPriceDlg::OpenNYSPriceDlg("C", "T", "Yes", WealthType::Ruby, 10, nullptr, "", nullptr, "");
         }},
        {"the chat's channel window", NGameChatGui::kChannelWindowPath,
         [] { eng::SceneObject::Create("Chat")->AddComponent<NGameChatGui>()->OnClick_ChangeChannel(); }},
    };
    std::vector<std::string> missing;
    NManagerBase::sm_OnTemplateMissing.Add([&missing](const std::string& path) { missing.push_back(path); });
    for (const Case& c : cases) {
        // Each case starts from nothing: no report, no template under the path, an empty cache and
        // no box. A template still registered or cached could load, and a box left from the
        // previous road would pass for this one's.
        missing.clear();
        eng::Templates::Unregister(c.path);
        AssetLoader::ClearCaching(true);
        NOkMessageBox::CloseMessageBox();
        c.open();
        // The report must hold exactly one path, the one this road asked for. No frame runs
        // between opening and checking, so both the report and the box must come during the call.
        EXPECT_EQ(missing, std::vector<std::string>{c.path}) << c.road;
        EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << c.road << ": the player is told";
    }
}

TEST_F(ManagerHooksTest, SpawnMakesACopyOfAFoundTemplateAndLogsAMissingOne) {
    // The builder gives the root a position of its own, which later shows that the spawned object
    // was built from this template and is not an empty object of the same name.
    NObjectTemplate::Register("Resources/Prefabs/Test/NSpawned.prefab", "", [](eng::SceneObject& root) {
        root.SetLocalPosition({1.0f, 2.0f, 3.0f});
    });
    struct Case {
        const char* path;
        bool made;
    };
    for (const Case& c : {Case{"Resources/Prefabs/Test/NSpawned.prefab", true},
                          Case{"Resources/Prefabs/Test/NMissing.prefab", false}}) {
        SCOPED_TRACE(c.path);
        // A new capture for each case keeps the message of one path from counting for another.
        eng::testing::LogCapture log;
        eng::TaskHandle task = m_Screen->StartTask(m_Screen->SpawnObjectCo(c.path));
        // The limit of 30 frames turns a task that never ends into a failure instead of a hang.
        ASSERT_TRUE(eng::testing::RunUntil([&task] { return !task.IsRunning(); }, 30));
        // The copy is found under the file name without folder and extension:
        // "Resources/Prefabs/Test/NSpawned.prefab" gives "NSpawned".
        eng::SceneObject* made = eng::World::Get().Find("NSpawned");
        EXPECT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_EQ(made->LocalPosition(), eng::Vector3(1.0f, 2.0f, 3.0f));
            // Removed at once and not at the end of a frame, because the next case searches for
            // the same name and would otherwise find this copy.
            eng::World::DestroyImmediate(made);
        }
        // The message and the object exclude each other: it must be logged when nothing was made
        // and must be absent when the copy exists.
        EXPECT_EQ(log.Contains(std::string("SpawnObjectCo:: cant find ") + c.path), !c.made);
    }
}

TEST_F(ManagerHooksTest, ItemListRefreshesOnlyThePanelsThatExist) {
    // With no panel open the hook must pass over each of them without a call.
    m_Screen->OnProcess_ItemListAll();
    EXPECT_TRUE(gCalls.empty());

    Open<RecordingInven>();
    Open<RecordingMake>();
    Open<RecordingPopup>();
    m_Screen->OnProcess_ItemListAll();
    // The order is part of the check: the inventory comes first, then the possible categories
    // before the sorted data, and the card popup last.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"UpdateItemInven", "UpdatePossibleCombineCategory",
                                                "UpdateCombineDataSort false", "UpdateGui"}));
}

TEST_F(ManagerHooksTest, PvpDeckInRefreshesTheDeckPanelsAndSpawnsTroopOneThenNone) {
    // Neither deck panel nor hero manager exists yet, and the hook has to cope with that.
    m_Screen->OnProcess_PvpDeckIn();
    EXPECT_TRUE(gCalls.empty());

    Open<RecordingDeckInfo>();
    Open<RecordingDeckInven>();
    eng::SceneObject::Create("Hero")->AddComponent<RecordingHeroManager>();
    m_Screen->OnProcess_PvpDeckIn();
    // The troop list is emptied before the deck is written, so the new entry is not wiped. The
    // spawn list is set to troop 1 and then to troop 0, both in slot 0; with the two swapped,
    // troop 1 would be left as the last one set.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"ClearTroopInGuiList", "SetDeckInfoGui 1 0",
                                                "UpdateHeroDeckInvenBySession false", "SetSpawnDeckList 1 0",
                                                "SetSpawnDeckList 0 0"}));
}

TEST_F(ManagerHooksTest, ItemEquipIsAskedOnlyWhenHeroAndItemAreBothFound) {
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    // The selection is kept as text while the records below carry numbers, so "77" has to match
    // card_seq 77 and "901" has to match item_seq 901.
    session->SetSelectCardGuid("77");
    session->m_SelectItemGuid = "901";
    struct Case {
        bool hero;
        bool item;
        std::size_t requests;
    };
    // All four combinations are tried, so a hook that looked at only one of the two would send a
    // request in a case that expects 0.
    for (const Case& c :
         {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        // Emptied in each case, or the hero added by the second case would still be there in the
        // third, which expects none.
        NCardTroopInven::TroopDic().Clear();
        NItemInven::Instance().Clear();
        if (c.hero) {
            NetCardInfo record;
            record.card_seq = 77;
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        }
        if (c.item) {
            auto record = std::make_shared<NItemInfo>();
            record->item_seq = 901;
            NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
        }
        // Only the difference counts, so requests queued before the hook do not disturb the
        // result.
        const std::size_t queued = NSession::PendingCount();
        m_Screen->OnNotifyItemEquip();
        // A failure prints the two flags side by side: "10" means the hero was there and the item
        // was not.
        EXPECT_EQ(NSession::PendingCount() - queued, c.requests) << c.hero << c.item;
        // Never sent here: dropping it lets go of the request and its answer step.
        NSession::ClearPacket();
    }
}

TEST_F(ManagerHooksTest, CachedModelEndsAtOnceAndARequestedModelIsListedOnce) {
    // Only the lobby form of the first model is registered. The path with id 2 gets no template,
    // which makes it the model that cannot be found.
    NObjectTemplate::Register("bundle/model/h01_l.prefab", "", [](eng::SceneObject&) {});
    MakeModelPaths({{1, "bundle/Model/H01.prefab"}, {2, "bundle/model/none.prefab"}});
    NCardData hero;
    hero.m_ModelPath = 1;  // "bundle/Model/H01.prefab", read in lower case, as the loader keys it

    // The first request loads the lobby form through the loader's resumable load and then ends.
    m_Screen->StartInstanceAssetModelLoading(hero, 0, false);
    // The first load is spread over frames, so the end is counted only after these have run.
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Screen->m_Ends, 1);
    // The listed path is the stored one in lower case with "_l" before the extension:
    // "bundle/Model/H01.prefab" becomes "bundle/model/h01_l.prefab". The tag is its file name
    // without folder and extension, "h01_l".
    EXPECT_EQ(m_Screen->m_LoadPathList, (std::vector<std::string>{"bundle/model/h01_l.prefab"}));
    EXPECT_EQ(m_Screen->m_LoadTagList, (std::vector<std::string>{"h01_l"}));

    // Now cached: the end comes before the call returns, and nothing is listed again.
    m_Screen->StartInstanceAssetModelLoading(hero, 0, false);
    EXPECT_EQ(m_Screen->m_Ends, 2);
    EXPECT_EQ(m_Screen->m_LoadPathList.size(), 1u);

    // A model that is not there is still listed once however often it is asked for.
    NCardData missing;
    missing.m_ModelPath = 2;
    // Both requests come before a frame runs, so the second finds the first still unanswered. The
    // list must grow from 1 to 2 and not to 3.
    m_Screen->StartInstanceAssetModelLoading(missing, 0, false);
    m_Screen->StartInstanceAssetModelLoading(missing, 0, false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Screen->m_LoadPathList.size(), 2u);
    EXPECT_EQ(m_Screen->m_LoadTagList.size(), 2u);
}

TEST_F(ManagerHooksTest, BattleFormAndCostumeChooseTheModelPath) {
    NDataManager* data = MakeModelPaths(
        {{1, "bundle/model/h01.prefab"}, {2, "bundle/model/s01.prefab"}, {3, "bundle/model/C03.prefab"}});
    NSuccessorData successor;
    successor.m_SuccessorIndex = 7;
    successor.m_ModelPath = 2;
    // Files the row under the member named last, so the successor is found by its index 7.
    testsupport::SetTableRows(data->m_SuccessorDataLoad, data->m_SuccessorDataMap, {successor},
                              &NSuccessorData::m_SuccessorIndex);
    NCardData hero;
    hero.m_ModelPath = 1;
    hero.m_SuccessorIdx = 7;
    // The two flags choose both form and owner. With both false the hero's own path 1 gets the
    // "_l" of the lobby form; with both true the hero's successor index 7 leads to the row whose
    // path is 2, and "s01" comes back without a suffix.
    EXPECT_EQ(hero.GetModelPath(false, false), "bundle/model/h01_l.prefab");
    EXPECT_EQ(hero.GetModelPath(true, true), "bundle/model/s01.prefab");

    auto* battle = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    struct Case {
        NGameState state;
        NGameMode mode;
        bool game;
    };
    // The state alone does not decide: GameClear gives the battle model in Challenge but not in
    // Adventure. The last case leaves the battle form switched on, and the loads further down
    // depend on that.
    for (const Case& c : {Case{NGameState::NGameState_BattleBegin, NGameMode::Adventure, true},
                          Case{NGameState::NGameState_GameClear, NGameMode::Adventure, false},
                          Case{NGameState::NGameState_GameClear, NGameMode::Challenge, true},
                          Case{NGameState::NGameState_GameEnd, NGameMode::PvPFriend, true}}) {
        battle->m_GameState = c.state;
        testsupport::SetTriedMode(c.mode);
        EXPECT_EQ(NGameManager::IsGameModel(), c.game) << static_cast<int>(c.state);
    }

    // A costume replaces the hero's model, in the same form.
    NCostumeData costume;
    costume.m_CostumeIndex = 3;
    costume.m_ModelPath = 3;
    testsupport::SetTableRows(data->m_CostumeDataLoad, data->m_CostumeDataMap, {costume},
                              &NCostumeData::m_CostumeIndex);
    NObjectTemplate::Register("bundle/model/C03.prefab", "", [](eng::SceneObject&) {});
    // Costume 3 leads to path 3. The battle form left by the loop is still in force, so neither
    // this path nor the next gets "_l".
    m_Screen->StartInstanceAssetModelLoading(hero, 3, false);
    m_Screen->StartInstanceAssetModelLoading(hero, 4, false);  // no such costume: the hero's own
    // Paths are listed as soon as they are requested, without a frame. The second is "h01" and not
    // "s01", although the hero has a successor, because the last argument is false.
    EXPECT_EQ(m_Screen->m_LoadPathList,
              (std::vector<std::string>{"bundle/model/C03.prefab", "bundle/model/h01.prefab"}));
}

}  // namespace
