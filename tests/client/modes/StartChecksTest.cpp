// The start of a battle through the local checks, the start-check task and its questions, answered the way
// a player would, against the stand-in server.
#include "client/base/NUtil.h"
#include "client/data/NItemData.h"
#include "client/data/NStoryData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/wire/NetCardTroopInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TestTerms.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;
using namespace heroes::troops;

// What a start can leave on screen: nothing, a notice to confirm, or a question to accept or
// refuse.
enum class Box { None, Ok, YesNo };

// Plays the part of the player: prepares troops and stage, reads the box a start opens, answers it
// and counts the requests that reach the server.
class StartChecksTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Heroes 1001 and 1003 share group 40; 1002 is of group 41.
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
        // The repeat store sits on the same object as the stage, and the dialog is present because
        // the adventure start sets and clears its waiting state.
        m_Repeat = m_Stage->Owner().AddComponent<NRepeatGameInven>();
        m_Dialog = eng::SceneObject::Create("StageDialog")->AddComponent<NStartAdventureGameDlg>();
        // The troops are static and outlive a test, so heroes of an earlier one have to go.
        NCardTroopInven::Clear();
    }

    // Files a hero into base troop 1 at that slot.
    NTroopDic::CardPtr Deck(std::uint64_t seq, std::uint32_t index, std::uint8_t slot, bool expired = false) {
        // Heroes of a deck differ by sequence number, while several may share one card index. The
        // expired mark is set before the hero joins.
        NTroopDic::CardPtr hero = heroes::Card(seq, index, {Entry{Base, T1, slot}});
        if (expired) {
            hero->m_NetCardInfo.expire_type = NItemExpireType::PeriodDisable;
        }
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    // Puts the cap at the amount the account holds, so the storage counts as full. This replaces
    // the whole item table with one row, which has to be cleared again where a case needs room.
    void CapGold() {
        NItemData gold;
        gold.m_ItemIndex = 9001;
        gold.m_ItemType = NItemType::Gold;
        gold.m_ItemCountMax = static_cast<int>(kGold);
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {gold},
                                  &NItemData::m_ItemIndex);
    }

    // The question or notice on screen now, and its text.
    static Box OpenBox() {
        // A question is looked for first, so it is the one reported should a notice exist as well.
        if (NMessageBoxYesNo::sm_Instance.Get()) {
            return Box::YesNo;
        }
        return NOkMessageBox::sm_OkMessageBox.Get() ? Box::Ok : Box::None;
    }
    static std::string BoxText() {
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            return box->MESSAGE();
        }
        // Without any box the text is empty, so a failed search for a phrase prints an empty text
        // instead of crashing.
        eng::GuiLabel* label = NOkMessageBox::sm_ContentText.Get();
        return label ? label->Text() : std::string();
    }
    // Presses the button of whichever box is open; with a notice both answers confirm it. The
    // frame afterwards lets the waiting task see the answer. With no box this just runs the frame.
    static void Answer(bool yes) {
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            yes ? box->OnClick_Yes() : box->OnClick_No();
        } else if (eng::SceneObject* ok = NOkMessageBox::sm_OkMessageBox.Get()) {
            ok->GetComponent<NOkMessageBox>()->Execute();
        }
        eng::testing::RunFrames(1);
    }
    // Frames for the pass's half second and the task's next step; the requests it sent are answered.
    bool Settle() {
        eng::testing::RunFrames(40);
        return RunQueue();
    }
    std::size_t Starts() const { return m_Server->PostCount("AdventureStart"); }

    NRepeatGameInven* m_Repeat = nullptr;
    NStartAdventureGameDlg* m_Dialog = nullptr;
};

