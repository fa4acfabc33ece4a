// A finger on the battle field from a script: a unit named as the transcript names it, or a point, pressed
// and lifted (or drawn on) through the input queue, and taken by the field's picker as a player's finger is.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "engine/scene3d/Camera.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/FieldUnits.h"
#include "testing/player/PlayerCommand.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Rounds to the nearest whole pixel and drops z, so a projected point such as 639.7,360.2 reads
// "640,360" and can be compared as text with the coordinates a script line uses.
std::string PointText(const eng::Vector3& at) {
    return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
}

// The field's picker, writing down what each phase of the finger brought it.
class RecordingPicker : public NPickManagerBase {
    // The overrides stand in for the base picker's own handling of a finger, so a touch here
    // leaves only text behind and the units stay as SetUp placed them.
    ENG_CLASS(RecordingPicker, NPickManagerBase)
public:
    void ProcInputDown(NTouchInfo& /*tcInfo*/, const eng::Vector3& at) override {
        m_Heard.push_back("down " + PointText(at));
    }
    void ProcInputMove(NTouchInfo& /*tcInfo*/, const eng::Vector3& at,
                       const eng::Vector3& /*delta*/) override {
        m_Heard.push_back("move " + PointText(at));
    }
    void ProcInputUp(NTouchInfo& /*tcInfo*/, const eng::Vector3& at) override {
        m_Heard.push_back("up " + PointText(at));
    }
    // Entries stand in order of arrival, so the front is the press and the back the latest phase.
    // Nothing here empties the list: a test that plays several lines clears it between them.
    std::vector<std::string> m_Heard;
};

// A field seen by a camera at the origin looking along +z: the account's hero 1006 stands where the middle of
// the screen shows its body, an enemy of troop slot 4 to its right.
class FieldTouchTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        auto* camera = eng::SceneObject::Create("Field Camera")->AddComponent<eng::Camera>();
        camera->SetFieldOfView(60.0f);
        m_Picker = eng::SceneObject::Create("Picker")->AddComponent<RecordingPicker>();
        // The picker and Screen() share this camera, so expected pixels come from the same
        // projection the field uses.
        m_Picker->m_PickCamera = eng::Ref<eng::Camera>(camera);
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        // The units are looked up through these static instances, not through the fixture's
        // pointers. One test resets them to leave the battle while the objects live on.
        NDeckManager::sm_Instance = m_Deck;
        NEnemyManager::sm_Instance = m_Enemies;
        // The body lies on the camera's axis at depth 10, which puts it at the middle of the
        // 1280x720 screen, 640,360, whatever the field of view.
        m_Hero = Enlist(*m_Deck, NTeamFlag::User, 1006, 5006, 1, {0.0f, 0.0f, 10.0f});
        m_Enemy = Enlist(*m_Enemies, NTeamFlag::Enemy, 1101, NCardManager::kBattleSeqBase + 7, 4,
                         {3.0f, 0.0f, 10.0f});
        eng::testing::RunFrames(1);
    }
    // A unit of the side whose body (its hit point, 1.3 above its feet without a card row) stands at `body`.
    static NPlayer* Enlist(NCardManager& side, NTeamFlag team, int cardIndex, std::uint64_t seq, int slot,
                           const eng::Vector3& body) {
        auto* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
        auto card = std::make_shared<NCardInstance>(cardIndex);
        card->SetCard_Seq(seq);
        unit->SetCardInst(card);
        unit->SetTeamFlag(team);
        // The position is that of the feet. A body wanted at y 0 puts the feet at -1.3, and
        // GetHitPosition() then comes back to 0.
        unit->Owner().SetPosition(body - eng::Vector3{0.0f, 1.3f, 0.0f});
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        // For an enemy this slot ends up in the transcript name, "(enemy slot 4)". It is kept in
        // the roster record and not on the unit, so a unit found without a roster has no slot to
        // show.
        record->m_DeckSlot = slot;
        side.m_PlayerList.push_back(record);
        return unit;
    }
    // Queues one script line and steps the player until it is idle. It checks nothing and clears
    // nothing: callers reset the failure and the heard phases themselves and look at them
    // afterwards.
    void Play(const std::string& line) {
        m_Player.Add(line, 1);
        // The limit of 12 frames ends the loop even for a line that does not finish. OnFrame()
        // goes before the engine's frame so that input queued by the player can be taken in that
        // same frame.
        for (int frame = 0; frame < 12 && !m_Player.Idle(); ++frame) {
            m_Player.OnFrame();
            eng::testing::RunFrames(1);
        }
        eng::testing::RunFrames(2);
    }
    // Reads the camera through m_Picker, so it may be called only while the picker is alive.
    std::string Screen(const NPlayer* unit) const {
        return PointText(m_Picker->m_PickCamera->WorldToScreenPoint(unit->GetHitPosition()));
    }

    // Declared before m_Player, whose callback writes here: members are built in this order and
    // destroyed in reverse, so the list outlives the callback.
    std::vector<std::string> m_Reports;
    testing_player::CommandPlayer m_Player{[this](const std::string& text) { m_Reports.push_back(text); }};
    RecordingPicker* m_Picker = nullptr;
    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemies = nullptr;
    NPlayer* m_Hero = nullptr;
    NPlayer* m_Enemy = nullptr;
};

