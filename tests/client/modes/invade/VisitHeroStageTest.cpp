// The visit hero stage: the visited player's heroes from the stand-in listed and shown one at a time, each
// hero's details asked once for an ordinary visit and never for the hall of fame, the camera framed after
// the entry cut-scene, and the way back to the visited lobby.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NSceneVisitHeroRootGui.h"
#include "client/modes/invade/NVisitHeroDeckInvenGui.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "engine/cinema/CutScene.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"

#include <algorithm>
#include <string>

namespace {

using namespace detailtest;

constexpr const char* kRootPath = "bundle/gui/visit/NSceneVisitHeroRootGui.prefab";

class VisitHeroStageTest : public DetailStageTest {
public:
    void SetUp() override {
        DetailStageTest::SetUp();
        eng::SceneObject* store = eng::SceneObject::Create("Visit");
        store->DontDestroyOnLoad();
        m_Visit = store->AddComponent<NVisitInven>();
        NVisitHeroManager::RegisterScene();
        const auto rival = m_Server->FindAccount("league-rival");
        ASSERT_TRUE(rival);
        m_RivalSeq = std::to_string(rival->userNo);
        // The rival's heroes as the stand-in keeps them: a level-5 warrior and a level-30 mage.
        m_Server->SetHeroes("league-rival", {DetailRecord(701, kWarrior, 5), DetailRecord(702, kMage, 30)});
        m_Visit->m_FriendInfo.user_seq = m_RivalSeq;
        m_Visit->m_FriendInfo.nick_name = "Rival";
        m_Visit->m_FriendInfo.state = NFriendState::NotFriend;
        // The stage's own redraw on a detail answer, as the client's hooks do it.
        NModeReplyHooks::OnVisitHeroDetail.Add([] {
            if (NSceneVisitHeroRootGui* screen = NSceneVisitHeroRootGui::sm_Instance.Get()) {
                screen->UpdateDetailPlayer();
            }
        });
    }
    void TearDown() override {
        NModeReplyHooks::OnVisitHeroDetail.Clear();
        DetailStageTest::TearDown();
    }
    // The visited heroes as the hero collection answer leaves them: listed, without details.
    void ListRivalHeroes() {
        ASSERT_TRUE(Run(m_Session->Process_FriendCardInvenInfo(m_RivalSeq)));
        ASSERT_EQ(m_Visit->TroopDic().GetDeckCardList().size(), 2u);
        // The answer's change to this stage: the stage is built by hand below.
        EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_VisitHero);
        EndFade();
    }
    // The sample screen and a hand-built manager (unit, camera, look-from mark, a short cut-scene).
    void MakeStage() {
        m_Root = NObjectTemplate::Find(kRootPath)->Instantiate()->GetComponent<NSceneVisitHeroRootGui>();
        eng::SceneObject* object = eng::SceneObject::Create("NVisitHeroManager");
        m_Stage = object->AddComponent<NVisitHeroManager>();
        m_Stage->m_SessionPath = NClientContent::kSessionPath;
        m_Stage->m_CamTarOffset = {0.0f, 0.3f, 0.0f};
        eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
        unit->AddComponent<NAbilityBase>();
        m_Unit = unit->AddComponent<NPlayer>();
        m_Stage->m_DetailPlayer = eng::Ref<NPlayer>(m_Unit);
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        camera->SetLocalPosition({0.0f, 2.0f, -8.0f});
        m_Camera = camera->AddComponent<NMainCamera>();
        m_Stage->m_MainCamera = eng::Ref<NMainCamera>(m_Camera);
        eng::SceneObject* from = eng::SceneObject::Create("CamPosDetail", object);
        from->SetLocalPosition({0.0f, 1.6f, -6.0f});
        m_Stage->m_CamPosDetail = eng::Ref<eng::SceneObject>(from);
        auto* intro = eng::SceneObject::Create("Intro", object)->AddComponent<eng::CutScene>();
        intro->SetDuration(0.2f);
        m_Stage->m_PresentCutScene = eng::Ref<eng::CutScene>(intro);
    }
    const NCardInstance* Shown() const { return m_Unit->CardInst(); }
    NTroopDic::CardPtr Visited(std::uint64_t seq) const { return m_Visit->TroopDic().FindCardInst(seq); }
    std::size_t DetailAsks() const { return m_Server->PostCount("FriendCardDetailInfo"); }

    NVisitInven* m_Visit = nullptr;
    std::string m_RivalSeq;
    NSceneVisitHeroRootGui* m_Root = nullptr;
    NVisitHeroManager* m_Stage = nullptr;
};