// Each problem stops the start at its box; the answer decides whether the start request goes out.
TEST_F(StartChecksTest, EachCheckAsksAndTheAnswerDecidesTheStart) {
    // The set-up builds the problem, the text is a part of the expected message, and the last
    // member reads the flag by which an accepted warning is remembered. It is null where nothing
    // is remembered.
    struct Case {
        const char* name;
        std::function<void(StartChecksTest&)> setUp;
        Box box;
        const char* text;
        bool yes;
        bool started;
        bool (*pass)(const NUserInstance&);
    };
    // A deck whose heroes have all expired gets a notice and no choice; one valid hero beside an
    // expired one turns it into a question. The storage cases use a valid hero, so that the rental
    // question does not come first.
    const Case cases[] = {
        {"no stage row", [](StartChecksTest&) {}, Box::Ok, "Clear the stage before to open this stage.", true,
         false, nullptr},
        {"no deck", [](StartChecksTest& t) { t.TryStage(1); }, Box::Ok, "Put heroes in the troop first.",
         true, false, nullptr},
        {"every hero's rental ended",
         [](StartChecksTest& t) {
             t.TryStage(1);
             t.Deck(1, 1001, 1, true);
         },
         Box::Ok, "The time of every chosen item is up.", true, false, nullptr},
        {"some rentals ended, accepted",
         [](StartChecksTest& t) {
             t.TryStage(1);
             t.Deck(1, 1001, 1, true);
             t.Deck(2, 1002, 2);
         },
         Box::YesNo, "A hero whose time is up cannot enter. Go on without it?", true, true,
         [](const NUserInstance& u) { return u.m_AdventurePeriodCardPass; }},
        {"some rentals ended, refused",
         [](StartChecksTest& t) {
             t.TryStage(1);
             t.Deck(1, 1001, 1, true);
             t.Deck(2, 1002, 2);
         },
         Box::YesNo, "A hero whose time is up cannot enter. Go on without it?", false, false, nullptr},
        {"storage full, accepted",
         [](StartChecksTest& t) {
             t.TryStage(1);
             t.Deck(2, 1002, 1);
             t.CapGold();
         },
         Box::YesNo, "is full. Start anyway?", true, true,
         [](const NUserInstance& u) { return u.m_AdventureWealthPass; }},
        {"storage full, refused",
         [](StartChecksTest& t) {
             t.TryStage(1);
             t.Deck(2, 1002, 1);
             t.CapGold();
         },
         Box::YesNo, "is full. Start anyway?", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Troops, item cap, accepted warnings and stage would all carry over into the next case.
        // An accepted warning left set would even keep the next question from being asked.
        NCardTroopInven::Clear();
        m_Data->m_ItemDataMap.Clear();
        m_User->m_AdventureWealthPass = m_User->m_AdventurePeriodCardPass = false;
        m_Stage->TryGameData().SetTryStageData(nullptr);
        // Repeat play is running beforehand, so its end after a refusal can be seen.
        m_Repeat->StartRepeatGame(NGameMode::Event);
        c.setUp(*this);
        const std::size_t before = m_Server->PostCount("EventStageStart");
        m_Stage->SendStartEventGame();
        // The checks run as a task over frames; a few are needed before its box is open.
        eng::testing::RunFrames(3);
        ASSERT_EQ(OpenBox(), c.box);
        EXPECT_NE(BoxText().find(c.text), std::string::npos) << BoxText();
        // While the box waits, the task must not have been let on to its next step.
        EXPECT_FALSE(m_Stage->m_bNextStep);
        // A notice is confirmed with yes, but that does not start the battle: its cases still
        // expect no request.
        Answer(c.yes);
        ASSERT_TRUE(Settle());
        // Compared with the count before, since the server's total runs on over the cases.
        EXPECT_EQ(m_Server->PostCount("EventStageStart"), before + (c.started ? 1 : 0));
        // A refused start gives up: no task waits any more and unattended repeat play ends.
        EXPECT_FALSE(m_Stage->m_currentRoutine.IsRunning());
        EXPECT_EQ(m_Repeat->IsRepeatGame(NGameMode::Event), c.started);
        if (c.pass) {
            EXPECT_TRUE(c.pass(*m_User));
        }
    }
}

// Accepting a warning sets a flag on the user, and the next start reads it before asking. The
// storage is still full the second time, so it is the flag that keeps the box away.
TEST_F(StartChecksTest, AnAcceptedWarningIsNotAskedAgainOnTheNextStart) {
    TryStage(1);
    Deck(2, 1002, 1);
    CapGold();
    m_Stage->SendStartEventGame();
    eng::testing::RunFrames(3);
    ASSERT_EQ(OpenBox(), Box::YesNo);
    Answer(true);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(m_Server->PostCount("EventStageStart"), 1u);

    m_Stage->SendStartEventGame();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OpenBox(), Box::None);
    EXPECT_EQ(m_Server->PostCount("EventStageStart"), 2u);
}

