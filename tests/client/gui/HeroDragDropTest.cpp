/*
 * Drags a hero card across a small deck screen and checks where it lands, whether the camera drag
 * is locked meanwhile and what is posted to the server. The fixture's slot holds the hero, the
 * item on it handles the drag, and a release reaches either the second slot or the view behind. A
 * troop change passes through the session's packet queue to a recording HTTP client, so tests
 * install the recorder before dragging, run the queue until it is idle and allow a frame before
 * reading the hero's new position. The last test leaves out the drag and calls the session's slot
 * change directly.
 */
#include "client/app/NCameraDragGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiDragDropItem.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/crypto/Aes256.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/net/Http.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Recorder = testsupport::RecordingHttpClient;

constexpr const char* kCopyPath = "test/HeroDragCopy";

// The card of a drag copy notes whether the camera drag was locked when it was given its hero.
class RecordingCard : public NUpdateCardInstInfo {
public:
    // Static because the card is made inside the template and ends with its drag, so a test has no
    // pointer to it afterwards. SetUp resets both values, as they would otherwise carry over
    // between tests.
    static inline int sm_Updates = 0;
    static inline bool sm_LockedAtUpdate = false;
    void UpdateByCardInst() override {
        ++sm_Updates;
        // Without a camera drag instance this notes "not locked" instead of reading through null.
        sm_LockedAtUpdate = NCameraDragGui::sm_Instance && NCameraDragGui::sm_Instance->Lock();
    }
};

