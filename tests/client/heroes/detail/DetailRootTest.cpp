// The detail stage's root screen: the ordered checks of every button (state to message or stage), the troop
// actions handed back to the previous screen, the sale and the compose question's troop list, the troop
// marks and buttons per context, the stat detail panel and the random level / transcend choice.
#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NPanelTitleHeroDlg.h"
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/heroes/detail/NHeroAbilityGui.h"
#include "client/heroes/detail/NTSceneDetailRootGui.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/support/DialogStack.h"

#include <algorithm>
#include <functional>

namespace {

using namespace detailtest;
using RootPress = std::function<void(NSceneDetailRootGui&)>;

// The sale test matches this id as the literal [21] inside the posted request, so a change here
// has to be made there too.
constexpr std::uint64_t kRootHero = 21;

// A detail stage on a grade-4 warrior at level 30 and enhance 5 (it may promote, compose and transcend), with
// the guild store of a guild whose master the player is or not, at war or not.
class DetailRootTest : public DetailStageTest {
public:
    // The order matters. The base set-up comes first because SetGuild reads the account's
    // nickname, the guild and its castle must exist before SetGuild writes to them, and the hero's
    // record is filed before the stage is made on that hero.
    void SetUp() override {
        DetailStageTest::SetUp();
        eng::SceneObject* store = eng::SceneObject::Create("Guild");
        // The store is kept out of scene loading, so a scene change during a test cannot take it
        // away. TearDown destroys it by hand for the same reason.
        store->DontDestroyOnLoad();
        m_Guilds = store->AddComponent<NGuildInven>();
        m_Guilds->m_GuildSeq = 1;
        m_Guild = std::make_shared<NGuildInstance>();
        m_Guild->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
        m_Guilds->SetMyGuildInst(m_Guild);
        SetGuild(true, false);
        File({DetailRecord(kRootHero, kWarrior, 30, 5)});
        MakeStage(kRootHero);
    }
    // Undoes SetUp from the outside in: the account lets go of its leader and the guild store is
    // destroyed while the base fixture still stands, and the base tears down last.
    void TearDown() override {
        m_User->MasterCardInst.reset();
        eng::World::DestroyImmediate(&m_Guilds->Owner());
        DetailStageTest::TearDown();
    }
    // Being the master is recorded in two places, the guild's master nickname and the player's own
    // grade. Both are written together so that they agree whichever one a check reads. War is
    // independent of mastership, so the four combinations can be set freely.
    void SetGuild(bool master, bool war) {
        m_Guild->BaseInfo().guild_master_nickname = master ? m_User->BaseInfo().nick_name : "someone else";
        m_Guilds->SetGuildGrade(master ? NGuildGrade::Master : NGuildGrade::Normal);
        m_Guild->BaseInfo().guild_war_state = war ? NGuildWarState::War : NGuildWarState::None;
    }
    // Back to the baseline: level 30, enhance 5, in no troop, unlocked, owned for good, not the leader.
    void Baseline() {
        // The hero is dereferenced without a test, so Baseline may be called only while the hero
        // is still owned, not after a sale has removed it.
        NCardInstance& hero = *Hero(kRootHero);
        // Transcendence lifts the level cap. Left at 2 from an earlier case, it would make the
        // case "random level at the cap" open the price dialog instead of showing its message.
        hero.BaseInfo().card_transcendence = 0;
        // Level and enhance are not stored as such: the hero holds experience and enhance points,
        // so the wanted values are converted for grade 4 first. Another grade for the test hero
        // would need the 4 changed in these conversions.
        hero.SetCardExp(static_cast<std::int32_t>(ExpOf(30, 4)));
        hero.SetEnchancePoint(static_cast<int>(NCardData::Enhance2EnhancePoint(4, 5)));
        hero.BaseInfo().card_troop_info.reset();
        hero.BaseInfo().is_lock = 0;
        hero.BaseInfo().expire_type = NItemExpireType::None;
        hero.SetIsSendTroop(false);
        m_User->MasterCardInst.reset();
        // The session outlives a single case. Without this, the guild castle or guild watch action
        // set by one case would make the next buttons answer with a guild refusal.
        m_Session->SetSessionAction(A::SessionAction_None);
        SetGuild(true, false);
    }
    // Replaces the whole placement list with one entry in the first base troop, so a former
    // placement does not survive beside it.
    static void InBaseTroop(NCardInstance& hero) {
        hero.BaseInfo().card_troop_info =
            std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
    }