// The question is meant for a player who has a hero of the guest's group in the deck. It names the
// first such hero by slot and goes away once the stage is cleared.
TEST_F(StartChecksTest, TheGuestHeroQuestionNamesTheFirstDeckHeroOfItsGroup) {
    NStageData row = *m_Data->FindStageData(2);
    // The guest is 1003, of group 40, and is itself not in the deck. Slot 1 holds 1002 of group
    // 41, which is passed over; slots 2 and 3 both hold 1001 of group 40, and slot 2 comes first,
    // so hero 8 is named.
    row.m_OverrideDeck0.emplace().m_CardIndex = 1003;
    auto guestStage = std::make_shared<const NStageData>(row);
    m_Stage->TryGameData().SetTryStageData(guestStage);
    Deck(7, 1002, 1);
    Deck(8, 1001, 2);
    Deck(9, 1001, 3);
    auto named = m_Stage->CheckOverrideDeck(Base, T1, nullptr);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->CardSeq(), 8u);

    m_Stage->SendStartAdventureGame();
    eng::testing::RunFrames(3);
    ASSERT_EQ(OpenBox(), Box::YesNo);
    // The dialog stays in its waiting state while the question is open, because the start is not
    // decided yet.
    EXPECT_TRUE(m_Dialog->WaitForServer());
    Answer(true);
    ASSERT_TRUE(Settle());
    // Going on is remembered on the user, as with the other warnings.
    EXPECT_TRUE(m_User->m_AdventureOverridePass);
    EXPECT_EQ(Starts(), 1u);

    // A stage already cleared never brings the question.
    m_User->SetStageDepth(NStageDepth::Adventure, 2, true);
    // The deck and stage are unchanged here; the cleared depth alone turns the answer to null.
    EXPECT_EQ(m_Stage->CheckOverrideDeck(Base, T1, nullptr), nullptr);
}

// Starting again has to replace the task that still waits for an answer. If both lived on, the one
// yes below would let each of them send a request.
TEST_F(StartChecksTest, ASecondStartStopsTheFirstStartsChecks) {
    TryStage(1);
    Deck(1, 1001, 1, true);
    Deck(2, 1002, 2);
    m_Stage->SendStartEventGame();
    eng::testing::RunFrames(3);
    ASSERT_EQ(OpenBox(), Box::YesNo);
    // The player taps start again while the first question is open; only one start may follow.
    NMessageBoxYesNo::sm_Instance->CloseMessageBox();
    // The box was closed without an answer, so the first task is still waiting at this point; the
    // new start asks its question afresh.
    m_Stage->SendStartEventGame();
    eng::testing::RunFrames(3);
    ASSERT_EQ(OpenBox(), Box::YesNo);
    Answer(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->PostCount("EventStageStart"), 1u);
}

// A stage that costs one crystal more than the account holds cannot start. With no offer to
// charge, the flow must still clean up: no request, no box, no waiting dialog, no repeat.
TEST_F(StartChecksTest, CrystalsShortWithoutTheChargeOfferEndTheStart) {
    NStageData row = *m_Data->FindStageData(1);
    row.m_NeedCrystal = static_cast<int>(kCrystal) + 1;
    m_Stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(row));
    Deck(2, 1002, 1);
    m_Repeat->StartRepeatGame(NGameMode::Adventure);
    // Set by hand, so that the check below proves the failed start releases the dialog.
    m_Dialog->SetWaitForServer(true);
    m_Stage->SendStartAdventureGame();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Starts(), 0u);
    EXPECT_EQ(OpenBox(), Box::None);
    EXPECT_FALSE(m_Dialog->WaitForServer());
    // Unattended repeat play stops rather than waiting on a start that can never be offered.
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
}

// Confirming the box moves the session to the hero screen. The story start checks the deck before
// it returns, which is why no frames run before the box is looked for.
TEST_F(StartChecksTest, TheStoryNoDeckBoxLeadsToTheHeroScreen) {
    TryStage(2);
    m_Stage->SendStartStoryGame();
    ASSERT_EQ(OpenBox(), Box::Ok);
    EXPECT_NE(BoxText().find("Put heroes in the troop first."), std::string::npos);
    Answer(true);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Hero);
}

