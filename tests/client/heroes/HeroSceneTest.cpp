// The hero scene's managers: the entry by session action, the troop spawn hero by hero, the detail hero
// and its fades, the detail road and the way back.
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroMakeInvenGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using S = NSceneStage;
using A = NSessionAction;

// MakeScene gives this path to both the spawn and the unspawn effect, so g_Effects would rise for
// either kind.
constexpr const char* kEffectPath = "bundle/effect/test/HeroSpawn";
constexpr const char* kModelPath = "bundle/model/h501.prefab";
constexpr const char* kUnitPath = "bundle/unit/test/HeroUnit";
constexpr const char* kTroopInPath = "bundle/gui/test/SceneTroopIn.prefab";
// Heroes made by SceneRecord share this table row, so tests tell them apart by card_seq and not by
// their card.
constexpr int kRow = 501;
// Raised by the builder of the effect template and set back to zero in SetUp, so a count does not
// carry over from one test to the next.
int g_Effects = 0;

// The hero root as the managers see it: it takes the mode it is given and records the calls.
class RecordingHeroRoot : public NSceneHeroV3RootGui {
    ENG_CLASS(RecordingHeroRoot, NSceneHeroV3RootGui)
public:
    // The base version is not called, so the mode changes without whatever else the base does for
    // it. The mode must still be stored, because tests read it back through HeroDetailMode().
    void SetHeroDetailMode(NHeroDetailMode mode, bool /*heroInven*/, bool /*twoToggle*/) override {
        m_HeroDetailMode = mode;
        m_Modes.push_back(mode);
    }
    void OpenDeckEditdlg() override { ++m_DeckEditDialogs; }
    // Kept in call order: the entry test looks at the first element, so it checks the mode the
    // scene opened with even if another one follows.
    std::vector<NHeroDetailMode> m_Modes;
    int m_DeckEditDialogs = 0;
};

// Slots count from 1. Slot 0 leaves card_troop_info empty, which makes a hero that is owned but
// stands in no troop.
NetCardInfo SceneRecord(std::uint64_t seq, std::uint8_t slot, NTroopsNo troopsNo = NTroopsNo::TroopsNo_1) {
    NetCardInfo record(kRow);
    record.card_seq = seq;
    if (slot != 0) {
        record.card_troop_info = {{TroopType::Troop_Base, troopsNo, slot}};
    }
    return record;
}