    // A plain pointer to a component that its scene object owns. It is valid from SetUp until
    // TearDown destroys that object.
    NGuildInven* m_Guilds = nullptr;
    // Shared with the store, so SetGuild can change the guild through this pointer after it was
    // handed over and the screen sees the change.
    std::shared_ptr<NGuildInstance> m_Guild;
};

// What a press ended in: a one-button message, a scene change, or a dialog of its own.
struct PressOutcome {
    // The localization key of the expected message. Null means that no message may be shown, which
    // the loop checks as an empty text.
    const char* key = nullptr;
    // SceneStage_None means that the press must not ask for a stage change. It is compared for
    // each case, so a refusal also proves that the stage stays.
    S stage = S::SceneStage_None;
    // An extra condition that must hold after the press. Null skips it, so a case without one says
    // nothing about dialogs.
    bool (*dialog)() = nullptr;
};

bool PriceDialogOpen() {
    return testsupport::TopDialog<NOkPriceDlg>() != nullptr;
}
// The condition is reversed compared with its neighbours: it holds when no question is open. It
// lets the card seal case prove that the notice came instead of a question.
bool NoSealQuestion() {
    return NYNMessageBox::sm_Instance.Get() == nullptr;
}
bool SaleQuestionOpen() {
    return NYSPriceDlg::sm_Instance.Get() != nullptr;
}
// NMessageBoxYesNo is a different class from the NYNMessageBox tested above, so the two conditions
// do not exclude each other.
bool ComposeQuestionOpen() {
    return NMessageBoxYesNo::sm_Instance.Get() != nullptr;
}
bool LeaderDialogOpen() {
    return NPanelTitleHeroDlg::sm_Instance.Get() != nullptr;
}

// Runs a table of single presses on one stage. A case names its departure from the baseline and
// the one result expected, and since the baseline is restored before each press, cases can be
// added or moved without regard to their neighbours.
TEST_F(DetailRootTest, EachButtonAnswersItsFirstFailingCheckOrMovesOn) {
    using R = NSceneDetailRootGui;
    using Set = std::function<void(DetailRootTest&, NCardInstance&)>;
    // Leaves the baseline as it is: level 30, enhance 5, free of troops, locks and guild context.
    // That state passes the checks of promote, compose and transcend, while enhance and random
    // level refuse it because they are at their limit.
    const Set none = [](DetailRootTest&, NCardInstance&) {};
    const Set castle = [](DetailRootTest& t, NCardInstance&) {
        t.m_Session->SetSessionAction(A::SessionAction_GuildCastleEdit);
    };
    const Set watch = [](DetailRootTest& t, NCardInstance&) {
        t.m_Session->SetSessionAction(A::SessionAction_GuildWatch);
    };
    // One level under the baseline. It makes promote, compose and transcend refuse for the level,
    // and it gives random level room to work.
    const Set level29 = [](DetailRootTest&, NCardInstance& h) {
        h.SetCardExp(static_cast<std::int32_t>(ExpOf(29, 4)));
    };
    // One enhance step under the baseline, which turns two answers round: enhance may now open its
    // stage, and promote refuses until the hero is at 5 again.
    const Set enhance4 = [](DetailRootTest&, NCardInstance& h) {
        h.SetEnchancePoint(static_cast<int>(NCardData::Enhance2EnhancePoint(4, 4)));
    };
    // Hands the account the very instance the stage shows, so the hero under test and the leader
    // are the same object.
    const Set master = [](DetailRootTest& t, NCardInstance&) {
        t.m_User->MasterCardInst = t.Hero(kRootHero);
    };
    const Set inTroop = [](DetailRootTest&, NCardInstance& h) { InBaseTroop(h); };
    // Filled as an aggregate, so members left out of the outcome keep their defaults: a lone key
    // means that message, no stage change and no dialog condition.
    struct Case {
        const char* name;
        RootPress press;
        Set set;
        PressOutcome outcome;
    };
    const Case cases[] = {
        {"enhance from a guild castle",
         [](R& r) { r.OnClick_Enhance(); },
         castle,
         {"Message_GuildTroop_0002"}},
        {"enhance at enhance 5", [](R& r) { r.OnClick_Enhance(); }, none, {"Message_Hero_Reinforce"}},
        {"enhance at enhance 4",
         [](R& r) { r.OnClick_Enhance(); },
         enhance4,
         {nullptr, S::SceneStage_Enhance}},
        {"skill enhance while watching a guild",
         [](R& r) { r.OnClick_SkillEnhance(); },
         watch,
         {"Message_GuildTroop_0002"}},
        {"skill enhance",
         [](R& r) { r.OnClick_SkillEnhance(); },
         none,
         {nullptr, S::SceneStage_SkillEnhance}},
        {"promote at level 29",
         [](R& r) { r.OnClick_HeroEvolution(); },
         level29,
         {"Message_Hero_Err_Level_30"}},
        {"promote at enhance 4",
         [](R& r) { r.OnClick_HeroEvolution(); },
         enhance4,
         {"Message_Hero_Err_Enhant_5"}},
        {"promote makes no guild test",
         [](R& r) { r.OnClick_HeroEvolution(); },
         castle,
         {nullptr, S::SceneStage_Promote}},
        {"compose of a hero in a troop asks first",
         [](R& r) { r.OnClick_Compose(); },
         [](DetailRootTest&, NCardInstance& h) {
             InBaseTroop(h);
             // Level 29 alone would end in the level message, as the next case shows. With both
             // conditions set, getting the question proves that the troop check comes before the
             // level check.
             h.SetCardExp(static_cast<std::int32_t>(ExpOf(29, 4)));
         },
         {nullptr, S::SceneStage_None, ComposeQuestionOpen}},
        {"compose at level 29", [](R& r) { r.OnClick_Compose(); }, level29, {"Message_Reborn_HeroLevel_Err"}},
        {"compose of a hero sent to the guild",
         [](R& r) { r.OnClick_Compose(); },
         [](DetailRootTest&, NCardInstance& h) { h.SetIsSendTroop(true); },
         {"Message_Reborn_SendTroop_Err"}},
        {"compose of the leader",
         [](R& r) { r.OnClick_Compose(); },
         master,
         {"Message_Reborn_HeroLeader_Err"}},
        {"compose of a locked hero",
         [](R& r) { r.OnClick_Compose(); },
         [](DetailRootTest&, NCardInstance& h) { h.BaseInfo().is_lock = 1; },
         {"Message_Reborn_HeroLock_Err"}},
        {"compose of a rental hero",
         [](R& r) { r.OnClick_Compose(); },
         [](DetailRootTest&, NCardInstance& h) { h.BaseInfo().expire_type = NItemExpireType::PeriodEnable; },
         {"Message_Reborn_HeroPeroid_Err"}},
        {"compose", [](R& r) { r.OnClick_Compose(); }, none, {nullptr, S::SceneStage_Compose}},
        {"random level from a guild castle",
         [](R& r) { r.OnClick_RandLevel(); },
         castle,
         {"Message_GuildTroop_0002"}},
        {"random level at the cap", [](R& r) { r.OnClick_RandLevel(); }, none, {"Message_Hero_RandomLUMax"}},
        {"random level below the cap",
         [](R& r) { r.OnClick_RandLevel(); },
         level29,
         {nullptr, S::SceneStage_None, PriceDialogOpen}},
        {"random level at 30 below a transcended cap",
         [](R& r) { r.OnClick_RandLevel(); },
         [](DetailRootTest&, NCardInstance& h) { h.BaseInfo().card_transcendence = 2; },
         {nullptr, S::SceneStage_None, PriceDialogOpen}},
        {"transcend from a guild castle",
         [](R& r) { r.OnClick_Transcend(); },
         castle,
         {"Message_GuildTroop_0002"}},
        {"transcend at level 29",
         [](R& r) { r.OnClick_Transcend(); },
         level29,
         {"Message_Hero_Err_Level_30"}},
        {"transcend", [](R& r) { r.OnClick_Transcend(); }, none, {nullptr, S::SceneStage_Transcend}},
        {"leader from a guild castle", [](R& r) { r.OnClick_Leader(); }, castle, {"Message_HeroLeader_0002"}},
        {"leader of the leader", [](R& r) { r.OnClick_Leader(); }, master, {"Message_Hero_LeaderSetErr"}},
        {"leader", [](R& r) { r.OnClick_Leader(); }, none, {nullptr, S::SceneStage_None, LeaderDialogOpen}},
        {"card seal from a guild castle",
         [](R& r) { r.OnClick_CardSeal(); },
         castle,
         {"Message_GuildTroop_0002"}},
        {"card seal of a troop hero", [](R& r) { r.OnClick_CardSeal(); }, inTroop, {"파티영웅봉인불가"}},
        // No request carries a seal: the button says so instead of asking and playing a seal.
        {"card seal",
         [](R& r) { r.OnClick_CardSeal(); },
         none,
         {"Message_Common_ComingSoon", S::SceneStage_None, NoSealQuestion}},
        {"hero seal from a guild castle",
         [](R& r) { r.OnClick_HeroSeal(); },
         castle,
         {"Message_Hero_Sell_0004"}},
        {"hero seal", [](R& r) { r.OnClick_HeroSeal(); }, none, {nullptr, S::SceneStage_SealPresent}},
        {"sale from a guild castle", [](R& r) { r.OnClick_HeroSell(); }, castle, {"Message_Hero_Sell_0004"}},
        {"sale of a troop hero", [](R& r) { r.OnClick_HeroSell(); }, inTroop, {"Message_Hero_Sell_0004"}},
        {"sale", [](R& r) { r.OnClick_HeroSell(); }, none, {nullptr, S::SceneStage_None, SaleQuestionOpen}},
        {"equipment view from a guild castle",
         [](R& r) { r.OnToggle_DetailMode(); },
         castle,
         {"Message_GuildTroop_0002"}},
        {"equipment screen", [](R& r) { r.OnClick_HeroItem(); }, none, {nullptr, S::SceneStage_HeroItem}},
        {"devil crystal",
         [](R& r) { r.OnClick_DevilCrystal(); },
         none,
         {nullptr, S::SceneStage_DevilCrystal}},
        {"game view without its stage row",
         [](R& r) { r.OnClick_GameView(); },
         none,
         {"Message_Adventure_0001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The baseline has to come before the case's own change, or it would wipe that change out.
        Baseline();
        c.set(*this, *Hero(kRootHero));
        // Cleared after the state is prepared and right before the press, so that what is read
        // below comes from the press alone.
        ResetOutcome();
        c.press(*m_Root);
        // The message is compared as localized text. A case without a key expects an empty string,
        // so an unexpected notice fails the case too.
        EXPECT_EQ(Shown(), c.outcome.key ? NUtil::Localize(c.outcome.key) : std::string());
        EXPECT_EQ(m_Session->ToSceneStage(), c.outcome.stage);
        if (c.outcome.dialog) {
            EXPECT_TRUE(c.outcome.dialog());
        }
        // Dialogs left open would answer for later cases. Two random level cases follow each other
        // and both expect the price dialog, so without this the second could pass on the dialog of
        // the first.
        for (NGuiBase* dialog : {static_cast<NGuiBase*>(testsupport::TopDialog<NOkPriceDlg>()),
                                 static_cast<NGuiBase*>(NPanelTitleHeroDlg::sm_Instance.Get()),
                                 static_cast<NGuiBase*>(NYSPriceDlg::sm_Instance.Get()),
                                 static_cast<NGuiBase*>(NYNMessageBox::sm_Instance.Get())}) {
            if (dialog) {
                eng::World::DestroyImmediate(&dialog->Owner());
            }
        }
    }
}

// From the guild castle the leader stays as it is, and the notice says so rather than announcing a change.
TEST_F(DetailRootTest, TheGuildCastlesLeaderRefusalSaysTheLeaderStays) {
    Baseline();
    m_Session->SetSessionAction(A::SessionAction_GuildCastleEdit);
    ResetOutcome();
    m_Root->OnClick_Leader();
    // The table above compares this notice by its key. Here the wording itself is fixed, so a text
    // that announced a change under the same key would fail.
    EXPECT_EQ(Shown(), "The leader cannot be changed from the guild castle.");
    // The refusal must also come before the leader dialog is opened, not on top of it.
    EXPECT_FALSE(NPanelTitleHeroDlg::sm_Instance);
}

// The troop change is the previous screen's: the stage leaves the action and goes back to the stage under
// it, the hero screen when the history holds none.
TEST_F(DetailRootTest, TroopActionsLeaveTheirActionAndGoBackToTheStageUnderThis) {
    using R = NSceneDetailRootGui;
    struct Case {
        const char* name;
        RootPress press;
        // The session action in force before the press. It tells the screen where the troop is
        // being edited and decides which guild checks apply.
        A context;
        bool master;
        bool war;
        S cameFrom;  // None: an empty history
        // The key of the refusal message. Null means that the press is accepted and no message is
        // shown.
        const char* refusal;
        // The session action after the press. A refusal leaves the context untouched, so this
        // equals the context in those rows; an accepted press replaces it with the troop action
        // for the previous screen.
        A action;
        // The stage asked for, None after a refusal. An accepted press goes to the stage it came
        // from, or to the hero screen when the history is empty.
        S back;
    };
    // The rows separate two guild checks. Mastership matters for troop in and troop out while
    // editing the castle, but not while watching. War stops troop in and troop move in the castle
    // alone, while troop out is refused at war even with no guild context.
    const Case cases[] = {
        {"troop in", [](R& r) { r.OnClick_CardTroopIn(); }, A::SessionAction_None, true, false,
         S::SceneStage_Hero, nullptr, A::SessionAction_TroopIn, S::SceneStage_Hero},
        {"troop out", [](R& r) { r.OnClick_CardTroopOut(); }, A::SessionAction_None, true, false,
         S::SceneStage_Hero, nullptr, A::SessionAction_TroopOut, S::SceneStage_Hero},
        {"troop move from the invasion deck", [](R& r) { r.OnClick_CardTroopMove(); }, A::SessionAction_None,
         true, false, S::SceneStage_Invade, nullptr, A::SessionAction_TroopMove, S::SceneStage_Invade},
        {"troop in with an empty history", [](R& r) { r.OnClick_CardTroopIn(); }, A::SessionAction_None, true,
         false, S::SceneStage_None, nullptr, A::SessionAction_TroopIn, S::SceneStage_Hero},
        {"troop in to the castle, not its master", [](R& r) { r.OnClick_CardTroopIn(); },
         A::SessionAction_GuildCastleEdit, false, false, S::SceneStage_Guild, "Guild_Troop_Auth_Master",
         A::SessionAction_GuildCastleEdit, S::SceneStage_None},
        {"troop in to the castle at war", [](R& r) { r.OnClick_CardTroopIn(); },
         A::SessionAction_GuildCastleEdit, true, true, S::SceneStage_Guild, "Guild_Troop_Impossible_GuildWar",
         A::SessionAction_GuildCastleEdit, S::SceneStage_None},
        {"troop in to the castle", [](R& r) { r.OnClick_CardTroopIn(); }, A::SessionAction_GuildCastleEdit,
         true, false, S::SceneStage_Guild, nullptr, A::SessionAction_TroopIn, S::SceneStage_Guild},
        {"troop in outside the guild at war", [](R& r) { r.OnClick_CardTroopIn(); }, A::SessionAction_None,
         false, true, S::SceneStage_Hero, nullptr, A::SessionAction_TroopIn, S::SceneStage_Hero},
        {"troop out anywhere at war", [](R& r) { r.OnClick_CardTroopOut(); }, A::SessionAction_None, true,
         true, S::SceneStage_Hero, "Guild_Troop_Impossible_GuildWar", A::SessionAction_None,
         S::SceneStage_None},
        {"troop out of the castle, not its master", [](R& r) { r.OnClick_CardTroopOut(); },
         A::SessionAction_GuildCastleEdit, false, false, S::SceneStage_Guild, "Guild_Troop_Auth_Master",
         A::SessionAction_GuildCastleEdit, S::SceneStage_None},
        {"troop out while watching, not the master", [](R& r) { r.OnClick_CardTroopOut(); },
         A::SessionAction_GuildWatch, false, false, S::SceneStage_Guild, nullptr, A::SessionAction_TroopOut,
         S::SceneStage_Guild},
        {"troop move outside the guild at war", [](R& r) { r.OnClick_CardTroopMove(); },
         A::SessionAction_None, true, true, S::SceneStage_Hero, nullptr, A::SessionAction_TroopMove,
         S::SceneStage_Hero},
        {"troop move in the castle at war", [](R& r) { r.OnClick_CardTroopMove(); },
         A::SessionAction_GuildCastleEdit, true, true, S::SceneStage_Guild, "Guild_Troop_Impossible_GuildWar",
         A::SessionAction_GuildCastleEdit, S::SceneStage_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetOutcome();
        SetGuild(c.master, c.war);
        // The history of the former row is dropped, because the stage to go back to is read from
        // it.
        m_Session->ClearSceneStage();
        // The detail stage goes on top of the one it came from, so that leaving it uncovers that
        // stage: with Invade pushed before Detail, going back leads to Invade. With None nothing
        // is pushed, and the fallback to the hero screen is exercised.
        if (c.cameFrom != S::SceneStage_None) {
            m_Session->PushSceneStage(c.cameFrom);
            m_Session->PushSceneStage(S::SceneStage_Detail);
        }
        m_Session->SetSessionAction(c.context);
        c.press(*m_Root);
        EXPECT_EQ(Shown(), c.refusal ? NUtil::Localize(c.refusal) : std::string());
        EXPECT_EQ(m_Session->SessionAction(), c.action);
        EXPECT_EQ(m_Session->ToSceneStage(), c.back);
        // A stage change runs behind a screen fade, so a fade exists exactly in the accepted rows.
        // This needs each row to start without the fade of the row before it.
        EXPECT_EQ(NScreenFadeGui::sm_Instance.Get() != nullptr, c.back != S::SceneStage_None);
    }
}

// The action is stored before the stage tries to leave, and a fade already under way blocks only
// the leaving. So the press leaves TroopIn set while the target stage and the history stay as they
// were.
TEST_F(DetailRootTest, ATroopActionDuringAFadeStaysPendingAndTheStageStays) {
    NScreenFadeGui::StartScreenFadeGuiOut("");
    ASSERT_TRUE(NScreenFadeGui::sm_Instance);
    // The target is cleared after the fade has started, so the None expected below can be judged
    // by the press alone.
    m_Session->SetToSceneStage(S::SceneStage_None);
    m_Root->OnClick_CardTroopIn();
    EXPECT_EQ(m_Session->SessionAction(), A::SessionAction_TroopIn);
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_None);
    EXPECT_EQ(m_Session->SceneStageStack().back(), S::SceneStage_Detail) << "nothing popped";
}

// The sale's yes sells the hero by the sale request; the stage of a sold hero goes back. A refused sale
// changes nothing and the stage stays.
TEST_F(DetailRootTest, ASaleConfirmedHereSellsTheHeroAndTheStageGoesBack) {
    struct Case {
        const char* name;
        bool locked;
        bool sold;
    };
    // The refused sale has to run first. The accepted one removes the hero, after which reading
    // Hero(kRootHero) at the top of the loop would dereference null.
    for (const Case& c :
         {Case{"a locked hero the server refuses", true, false}, Case{"a free hero", false, true}}) {
        SCOPED_TRACE(c.name);
        NetCardInfo record = DetailRecord(kRootHero, kWarrior, 30, 5);
        record.is_lock = c.locked ? 1 : 0;
        // The lock is put on the server's record alone, so the client's own checks let the
        // question open and the refusal can come only from the answer to the request.
        m_Server->SetHeroes("mode", {record});
        Hero(kRootHero)->BaseInfo().is_lock = 0;  // the client thinks it free: only the server knows
        ResetOutcome();
        m_Root->OnClick_HeroSell();
        NYSPriceDlg* question = NYSPriceDlg::sm_Instance.Get();
        ASSERT_TRUE(question);
        const std::int64_t goldBefore = m_User->Gold();
        question->OnClick_Yes();
        // The yes posts a request; its answer is handled while the queue runs. The checks below
        // would look at the state before the sale without this.
        ASSERT_TRUE(RunQueue());
        // The count adds up over both cases: one post after the refused sale, two after the
        // accepted one. It proves that the refused sale did reach the server and that neither was
        // sent twice.
        EXPECT_EQ(m_Server->PostCount("CardListSell"), c.sold ? 2u : 1u);
        EXPECT_NE(LastPosted("CardListSell").find(R"("card_sell_list":[21])"), std::string::npos);
        // The hero must be gone from the client and, on the next line, from the server exactly
        // when it was sold, so the two sides cannot drift apart unnoticed.
        EXPECT_EQ(Hero(kRootHero) == nullptr, c.sold);
        EXPECT_EQ(Stored(kRootHero).has_value(), !c.sold);
        // The client's gold must match the server's account in both cases. The next line adds the
        // direction: it rises with a sale and does not rise with a refusal.
        EXPECT_EQ(m_User->Gold(), static_cast<std::int64_t>(m_Server->FindAccount("mode")->userInfo.gold));
        EXPECT_EQ(m_User->Gold() > goldBefore, c.sold);
        EXPECT_EQ(m_Session->ToSceneStage(), c.sold ? S::SceneStage_Hero : S::SceneStage_None);
    }
}

// Compose of a hero in a troop asks first; its yes lists the hero's troops with the button that frees it.
TEST_F(DetailRootTest, TheComposeQuestionsYesOpensTheHerosTroopList) {
    InBaseTroop(*Hero(kRootHero));
    ResetOutcome();
    m_Root->OnClick_Compose();
    NMessageBoxYesNo* question = NMessageBoxYesNo::sm_Instance.Get();
    ASSERT_TRUE(question);
    question->OnClick_Yes();
    // The yes is given a frame to take effect before the troop list is looked for.
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NTranscendCheckGui::sm_Instance);
    EXPECT_EQ(NTranscendCheckGui::sm_Instance->m_CardInst, Hero(kRootHero));
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_None) << "no compose yet";
}

TEST_F(DetailRootTest, TroopMarksAndButtonsFollowThePlacementInTheStagesContext) {
    struct Case {
        const char* name;
        A action;
        S cameFrom;
        std::vector<NetCardTroopInfo> troops;
        std::vector<bool> marks;  // base, invasion, league, guild gate, raid, spare
        bool side;
        // Whether the hero stands in the troop being edited, not whether it stands in a troop at
        // all. A base troop hero seen while editing the invasion troop has its base mark lit, yet
        // counts as not placed and is offered troop in.
        bool placed;
    };
    const Case cases[] = {
        {"in a base troop, from the hero screen",
         A::SessionAction_None,
         S::SceneStage_Hero,
         {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}},
         {true, false, false, false, false, false},
         true,
         true},
        {"in no troop",
         A::SessionAction_None,
         S::SceneStage_Hero,
         {},
         {false, false, false, false, false, false},
         true,
         false},
        {"in the invasion troop, editing it",
         A::SessionAction_InvadeDeckEdit,
         S::SceneStage_Invade,
         {{TroopType::Troop_Invade, NTroopsNo::TroopsNo_1, 2}},
         {false, true, false, false, false, false},
         true,
         true},
        {"in a base troop, editing the invasion troop",
         A::SessionAction_InvadeDeckEdit,
         S::SceneStage_Invade,
         {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}},
         {true, false, false, false, false, false},
         true,
         false},
        {"in the league troop, editing it",
         A::SessionAction_ChallengeDeckEdit,
         S::SceneStage_ChallengeDeck,
         {{TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1}},
         {false, false, true, false, false, false},
         true,
         true},
        {"in the raid troop, editing it",
         A::SessionAction_RaidDeckEdit,
         S::SceneStage_RaidDeck,
         {{TroopType::Troop_Raid, NTroopsNo::TroopsNo_1, 1}},
         {false, false, false, false, true, false},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row without troops stores an empty list, while Baseline clears the field altogether.
        // This row therefore covers a list that is present but has no entries.
        Hero(kRootHero)->BaseInfo().card_troop_info = c.troops;
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(c.cameFrom);
        m_Session->PushSceneStage(S::SceneStage_Detail);
        m_Session->SetSessionAction(c.action);
        // The marks and buttons are worked out on this call, so the placement, history and action
        // must all be in place before it.
        m_Root->UpdateGui();
        for (std::size_t i = 0; i < c.marks.size(); ++i) {
            // The position in the table is the position in the screen's icon array. A new mark has
            // to be added at the same place in both.
            EXPECT_EQ(m_Root->m_spTroopIcons[i]->Owner().ActiveSelf(), c.marks[i]) << "mark " << i;
        }
        EXPECT_EQ(m_Root->m_LocalSideBtnContainer->ActiveSelf(), c.side);
        // Troop in is the opposite of the other two buttons: an unplaced hero can only be put in,
        // and a placed one can be taken out or moved.
        EXPECT_EQ(m_Root->m_TroopInObj->ActiveSelf(), !c.placed);
        EXPECT_EQ(m_Root->m_TroopOutObj->ActiveSelf(), c.placed);
        EXPECT_EQ(m_Root->m_TroopMoveObj->ActiveSelf(), c.placed);
    }
    // In a guild castle the side buttons hide whatever the placement; its heroes are the castle's.
    NetCardInfo castleRecord = DetailRecord(kRootHero, kWarrior, 30, 5);
    castleRecord.card_troop_info =
        std::vector<NetCardTroopInfo>{{TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1, 1}};
    // The hero itself still carries the raid placement of the last table row. The guild gate mark
    // expected below therefore depends on this entry in the guild's list, which is tied to the
    // hero by the same card sequence.
    NetGuildCardInfo lent;
    lent.card_seq = castleRecord.card_seq;
    lent.card_index = castleRecord.card_index;
    lent.card_exp = castleRecord.card_exp;
    lent.troop_num = NTroopsNo::TroopsNo_1;
    lent.troop_slot_pos = 1;
    m_Guilds->Push_GuildSendTroopsList(lent);
    m_Session->SetSessionAction(A::SessionAction_GuildCastleEdit);
    m_Root->UpdateGui();
    EXPECT_TRUE(m_Root->m_spTroopIcons[3]->Owner().ActiveSelf());
    EXPECT_FALSE(m_Root->m_LocalSideBtnContainer->ActiveSelf());
    // The leader mark follows the account's leader.
    m_Session->SetSessionAction(A::SessionAction_None);
    m_User->MasterCardInst = Hero(kRootHero);
    m_Root->UpdateGui();
    EXPECT_TRUE(m_Root->m_isLeader->ActiveSelf());
}