// The story start sends the selected base troop: the deck and rental checks look at that troop, not troop 1.
TEST_F(StartChecksTest, TheStoryStartChecksTheTroopItSends) {
    // This local name hides the fixture's method of the same name, so the heroes below are built
    // directly.
    enum class Deck { Empty, Ready, Expired };
    struct Case {
        const char* name;
        Deck troop1;
        Deck troop2;
        int selected;
        const char* refusal;  // null: the start request goes out
        int sent;
    };
    // The two troops differ in every case, so checking the wrong one gives the wrong outcome: in
    // the first two a look at troop 1 would let the start through, in the third it would refuse a
    // good deck.
    const Case cases[] = {
        {"troop 2 selected and empty, troop 1 set", Deck::Ready, Deck::Empty, 2,
         "Put heroes in the troop first.", 0},
        {"troop 2 selected and expired, troop 1 set", Deck::Ready, Deck::Expired, 2,
         "The time of every chosen item is up.", 0},
        {"troop 2 selected and set, troop 1 empty", Deck::Empty, Deck::Ready, 2, nullptr, 2},
        {"troop 1 selected and set, troop 2 empty", Deck::Ready, Deck::Empty, 1, nullptr, 1},
    };
    // Runs on over all cases, so no two heroes share a sequence number.
    std::uint64_t seq = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NCardTroopInven::Clear();
        const std::pair<Deck, NTroopsNo> troops[] = {{c.troop1, T1}, {c.troop2, T2}};
        // Files at most one hero in each troop. An empty troop gets none, as opposed to an expired
        // one, whose hero is there but cannot be used.
        for (const auto& [deck, number] : troops) {
            if (deck == Deck::Empty) {
                continue;
            }
            NTroopDic::CardPtr hero = heroes::Card(seq++, 1002, {Entry{Base, number, 1}});
            if (deck == Deck::Expired) {
                hero->m_NetCardInfo.expire_type = NItemExpireType::PeriodDisable;
            }
            NCardTroopInven::TroopDic().TroopJoin(hero);
        }
        NCardTroopInven::SetSelectedTroopsNo(c.selected);
        TryStage(2);
        const std::size_t before = m_Server->PostCount("AdventureStoryStart");
        m_Stage->SendStartStoryGame();
        eng::testing::RunFrames(3);
        // A refusal must leave the request count unchanged; the continue then skips the checks of
        // a sent request.
        if (c.refusal) {
            ASSERT_EQ(OpenBox(), Box::Ok);
            EXPECT_NE(BoxText().find(c.refusal), std::string::npos) << BoxText();
            Answer(true);
            ASSERT_TRUE(Settle());
            EXPECT_EQ(m_Server->PostCount("AdventureStoryStart"), before);
            continue;
        }
        EXPECT_EQ(OpenBox(), Box::None) << BoxText();
        ASSERT_TRUE(Settle());
        ASSERT_EQ(m_Server->PostCount("AdventureStoryStart"), before + 1);
        // The body has to name the same troop that was checked.
        ExpectBody("AdventureStoryStart", {"select_troops_no\":" + std::to_string(c.sent)}, {});
    }
}

// Whether a deck hero appears in battle depends on the stage's mode as well as on the hero. The
// check is called directly, without starting a battle.
TEST_F(StartChecksTest, StoryLockedHeroesStayInTheDeckButDoNotFight) {
    NStageData row = *m_Data->FindStageData(2);
    row.m_GameMode = NGameMode::Story;
    NStoryData story;
    // The story row is found by the index of the stage, so the two have to agree.
    story.m_StoryIndex = row.m_StageIndex;
    // The lock names a hero group, not a card: group 40 holds 1001 and leaves 1002 free.
    story.m_LockHeros0 = 40;
    testsupport::SetTableRows(m_Data->m_StoryDataLoad, m_Data->m_StoryDataMap, {story},
                              &NStoryData::m_StoryIndex);
    const auto locked = Deck(1, 1001, 1);
    const auto free = Deck(2, 1002, 2);
    // The same card as the free hero, so its ended rental is the one thing that keeps it out.
    const auto expired = Deck(3, 1002, 3, true);
    EXPECT_FALSE(NStageInstance::CheckSpawnCardInst(&row, locked.get()));
    EXPECT_TRUE(NStageInstance::CheckSpawnCardInst(&row, free.get()));
    EXPECT_FALSE(NStageInstance::CheckSpawnCardInst(&row, expired.get()));
    // The same row and hero under another mode: the story's lock no longer applies.
    row.m_GameMode = NGameMode::Adventure;
    EXPECT_TRUE(NStageInstance::CheckSpawnCardInst(&row, locked.get()));
}