// A deck screen: a 3D view behind everything (the camera drag's touch area), a deck slot holding a hero
// on the left and an empty slot on the right.
class HeroDragDropTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        sm_Copies = 0;
        RecordingCard::sm_Updates = 0;
        RecordingCard::sm_LockedAtUpdate = false;
        NObjectTemplate::Register(kCopyPath, "", [](eng::SceneObject& object) {
            ++sm_Copies;
            object.AddComponent<eng::GuiWidget>()->SetDimensions(100, 100);
            object.AddComponent<RecordingCard>();
            object.AddComponent<NGuiDragDropItem>();
        });
        m_Manager = MakeScreen<NHeroManager>();
        m_Session = NSession::sm_Session();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // session.
        ASSERT_NE(m_Session, nullptr);
        // Troops are edited on the hero stage: elsewhere a hero card's drag is switched off.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
        m_Session->SetSessoinKey("77:key");
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(data->m_SecurityData);
        // This copy holds the key and iv the client itself uses: UseRecorder encrypts replies with
        // them and Posted decrypts requests, so both have to come from the same loaded data.
        m_Security = *data->m_SecurityData;

        eng::SceneObject* camera = m_Manager->UI_Cam();
        eng::SceneObject* deck = Child("Deck", camera);
        deck->AddComponent<eng::GuiPanel>();
        eng::SceneObject* view = Child("View", deck);
        auto* viewWidget = view->AddComponent<eng::GuiWidget>();
        viewWidget->SetDimensions(1280, 720);
        // The view covers the whole 1280 x 720 area, slots included. The lower depth keeps it
        // behind them, so a press at a slot meets the slot and only a release beside the slots
        // meets the view.
        viewWidget->SetDepth(-10);
        viewWidget->SetCollider(true);
        m_Drag = view->AddComponent<NCameraDragGui>();

        m_Hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(101)));
        // The sequence number is how the request names the card, as src_card_seq 5 in the posted
        // body; the second hero in the swap test gets 6 so that the two stay distinct.
        m_Hero->m_NetCardInfo.card_seq = 5;
        m_Hero->m_CardGuid = "5";
        NCardTroopInven::TroopDic().TroopJoin(m_Hero);
        m_Slot = MakeSlot("Slot", deck, -300.0f);
        m_Slot->SetSendCardInst(m_Hero);
        m_Item = m_Slot->Owner().AddComponent<NGuiDragDropItem>();
        m_Item->m_DragItemPrefab = kCopyPath;
        m_Target = MakeSlot("Target", deck, 300.0f);
        // Drops whatever building the screen may have queued, so that a test's recorder sees only
        // what its own drag causes. The frame then lets the new components start.
        NSession::ClearPacket();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // The queue is emptied before the client is taken away, so no waiting packet is left to be
        // sent without one. The troop collection is static and would otherwise keep this test's
        // heroes for the next.
        NSession::ClearPacket();
        eng::Http::SetClient(nullptr);
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
        eng::SceneObject* object = eng::SceneObject::Create(name, parent);
        object->SetLayer(parent->Layer());
        return object;
    }
    NPlayerSelectGui* MakeSlot(const char* name, eng::SceneObject* parent, float x) {
        eng::SceneObject* object = Child(name, parent);
        object->SetLocalPosition({x, 0.0f, 0.0f});
        auto* widget = object->AddComponent<eng::GuiWidget>();
        widget->SetDimensions(100, 100);
        widget->SetCollider(true);
        return object->AddComponent<NPlayerSelectGui>();
    }
    // Installs a new recorder whose reply is an encrypted success, ret_code 0. The HTTP layer owns
    // the recorder, so the returned reference is good only until the next SetClient, which
    // includes the next call of this method and TearDown. Each call starts with no recorded posts,
    // so a looping test can count per case.
    Recorder& UseRecorder() {
        auto client = std::make_unique<Recorder>();
        Recorder* raw = client.get();
        raw->m_Errors = {""};
        raw->m_Reply = "{\"Data\":\"" +
                       *eng::Aes256::EncryptText(R"({"ret_code":0})", m_Security.key, m_Security.iv) + "\"}";
        eng::Http::SetClient(std::move(client));
        return *raw;
    }
    std::string Posted(const Recorder& recorder) const {
        // Looks at the first post only. Without a post the text is empty, and a body that cannot
        // be decrypted is returned as it was sent, so a failing check can still print it.
        return recorder.m_Posts.empty()
                   ? std::string()
                   : eng::Aes256::DecryptText(recorder.m_Posts[0].body, m_Security.key, m_Security.iv)
                         .value_or(recorder.m_Posts[0].body);
    }
    // True once the session no longer waits, which also holds when nothing was queued; the cases
    // that expect no post rely on that. False means the limit of 600 ran out first.
    bool RunQueue() {
        return eng::testing::RunUntil([] { return !NSession::IsWait2S(); }, 600);
    }
    // Drags the deck slot's hero out into the 3D view.
    void DragToView() {
        // The slot is centred at (-300, 0) and is 100 high, so the release at (-300, 250) is clear
        // of it and of the target at x = 300, but still inside the view, which reaches 360 up from
        // the centre.
        ASSERT_TRUE(eng::testing::DragWidget("UI Root/UI Camera/Deck/Slot", {0.0f, 250.0f}));
    }
    std::string MessageText() const {
        // Empty when no message box text exists, so a check for a message then fails instead of
        // reading through null.
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }

    // The template's builder captures nothing, so its count has to be static; SetUp and the
    // looping test set it back to 0.
    static inline int sm_Copies = 0;
    NHeroManager* m_Manager = nullptr;
    NSession* m_Session = nullptr;
    NSecurityData m_Security;
    NCameraDragGui* m_Drag = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
    NPlayerSelectGui* m_Slot = nullptr;
    NGuiDragDropItem* m_Item = nullptr;
    NPlayerSelectGui* m_Target = nullptr;
};

TEST_F(HeroDragDropTest, ACopyCarriesTheSlotsHeroOntoAnotherSlotWhileTheCameraIsLocked) {
    eng::SceneObject* overlap = Child("Overlap", m_Manager->UI_Cam());
    overlap->AddComponent<NPanelHeroOverlapDlg>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NPanelHeroOverlapDlg::sm_Instance);

    // From x = -300 a move of 600 ends at x = 300, the centre of the target slot.
    ASSERT_TRUE(eng::testing::DragWidget("UI Root/UI Camera/Deck/Slot", {600.0f, 0.0f}));
    EXPECT_EQ(sm_Copies, 1);
    EXPECT_TRUE(RecordingCard::sm_LockedAtUpdate);
    // Compares shared pointers: the target has to hold the very same hero instance, not an equal
    // copy.
    EXPECT_EQ(m_Target->PendingCardInst(), m_Hero);
    // The slot stayed where it was; the copy ended with its drag; the camera moves again.
    EXPECT_EQ(m_Slot->Owner().Parent()->Name(), "Deck");
    EXPECT_FLOAT_EQ(m_Slot->Owner().LocalPosition().x, -300.0f);
    EXPECT_FALSE(m_Drag->Lock());
    eng::testing::RunFrames(2);
    // The overlap dialog was open before the drag; the drop has closed it, which shows after the
    // frames above.
    EXPECT_FALSE(NPanelHeroOverlapDlg::sm_Instance);
}

