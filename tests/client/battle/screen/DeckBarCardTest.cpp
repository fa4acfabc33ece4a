/*
 * Follows a deck card both ways: from a hero's battle state to buttons, overlays and log lines,
 * and from a tap to a reservation in the hero's AI. A typical test starts a battle, spawns a hero,
 * binds it with InitDeckInfoGui, changes the hero's state directly and then reads the widgets
 * after a frame or an explicit update call. The cool-down state in the skill inventory and the
 * reservation list in the AI are what the card and the tests share. The fixture's card is put
 * together by hand, while the last two tests take theirs from the instantiated battle screen.
 */
#include "client/battle/NGameLog.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillCoolGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/AiFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A deck card of four buttons (each an icon under its button object, with its press handler) over the
// fixture's hero 1001: active skills 500 and 501, the ultimate 900, no successor skill.
class DeckBarCardTest : public aitest::AiFixture {
protected:
    void SetUp() override {
        AiFixture::SetUp();
        NGameLog::RegisterTemplate();
        NSkillCoolGui::RegisterTemplates();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        eng::SceneObject::Create("Session")->AddComponent<NSession>();
        // The card is made last because MakeCard looks up the overlay template, which has to be
        // registered by then.
        m_Card = MakeCard();
    }

    // Builds a card whose lists run in parallel: entry i of the icons, press handlers and locks
    // belongs to button i. Each call makes a separate card for slot 1, so a test can hold a second
    // one beside m_Card.
    static NDeckInfoGui* MakeCard() {
        eng::SceneObject* object = eng::SceneObject::Create("DeckInfo1");
        auto* card = object->AddComponent<NDeckInfoGui>();
        card->m_DeckSlot = 1;
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* button = eng::SceneObject::Create("Skill" + std::to_string(i + 1), object);
            eng::SceneObject* icon = eng::SceneObject::Create("Icon", button);
            icon->AddComponent<eng::GuiSprite>();
            card->m_IconSkillList.emplace_back(icon);
            card->m_OnPorcessSkillList.emplace_back(button->AddComponent<NOnPressSkillGui>());
            card->m_SkillLockList.emplace_back(eng::SceneObject::Create("Lock", button));
        }
        // The ultimate's lock hangs on the card itself, apart from the four locks on the buttons.
        card->m_objSkillLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("UltimateLock", object));
        card->m_SkillCoolGuiPrefab = NObjectTemplate::Find(NSkillCoolGui::kTemplatePath);
        return card;
    }
    // The battle log lines written so far.
    std::vector<std::string> Logs() const {
        // Lines are collected from the battle's open dialogs. Empty entries and dialogs that are
        // not a log line are skipped.
        std::vector<std::string> lines;
        for (const auto& dialog : m_Battle->m_DialogList) {
            if (const NGameLog* log = dialog ? dialog->Owner().GetComponent<NGameLog>() : nullptr) {
                lines.push_back(log->m_txLog->Text());
            }
        }
        return lines;
    }
    // An empty reference counts as not shown, so a check for "hidden" also passes when there is no
    // object.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
    // The card lists the icons, not the buttons. MakeCard puts each icon right under its button,
    // so the parent is the object that is hidden or clicked.
    static eng::SceneObject* Button(NDeckInfoGui* card, std::size_t i) {
        return card->m_IconSkillList[i]->Parent();
    }

    // Each refusal has a text of its own, so a test can tell from the log which reason was chosen.
    // As a member it is constructed before SetUp runs and stays for the whole test.
    testsupport::TestTerms m_Terms{{"GameLog_001", "Not in this battle."},
                                   {"GameLog_002", "No enemy in reach."},
                                   {"GameLog_004", "No ally in reach."},
                                   {"GameLog_006", "Nobody to use it on."},
                                   {"Label_PassiveSkill", "A passive skill."}};
    NDeckInfoGui* m_Card = nullptr;
};