// The hero is in the PvP troop so that the deck check passes and the season is what ends the
// start. Repeat play ends with it, as no further match could begin.
TEST_F(StartChecksTest, OutsideTheLeagueSeasonThePvpStartEndsWithTheSeasonNotice) {
    NTroopDic::CardPtr hero = heroes::Card(4, 1002, {Entry{Pvp, T1, 1}});
    NCardTroopInven::TroopDic().TroopJoin(hero);
    m_Repeat->StartRepeatGame(NGameMode::Challenge);
    m_Stage->SendStartPvpGame(false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(OpenBox(), Box::Ok);
    EXPECT_NE(BoxText().find("The season is being tallied."), std::string::npos) << BoxText();
    EXPECT_EQ(m_Server->PostCount("PvpStartGame"), 0u);
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Challenge));
}

// The friendly match starts straight from the visited player's record, without the start checks.
TEST_F(StartChecksTest, TheFriendlyMatchAsksForTheVisitedPlayerWhenThePvpDeckIsSet) {
    struct Case {
        const char* name;
        bool deck;
        bool visit;
        bool asked;
        Box box;
    };
    // A missing deck brings a notice. A missing visit store ends quietly, with neither request nor
    // box.
    const Case cases[] = {
        {"deck and visited player", true, true, true, Box::None},
        {"no deck", false, true, false, Box::Ok},
        {"no visit store", true, false, false, Box::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NCardTroopInven::Clear();
        if (c.deck) {
            NCardTroopInven::TroopDic().TroopJoin(heroes::Card(4, 1002, {Entry{Pvp, T1, 1}}));
        }
        // Added for the case alone and destroyed at its end, so that the last case really finds no
        // visit store.
        NVisitInven* visit = c.visit ? m_Stage->Owner().AddComponent<NVisitInven>() : nullptr;
        if (visit) {
            visit->m_FriendInfo.user_seq = "9001";
            visit->m_FriendInfo.nick_name = "Rival";
        }
        // Put back to none, so that a game state seen below comes from this case's answer and not
        // from an earlier one.
        m_Stage->TryGameData().m_TryGameState = NTryGameData::NTryGameState::TryGameState_None;
        const std::size_t before = m_Server->PostCount("FriendlyMatch");
        m_Stage->SendStartPvpGameWithFriend();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(m_Server->PostCount("FriendlyMatch"), before + (c.asked ? 1u : 0u));
        EXPECT_EQ(OpenBox(), c.box);
        if (c.box == Box::Ok) {
            EXPECT_NE(BoxText().find(NUtil::Localize("NeedToSetPvpDeck")), std::string::npos) << BoxText();
            Answer(true);
        }
        if (c.asked) {
            EXPECT_NE(LastPosted("FriendlyMatch").find(R"("user_seq":"9001")"), std::string::npos);
            // The answer starts the stage as a friendly match.
            EXPECT_EQ(m_Stage->StartedMode(), NGameMode::PvPFriend);
            EXPECT_EQ(m_Stage->TryGameData().m_TryGameState, NTryGameData::NTryGameState::TryGameState_Game);
        }
        if (visit) {
            eng::World::DestroyImmediate(visit);
        }
    }
}

// Without an invasion troop the invasion screen stays and turns to its troop mode; its next start shows the
// information again.
TEST_F(StartChecksTest, TheInvasionNoDeckBoxOpensTheInvasionScreensTroopMode) {
    using Mode = NSceneInvadeRootGui::eMode;
    // The screen has to exist already: the box then turns this screen to its troop mode instead of
    // leading to another scene.
    NSceneInvadeRootGui* screen = eng::SceneObject::Create("InvadeRoot")->AddComponent<NSceneInvadeRootGui>();
    // Gives the screen one object per mode, so that showing and hiding can be read from them.
    // Position 0 is the information, position 1 the troop.
    for (std::size_t i = 0; i < screen->m_ModeGuis.size(); ++i) {
        screen->m_ModeGuis[i] =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Mode" + std::to_string(i)));
    }
    // The screen picks its opening mode when it starts, which takes a frame; with no reservation
    // that is the information.
    eng::testing::RunFrames(1);
    ASSERT_EQ(screen->Current_Mode(), Mode::Info);
    const NSceneStage before = m_Session->ToSceneStage();

    m_Stage->SendStartInvadeGame();
    ASSERT_EQ(OpenBox(), Box::Ok);
    EXPECT_NE(BoxText().find("Set up the invasion troop first."), std::string::npos) << BoxText();
    Answer(true);
    EXPECT_EQ(screen->Current_Mode(), Mode::Troop);
    EXPECT_FALSE(screen->m_ModeGuis[0]->ActiveSelf());
    EXPECT_TRUE(screen->m_ModeGuis[1]->ActiveSelf());
    EXPECT_EQ(m_Session->ToSceneStage(), before) << "no scene change";
    // Taking a reservation sets it back to the information, so the troop mode is used once and
    // does not stick to the next opening.
    EXPECT_EQ(NSceneInvadeRootGui::ModeReservation(), Mode::Info) << "the reservation is taken";
    EXPECT_EQ(m_Server->PostCount("InvadeStart"), 0u);

    // A reservation made before the screen starts (the hero-detail road) is what the screen opens with.
    NSceneInvadeRootGui::SetModeReservation(Mode::Troop);
    // The old screen goes first, so that the reservation is left for the new one to take.
    eng::World::DestroyImmediate(&screen->Owner());
    NSceneInvadeRootGui* next = eng::SceneObject::Create("InvadeRoot")->AddComponent<NSceneInvadeRootGui>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(next->Current_Mode(), Mode::Troop);
    EXPECT_EQ(NSceneInvadeRootGui::ModeReservation(), Mode::Info);
}

// The start operations ask for the mercenary information only while it is stale: once, and again after a
// failed answer.
TEST_F(StartChecksTest, ABattleStartRefreshesTheHiredMercenaryOnlyWhileStale) {
    // The store sits on the stage's object, where the start finds it. Without it the start would
    // have nothing to refresh.
    NMercenaryInven* mercenaries = m_Stage->Owner().AddComponent<NMercenaryInven>();
    WebPacket::MercenaryInfoRecords::Response answer;
    NetCardInfo hero(1002);
    hero.card_seq = 55;
    answer.hire_card_info = hero;
    // The expiry is counted from the server's clock and lies ahead of it, which the hire needs to
    // be in effect.
    answer.hire_expire_dt = NSession::ServerNow().AddHours(5.0);
    answer.mercenary_spawn_enhance = 12;
    // Encoding the client's own response type keeps the scripted answer in the form the client
    // reads.
    m_Server->SetReply("MercenaryInfo", eng::JsonCodec::Encode(answer));
    TryStage(1);
    Deck(2, 1002, 1);
    // Starts a stage and lets its requests be answered; each call stands for one battle start.
    const auto start = [&] {
        m_Stage->StartAdventureGame();
        return Settle();
    };

    ASSERT_TRUE(start());
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 1u);
    ASSERT_TRUE(mercenaries->IsEffectiveHire());
    EXPECT_EQ(mercenaries->HireInfo().card->CardSeq(), 55u);
    EXPECT_EQ(mercenaries->Enhance(), NConstantsCS::Mercenary::ENHANCE_MAX) << "the level is capped";
    ASSERT_TRUE(start());
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 1u) << "not asked again while fresh";

    // A refused answer leaves the hire as it was and marks the information stale for the next start.
    m_Server->SetReply("MercenaryInfo", R"({"ret_code":100003})");
    // Asks outright although the information is fresh, so that the refusal has a request to
    // answer. This is the second one sent.
    EXPECT_TRUE(mercenaries->Request_MercenaryInfo(true));
    ASSERT_TRUE(RunQueue());
    // Confirms a notice the refusal may have opened, so that it does not stand in the way of the
    // next start.
    Answer(true);
    EXPECT_TRUE(mercenaries->DirtyInfo());
    EXPECT_TRUE(mercenaries->IsEffectiveHire());
    ASSERT_TRUE(start());
    // One from the first start, one asked outright, one from the start after the refusal. The
    // second start added none.
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 3u);
}