// A player on the stand-in whose heroes have a model, and a hero scene of four deck models over four
// formation layouts of five stand positions, built when the test has set the session up.
class HeroSceneTest : public testsupport::StandInServerTest {
protected:
    // The order matters: the server fixture comes first, then the data manager and session, and
    // only then the templates and rows that need them. LogIn and MakeScene are left to the test,
    // so it can change rows or the session action before either.
    void SetUp() override {
        StandInServerTest::SetUp();
        g_Effects = 0;
        // The collection is static, so heroes of an earlier test would still be found by
        // FindCardInst without this.
        NCardTroopInven::Clear();
        // A static switch shared with other tests in the same program; TearDown turns it back on.
        NConstantsCS::USE_ASYNC_SCENE_LOAD = false;
        // The call also fills m_Session, which is null until then; the check after it stops the
        // test before the null pointer can be used.
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        NObjectTemplate::Register(kEffectPath, "Default", [](eng::SceneObject&) { ++g_Effects; });
        NObjectTemplate::Register(kModelPath, "", [](eng::SceneObject&) {});
        NObjectTemplate::Register("bundle/model/h501_l.prefab", "", [](eng::SceneObject&) {});
        // The ability is added before the player so that its reference can be handed over at once.
        NObjectTemplate::Register(kUnitPath, "", [](eng::SceneObject& root) {
            auto* ability = root.AddComponent<NAbilityBase>();
            root.AddComponent<NPlayer>()->m_Ability = eng::Ref<NAbilityBase>(ability);
        });
        NObjectTemplate::Register(kTroopInPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NHeroTroopInGui>(); });
        auto* constants = eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        constants->NPlayerPrefab = NObjectTemplate::Find(kUnitPath);
        // Key 7 is what the rows hold in m_ModelPath: row 501 gives 7, and 7 gives kModelPath. A
        // test that replaces the row must keep this number or its heroes have no model path.
        m_Data->m_StringDataMap.Insert(7, std::make_shared<std::string>(kModelPath));
        // The map is filled by hand here, so the loaded mark has to be set by hand as well.
        m_Data->m_StringDataLoad = true;
        NCardData row;
        row.m_CardIndex = kRow;
        row.m_ModelPath = 7;
        row.m_CardGroup = 50;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row},
                                  &NCardData::m_CardIndex);
        NCardTroopInven::SetSelectedTroopsNo(1);
    }
    // Undoes the static state before the base fixture goes down: an open message box, the
    // collection and the async switch would otherwise reach the next test.
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NCardTroopInven::Clear();
        NConstantsCS::USE_ASYNC_SCENE_LOAD = true;
        StandInServerTest::TearDown();
    }

    // Logs in holding the heroes; each keeps its detail mark as given.
    void LogIn(const std::vector<NetCardInfo>& heroes, bool detailsKnown = true) {
        // ASSERT_TRUE leaves just this helper when it fails. The test is marked as failed, but its
        // body goes on after the call.
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "scene", heroes, NetUserInfo{}));
        for (const NetCardInfo& record : heroes) {
            // Set after the login, since the hero instances exist in the collection only from then
            // on. A dirty hero is one whose details are still to be requested, which
            // MissingDetailsAreRequestedOnceAfterTheSpawn relies on.
            Hero(record.card_seq)->DirtyFlag = !detailsKnown;
        }
    }
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }

    // Builds the scene by hand without running a frame. The manager's start step comes with the
    // next frame, so a test sets the session action and stages before that frame and can still
    // change the manager's fields after this call.
    NRtHeroManager* MakeScene(int models = 4) {
        eng::SceneObject* object = eng::SceneObject::Create("NHeroManager");
        m_Manager = object->AddComponent<NRtHeroManager>();
        m_Manager->m_SessionPath = NClientContent::kSessionPath;
        m_Manager->m_SpawnEffPath = kEffectPath;
        m_Manager->m_UnSpawnEffPath = kEffectPath;
        m_Manager->m_PlayerHeadUpCampGuiPrefab = NObjectTemplate::Find(NPlayerHeadUpGui::kPath);
        m_Manager->m_PlayerSelectGuiPrefab = NObjectTemplate::Find(NRtHeroManager::kPlayerSelectGuiPath);
        for (int i = 0; i < models; ++i) {
            eng::SceneObject* place = eng::SceneObject::Create("Hero" + std::to_string(i + 1));
            place->AddComponent<NAbilityBase>();
            // SetHeroDeckCollision switches this box on and off, and a spawn sizes it from the row
            // of the hero shown.
            place->AddComponent<eng::BoxCollider>();
            // The position in the list is the slot: the first model added serves slot 1, as
            // Model() expects.
            m_Manager->m_PlayerList.emplace_back(place->AddComponent<NPlayer>());
        }
        eng::SceneObject* group = eng::SceneObject::Create("CampGroup");
        m_Manager->m_CampGroupObj = eng::Ref<eng::SceneObject>(group);
        // Five stands per layout against four models by default, so slot 5 has a place to stand
        // but no model to put there.
        for (int formation = 1; formation <= 4; ++formation) {
            eng::SceneObject* layout = eng::SceneObject::Create("Camp" + std::to_string(formation), group);
            auto* stands = layout->AddComponent<NGameObjList>();
            for (int slot = 1; slot <= 5; ++slot) {
                eng::SceneObject* stand = eng::SceneObject::Create("Stand" + std::to_string(slot), layout);
                // The x value names the stand: formation 1, slot 2 stands at 12 and formation 4,
                // slot 5 at 45. No two stands share a value, so a position alone shows which
                // layout and slot were used.
                stand->SetLocalPosition({static_cast<float>(formation * 10 + slot), 0.0f, 0.0f});
                // Stands are added in slot order, so slot 3 is found at index 2.
                stands->m_GameObjs.emplace_back(stand);
            }
            m_Manager->m_CampTypeList.emplace_back(layout);
        }
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        // The detail camera test expects exactly this position as its back-up; change both
        // together.
        camera->SetLocalPosition({0.0f, 5.0f, -10.0f});
        m_Manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
        m_Manager->m_CamTarDetail = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CamTar"));
        m_Manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CamPos"));
        m_Manager->m_CamPosDetail->SetLocalPosition({0.0f, 1.0f, -6.0f});
        m_Manager->m_PlayerDetailObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Detail"));
        return m_Manager;
    }
    // Without a root the manager still works, but ChangeToDetail then asks for the stage
    // SceneStage_Detail instead of switching the mode.
    RecordingHeroRoot* MakeRoot() {
        m_Root = eng::SceneObject::Create("HeroRoot")->AddComponent<RecordingHeroRoot>();
        return m_Root;
    }
    // Takes a slot from 1 up to the number of models, after MakeScene. Slot 0 would turn into a
    // huge index through the cast.
    NPlayer* Model(int slot) const {
        return m_Manager->m_PlayerList[static_cast<std::size_t>(slot - 1)].Get();
    }
    // Counts over the server's whole log, which is not emptied between cases. A test with several
    // cases takes the count before and compares the difference.
    std::size_t Requests(const std::string& packet) const {
        const auto& all = m_Server->Requests();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [&](const auto& request) { return request.packet == packet; }));
    }
    // With no box open the text is empty, so a case can expect "" to say that no message was
    // shown.
    static std::string ShownBox() {
        const eng::GuiLabel* content = NOkMessageBox::sm_ContentText.Get();
        return content ? content->Text() : "";
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    // Plain pointers that are not cleared when a test destroys the scene or the root. Use them
    // again only after MakeScene or MakeRoot has set them anew.
    NRtHeroManager* m_Manager = nullptr;
    RecordingHeroRoot* m_Root = nullptr;
};