TEST_F(DeckBarCardTest, TheCardShowsTheHerosSkillsAndHidesWhatTheHeroLacks) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    m_Card->InitDeckInfoGui(unit);
    EXPECT_EQ(m_Card->AttachPlayer(), unit);
    EXPECT_TRUE(Button(m_Card, 0)->ActiveSelf());
    EXPECT_TRUE(Button(m_Card, 1)->ActiveSelf());
    EXPECT_TRUE(Button(m_Card, 2)->ActiveSelf()) << "the ultimate";
    EXPECT_FALSE(Shown(m_Card->m_objSkillLock)) << "a grade-5 hero's ultimate needs no higher grade";
    // Button 2 is the ultimate's, and its press handler holds the skill's id, 900.
    EXPECT_EQ(m_Card->m_OnPorcessSkillList[2]->m_SkillIndex, 900);
    EXPECT_EQ(m_Card->FindSkillSlot(Row(501).get()), NSKillInstType::Skill_Active2);
    // GetSkillSlotIdx counts buttons from zero, so the ultimate is 2. A skill without a button
    // gives -1 here and a null sprite from FindSkillSprite.
    EXPECT_EQ(m_Card->GetSkillSlotIdx(Row(900).get()), 2);
    EXPECT_EQ(m_Card->GetSkillSlotIdx(Row(100).get()), -1) << "a base skill has no button";
    EXPECT_EQ(m_Card->FindSkillSprite(Row(100).get()), nullptr);
    // An overlay sits on every button that holds a skill, bound to this card.
    ASSERT_EQ(m_Card->m_SkillCoolGuiList.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_Card->m_SkillCoolGuiList[i]) << i;
        EXPECT_EQ(m_Card->m_SkillCoolGuiList[i]->m_SkillCool->m_ParentDeckInfoGui.Get(), m_Card);
    }
    EXPECT_FALSE(m_Card->m_SkillCoolGuiList[3]) << "no successor skill, no overlay";

    // Hero 1002 (grade 3) has one active skill and an ultimate that waits for a higher grade; building the
    // card again replaces the overlays.
    NDeckInfoGui* low = MakeCard();
    low->InitDeckInfoGui(Spawn(NTeamFlag::User, {2, 0, 0}, 1002));
    EXPECT_FALSE(Button(low, 1)->ActiveSelf());
    EXPECT_TRUE(Shown(low->m_objSkillLock));
    // A reference is kept instead of a plain pointer because it turns empty when its object is
    // gone, which is what the check after the rebuild relies on.
    const eng::Ref<NSkillCoolGui> first = low->m_SkillCoolGuiList[0];
    low->InitDeckInfoGui(low->AttachPlayer());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first) << "the earlier build's overlay is gone";
    EXPECT_TRUE(low->m_SkillCoolGuiList[0]);
}

// The card draws the portrait's colour only when its hero falls or rises: each change shows on the next
// frame, and the first frame draws it whatever it held.
TEST_F(DeckBarCardTest, ThePortraitIsHalfClearWhileItsHeroHasFallen) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    auto* pic = eng::SceneObject::Create("Pic", &m_Card->Owner())->AddComponent<eng::GuiSprite>();
    m_Card->m_spPic = eng::Ref<eng::GuiSprite>(pic);
    m_Card->InitDeckInfoGui(unit);
    const eng::Color white = eng::Color::White();
    const eng::Color faded{1.0f, 1.0f, 1.0f, 0.5f};
    // The portrait starts out faded although the hero stands. A card that drew on changes alone
    // would leave it so, since nothing changes before the first frame.
    pic->SetColor(faded);
    // A frame of zero length runs the card's update without any time passing in the battle.
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(pic->GetColor(), white);
    unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(pic->GetColor(), faded);
    unit->m_PlayerState = NPlayer::NPlayerState::Enable;
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(pic->GetColor(), white);
}