// Random level-up below the plain top level, transcend from it on, even when transcendence lifts the cap.
TEST_F(DetailRootTest, TheLocalButtonOffersRandomLevelBelowLevelThirtyAndTranscendFromIt) {
    struct Case {
        int level;
        int transcendence;
        bool randLevel;
    };
    // The last row is the telling one: transcendence 2 leaves room above level 30, and a press on
    // random level would be accepted there, yet the button offered is transcend. The choice
    // follows the fixed level 30, not the hero's current cap.
    for (const Case& c : {Case{29, 0, true}, Case{30, 0, false}, Case{30, 2, false}}) {
        SCOPED_TRACE(c.level);
        Hero(kRootHero)->BaseInfo().card_transcendence = static_cast<std::uint8_t>(c.transcendence);
        Hero(kRootHero)->SetCardExp(static_cast<std::int32_t>(ExpOf(c.level, 4)));
        m_Root->UpdateLocalButton();
        EXPECT_EQ(m_Root->m_RandLevelBtn->ActiveSelf(), c.randLevel);
        // The two buttons exclude each other, so one of them is shown whatever the level.
        EXPECT_EQ(m_Root->m_TranscendenceBtn->ActiveSelf(), !c.randLevel);
    }
}

// The two cases are one sequence on the same panel, which starts closed: the first toggle opens it
// and the second closes it. Swapping the rows would break the test.
TEST_F(DetailRootTest, TheStatDetailPanelSlidesInAndOutWithItsStats) {
    eng::GuiTweenPosition* slide = m_Root->m_DetailTwPos.Get();
    eng::GuiTweenAlpha* menu = m_Root->m_MenuTwAlpha.Get();
    // The end positions are taken from the screen's own anchors rather than written as numbers, so
    // the template's layout may move without touching this test.
    const eng::Vector3 in = m_Root->m_TransDetailIn->LocalPosition();
    const eng::Vector3 out = m_Root->m_TransDetailOut->LocalPosition();
    struct Case {
        bool open;
        eng::Vector3 from;
        eng::Vector3 to;
        float menuFrom;
        float menuTo;
    };
    for (const Case& c : {Case{true, out, in, 1.0f, 0.0f}, Case{false, in, out, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.open);
        m_Root->ToggleAbilityDetail();
        EXPECT_EQ(m_Root->m_DetailToggle->Value(), c.open);
        EXPECT_EQ(m_Root->m_AbilityGui->Owner().ActiveSelf(), c.open);
        EXPECT_TRUE(slide->Enabled());
        EXPECT_EQ(slide->From(), c.from);
        EXPECT_EQ(slide->To(), c.to);
        // The menu fades against the panel: from 1 to 0 while the panel slides in, and back from 0
        // to 1 while it slides out.
        EXPECT_EQ(menu->From(), c.menuFrom);
        EXPECT_EQ(menu->To(), c.menuTo);
    }
}

// The menu clips: the equipment view plays the first on opening and the second on closing; the stat detail
// panel plays both in turn on opening and the second on closing, and neither with a single clip.
TEST_F(DetailRootTest, TheMenuClipsFollowTheViewAndTheStatPanel) {
    auto recording = std::make_unique<eng::RecordingAudioBackend>();
    // The pointer is taken before ownership moves to the audio system. It may be used only while
    // that backend is installed, which ends with the last line of this test.
    eng::RecordingAudioBackend* backend = recording.get();
    eng::AudioSystem::SetBackend(std::move(recording));
    eng::AudioSystem::EnsureInstalled();
    eng::SceneObject::Create("AudioManager")->AddComponent<NAudioManager>();
    // Returns the menu clips started since the last call and empties the record, so calling it
    // twice in a row gives an empty list the second time.
    const auto played = [backend] {
        std::vector<std::string> clips;
        for (const std::string& event : backend->Events()) {
            if (event.starts_with("play Menu")) {
                // Skips the five characters of "play " and keeps the next five, which drops the
                // take number: "play Menu1-3" becomes "Menu1". This works while the clip index has
                // one digit.
                clips.push_back(event.substr(5, 5));
            }
        }
        backend->Clear();
        return clips;
    };
    using Clips = std::vector<std::string>;
    struct Case {
        const char* name;
        int clips;
        std::function<void(DetailRootTest&)> press;
        Clips heard;
    };
    // The rows are a sequence of toggles, so each "closes" needs its "opens" before it. The stat
    // panel is left open by the fifth row, and the equipment view is then opened and closed on its
    // own.
    const Case cases[] = {
        {"the equipment view opens",
         2,
         [](DetailRootTest& t) { t.m_Root->OnToggle_DetailMode(); },
         {"Menu0"}},
        {"the equipment view closes",
         2,
         [](DetailRootTest& t) { t.m_Root->OnToggle_DetailMode(); },
         {"Menu1"}},
        {"the stat panel opens",
         2,
         [](DetailRootTest& t) { t.m_Root->ToggleAbilityDetail(); },
         {"Menu0", "Menu1"}},
        {"the stat panel closes", 2, [](DetailRootTest& t) { t.m_Root->ToggleAbilityDetail(); }, {"Menu1"}},
        {"the stat panel opens with one clip",
         1,
         [](DetailRootTest& t) { t.m_Root->ToggleAbilityDetail(); },
         {}},
        {"the equipment view opens with one clip",
         1,
         [](DetailRootTest& t) { t.m_Root->OnToggle_DetailMode(); },
         {"Menu0"}},
        {"the equipment view closes with one clip",
         1,
         [](DetailRootTest& t) { t.m_Root->OnToggle_DetailMode(); },
         {}},
    };
    // Each case has clips of its own: a clip is not played again right after itself.
    int take = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++take;
        m_Root->m_MenuSounds.clear();
        for (int i = 0; i < c.clips; ++i) {
            m_Root->m_MenuSounds.push_back(
                eng::AudioClip::Create("Menu" + std::to_string(i) + "-" + std::to_string(take), 0.1f));
        }
        // The result is thrown away: the call empties the record, so that the next one reports the
        // clips of this press alone.
        played();
        c.press(*this);
        EXPECT_EQ(played(), c.heard);
    }
    // Takes the recording backend out so that later tests do not play into it. The local pointer
    // must not be used from here on.
    eng::AudioSystem::SetBackend(nullptr);
}