// The two troop actions are used up by the entry, while the hero detail action stays pending: it
// is the way back in ChangeToPreStage that clears it. Each case builds its own deck, root and
// manager, because the entry runs once per manager.
TEST_F(HeroSceneTest, TheEntryActsOnThePendingSessionAction) {
    struct Case {
        const char* name;
        A action;
        // The stage under the hero scene. It decides directDetail: the same detail action gives
        // false from the lobby but true from the item and invasion stages.
        S cameFrom;
        bool skipEffects;
        bool directDetail;
        // Five markers or none: the troop actions mark five places although the scene here has
        // four models.
        std::size_t troopInMarkers;
        A actionAfter;
        NHeroDetailMode rootMode;
    };
    const Case cases[] = {
        {"troop in", A::SessionAction_TroopIn, S::SceneStage_Lobby, false, false, 5, A::SessionAction_None,
         NHeroDetailMode::Deck},
        {"troop move", A::SessionAction_TroopMove, S::SceneStage_Lobby, false, false, 5,
         A::SessionAction_None, NHeroDetailMode::Deck},
        {"detail from the lobby", A::SessionAction_HeroDetail, S::SceneStage_Lobby, true, false, 0,
         A::SessionAction_HeroDetail, NHeroDetailMode::Detail},
        {"detail from the item scene", A::SessionAction_HeroDetail, S::SceneStage_Item, true, true, 0,
         A::SessionAction_HeroDetail, NHeroDetailMode::Detail},
        {"detail from invasion", A::SessionAction_HeroDetail, S::SceneStage_Invade, true, true, 0,
         A::SessionAction_HeroDetail, NHeroDetailMode::Detail},
        {"nothing pending", A::SessionAction_None, S::SceneStage_Lobby, false, false, 0,
         A::SessionAction_None, NHeroDetailMode::Deck},
    };
    LogIn({SceneRecord(1, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left its own stage and the hero stage on the history, so it is emptied
        // before cameFrom goes on.
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(c.cameFrom);
        m_Session->SetSessionAction(c.action);
        // The deck must exist before the manager's first frame, as that frame puts the troop-in
        // markers on it.
        auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NHeroDeckInfoGui>();
        deck->m_CampDeckList.emplace_back(eng::SceneObject::Create("Cards", &deck->Owner()));
        deck->m_HeroTroopInGui = NObjectTemplate::Find(kTroopInPath);
        MakeRoot();
        MakeScene();
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_Hero);
        EXPECT_EQ(m_Manager->m_SkipSpawnEff, c.skipEffects);
        EXPECT_EQ(m_Manager->DirectDetail(), c.directDetail);
        EXPECT_EQ(deck->TroopInGuiList().size(), c.troopInMarkers);
        EXPECT_EQ(m_Session->SessionAction(), c.actionAfter);
        // The troop-edit camera goes 12 units from its look-at toward (0, 10, -5).
        const eng::Vector3 troopEdit = eng::Normalized(eng::Vector3{0.0f, 10.0f, -5.0f}) * 12.0f;
        // The direction (0, 10, -5) is about 11.18 long, so the goal is near (0, 10.73, -5.37)
        // with the look-at at the origin. Without markers the camera gets no goal and the value
        // stays zero.
        EXPECT_EQ(m_Manager->m_MainCamera->CamMoveDestPos(),
                  c.troopInMarkers > 0 ? troopEdit : eng::Vector3(0.0f));
        // The root has been told its mode by the end of the second frame, so the modes are read
        // only after it.
        eng::testing::RunFrames(1);
        ASSERT_FALSE(m_Root->m_Modes.empty());
        EXPECT_EQ(m_Root->m_Modes.front(), c.rootMode);
        // All three go at once, not at the end of a frame, so that the next case's manager meets
        // its own deck and root and not these.
        for (eng::SceneObject* object : {&m_Manager->Owner(), &m_Root->Owner(), &deck->Owner()}) {
            eng::World::DestroyImmediate(object);
        }
    }
}

// A hero that exists costs one request and clears the action. An unknown number sends nothing,
// shows the message and leaves the action pending.
TEST_F(HeroSceneTest, TroopOutTakesTheSelectedHeroOutOnceOrSaysItIsMissing) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)});
    struct Case {
        const char* guid;
        std::size_t sent;
        const char* box;
        A actionAfter;
    };
    for (const Case& c : {Case{"2", 1, "", A::SessionAction_None},
                          Case{"99", 0, "There is no such hero.", A::SessionAction_TroopOut}}) {
        SCOPED_TRACE(c.guid);
        const std::size_t before = Requests("TroopsCardChange");
        m_Session->SetSessionAction(A::SessionAction_TroopOut);
        // The number travels as text: "2" stands for the hero with card_seq 2, and "99" matches
        // none of the two logged in.
        m_Session->SetSelectCardGuid(c.guid);
        MakeScene();
        eng::testing::RunFrames(1);
        // Read before RunQueue, so the message is there without waiting for the queued requests.
        EXPECT_EQ(ShownBox(), c.box);
        EXPECT_EQ(m_Session->SessionAction(), c.actionAfter);
        // Lets the queued requests run, so that the count after it includes the one this case
        // sent.
        RunQueue();
        EXPECT_EQ(Requests("TroopsCardChange") - before, c.sent);
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&m_Manager->Owner());
    }
    // Slot position 0 means the hero stands in no slot of that troop, the same meaning slot 0 has
    // in SceneRecord.
    EXPECT_EQ(Hero(2)->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 0);
}