// The ultimate's readiness mark shows whether the hero may use it now; a card without marks still builds and
// steps.
TEST_F(DeckBarCardTest, TheUltimatesMarkShowsWhetherTheHeroMayUseItNow) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    // The list has room for each slot, but just the ultimate gets a mark. The other entries stay
    // empty and the card has to step over them.
    m_Card->m_SpSkillEnableList.resize(static_cast<std::size_t>(NSKillInstType::Skill_Max));
    auto* mark = eng::SceneObject::Create("UltimateReady", &m_Card->Owner())->AddComponent<eng::GuiSprite>();
    // Marks are indexed by slot value minus one. The mark is put in place before InitDeckInfoGui,
    // which is the call that hides it.
    m_Card->m_SpSkillEnableList[static_cast<std::size_t>(NSKillInstType::Skill_Ultimate) - 1] =
        eng::Ref<eng::GuiSprite>(mark);
    m_Card->InitDeckInfoGui(unit);
    EXPECT_FALSE(mark->Owner().ActiveSelf()) << "a new card hides its marks";
    // Full mana is what the ultimate still lacked. The cool-down started further down then takes
    // the mark away again while the mana is left as it is.
    unit->m_Ability->SetMana(unit->m_Ability->GetTotalManaMax());
    m_Card->UpdateShowSkillEnable();
    EXPECT_TRUE(mark->Owner().ActiveSelf()) << "ready";
    StartCoolDown(unit, *Row(900), 4.0f);
    m_Card->UpdateShowSkillEnable();
    EXPECT_FALSE(mark->Owner().ActiveSelf()) << "cooling down";

    // This card's mark list is empty, so the point is that building and updating it run through.
    // The final check merely confirms that the card is still there.
    NDeckInfoGui* bare = MakeCard();
    bare->InitDeckInfoGui(Spawn(NTeamFlag::User, {2, 0, 0}));
    bare->UpdateShowSkillEnable();
    EXPECT_TRUE(bare->Owner().ActiveSelf());
}