TEST_F(FieldTouchTest, UnitsGoByTheirTranscriptNames) {
    EXPECT_EQ(testing_player::UnitName(*m_Hero), "hero 1006 (seq 5006)");
    EXPECT_EQ(testing_player::UnitName(*m_Enemy), "monster 1101 (enemy slot 4)");
    struct Case {
        const char* name;
        const NPlayer* unit;
    };
    // A hero answers to the short name or to the full one with the right seq. An enemy needs its
    // slot, since "monster 1101" alone finds nothing. "hero 100" shows that a mere prefix of 1006
    // is no match.
    const Case cases[] = {
        {"hero 1006", m_Hero},
        {"hero 1006 (seq 5006)", m_Hero},
        {"monster 1101 (enemy slot 4)", m_Enemy},
        {"hero 1006 (seq 5007)", nullptr},
        {"hero 100", nullptr},
        {"monster 1101", nullptr},
        {"monster 1101 (enemy slot 3)", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing_player::FieldUnitNamed(c.name), c.unit) << c.name;
    }
    EXPECT_EQ(testing_player::FieldUnitNames(), "hero 1006 (seq 5006), monster 1101 (enemy slot 4)");
}

TEST_F(FieldTouchTest, AFingerIsPressedWhereTheUnitShowsAndLiftedThereOrWhereItIsDrawnTo) {
    // An ASSERT, because the cases below spell out 640,360 for the hero. The enemy's pixel is
    // computed instead of written down.
    ASSERT_EQ(Screen(m_Hero), "640,360") << "the camera sees the hero's body in the middle";
    const std::string enemy = Screen(m_Enemy);
    struct Case {
        const char* line;
        std::string first;
        std::string last;
        bool moves;
    };
    // With one target the finger lifts where it went down and no move is heard. With two, the lift
    // is at the second target and at least one move comes between. Quotes around a name are not
    // part of it.
    const Case cases[] = {
        {"touch hero 1006", "down 640,360", "up 640,360", false},
        {"touch 200,100", "down 200,100", "up 200,100", false},
        {"touch hero 1006 to monster 1101 (enemy slot 4)", "down 640,360", "up " + enemy, true},
        {"touch \"monster 1101 (enemy slot 4)\" to 500,200", "down " + enemy, "up 500,200", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_Picker->m_Heard.clear();
        Play(c.line);
        EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
        // Two entries at least, so that front and back below are different phases and neither is
        // read from an empty list.
        ASSERT_GE(m_Picker->m_Heard.size(), 2u);
        EXPECT_EQ(m_Picker->m_Heard.front(), c.first);
        EXPECT_EQ(m_Picker->m_Heard.back(), c.last);
        const bool moved = std::any_of(m_Picker->m_Heard.begin(), m_Picker->m_Heard.end(),
                                       [](const std::string& heard) { return heard.starts_with("move "); });
        EXPECT_EQ(moved, c.moves);
        // Exactly one press for each line: a drawn finger stays the same finger and is not pressed
        // again on its way.
        EXPECT_EQ(std::count_if(m_Picker->m_Heard.begin(), m_Picker->m_Heard.end(),
                                [](const std::string& heard) { return heard.starts_with("down "); }),
                  1);
        // rfind with position 0 can match only at the start, so this asks whether the latest
        // report begins with "touch ".
        EXPECT_EQ(m_Reports.back().rfind("touch ", 0), 0u) << "the transcript tells the touch";
    }
}

TEST_F(FieldTouchTest, ATouchThatCannotReachTheFieldFailsSayingWhy) {
    struct Case {
        const char* line;
        const char* failure;
    };
    // In the second case the first target is good and only the second is unknown, yet no press may
    // be heard: both ends are settled before the finger goes down. On a screen 1280 wide the last
    // column is 1279, so 1280 is the first x outside, as -1 is on the left.
    const Case cases[] = {
        {"touch hero 1007",
         "no unit on the field is \"hero 1007\"; the field holds hero 1006 (seq 5006), "
         "monster 1101 (enemy slot 4)"},
        {"touch hero 1006 to hero 1007", "no unit on the field is \"hero 1007\""},
        {"touch 1280,10", "the point \"1280,10\" lies off the screen (1280x720)"},
        {"touch -1,10", "the point \"-1,10\" lies off the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_Picker->m_Heard.clear();
        // Play() leaves an earlier failure in place, so without this a case could be judged by the
        // text of the one before.
        m_Player.ClearFailure();
        Play(c.line);
        EXPECT_NE(m_Player.Failure().find(c.failure), std::string::npos) << m_Player.Failure();
        EXPECT_TRUE(m_Picker->m_Heard.empty()) << "no finger went out";
    }
    // A widget over the unit takes the finger, as it takes a player's.
    Widget("Cover", &m_Panel->Owner(), 0.0f, 0.0f, 100, 100);
    eng::testing::RunFrames(1);
    m_Player.ClearFailure();
    Play("touch hero 1006");
    // The message is matched in two pieces, its start and its end, which leaves the widget's path
    // above "/Cover" open.
    EXPECT_NE(m_Player.Failure().find("a widget stands over \"hero 1006\" at 640,360 (\""), std::string::npos)
        << m_Player.Failure();
    EXPECT_NE(m_Player.Failure().find("/Cover\" takes it)"), std::string::npos) << "it names the widget";
    // Without a field's picker there is nothing to touch.
    eng::World::DestroyImmediate(&m_Picker->Owner());
    m_Player.ClearFailure();
    Play("touch 10,10");
    EXPECT_NE(m_Player.Failure().find("no field to touch"), std::string::npos) << m_Player.Failure();
}

TEST_F(FieldTouchTest, OutsideABattleTheFieldIsTheScenesOwnUnitsInSceneOrder) {
    // A hero screen's troop: no battle's rosters, only the units its scene stands up.
    NDeckManager::sm_Instance.Reset();
    NEnemyManager::sm_Instance.Reset();
    auto* shown = eng::SceneObject::Create("Hero2")->AddComponent<NPlayer>();
    auto card = std::make_shared<NCardInstance>(1003);
    card->SetCard_Seq(5003);
    shown->SetCardInst(card);
    // Feet at -1.3 put the body at (-3, 0, 10), the mirror of the enemy's place, so its pixel
    // differs from those of the other two units.
    shown->Owner().SetPosition({-3.0f, -1.3f, 10.0f});
    auto* hidden = eng::SceneObject::Create("Hero3")->AddComponent<NPlayer>();
    hidden->SetCardInst(std::make_shared<NCardInstance>(1001));
    hidden->Owner().SetActive(false);
    eng::testing::RunFrames(1);
    // With no roster to give a slot, the enemy is told by its side, "(enemy side)".
    EXPECT_EQ(testing_player::FieldUnitNames(),
              "hero 1006 (seq 5006), monster 1101 (enemy side), hero 1003 (seq 5003)");
    EXPECT_EQ(testing_player::FieldUnitNamed("hero 1003"), shown);
    EXPECT_EQ(testing_player::FieldUnitNamed("hero 1001"), nullptr) << "a hidden unit is not on the field";
    Play("touch hero 1003");
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    ASSERT_FALSE(m_Picker->m_Heard.empty());
    EXPECT_EQ(m_Picker->m_Heard.front(), "down " + Screen(shown));
}

TEST(PlayerCommandTest, TouchReadsOneTargetOrTwoJoinedByTo) {
    using testing_player::PlayerCommand;
    struct Case {
        const char* line;
        const char* first;
        const char* second;
        const char* error;
    };
    // Parsing alone, with no scene: names need not belong to a unit. An empty second target means
    // a plain touch. A missing target on either side of "to", or a second "to", gives the usage
    // text.
    const Case cases[] = {
        {"touch hero 1006", "hero 1006", "", ""},
        {"touch 640,360", "640,360", "", ""},
        {"touch hero 1006 to monster 1101 (enemy slot 4)", "hero 1006", "monster 1101 (enemy slot 4)", ""},
        {"touch \"monster 1101 (enemy slot 4)\" to 500,200", "monster 1101 (enemy slot 4)", "500,200", ""},
        {"touch", "", "", "usage: touch TARGET [to TARGET]"},
        {"touch hero 1006 to", "", "", "usage: touch TARGET [to TARGET]"},
        {"touch to hero 1006", "", "", "usage: touch TARGET [to TARGET]"},
        {"touch hero 1 to hero 2 to hero 3", "", "", "usage: touch TARGET [to TARGET]"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<PlayerCommand> command = PlayerCommand::Parse(c.line, 1, error);
        EXPECT_EQ(error, c.error) << c.line;
        // A command comes back exactly when the error is empty. The targets are compared only
        // then, so the empty strings in the failing rows are fillers.
        ASSERT_EQ(command.has_value(), std::string(c.error).empty()) << c.line;
        if (command) {
            EXPECT_EQ(command->kind, PlayerCommand::Kind::Touch) << c.line;
            EXPECT_EQ(command->first, c.first) << c.line;
            EXPECT_EQ(command->second, c.second) << c.line;
            EXPECT_TRUE(command->IsInput()) << "a replay feeds it back: " << c.line;
        }
    }
}

}  // namespace

// Stands outside the unnamed namespace, whose names remain visible to the rest of this source
// file.
ENG_OPERATIONS(RecordingPicker)