TEST_F(HeroSceneTest, TheTroopStandsUpHeroByHeroAndASecondSpawnReusesItsModels) {
    // Slots 1, 2 and 4: slot 3's model stands down with an empty drop target on stand position 3.
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2), SceneRecord(4, 4)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    // Holds the time at which each slot first had a card, to measure the gaps between heroes.
    std::map<int, double> builtAt;
    // The condition doubles as a probe: it looks at the models each time it is asked and notes a
    // slot once, because count() is 0 just the first time. It ends when the spawn is over.
    ASSERT_TRUE(eng::testing::RunUntil([&] {
        for (int slot : {1, 2, 4}) {
            if (Model(slot)->CardInst() && !builtAt.count(slot)) {
                builtAt[slot] = eng::Time::TimeSinceStart();
            }
        }
        return !m_Manager->IsDeckSpawn();
    }));
    ASSERT_EQ(builtAt.size(), 3u);
    // The tolerance is a little more than one frame of 1/60 s, since a build can only be noticed
    // on a frame.
    EXPECT_NEAR(builtAt[2] - builtAt[1], NRtHeroManager::kSpawnInterval, 0.02);
    // Slot 4 follows slot 2 after a single interval, so the empty slot 3 costs no waiting time.
    EXPECT_NEAR(builtAt[4] - builtAt[2], NRtHeroManager::kSpawnInterval, 0.02);
    EXPECT_EQ(g_Effects, 3);
    EXPECT_FALSE(Model(3)->Owner().ActiveSelf());
    // Labels belong to heroes, so there are three, while the drop targets are four: one for each
    // model's slot, filled or empty.
    EXPECT_EQ(m_Manager->m_PlayerHeadUpCampGuiList.size(), 3u);
    ASSERT_EQ(m_Manager->m_PlayerSelectGuiList.size(), 4u);
    // The target of the empty slot comes after those of the heroes. With slots 1, 2, 4 and 3 in
    // the list, index 3 is slot 3 and index 1 is slot 2.
    const NPlayerSelectGui* empty = m_Manager->m_PlayerSelectGuiList.back().Get();
    EXPECT_EQ(empty->DeckSlot(), 3);
    EXPECT_EQ(empty->m_AttachObj.Get(),
              m_Manager->m_CampTypeList[0]->GetComponent<NGameObjList>()->m_GameObjs[2].Get());
    EXPECT_FALSE(empty->SendCardInst());
    EXPECT_EQ(m_Manager->m_PlayerSelectGuiList[1]->SendCardInst(), Hero(2));
    // By MakeScene's numbering, x = 12 is the first layout's stand for slot 2.
    EXPECT_EQ(Model(2)->Owner().Position(), eng::Vector3(12.0f, 0.0f, 0.0f)) << "formation 3-2 stands";

    // The card is set when a hero is built, but its model may arrive some frames later, so the
    // models get three frames.
    eng::testing::RunFrames(3);
    ASSERT_TRUE(Model(1)->ExistModel());
    // Kept to compare addresses later: the same object after the second spawn proves that the
    // model was reused and not loaded again.
    const eng::SceneObject* model = Model(1)->ModelObjList().front().Get();
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    EXPECT_FALSE(m_Manager->IsDeckSpawn()) << "nothing to rebuild, nothing to wait for";
    EXPECT_EQ(g_Effects, 3);
    EXPECT_EQ(Model(1)->ModelObjList().front().Get(), model);
    // Still three and four, not six and eight: a second spawn must not add its widgets to those of
    // the first.
    EXPECT_EQ(m_Manager->m_PlayerHeadUpCampGuiList.size(), 3u);
    EXPECT_EQ(m_Manager->m_PlayerSelectGuiList.size(), 4u);
}

TEST_F(HeroSceneTest, ASpawnThatEndsBeforeItsFirstHeroLeavesTheNextSpawnTheModelsShown) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    eng::testing::RunFrames(3);
    ASSERT_TRUE(Model(1)->ExistModel());
    const eng::SceneObject* model = Model(1)->ModelObjList().front().Get();
    // A formation the scene has no layout for: the spawn stops before touching a model.
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, static_cast<NFormationType>(9), 0);
    // The scene has four layouts, so formation 9 matches none, and the spawn is over within the
    // call itself.
    EXPECT_FALSE(m_Manager->IsDeckSpawn());
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    // No frame runs after the last request, so a model that is present here cannot have been
    // loaded anew. The broken-off spawn must therefore leave the record of what is shown intact.
    ASSERT_TRUE(Model(1)->ExistModel());
    EXPECT_EQ(Model(1)->ModelObjList().front().Get(), model);
}

TEST_F(HeroSceneTest, ASpawnRequestDuringASpawnStartsEveryHeroAgain) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2), SceneRecord(3, 3)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    eng::testing::RunFrames(6);  // 0.1 s: one hero built, its model loaded
    // Makes sure the first spawn is still under way; had it ended, the next request would reuse
    // the models and test something else.
    ASSERT_TRUE(m_Manager->IsDeckSpawn());
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    // One effect from the hero built before the interruption, then three from the new spawn, which
    // builds that first hero again as well.
    EXPECT_EQ(g_Effects, 1 + 3);
}

TEST_F(HeroSceneTest, ASpawnBehindTheDetailViewShowsNothing) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)});
    MakeRoot();
    MakeScene();
    // Two frames, because the entry gives the root its first mode in that time and could replace a
    // Detail set earlier with Deck.
    eng::testing::RunFrames(2);
    // Written straight into the field, so that the manager finds the detail view open without
    // having been through its own change of mode.
    m_Root->m_HeroDetailMode = NHeroDetailMode::Detail;
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    eng::testing::RunFrames(3);
    EXPECT_EQ(g_Effects, 0);
    // The spawn still does its work behind the detail view: the card is on the model, and only
    // showing it is held back.
    EXPECT_TRUE(Model(1)->CardInst());
    EXPECT_FALSE(Model(1)->RenderModel()) << "faded out at once";
    for (const auto& target : m_Manager->m_PlayerSelectGuiList) {
        EXPECT_FALSE(target->Owner().ActiveSelf());
    }
    for (const auto& label : m_Manager->m_PlayerHeadUpCampGuiList) {
        EXPECT_FALSE(label->Owner().ActiveSelf());
    }
    EXPECT_TRUE(m_Manager->ActivePlayerSelectGui()) << "the shown state is kept for later widgets";
}