TEST_F(DeckBarCardTest, ATapReservesTheSkillOrWritesWhyNotAsABattleLogLine) {
    struct Case {
        const char* name;
        NGameMode mode;
        bool fallen;
        NSkillType type;
        NApplyType apply;
        bool enemyNear;
        const char* line;
        bool reserved;
    };
    // The first case has a fallen hero in a duel and still expects a line, so the mode is checked
    // before the hero's state. In Adventure the same fallen hero's tap is silent. The passive case
    // has an enemy in reach, so its refusal cannot come from a missing target.
    const Case cases[] = {
        {"a duel refuses every tap", NGameMode::Challenge, true, NSkillType::Use, NApplyType::Enemy, true,
         "Not in this battle.", false},
        {"a friendly match too", NGameMode::PvPFriend, false, NSkillType::Use, NApplyType::Enemy, true,
         "Not in this battle.", false},
        {"a fallen hero's tap does nothing", NGameMode::Adventure, true, NSkillType::Use, NApplyType::Enemy,
         true, nullptr, false},
        {"a passive skill", NGameMode::Adventure, false, NSkillType::Passive, NApplyType::Enemy, true,
         "A passive skill.", false},
        {"no enemy to hit", NGameMode::Adventure, false, NSkillType::Use, NApplyType::Enemy, false,
         "No enemy in reach.", false},
        {"no one at all for an All skill: no line", NGameMode::Adventure, false, NSkillType::Use,
         NApplyType::All, false, nullptr, false},
        {"an enemy in reach", NGameMode::Adventure, false, NSkillType::Use, NApplyType::Enemy, true, nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skill 500 is the one on the first button. Both fields are set in each case, so nothing
        // carries over from the case before, and the rows are committed before the hero is
        // spawned.
        Skill(500).m_SkillType = c.type;
        Skill(500).m_ApplyType = c.apply;
        CommitSkills();
        StartBattle(c.mode);
        // Log lines of the previous case would otherwise be counted with this one's.
        m_Battle->m_DialogList.clear();
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        NPlayer* enemy = c.enemyNear ? Spawn(NTeamFlag::Enemy, {0, 0, 1}) : nullptr;
        NDeckInfoGui* card = MakeCard();
        card->InitDeckInfoGui(unit);
        // The hero falls after the card is bound, so the card was built for a standing hero and
        // has to look at the state when the tap comes.
        if (c.fallen) {
            unit->m_PlayerState = NPlayer::NPlayerState::Disable;
        }
        card->OnClickSkill1();
        const std::vector<std::string> logs = Logs();
        if (c.line) {
            EXPECT_EQ(logs, std::vector<std::string>{c.line});
        } else {
            // The message is evaluated just when the check fails, which means the list has a first
            // line to print.
            EXPECT_TRUE(logs.empty()) << logs.front();
        }
        // A reservation and the skill focus go together: an accepted tap sets both, a refused one
        // neither.
        EXPECT_EQ(unit->m_Ai->IsReserveSkill(*Row(500)), c.reserved);
        EXPECT_EQ(unit->m_FocusForSkill, c.reserved);
        // There is no enemy in some cases, so the null entry is passed over. The units are removed
        // and both side lists emptied, so the next case finds no target but its own.
        for (NPlayer* each : {unit, enemy}) {
            if (each) {
                each->SetPlayerState(NPlayer::NPlayerState::Destroy);
                eng::World::DestroyImmediate(&each->Owner());
            }
        }
        m_Deck->m_PlayerList.clear();
        m_Enemy->m_PlayerList.clear();
    }

    // An armed swallow eats the next tap, and only that one.
    StartBattle(NGameMode::Challenge);
    // A duel answers each tap with a line, which makes a swallowed tap visible as silence. The
    // first tap uses up the swallow and writes nothing, and the second writes its one line.
    m_Battle->m_DialogList.clear();
    m_Card->InitDeckInfoGui(Spawn(NTeamFlag::User, {0, 0, 0}));
    m_Card->SetSkipSkillUse(true);
    m_Card->OnClickSkill2();
    EXPECT_TRUE(Logs().empty());
    m_Card->OnClickSkill2();
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(DeckBarCardTest, TheOverlayFollowsTheSkillsCoolDownAndFlashesOnceWhenItEnds) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    m_Card->InitDeckInfoGui(unit);
    NSkillCoolGui* overlay = m_Card->m_SkillCoolGuiList[0].Get();
    ASSERT_NE(overlay, nullptr);
    eng::testing::RunFrames(1);
    StartCoolDown(unit, *Row(500), 4.0f);
    // m_CoolProcTime is the time already run, not the time left. With 1.4 of 4 seconds gone, 2.6
    // remain: the label rounds that to "3" and the fill is 2.6 / 4 = 0.65.
    unit->m_SkillInven->FindSkillInst(*Row(500))->m_CoolProcTime = 1.4f;
    m_Card->UpdateCooling();
    EXPECT_TRUE(overlay->m_ContainerCool->Owner().ActiveSelf());
    EXPECT_EQ(overlay->m_txLabelCool->Text(), "3");
    EXPECT_NEAR(overlay->m_spCool->FillAmount(), 0.65f, 1e-5f);
    EXPECT_FALSE(overlay->m_spFlash->Owner().ActiveSelf());
    m_Card->UpdateCooling();
    EXPECT_EQ(overlay->m_txLabelCool->Text(), "3") << "a frame with the same time left";
    // With 3.5 of 4 seconds gone, 0.5 remains, and at one second or less the label changes to one
    // decimal.
    unit->m_SkillInven->FindSkillInst(*Row(500))->m_CoolProcTime = 3.5f;
    m_Card->UpdateCooling();
    EXPECT_EQ(overlay->m_txLabelCool->Text(), "0.5");

    // The card goes by this flag and not by the clock: the time run still stands at 3.5 of 4
    // seconds, yet the cool-down counts as over. The step from cooling to not cooling sets off the
    // flash.
    unit->m_SkillInven->FindSkillInst(*Row(500))->m_Cooling = false;
    m_Card->UpdateCooling();
    EXPECT_FALSE(overlay->m_ContainerCool->Owner().ActiveSelf());
    EXPECT_TRUE(overlay->m_spFlash->Owner().ActiveSelf()) << "the ready flash";
    eng::testing::RunFrames(30);
    EXPECT_FALSE(overlay->m_spFlash->Owner().ActiveSelf()) << "the flash hides when its fade ends";
    m_Card->UpdateCooling();
    EXPECT_FALSE(overlay->m_spFlash->Owner().ActiveSelf()) << "idle again: no second flash";

    struct Case {
        float remaining;
        const char* shown;
    };
    // The switch to decimals lies at one second, inclusive: 1.0 reads "1.0", while 1.01 is already
    // a whole-number label and reads "1". Both forms round to the nearest step, so 0.44 gives
    // "0.4" and 2.6 gives "3".
    for (const Case& c : {Case{1.0f, "1.0"}, Case{0.44f, "0.4"}, Case{1.01f, "1"}, Case{2.6f, "3"}}) {
        EXPECT_EQ(NSkillCoolGui::CoolText(c.remaining), c.shown) << c.remaining;
    }
}

// A card whose skills all stand ready draws nothing while nothing changes, and shows each change to a skill
// on the very next frame: a cool-down begun, a skill reserved, a skill under way, the ultimate cooling, and
// a cool-down over (with its one flash).
TEST_F(DeckBarCardTest, AnIdleCardShowsEachChangeToItsSkillsOnTheNextFrame) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    m_Card->InitDeckInfoGui(unit);
    // Gives the state of one overlay as a pair, cool-down part first and reserve part second.
    const auto shown = [this](std::size_t i) {
        const NSkillCoolGui* overlay = m_Card->m_SkillCoolGuiList[i].Get();
        return std::pair{overlay->m_ContainerCool->Owner().ActiveSelf(),
                         overlay->m_ContainerReserve->Owner().ActiveSelf()};
    };
    using Shown = std::pair<bool, bool>;
    // A skill under way has no look of its own: it shows the reserve part, just as a reserved
    // skill does.
    const Shown idle{false, false}, cooling{true, false}, reserved{false, true};
    NAiBase& ai = *unit->m_Ai;
    struct Case {
        const char* name;
        std::function<void()> change;
        std::size_t overlay;
        Shown after;
    };
    // The cases run in this order on one hero and each starts from what the last one left. The
    // second ends the cool-down that the first began, and each reservation or running skill is
    // taken back before the next one is set.
    const Case cases[] = {
        {"a cool-down begun", [&] { StartCoolDown(unit, *Row(500), 4.0f); }, 0, cooling},
        {"a cool-down over", [&] { unit->m_SkillInven->FindSkillInst(*Row(500))->m_Cooling = false; }, 0,
         idle},
        {"a skill reserved",
         [&] {
             // The reservation is written straight into the AI's list, without a tap, so the card
             // can learn of it just by looking at the AI.
             NAiBase::NSkillReserveInfo info;
             info.m_ReserveSkillData = Row(501);
             ai.SkillReserveInfoList().push_back(info);
         },
         1, reserved},
        {"the reservation taken back", [&] { ai.SkillReserveInfoList().clear(); }, 1, idle},
        {"a skill under way", [&] { ai.SetActiveSkillData(Row(501)); }, 1, reserved},
        {"the skill over", [&] { ai.SetActiveSkillData(nullptr); }, 1, idle},
        {"the ultimate cooling", [&] { StartCoolDown(unit, *Row(900), 4.0f); }, 2, cooling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three quiet frames let the card settle first. If it skips drawing while idle, it must
        // still notice the change on the single frame that follows.
        eng::testing::RunFrames(3, 0.0f);
        c.change();
        eng::testing::RunFrames(1, 0.0f);
        EXPECT_EQ(shown(c.overlay), c.after);
    }
    // This flash was set off by the second case. The later cases run frames of zero length, so its
    // fade has not moved on and it is still visible here.
    EXPECT_TRUE(m_Card->m_SkillCoolGuiList[0]->m_spFlash->Owner().ActiveSelf()) << "the ready flash";
}

// The label shows what the time left formats to at every frame, though it formats only near a step's edge:
// a cool-down run down in small steps, across whole seconds, tenths, the one-second switch and past zero.
TEST_F(DeckBarCardTest, TheCoolDownLabelShowsTheFormattedTimeLeftAtEveryFrame) {
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    m_Card->InitDeckInfoGui(unit);
    NSkillCoolGui* overlay = m_Card->m_SkillCoolGuiList[0].Get();
    ASSERT_NE(overlay, nullptr);
    constexpr float kDuration = 3.0f;
    // The small uneven step comes close to the label's edges from many distances, while the larger
    // ones jump across several tenths at once.
    for (const float step : {0.0137f, 0.05f, 0.1f, 0.25f}) {
        // The run goes up to 0.2 seconds beyond the duration, so the time left turns negative and
        // the label has to agree with CoolText there too.
        for (float proc = 0.0f; proc <= kDuration + 0.2f; proc += step) {
            overlay->SetCoolActive(proc, kDuration);
            ASSERT_EQ(overlay->m_txLabelCool->Text(), NSkillCoolGui::CoolText(kDuration - proc))
                << "step " << step << " time left " << kDuration - proc;
        }
        // A new cool-down starts from the top again.
        overlay->SetCoolActive(0.0f, kDuration);
    }
    // Going back up (a cool-down renewed) redraws as well.
    overlay->SetCoolActive(2.9f, kDuration);
    // The time left jumps from 0.1 to 2.5 seconds. A label that waited for the time to fall below
    // its next edge would keep the old text.
    overlay->SetCoolActive(0.5f, kDuration);
    EXPECT_EQ(overlay->m_txLabelCool->Text(), NSkillCoolGui::CoolText(2.5f));
}

}  // namespace