// A raid entry needs the raid troop's battle power for the stage's difficulty (Easy none, Normal 5000,
// above it 10000) before the attack count decides between a free attack and the paid-entry panel.
TEST_F(StartChecksTest, ARaidEntryNeedsTheDifficultysBattlePowerThenAFreeAttack) {
    // The notice is made of two texts, one put inside the other: 5000 becomes "5000 or more" and
    // then "Power of 5000 or more needed". Fixing both here lets the whole text be compared.
    testsupport::TestTerms terms({{"Raid_Error_EntranceLimitations_BattlePoint", "Power of {0} needed"},
                                  {"Format_More", "{0} or more"}});
    // Battle power is rated on a unit built from the hero: its stats are the stat row's, set per case.
    NObjectTemplate::Register(team::kUnitPath, "", team::BuildUnit);
    // Uses the constants already in the world where there are some, and creates them otherwise;
    // either way the unit template is set, since the rating builds its units from it.
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants) {
        constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    }
    constants->NPlayerPrefab = NObjectTemplate::Find(team::kUnitPath);
    // The hero points to stat row 500, the row rewritten for each case below.
    NCardData heroRow;
    heroRow.m_CardIndex = 1500;
    heroRow.m_AbilityDataId = 500;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {heroRow},
                              &NCardData::m_CardIndex);
    // Changing the row is not enough: ratings are cached, so without clearing them the old power
    // would be returned.
    const auto setAttack = [this](int attack) {
        NAbilityData stats;
        stats.m_AbilityIndex = 500;
        stats.m_InitAD = attack;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {stats},
                                  &NAbilityData::m_AbilityIndex);
        NCardManager::ClearBattleAbilityCache();
    };
    // Rates the raid troop the way the test needs it, to set up a case's power and to confirm it.
    const auto raidPower = [] {
        return NCardManager::GetTotalDeckBattleAbility(
            NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Raid, T1), {}, false,
            NTeamFlag::User);
    };
    NetRaidInfo listed;
    listed.RaidSeq = 77;
    m_Raids->AddRaidData({listed});
    m_Raids->m_SelectRaidSeq = 77;

    enum class Outcome { Started, PowerShort, PaidPanel };
    struct Case {
        NLevelOfDifficulty difficulty;
        int power;  // 0: no hero in the raid troop
        int attackCount;
        Outcome outcome;
        const char* need;
    };
    // Power is judged first: Epic with 9999 is refused for power although its attacks are used up
    // too. Then the count decides: 0 and 2 attacks made still start for free, 3 opens the paid
    // panel. Exactly 5000 or 10000 is enough.
    const Case cases[] = {
        {NLevelOfDifficulty::Easy, 0, 0, Outcome::Started, ""},
        {NLevelOfDifficulty::Easy, 0, 3, Outcome::PaidPanel, ""},
        {NLevelOfDifficulty::Normal, 4999, 0, Outcome::PowerShort, "Power of 5000 or more needed"},
        {NLevelOfDifficulty::Normal, 5000, 2, Outcome::Started, ""},
        {NLevelOfDifficulty::Normal, 5000, 3, Outcome::PaidPanel, ""},
        {NLevelOfDifficulty::Epic, 9999, 3, Outcome::PowerShort, "Power of 10000 or more needed"},
        {NLevelOfDifficulty::Epic, 10000, 0, Outcome::Started, ""},
        {NLevelOfDifficulty::Hell, 5000, 0, Outcome::PowerShort, "Power of 10000 or more needed"},
        {NLevelOfDifficulty::Hell, 10000, 3, Outcome::PaidPanel, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << eng::EnumToString(c.difficulty) << " power " << c.power
                                        << " attacks " << c.attackCount);
        NCardTroopInven::Clear();
        if (c.power > 0) {
            NCardTroopInven::TroopDic().TroopJoin(
                heroes::Card(1, 1500, {Entry{TroopType::Troop_Raid, T1, 1}}));
            // The hero has some power even without attack. It is rated at 0 attack first, and the
            // difference to the wanted power becomes the attack: with a base of 300, a wanted 5000
            // needs 4700. The check after it confirms that the sum comes out exactly.
            setAttack(0);
            setAttack(c.power - raidPower());
            ASSERT_EQ(raidPower(), c.power);
        }
        NStageData row = *m_Data->FindStageData(1);
        // The difficulty goes into a copy of the stage row, so that the table stays as it was for
        // the other cases.
        row.m_LevelOfDifficulty = c.difficulty;
        m_Stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(row));
        m_Raids->FindRaid(77)->AttackCount = c.attackCount;
        const std::size_t before = m_Server->PostCount("RaidGameStart");

        m_Stage->RaidExceptionCheck();
        ASSERT_TRUE(Settle());

        EXPECT_EQ(m_Server->PostCount("RaidGameStart"), before + (c.outcome == Outcome::Started ? 1 : 0));
        // The panel is found through its static instance, so an opened one is destroyed below;
        // otherwise the next case would still see it.
        NPanelEnterGameUseFreeTicketGui* panel = NPanelEnterGameUseFreeTicketGui::sm_Instance.Get();
        EXPECT_EQ(panel != nullptr, c.outcome == Outcome::PaidPanel);
        if (panel) {
            EXPECT_EQ(panel->SelectGameMode(), NGameMode::Raid);
            eng::World::DestroyImmediate(&panel->Owner());
        }
        if (c.outcome == Outcome::Started) {
            // The stand-in holds no such raid and refuses the start; the request going out is what counts.
            Answer(true);
            // Skips the box checks, as the box here comes from the server's answer and not from
            // the entry check.
            continue;
        }
        EXPECT_EQ(OpenBox(), c.outcome == Outcome::PowerShort ? Box::Ok : Box::None) << BoxText();
        if (c.outcome == Outcome::PowerShort) {
            // The complete text is compared, so the limit named must be that of the difficulty.
            EXPECT_EQ(BoxText(), c.need);
            Answer(true);
        }
    }
}