TEST_F(HeroSceneTest, MissingDetailsAreRequestedOnceAfterTheSpawn) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)}, false);
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    // The reply has to be handled before the marks are read, since it is what clears DirtyFlag.
    RunQueue();
    // One request covers both heroes, as it asks for the troop and not for single heroes.
    EXPECT_EQ(Requests("TroopsDetailInfo"), 1u);
    EXPECT_FALSE(Hero(1)->DirtyFlag);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    RunQueue();
    EXPECT_EQ(Requests("TroopsDetailInfo"), 1u) << "the details are known now";
}

TEST_F(HeroSceneTest, TheTroopFadesOutAndTheDetailHeroFadesInAndGoes) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    eng::testing::RunFrames(3);

    // The stands, drop targets and labels vanish within the call, while the models stay visible
    // until the fade has run its 0.4 s.
    m_Manager->FadeDeckModel(true, 0.4f);
    EXPECT_FALSE(m_Manager->m_CampGroupObj->ActiveSelf());
    EXPECT_FALSE(m_Manager->m_PlayerSelectGuiList.front()->Owner().ActiveSelf());
    EXPECT_FALSE(m_Manager->m_PlayerHeadUpCampGuiList.front()->Owner().ActiveSelf());
    eng::testing::RunFrames(18);  // 0.3 s
    EXPECT_TRUE(Model(1)->RenderModel());
    // 18 and 9 frames make 27, or 0.45 s at 60 frames a second, which is just past the 0.4 s of
    // the fade.
    eng::testing::RunFrames(9);
    EXPECT_FALSE(Model(1)->RenderModel()) << "gone after 0.4 s";
    // Switching back shows the stands at once as well; no frame runs before the checks.
    m_Manager->FadeDeckModel(false, 0.4f);
    EXPECT_TRUE(m_Manager->ActivePlayerSelectGui());
    EXPECT_TRUE(m_Manager->m_CampGroupObj->ActiveSelf());

    m_Manager->SpawnPlayerDetail(Hero(1));
    NPlayer* first = m_Manager->PlayerDetail();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Parent(), m_Manager->m_PlayerDetailObj.Get());
    EXPECT_FALSE(first->UseLOD());
    EXPECT_EQ(first->TeamFlag(), NTeamFlag::User);
    // The fade in can be seen only once the model is there, so the test waits for it but stays
    // well inside the 0.3 s.
    eng::testing::RunFrames(3);
    ASSERT_TRUE(first->ExistModel());
    EXPECT_GT(first->FadeModelStep, 0.0f) << "fading in";
    // 23 frames since the spawn are about 0.38 s, past the 0.3 s fade. A FadeModelStep of 0 means
    // that no fade is running.
    eng::testing::RunFrames(20);
    EXPECT_EQ(first->FadeModelStep, 0.0f) << "in after 0.3 s";

    m_Manager->SpawnPlayerDetail(Hero(2));
    NPlayer* second = m_Manager->PlayerDetail();
    // The new hero becomes PlayerDetail within the call, so for half a second two detail heroes
    // exist, and the manager hands out the new one.
    ASSERT_NE(second, first);
    // A Ref turns false when its object is destroyed, so it can be asked about the old hero after
    // its end; the plain pointer must not be used by then.
    const eng::Ref<NPlayer> old(first);
    eng::testing::RunFrames(24);
    EXPECT_TRUE(old) << "fading out for 0.5 s";
    // 24 frames are 0.4 s, still inside the 0.5 s fade; 12 more make 0.6 s, and the hero is gone.
    eng::testing::RunFrames(12);
    EXPECT_FALSE(old) << "destroyed after its fade";

    // Passing null takes the detail hero away without putting another in its place.
    m_Manager->SpawnPlayerDetail(nullptr);
    EXPECT_FALSE(m_Manager->PlayerDetail());
    m_Manager->SetHeroDeckCollision(false);
    EXPECT_FALSE(Model(1)->Owner().GetComponent<eng::BoxCollider>()->Enabled());
}

// The steps build on one another: opened on the detail, back to the troop, into the detail again,
// then the same call in deck edit mode and without a root. Moving one changes the state the next
// starts from.
TEST_F(HeroSceneTest, TheDetailRoadGoesThroughTheRootAndBackToTheTroop) {
    LogIn({SceneRecord(1, 1)});
    m_Session->SetSessionAction(A::SessionAction_HeroDetail);
    m_Session->PushSceneStage(S::SceneStage_Lobby);
    MakeRoot();
    MakeScene();
    eng::testing::RunFrames(2);
    ASSERT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Detail);
    // This request is not lost: the troop number is kept, and ChangeToPreStage uses it for the
    // spawn waited for below.
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    EXPECT_FALSE(Model(1)->CardInst()) << "the scene opened on one hero: the troop only recorded";
    EXPECT_EQ(m_Manager->m_SpawnTroopsNo, NTroopsNo::TroopsNo_1);

    // From a detail opened inside the hero scene, going back changes the root's mode and clears
    // the pending action instead of leaving for the lobby.
    m_Manager->ChangeToPreStage();
    EXPECT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Deck);
    EXPECT_EQ(m_Session->SessionAction(), A::SessionAction_None);
    EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_Hero) << "the scene stays";
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    EXPECT_TRUE(Model(1)->CardInst()) << "the troop is spawned on the way back";

    m_Manager->ChangeToDetail();
    EXPECT_EQ(m_Root->HeroDetailMode(), NHeroDetailMode::Detail);
    EXPECT_TRUE(m_Manager->IsDetailMode());
    m_Manager->SetDeckEditMode(true);
    // In deck edit mode the same call opens the edit dialog, so the dialog count is what tells the
    // two outcomes apart.
    m_Manager->ChangeToDetail();
    EXPECT_EQ(m_Root->m_DeckEditDialogs, 1);

    // Without the hero root the detail is a scene of its own.
    eng::World::DestroyImmediate(&m_Root->Owner());
    // Set again so that the check below can show that ChangeToDetail clears it on this road too.
    m_Session->SetSessionAction(A::SessionAction_HeroDetail);
    m_Manager->ChangeToDetail();
    EXPECT_EQ(m_Session->SessionAction(), A::SessionAction_None);
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Detail);
}