namespace {

// The battle screen's bar holds a card per deck slot, each with four skill buttons whose taps are the
// card's own: the bar that a player taps skills on.
TEST_F(DeckBarCardTest, TheBattleScreenBarHasACardPerDeckSlotWhoseButtonsTapItsSkills) {
    // The screen's template has to be registered before Find can look it up. The cards tested here
    // are the screen's own, not the fixture's m_Card.
    NSceneGameRootGui::RegisterTemplate();
    eng::SceneObject* object = NObjectTemplate::Find(NSceneGameRootGui::kPath)->Instantiate();
    auto* screen = object->GetComponent<NSceneGameRootGui>();
    ASSERT_EQ(screen->m_DeckInfoGuiList.size(), 5u);
    for (std::size_t slot = 0; slot < screen->m_DeckInfoGuiList.size(); ++slot) {
        NDeckInfoGui* card = screen->m_DeckInfoGuiList[slot].Get();
        ASSERT_TRUE(card);
        // Deck slots count from one and the list from zero, so the first card has slot 1.
        EXPECT_EQ(card->m_DeckSlot, slot + 1);
        ASSERT_EQ(card->m_IconSkillList.size(), 4u);
        ASSERT_EQ(card->m_OnPorcessSkillList.size(), 4u);
        for (std::size_t b = 0; b < 4; ++b) {
            const auto* button = Button(card, b)->GetComponent<eng::GuiButton>();
            ASSERT_TRUE(button);
            // Exactly one handler is expected, since a second one would make a single tap act
            // twice.
            ASSERT_EQ(button->onClick.size(), 1u);
            EXPECT_EQ(button->onClick[0].target.Get(), card);
            // The handler is stored by method name, and those names count from one: button 0 calls
            // "OnClickSkill1". Renaming the methods means changing the stored names as well.
            EXPECT_EQ(button->onClick[0].operation, "OnClickSkill" + std::to_string(b + 1));
            EXPECT_EQ(card->m_OnPorcessSkillList[b]->m_ParentDeckInfoGui.Get(), card);
        }
    }

    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    // Without an enemy in reach the tap would be refused, as in the log line test, and nothing
    // would be reserved.
    Spawn(NTeamFlag::Enemy, {0, 0, 1});
    NDeckInfoGui* card = screen->m_DeckInfoGuiList[0].Get();
    card->InitDeckInfoGui(unit);
    // The tap goes through the button's stored handlers instead of calling OnClickSkill1 directly,
    // so the wiring between button and card is tested as well.
    eng::GuiCallback::ExecuteAll(Button(card, 0)->GetComponent<eng::GuiButton>()->onClick);
    EXPECT_TRUE(unit->m_Ai->IsReserveSkill(*Row(500)));
}

// A hero of four active skills on a card as the battle screen builds it: the card's two active buttons show
// the first two, the ultimate's shows the ultimate, and the successor's button, with no successor skill to
// cast, is hidden rather than showing a third or fourth active skill. Each tap casts what its button shows.
TEST_F(DeckBarCardTest, AHeroOfFourActiveSkillsShowsOnEachButtonTheSkillItsTapCasts) {
    // The hero's row is copied, given two more active skills behind 500 and 501, and handed back
    // together with the row of hero 1002.
    NCardData hero = *m_Data->FindCardData(1001);
    hero.m_ActiveSkillDataId2 = 502;
    hero.m_ActiveSkillDataId3 = 503;
    SetCardRows({hero, *m_Data->FindCardData(1002)});
    for (int id : {500, 501, 502, 503, 900}) {
        // Each skill gets an icon name made from its id, so the sprite on a button tells which
        // skill it shows.
        Skill(id).m_IconSpriteName = "skill_" + std::to_string(id);
    }
    CommitSkills();
    NSceneGameRootGui::RegisterTemplate();
    eng::SceneObject* object = NObjectTemplate::Find(NSceneGameRootGui::kPath)->Instantiate();
    NDeckInfoGui* card = object->GetComponent<NSceneGameRootGui>()->m_DeckInfoGuiList[0].Get();
    ASSERT_TRUE(card);
    StartBattle(NGameMode::Adventure);
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    Spawn(NTeamFlag::Enemy, {0, 0, 1});
    card->InitDeckInfoGui(unit);

    struct Case {
        std::size_t button;
        int shown;  // 0: hidden
    };
    // Buttons 0 and 1 take the first two active skills, button 2 the ultimate, and button 3 is
    // hidden. Skills 502 and 503 appear nowhere in the table because no button may show them.
    const Case cases[] = {{0, 500}, {1, 501}, {2, 900}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(Button(card, c.button)->ActiveSelf(), c.shown != 0);
        // On the hidden button the expected index is 0, so no skill id may be left in its press
        // handler.
        EXPECT_EQ(card->m_OnPorcessSkillList[c.button]->m_SkillIndex, c.shown) << "the hold's tooltip";
        if (c.shown != 0) {
            EXPECT_EQ(card->m_IconSkillList[c.button]->GetComponent<eng::GuiSprite>()->SpriteName(),
                      "skill_" + std::to_string(c.shown));
        }
        // Reservations from the button before are dropped, so what is found afterwards comes from
        // this tap alone.
        unit->m_Ai->SkillReserveInfoList().clear();
        // The handlers are run on the hidden button too, although a player could not tap it. Even
        // then nothing may be reserved.
        eng::GuiCallback::ExecuteAll(Button(card, c.button)->GetComponent<eng::GuiButton>()->onClick);
        // All five skills are asked for, not just the expected one, so a tap that reserved a wrong
        // or an additional skill would show up in the list.
        std::vector<int> reserved;
        for (int id : {500, 501, 502, 503, 900}) {
            if (unit->m_Ai->IsReserveSkill(*Row(id))) {
                reserved.push_back(id);
            }
        }
        EXPECT_EQ(reserved, c.shown != 0 ? std::vector<int>{c.shown} : std::vector<int>{});
    }
    // The skills without a button are no button's: a lesson that points at them finds none.
    for (int id : {502, 503}) {
        // The lookups answer for skills on buttons, not for each skill the hero owns: 502 gives
        // Skill_None and no sprite although the hero has it.
        EXPECT_EQ(card->FindSkillSlot(Row(id).get()), NSKillInstType::Skill_None) << id;
        EXPECT_EQ(card->FindSkillSprite(Row(id).get()), nullptr) << id;
    }
}

}  // namespace