template <class Tween>
Tween* LayoutTween(eng::SceneObject& parent, const char* name) {
    auto* made = eng::SceneObject::Create(name, &parent)->AddComponent<Tween>();
    // Tweens start switched off, so finding one enabled later shows that the mode change started
    // it.
    made->SetEnabled(false);
    return made;
}

// The layout variant slides the inventory between its stored positions with the panel under it, fades the
// menu the other way, and registers as the detail root screen.
TEST_F(DetailRootTest, TheLayoutVariantMovesItsOwnPanelsForEachMode) {
    eng::SceneObject* object = eng::SceneObject::Create("TDetailRoot");
    auto* layout = object->AddComponent<NTSceneDetailRootGui>();
    // Adding the component is enough to register it, and it takes the place of the stage's own
    // root screen as the current instance.
    EXPECT_EQ(NSceneDetailRootGui::sm_Instance.Get(), layout);
    layout->m_ItemInvenTwAlpha =
        eng::Ref<eng::GuiTweenAlpha>(LayoutTween<eng::GuiTweenAlpha>(*object, "InvenAlpha"));
    layout->m_ItemInvenTwPos =
        eng::Ref<eng::GuiTweenPosition>(LayoutTween<eng::GuiTweenPosition>(*object, "InvenPos"));
    layout->m_MenuTwAlpha =
        eng::Ref<eng::GuiTweenAlpha>(LayoutTween<eng::GuiTweenAlpha>(*object, "MenuAlpha"));
    layout->m_UnderItemInvenTwAlpha =
        eng::Ref<eng::GuiTweenAlpha>(LayoutTween<eng::GuiTweenAlpha>(*object, "UnderAlpha"));
    layout->m_UnderItemInvenTwPos =
        eng::Ref<eng::GuiTweenPosition>(LayoutTween<eng::GuiTweenPosition>(*object, "UnderPos"));
    // Four different values, so that a mix-up between in and out, or between the inventory and the
    // panel under it, shows up as a wrong target.
    layout->m_ItemInvenInPos = {1.0f, 0.0f, 0.0f};
    layout->m_ItemInvenOutPos = {2.0f, 0.0f, 0.0f};
    layout->m_UnderItemInvenInPos = {3.0f, 0.0f, 0.0f};
    layout->m_UnderItemInvenOutPos = {4.0f, 0.0f, 0.0f};
    struct Case {
        Mode mode;
        float invenTo;
        eng::Vector3 invenPosTo;
        float menuTo;
        eng::Vector3 underPosTo;
    };
    // Item mode brings both panels to their in positions at alpha 1 with the menu at 0; the
    // default mode reverses this. The panel under the inventory has no alpha of its own in the
    // table because it must follow the inventory's.
    for (const Case& c : {Case{Mode::DetailMode_Item, 1.0f, {1.0f, 0.0f, 0.0f}, 0.0f, {3.0f, 0.0f, 0.0f}},
                          Case{Mode::DetailMode_Def, 0.0f, {2.0f, 0.0f, 0.0f}, 1.0f, {4.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        layout->SetDetailMode(c.mode);
        EXPECT_EQ(layout->m_ItemInvenTwAlpha->To(), c.invenTo);
        EXPECT_EQ(layout->m_ItemInvenTwPos->To(), c.invenPosTo);
        EXPECT_EQ(layout->m_MenuTwAlpha->To(), c.menuTo);
        EXPECT_EQ(layout->m_UnderItemInvenTwAlpha->To(), c.invenTo);
        EXPECT_EQ(layout->m_UnderItemInvenTwPos->To(), c.underPosTo);
        EXPECT_TRUE(layout->m_UnderItemInvenTwPos->Enabled());
    }
    // This screen was made by the test and not by the fixture, so the test removes it itself.
    eng::World::DestroyImmediate(object);
}

}  // namespace

namespace {

using namespace detailtest;

// The stat graph of the detail screen draws the stage's unit (whose rows give it no attack: the axis stands
// at the centre) and grows in again.
TEST_F(DetailRootTest, TheStatGraphDrawsTheStagesUnit) {
    NAbilityGraph* graph = m_Root->m_AbilityGraph.Get();
    ASSERT_TRUE(graph);
    // The label and the axis are first given values that a drawing would not leave behind. The
    // checks below can then pass only if the graph was really drawn again.
    graph->labelAbilityAD->SetText("unset");
    graph->userAttackDamage->SetLocalPosition({5.0f, 5.0f, 5.0f});
    m_Root->UpdateGui();
    eng::testing::RunFrames(1);
    const NAbilityBase& ability = *m_Unit->m_Ability;
    EXPECT_EQ(graph->labelAbilityAD->Text(),
              std::to_string(ability.GetAdMax() + ability.GetAdAdd(nullptr, 0)));
    EXPECT_EQ(graph->userAttackDamage->LocalPosition(), eng::Vector3{0.0f});
}

// The six-stat pane of the detail screen shows the stage's unit: each label its stat's maximum with the
// buffs' added part.
TEST_F(DetailRootTest, TheSixStatPaneShowsTheStagesUnit) {
    NHeroAbilityGui* pane = m_Root->m_HeroAbilityGui.Get();
    ASSERT_TRUE(pane) << "the screen's template carries the pane";
    m_Root->UpdateGui();
    eng::testing::RunFrames(1);
    const NAbilityBase& a = *m_Unit->m_Ability;
    struct Case {
        // A reference to the pane's own field, so the pane has to stay alive while the table is
        // used.
        const eng::Ref<eng::GuiLabel>& label;
        std::string text;
    };
    const Case cases[] = {
        {pane->m_HP, std::to_string(a.GetLifeMax() + a.GetLifeAdd(nullptr, 0))},
        {pane->m_MP, std::to_string(a.GetManaMax() + a.GetManaAdd(nullptr, 0))},
        {pane->m_AD, std::to_string(a.GetAdMax() + a.GetAdAdd(nullptr, 0))},
        {pane->m_AP, std::to_string(a.GetApMax() + a.GetApAdd(nullptr, 0))},
        {pane->m_Def, std::to_string(a.GetArmorMax() + a.GetArmorAdd(nullptr, 0))},
        {pane->m_Reg, std::to_string(a.GetResistMax() + a.GetResistAdd(nullptr, 0))},
    };
    for (const Case& c : cases) {
        // Stops the test on an unbound label, since the next lines dereference it.
        ASSERT_TRUE(c.label);
        SCOPED_TRACE(c.label->Owner().Name());
        EXPECT_FALSE(c.label->Text().empty());
        EXPECT_EQ(c.label->Text(), c.text);
    }
    // The comparison above would also hold if the unit had no stats and both sides read "0". This
    // makes sure that real values were compared.
    EXPECT_NE(pane->m_HP->Text(), "0") << "the unit has life";
}

}  // namespace