TEST_F(HeroSceneTest, BackFromABattleGoesToTheStageTheBattleCameFrom) {
    struct Case {
        const char* name;
        std::vector<S> history;
        S back;
    };
    // The way back skips both the hero stage and the battle under it: from Lobby, Challenge, Game,
    // Hero it reaches Challenge. With nothing below the battle it falls back to
    // SceneStage_Aventure.
    const Case cases[] = {
        {"a challenge battle",
         {S::SceneStage_Lobby, S::SceneStage_Challenge, S::SceneStage_Game},
         S::SceneStage_Challenge},
        {"an adventure battle",
         {S::SceneStage_Lobby, S::SceneStage_Aventure, S::SceneStage_Game},
         S::SceneStage_Aventure},
        {"nothing below the battle", {S::SceneStage_Game}, S::SceneStage_Aventure},
        {"no battle", {S::SceneStage_Lobby, S::SceneStage_Guild}, S::SceneStage_Guild},
    };
    // One scene serves all the cases, as ChangeToPreStage reads the stage history when it is
    // called.
    MakeScene();
    eng::testing::RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Session->ClearSceneStage();
        for (S stage : c.history) {
            m_Session->PushSceneStage(stage);
        }
        // The manager pushed the hero stage in its first frame, but ClearSceneStage has removed
        // it, so each case puts it back by hand.
        m_Session->PushSceneStage(S::SceneStage_Hero);
        if (NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&fade->Owner());  // the fade of the case before
        }
        m_Manager->ChangeToPreStage();
        EXPECT_EQ(m_Session->ToSceneStage(), c.back);
    }
}

TEST_F(HeroSceneTest, TheDetailCameraAppliesOnceUntilForcedAndTheZoomMovesTheLookAt) {
    LogIn({SceneRecord(1, 1)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SpawnPlayerDetail(Hero(1));
    NMainCamera* camera = m_Manager->m_MainCamera.Get();
    m_Manager->SetHeroDetailCamera(true, true);
    EXPECT_EQ(m_Manager->DetailMode(), 2);
    EXPECT_EQ(m_Manager->m_CamPosBackup, eng::Vector3(0.0f, 5.0f, -10.0f));
    // Moves the camera away from its first place, so that a second back-up would show up as (1, 1,
    // 1).
    camera->Owner().SetPosition({1.0f, 1.0f, 1.0f});
    m_Manager->SetHeroDetailCamera(true, true);
    EXPECT_EQ(m_Manager->m_CamPosBackup, eng::Vector3(0.0f, 5.0f, -10.0f)) << "applied already";
    // -1 is neither of the two modes, 1 and 2, so the next call no longer counts as applied
    // already.
    m_Manager->SetDetailMode(-1);
    m_Manager->SetHeroDetailCamera(true, false);
    EXPECT_EQ(m_Manager->m_CamPosBackup, eng::Vector3(0.0f, 5.0f, -10.0f)) << "no back-up asked";
    // Leaving the detail uses the saved position: the camera is sent to (0, 5, -10), although it
    // was moved in between.
    m_Manager->SetHeroDetailCamera(false, true);
    EXPECT_EQ(m_Manager->DetailMode(), 1);
    EXPECT_EQ(camera->CamMoveDestPos(), eng::Vector3(0.0f, 5.0f, -10.0f));

    const NPlayer* detail = m_Manager->PlayerDetail();
    m_Manager->m_CamTarOffset = {0.0f, 0.5f, 0.0f};
    camera->m_ZoomDistMin = 2.0f;
    camera->m_ZoomDistMax = 10.0f;
    // The two ends of the zoom range. Closest in, the look-at is the hero's view position plus
    // m_CamTarOffset; farthest out, it is the hit position without the offset.
    for (const float distance : {2.0f, 10.0f}) {
        camera->m_Distance = distance;
        m_Manager->OnNotify_CameraZoom();
        const eng::Vector3 expected = distance == 2.0f ? detail->GetViewPosition() + m_Manager->m_CamTarOffset
                                                       : detail->GetHitPosition();
        EXPECT_EQ(camera->CamTarPos(), expected) << distance;
    }
}

TEST_F(HeroSceneTest, TheHeroSceneStandsTheSelectedTroopOnItsLayout) {
    LogIn({SceneRecord(1, 1), SceneRecord(2, 3)});
    // Loading a scene destroys the objects of the one before, so the data manager and the
    // constants have to be kept for the new scene to find the rows and the unit.
    m_Data->Owner().DontDestroyOnLoad();
    NConstants::sm_Instance->Owner().DontDestroyOnLoad();
    eng::SceneManager::LoadScene(NRtHeroManager::kScenePath);
    // The load may take some frames; the manager's instance appearing is the sign that the scene
    // is there.
    ASSERT_TRUE(eng::testing::RunUntil([] { return NRtHeroManager::sm_RtInstance.Get() != nullptr; }));
    eng::testing::RunFrames(1);
    NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get();
    EXPECT_EQ(NHeroManager::sm_Instance.Get(), manager);
    ASSERT_TRUE(NSceneHeroV3RootGui::Live());
    manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !manager->IsDeckSpawn(); }));
    ASSERT_EQ(manager->m_PlayerList.size(), 5u);
    // Hero 2 was put into slot 3, which is index 2, so the hero's number and its slot must not be
    // mixed up here.
    EXPECT_EQ(manager->m_PlayerList[2]->CardInst()->Card_Seq(), 2u);
    EXPECT_EQ(manager->m_PlayerHeadUpCampGuiList.size(), 2u);
    EXPECT_EQ(manager->m_PlayerSelectGuiList.size(), 5u) << "a drop target on every slot";
    EXPECT_TRUE(manager->m_CampTypeList[0]->ActiveSelf());
    // Only the layout of the chosen formation is shown; the others stay in the scene switched off.
    EXPECT_FALSE(manager->m_CampTypeList[1]->ActiveSelf());
}