TEST_F(VisitHeroStageTest, TheFirstListedHeroIsShownWithItsDetailsAskedOnceAndTheCameraFramesIt) {
    m_Session->ClearSceneStage();
    m_Session->PushSceneStage(S::SceneStage_Lobby);
    m_Session->SetCurrentStage(S::SceneStage_LobbyVisit);
    ListRivalHeroes();
    const std::size_t asks = DetailAsks();
    MakeStage();
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_VisitHero);
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_LobbyVisit);
    EXPECT_EQ(m_Root->m_lbVisitFriend->Text(), NUtil::Localize("Label_Visit_User_Hero"));
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    // The list's first sort (by level, the direction off) puts the lower level first; the first fill
    // shows it.
    const auto cards = m_Root->m_HeroList->FindCharCardGuiByArrayIndex(0);
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->Card_Inst(), Visited(701));
    EXPECT_EQ(Shown(), Visited(701).get());
    EXPECT_EQ(m_Root->m_ItemInvenGui->CardInst(), Visited(701));
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(Visited(701)->DirtyFlag);
    EXPECT_EQ(DetailAsks(), asks + 1);
    EXPECT_TRUE(Visited(702)->DirtyFlag) << "a hero not shown is not asked";
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Stage->m_InitCamera; }, 60));
    const auto& chase = m_Camera->ChaseList();
    EXPECT_TRUE(std::any_of(chase.begin(), chase.end(), [this](const eng::Ref<eng::SceneObject>& o) {
        return o.Get() == &m_Unit->Owner();
    }));

    // Another hero is loaded and asked once; the one shown again changes nothing; back to the first asks
    // nothing more, its details being in.
    m_Stage->UpdateVisitPlayer(Visited(702));
    ASSERT_TRUE(eng::testing::RunUntil([this] { return Shown() == Visited(702).get(); }, 30));
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(Visited(702)->DirtyFlag);
    m_Stage->UpdateVisitPlayer(Visited(702));
    m_Stage->UpdateVisitPlayer(Visited(701));
    ASSERT_TRUE(eng::testing::RunUntil([this] { return Shown() == Visited(701).get(); }, 30));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(DetailAsks(), asks + 2);
    // A null hero forgets the shown one and loads nothing.
    m_Stage->UpdateVisitPlayer(nullptr);
    EXPECT_FALSE(m_Stage->m_CardInstance);
    EXPECT_EQ(Shown(), Visited(701).get());
}

TEST_F(VisitHeroStageTest, HallOfFameHeroesAndAnEmptyListAskNothing) {
    ListRivalHeroes();
    m_Visit->FromMode = NVisitInven::From::PvpHOF;
    const std::size_t asks = DetailAsks();
    MakeStage();
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(DetailAsks(), asks) << "the ranking carried what is shown";
    EXPECT_TRUE(Visited(702)->DirtyFlag);
    eng::World::DestroyImmediate(&m_Stage->Owner());
    eng::World::DestroyImmediate(&m_Root->Owner());

    m_Visit->FromMode = NVisitInven::From::Visit;
    m_Visit->Reset();
    MakeStage();
    eng::testing::RunFrames(20);
    EXPECT_FALSE(m_Stage->m_CardInstance);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(DetailAsks(), asks);
}

TEST_F(VisitHeroStageTest, TheCounterCountsTheVisitedHeroesNotThePlayersOwn) {
    File({DetailRecord(1, kWarrior, 5), DetailRecord(2, kWarrior, 6), DetailRecord(3, kMage, 7)});
    ListRivalHeroes();
    MakeStage();
    NVisitHeroDeckInvenGui* list = m_Root->m_HeroList.Get();
    const auto label = [list](const char* name) {
        return eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create(name, &list->Owner())->AddComponent<eng::GuiLabel>());
    };
    list->m_txHeroCounter = label("HeroCounter");
    list->m_txHeroCounterMax = label("HeroCounterMax");
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    EXPECT_EQ(list->m_txHeroCounter->Text(), "2") << "the rival's two heroes, not the player's three";
    EXPECT_FALSE(list->m_txHeroCounterMax->Owner().ActiveSelf()) << "another player's capacity is not known";
}

TEST_F(VisitHeroStageTest, TheZoomMovesTheTargetBetweenTheUnitsViewAndHitPoints) {
    ListRivalHeroes();
    MakeStage();
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    const float z = m_Camera->GetZoomRatio();
    m_Stage->OnNotify_CameraZoom();
    EXPECT_EQ(m_Camera->CamTarPos(),
              m_Unit->GetHitPosition() * z + (m_Unit->GetViewPosition() + m_Stage->m_CamTarOffset) * (1.0f - z));
}

TEST_F(VisitHeroStageTest, BackReturnsToTheVisitedLobbyExceptDuringAFade) {
    MakeStage();
    eng::testing::RunFrames(1);
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "during a fade" : "plain");
        ResetOutcome();
        m_Session->SetSessionAction(A::SessionAction_None);
        if (fade) {
            NScreenFadeGui::StartScreenFadeGuiOut("");
        }
        m_Root->OnClick_PreStage();
        EXPECT_EQ(m_Session->ToSceneStage(), fade ? S::SceneStage_None : S::SceneStage_Lobby);
        EXPECT_EQ(m_Session->SessionAction(), fade ? A::SessionAction_None : A::SessionAction_Visit);
    }
}

}  // namespace