// In these cases the game's own locked copy is not made: it needs a hero, a template that exists
// and the clone flag off. With the flag on, the kit makes the one copy itself from the same
// template, so the count is 1 but the card notes no lock.
TEST_F(HeroDragDropTest, WithoutHeroDragTemplateOrWithCloneFlagTheKitDragsWithoutLocking) {
    struct Case {
        const char* name;
        bool hero;
        const char* prefab;
        bool cloneFlag;
        int copies;
    };
    for (const Case& c :
         {Case{"no hero", false, kCopyPath, false, 0}, Case{"no template", true, "", false, 0},
          Case{"unknown template", true, "test/none", false, 0},
          Case{"kit clone", true, kCopyPath, true, 1}}) {
        SCOPED_TRACE(c.name);
        sm_Copies = 0;
        RecordingCard::sm_LockedAtUpdate = false;
        m_Slot->SetSendCardInst(c.hero ? m_Hero : nullptr);
        m_Item->m_DragItemPrefab = c.prefab;
        m_Item->SetCloneOnDrag(c.cloneFlag);
        m_Item->SetCloneTemplate(c.cloneFlag ? kCopyPath : "");
        // Every release unlocks the camera drag (a kit copy notes the lock it was made under).
        m_Drag->SetLock(c.copies == 0);
        ASSERT_TRUE(eng::testing::DragWidget("UI Root/UI Camera/Deck/Slot", {0.0f, 250.0f}));
        EXPECT_EQ(sm_Copies, c.copies);
        EXPECT_FALSE(RecordingCard::sm_LockedAtUpdate);
        EXPECT_FALSE(m_Drag->Lock());
        eng::testing::RunFrames(1);
        // Without the clone flag the slot itself is dragged, so it is put back for the next case.
        // With the flag only the copy moves.
        if (!c.cloneFlag) {
            m_Slot->Owner().SetLocalPosition({-300.0f, 0.0f, 0.0f});
        }
    }
}

TEST_F(HeroDragDropTest, ReleaseOnTheViewTakesADeckHeroOutOfTheSelectedTroop) {
    struct Case {
        const char* name;
        NTroopsNo troop;
        std::size_t posts;
    };
    for (const Case& c : {Case{"in the selected troop", NTroopsNo::TroopsNo_1, 1u},
                          Case{"in another troop", NTroopsNo::TroopsNo_2, 0u}}) {
        SCOPED_TRACE(c.name);
        // Clears the entries left by the case before, so the hero stands in slot 2 of this case's
        // troop and in no other.
        m_Hero->m_NetCardInfo.card_troop_info.reset();
        m_Hero->m_NetCardInfo.SetDeckSlotPos(TroopType::Troop_Base, c.troop, 2);
        m_Manager->m_SkipCameraForDirectDetail = false;
        Recorder& recorder = UseRecorder();
        DragToView();
        ASSERT_TRUE(RunQueue());
        ASSERT_EQ(recorder.m_Posts.size(), c.posts);
        if (c.posts == 0) {
            // The hero belongs to troop 2, which is not the one selected on the screen, so the
            // release neither posts nor changes the position.
            EXPECT_EQ(m_Hero->GetDeckSlotPos(TroopType::Troop_Base, c.troop), 2);
            EXPECT_FALSE(m_Manager->m_SkipCameraForDirectDetail);
            continue;
        }
        EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("TroopsCardChange")) << recorder.m_Posts[0].url;
        std::string body = Posted(recorder);
        // Slot 0 is the record's default, which the request leaves out.
        EXPECT_NE(body.find(R"("src_card_seq":5,"troop_type":1,"troops_no":1)"), std::string::npos) << body;
        EXPECT_EQ(body.find("dest_troop_pos"), std::string::npos) << body;
        EXPECT_TRUE(m_Manager->m_SkipCameraForDirectDetail);
        // The reply is applied a frame later. It carries only ret_code 0, so the new position 0,
        // meaning no slot, comes from the client's own handling and not from data sent back.
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Hero->GetDeckSlotPos(TroopType::Troop_Base, c.troop), 0);
    }
}

// The hero screen's 3D view has no widget of its own: a release where no widget stands is a release over it.
TEST_F(HeroDragDropTest, AReleaseOverNoWidgetIsOverTheViewAndTakesTheDeckHeroOut) {
    // The view keeps its camera drag but can no longer be hit, so the release point has no widget
    // under it.
    m_Drag->Owner().GetComponent<eng::GuiWidget>()->SetCollider(false);
    m_Hero->m_NetCardInfo.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2);
    Recorder& recorder = UseRecorder();
    DragToView();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("TroopsCardChange")) << recorder.m_Posts[0].url;
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Hero->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 0);
}