// The scene's own camera, once its intro has framed the troop: every hero's body shows in the screen's
// middle with no widget over it (the deck panel's cards and toggles stand below), where a finger's ray meets
// that hero's model.
TEST_F(HeroSceneTest, TheIntroFramesTheTroopInTheScreensMiddleWhereAFingerReachesEachHero) {
    // Heroes of a common build: a body 2 high and 1 wide, touched 1.3 above the feet.
    NCardData row;
    row.m_CardIndex = kRow;
    row.m_ModelPath = 7;
    row.m_CardGroup = 50;
    row.m_Radius = 0.5f;
    row.m_Height = 2.0f;
    row.m_Scale = 1.0f;
    row.m_HitHeight = 1.3f;
    // Replaces the row from SetUp, and does so before the login and the scene load, so that the
    // heroes are built with these sizes.
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row}, &NCardData::m_CardIndex);
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2), SceneRecord(3, 3)});
    m_Data->Owner().DontDestroyOnLoad();
    NConstants::sm_Instance->Owner().DontDestroyOnLoad();
    eng::SceneManager::LoadScene(NRtHeroManager::kScenePath);
    ASSERT_TRUE(eng::testing::RunUntil([] { return NRtHeroManager::sm_RtInstance.Get() != nullptr; }));
    NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get();
    manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    NMainCamera* camera = manager->m_MainCamera.Get();
    ASSERT_NE(camera, nullptr);
    // While the framing draws the camera in, it keeps looking at the formation's look-at point.
    const eng::Vector3 lookAt = manager->m_CamTarDetail->Position();
    // Starts at 1, the dot product of two equal directions, and keeps the lowest value seen, so a
    // single frame with the view turned away is enough to fail.
    float worstAim = 1.0f;
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            // Sampled only from the start of the framing. The wait cannot end before m_InitCamera
            // is set, so at least one sample is taken.
            if (manager->m_InitCamera) {
                const eng::Vector3 toLookAt = eng::Normalized(lookAt - camera->Owner().Position());
                worstAim = std::min(worstAim, eng::Dot(camera->Owner().Forward(), toLookAt));
            }
            // Four things have to hold in the same frame. The wait box counts because, as a widget
            // on top, it would cover the heroes in the checks below.
            return !manager->IsDeckSpawn() && manager->m_InitCamera &&
                   camera->CameraState() == NCameraState::CameraState_Idle &&
                   !NPopupMessageBox::sm_PopupMessageBox;
        },
        1200))
        << "the intro ends, the requests' wait box closes and the camera comes to rest on the formation";
    // A dot product of 0.9999 is an angle of about 0.8 degrees, which leaves room for rounding but
    // not for a visible swing.
    EXPECT_GT(worstAim, 0.9999f) << "the view swung while the camera moved";
    const eng::Camera* eye = camera->Owner().GetComponent<eng::Camera>();
    ASSERT_NE(eye, nullptr);
    const float width = static_cast<float>(eng::Screen::Width());
    const float height = static_cast<float>(eng::Screen::Height());
    int shown = 0;
    for (const eng::Ref<NPlayer>& ref : manager->m_PlayerList) {
        const NPlayer* hero = ref.Get();
        if (!hero || !hero->CardInst()) {
            continue;
        }
        ++shown;
        SCOPED_TRACE("hero " + std::to_string(hero->CardInst()->Card_Seq()));
        // x and y are pixels and z is the distance in front of the camera. A point behind the
        // camera can still give x and y on the screen, so z is checked first.
        const eng::Vector3 body = eye->WorldToScreenPoint(hero->GetHitPosition());
        EXPECT_GT(body.z, 0.0f) << "in front of the camera";
        EXPECT_GT(body.x, width * 0.25f);
        EXPECT_LT(body.x, width * 0.75f);
        EXPECT_GT(body.y, height * 0.4f) << "above the deck panel";
        EXPECT_LT(body.y, height * 0.75f);
        const bool covered = eng::GuiBlocksPoint({body.x, body.y}, {});
        // Asked for only when something was hit, and used just to name the widget in the failure
        // message.
        const eng::SceneObject* over = covered ? eng::GuiCamera::LastHitObject() : nullptr;
        EXPECT_FALSE(covered) << "a widget over the hero's body: " << (over ? over->Name() : "");
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(eye->ScreenPointToRay(body), hit, 1000.0f,
                                          1u << static_cast<unsigned>(eng::Layers::Default)));
        // The ray reports the nearest collider, so this also fails when another hero's box stands
        // in front of this one.
        EXPECT_EQ(hit.collider->Owner().GetComponent<NPlayer>(), hero) << "the ray meets this hero's model";
    }
    // The loop passes over models without a card, so without this count an empty formation would
    // pass the test.
    EXPECT_EQ(shown, 3);
}