// The raid's entries once the free attacks are used: the pass stack with the fewest passes, or rubies.
TEST_F(StartChecksTest, PaidRaidEntriesSendTheSmallestPassStackOrRubies) {
    TryStage(1);
    NetRaidInfo raid;
    raid.RaidSeq = 77;
    // Two attacks made still leave a free one, so the first case below enters without paying.
    raid.AttackCount = 2;
    m_Raids->AddRaidData({raid});
    m_Raids->m_SelectRaidSeq = 77;
    NItemData passRow;
    passRow.m_ItemIndex = 7801;
    passRow.m_ItemType = NItemType::FreeTicketRaid;
    auto row = std::make_shared<const NItemData>(passRow);
    // The smallest stack stands in the middle, so taking the first or the last stack would give
    // the wrong number. All stacks share one item row and differ in sequence number and count.
    for (auto [seq, count] : {std::pair{21u, 5}, std::pair{22u, 2}, std::pair{23u, 9}}) {
        auto stack = std::make_shared<NItemInstance>(row);
        stack->BaseInfo().item_seq = seq;
        stack->SetItemCount(count);
        NItemInven::Instance().AddItemInst(stack);
    }
    // Each answer closes its panel: every case opens its own.
    auto panel = [] {
        // Opens the panel for the raid directly, so that its buttons can be pressed without first
        // using up the attacks.
        auto* shown = eng::SceneObject::Create("Panel")->AddComponent<NPanelEnterGameUseFreeTicketGui>();
        shown->SetSelectGameMode(NGameMode::Raid);
        return shown;
    };
    struct Case {
        const char* name;
        std::function<void()> enter;
        const char* sent;
    };
    // The free entry's text includes the closing brace, so the troop has to be the last field and
    // no pass or ruby mark can follow it. The pass entry must name stack 22 and use one pass of
    // its two.
    const Case cases[] = {
        {"a free attack", [this] { m_Stage->RaidExceptionCheck(); }, "\"select_troops_no\":1}"},
        {"the pass button", [panel] { panel()->UseTicket(); },
         "\"freeTicket\":{\"ItemSeq\":22,\"UseCount\":1}"},
        {"the ruby button", [panel] { panel()->NoTicket(); }, "\"isRuby\":1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = m_Server->PostCount("RaidGameStart");
        c.enter();
        ASSERT_TRUE(Settle());
        // Must hold before the body is read; without a new request the last body would be that of
        // the case before.
        ASSERT_EQ(m_Server->PostCount("RaidGameStart"), before + 1);
        EXPECT_NE(LastPosted("RaidGameStart").find(c.sent), std::string::npos) << LastPosted("RaidGameStart");
    }
    // The inventory is shared by the whole program, so the stacks would otherwise reach later
    // tests.
    NItemInven::Instance().Clear();
}

}  // namespace