TEST_F(HeroDragDropTest, GuildCastleEditRefusesMembersAndWar) {
    eng::SceneObject* account = eng::SceneObject::Create("Account");
    account->AddComponent<NUserInstance>()->BaseInfo().nick_name = "Ann";
    NGuildInven* guild = account->AddComponent<NGuildInven>();
    guild->m_GuildSeq = 9;
    struct Case {
        const char* name;
        const char* master;
        NGuildWarState war;
        const char* message;
    };
    // Each case breaks one rule only: Bob's guild is not at war, so the refusal must come from the
    // grade, and Ann is the master, so hers must come from the war.
    for (const Case& c : {Case{"member", "Bob", NGuildWarState::None, "Only the guild master can do that."},
                          Case{"master at war", "Ann", NGuildWarState::War, "Not during a guild war."}}) {
        SCOPED_TRACE(c.name);
        NetGuildInfo info;
        info.guild_master_nickname = c.master;
        info.guild_war_state = c.war;
        guild->SetMyGuildInst(std::make_shared<NGuildInstance>(info));
        // The master is known by grade (the server's word for this account), not by nickname.
        guild->SetGuildGrade(std::string(c.master) == "Ann" ? NGuildGrade::Master : NGuildGrade::Normal);
        m_Hero->m_NetCardInfo.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2);
        m_Session->SetSessionAction(NSessionAction::SessionAction_GuildCastleEdit);
        Recorder& recorder = UseRecorder();
        DragToView();
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
        // A refusal happens before anything is queued: no post is made and the hero stays in slot
        // 2.
        EXPECT_TRUE(recorder.m_Posts.empty());
        EXPECT_NE(MessageText().find(c.message), std::string::npos) << MessageText();
        EXPECT_EQ(m_Hero->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 2);
        // The box is closed and given two frames to go, so the next case cannot find this case's
        // message still on screen.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(2);
    }
}

// Calls the session's change directly, without screen or server. A hero moving from slot 1 to the
// occupied slot 3 sends the other hero to 1. One coming from outside has no slot to give, so the
// other ends at 0, out of the troop. Moving to 0 or to the empty slot 4 leaves the other in 3.
TEST_F(HeroDragDropTest, TheTroopChangeSwapsTheHeroThatHeldTheSlot) {
    auto other = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(102)));
    other->m_NetCardInfo.card_seq = 6;
    other->m_CardGuid = "6";
    NCardTroopInven::TroopDic().TroopJoin(other);
    const TroopType base = TroopType::Troop_Base;
    const NTroopsNo one = NTroopsNo::TroopsNo_1;
    struct Case {
        const char* name;
        std::uint8_t heroFrom;
        std::uint8_t dest;
        std::uint8_t heroAfter;
        std::uint8_t otherAfter;
    };
    // The other hero stands in slot 3 before each case.
    for (const Case& c : {Case{"swap", 1, 3, 3, 1}, Case{"from outside", 0, 3, 3, 0}, Case{"out", 1, 0, 0, 3},
                          Case{"empty slot", 1, 4, 4, 3}}) {
        SCOPED_TRACE(c.name);
        // The collection files heroes by their troop entries: they leave before the entries change.
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        heroes.Withdraw(m_Hero.get());
        heroes.Withdraw(other.get());
        m_Hero->m_NetCardInfo.card_troop_info.reset();
        // 0 stands for "not in the troop", which is set up by leaving the entry out, not by
        // writing a slot number of 0.
        if (c.heroFrom != 0) {
            m_Hero->m_NetCardInfo.SetDeckSlotPos(base, one, c.heroFrom);
        }
        other->m_NetCardInfo.card_troop_info.reset();
        other->m_NetCardInfo.SetDeckSlotPos(base, one, 3);
        heroes.TroopJoin(m_Hero);
        heroes.TroopJoin(other);
        NSession::ProcTroopCardChange(*m_Hero, base, one, c.dest);
        EXPECT_EQ(m_Hero->GetDeckSlotPos(base, one), c.heroAfter);
        EXPECT_EQ(other->GetDeckSlotPos(base, one), c.otherAfter);
    }
}

}  // namespace