// A shown hero's touch box is its own body, by its row's radius and height (the deck's models have no
// mover to size it): a wide, tall hero is touched where it stands.
TEST_F(HeroSceneTest, EachShownHerosTouchBoxIsItsOwnBody) {
    NCardData row;
    row.m_CardIndex = kRow;
    row.m_ModelPath = 7;
    row.m_CardGroup = 50;
    row.m_Radius = 0.8f;
    row.m_Height = 2.5f;
    row.m_Scale = 1.0f;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row}, &NCardData::m_CardIndex);
    LogIn({SceneRecord(1, 1), SceneRecord(2, 2)});
    MakeScene();
    eng::testing::RunFrames(1);
    m_Manager->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Manager->IsDeckSpawn(); }));
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Model(slot)->CardInst());
        const auto* box = Model(slot)->Owner().GetComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // Twice the radius of 0.8 gives 1.6 in width and depth; the height is taken from the row
        // as it is.
        EXPECT_EQ(box->Size(), eng::Vector3(1.6f, 2.5f, 1.6f));
        // Half of 2.5 is 1.25, so a centre at 1.35 lifts the box by 0.1: it reaches from 0.1 to
        // 2.6.
        EXPECT_EQ(box->Center(), eng::Vector3(0.0f, 1.35f, 0.0f));
    }
}

TEST_F(HeroSceneTest, TheDetailMenuTabIsRestoredAndSaved) {
    // Saved before the scene is made, and different from the manager's first value of 2, so the
    // change to 1 can only come from the start step.
    NConfigManager::SetSelectedDetailMenuIndex(1);
    MakeScene();
    EXPECT_EQ(m_Manager->SelectedDetailMenuIndex(), 2) << "before the start step";
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Manager->SelectedDetailMenuIndex(), 1);
    m_Manager->SetSelectedDetailMenuIndex(0);
    EXPECT_EQ(NConfigManager::SelectedDetailMenuIndex(), 0);
}

TEST_F(HeroSceneTest, TheRandomLevelPresentationShowsItsResultAndAlwaysUncovers) {
    constexpr const char* kResult = "bundle/gui/test/NRandomLevelResultDlg.prefab";
    NObjectTemplate::Register(kResult, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NRandomLevelResultDlg>(); });
    LogIn({SceneRecord(1, 1)});
    MakeScene();
    m_Manager->m_RandLevelDlgPath = kResult;
    eng::testing::RunFrames(1);
    // Leaving early has to be the second case, because it destroys the manager that the first one
    // still needs.
    for (const bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "the scene left during the wait" : "to the end");
        m_Manager->StartTask(m_Manager->RandomLevelPresent(Hero(1), 120, Hero(1)->m_CardExp()));
        // No frame has run since StartTask, so the task itself begins at once and covers the
        // screen before its first wait.
        EXPECT_TRUE(NPopupNoTouchBox::sm_Instance) << "touches wait";
        if (leaveEarly) {
            // Destroying the manager ends its task in the middle of the wait. The cover must go
            // all the same, or the next scene would take no touches.
            eng::World::DestroyImmediate(&m_Manager->Owner());
            eng::testing::RunFrames(1);
            EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
            continue;
        }
        eng::testing::RunFrames(30);
        EXPECT_TRUE(NPopupNoTouchBox::sm_Instance) << "a second passes first";
        // 30 frames are half a second; with 32 more it is 62, or about 1.03 s, just past the wait.
        eng::testing::RunFrames(32);
        EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
        ASSERT_FALSE(m_Manager->m_DialogList.empty());
        // The dialog opened last stands at the end of the list.
        const auto* result = m_Manager->m_DialogList.back()->Owner().GetComponent<NRandomLevelResultDlg>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->CardInst(), Hero(1));
        EXPECT_EQ(result->UpdateExp(), 120);
    }
}

TEST_F(HeroSceneTest, TheCardListMadeFromRowsSelectsOneCard) {
    constexpr const char* kCard = "bundle/gui/test/NHeroMakeCard.prefab";
    NObjectTemplate::Register(kCard, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    eng::SceneObject* object = eng::SceneObject::Create("MakeList");
    auto* list = object->AddComponent<NHeroMakeInvenGui>();
    list->mGrid = eng::SceneObject::Create("Grid", object)->AddComponent<eng::GuiGrid>();
    list->mChildPrefab = NObjectTemplate::Find(kCard);
    list->SetCardInfo(kRow);
    list->SetCardInfo(9999);  // no such row
    list->SetCardInfo(kRow);
    // Three calls give two cards: the unknown row adds none, and the same row twice is kept as two
    // cards.
    ASSERT_EQ(list->m_HeroCard.size(), 2u);
    EXPECT_TRUE(list->m_HeroCard[0]->IsPostCheck());
    EXPECT_EQ(list->m_HeroCard[0]->Card_Inst()->Card_Seq(), 0u) << "a row alone, no owned hero";
    EXPECT_EQ(list->m_SelectIdx, -1);
    // The card is passed by pointer because both cards show the same row, so the row number could
    // not tell them apart.
    list->SetSelectCard(list->m_HeroCard[1].Get());
    EXPECT_EQ(list->m_SelectIdx, 1);
    EXPECT_FALSE(list->m_HeroCard[0]->Selected());
    EXPECT_TRUE(list->m_HeroCard[1]->Selected());
}

}  // namespace

// Belongs to the ENG_CLASS line in RecordingHeroRoot. It stands after the unnamed namespace but
// can still name the class, being in the same source file.
ENG_OPERATIONS(RecordingHeroRoot)
