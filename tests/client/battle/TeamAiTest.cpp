/*
 * Exercises one side's roster as NDeckManager runs it: turn order of the AIs, HP total, random
 * picks, formation lines, revival, and which cinematics and skills are stopped or hidden. SetUp
 * lays down the card rows, and Add then appends units to m_PlayerList through NPlayerStateInfo
 * records; most tests change units or records and ask m_Side again. PlayCinematic and StartSkill
 * put a unit in the middle of a cinematic or a skill without a battle running. The revival tests
 * start RebirthDeckCo as a task and move time on with RunFrames, so their results depend on frame
 * counts.
 */
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NSkillData.h"
#include "client/wire/NetRaidInfo.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/World.h"
#include "tests/client/battle/TeamFixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using team::Hero;

// An AI that writes its name into a shared transcript when it thinks or updates.
class TranscriptAi : public NAiBase {
    ENG_CLASS(TranscriptAi, NAiBase)
public:
    void ThinkAi() override { m_Transcript->push_back("think " + m_Name); }
    void UpdateAi() override {
        m_Transcript->push_back("update " + m_Name);
        // The hook runs after the unit's own line is written, so a hook that destroys other units
        // or changes tickets never loses the line of the unit that did it.
        if (m_OnUpdate) {
            m_OnUpdate();
        }
    }
    // Points at a vector local to the test and is not owned. It must be set before the first
    // ThinkAi or UpdateAi, as both write through it without a null check.
    std::vector<std::string>* m_Transcript = nullptr;
    std::string m_Name;
    // Empty for units that only record. A hook captures test locals by reference, so it must not
    // outlive the test body.
    std::function<void()> m_OnUpdate;
};

ENG_OPERATIONS(TranscriptAi)

// An AI that counts the post-skill notices it gets.
class PostSkillAi : public NAiBase {
    ENG_CLASS(PostSkillAi, NAiBase)
public:
    // Keeps the skill's index instead of a bare count, so a test sees both how often a skill was
    // reported and which one.
    void OnPostSkill(const NSkillData& skill) override { m_Notices.push_back(skill.m_SkillIndex); }
    std::vector<int> m_Notices;
};

ENG_OPERATIONS(PostSkillAi)

// One side (the player's) with units made on the fly; heroes 1141 and 2000 are of those card groups.
class TeamAiTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        NCardData boss;
        boss.m_CardIndex = 1141;
        // Index and group are equal in both rows, so a test can add hero 1141 and then except
        // group 1141 by the same number.
        boss.m_CardGroup = 1141;
        NCardData other;
        other.m_CardIndex = 2000;
        other.m_CardGroup = 2000;
        SetCardRows({boss, other});
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Side = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    }

    // A unit on the side's roster: a hero of that row, that state, HP and remaining life.
    NPlayer* Add(std::uint32_t cardIndex, NPlayer::NPlayerState state = NPlayer::NPlayerState::Enable,
                 std::int64_t hp = 100, float lifeTime = 0.0f) {
        // The hero's number is the roster size plus one: 1 for the first unit, 2 for the second.
        // Numbers stay distinct as long as no record is erased between two calls.
        NPlayer* unit = MakeUnit(Hero(m_Side->m_PlayerList.size() + 1, cardIndex), NTeamFlag::User);
        unit->m_PlayerState = state;
        unit->m_Ability->SetForceHpMax(hp);
        unit->m_Ability->SetHp(hp);
        // 0 stands for a unit without limited life; a positive value makes it one that GetTotalHp
        // leaves out.
        unit->SetLifeTime(lifeTime);
        // The record refers to the unit while the unit's scene object owns it, so destroying the
        // unit leaves its record in the roster.
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        m_Side->m_PlayerList.push_back(record);
        return unit;
    }

    // Gives the unit a cinema handle playing a cinematic (looping or not); returns the cinematic's object.
    static eng::SceneObject* PlayCinematic(NPlayer* unit, bool looping) {
        // Each kind has its own path, so a looping and a plain cinematic can be registered side by
        // side in one test. Repeated calls of one kind register the same settings again.
        const char* path = looping ? "bundle/shape/cine/loop.prefab" : "bundle/shape/cine/once.prefab";
        NObjectTemplate::Register(path, "", [looping](eng::SceneObject& root) {
            auto* cine = root.AddComponent<eng::CutScene>();
            // Thirty seconds is longer than any test here lets a cinematic play; those that start
            // one run no frames, so it is still playing when they look at it.
            cine->SetDuration(30.0f);
            cine->SetIsLooping(looping);
        });
        // Only units passed through here get a handle; on the others m_CineHandle stays null, and
        // some tests depend on that.
        unit->m_CineHandle = unit->Owner().AddComponent<NCinemaHandle>();
        return unit->m_CineHandle->PlayCine(path, eng::Vector3{1.0f}, 1.0f, true, false);
    }
    // Puts the unit in the motion of that skill: the skill row's ultimate flag and animation number.
    static void StartSkill(NPlayer* unit, bool ultimate, int mecanim, int aniSkill) {
        auto skill = std::make_shared<NSkillData>();
        skill->m_SkillIndex = 700;
        skill->m_Mecanim0 = mecanim;
        // The skill's index is 700 in either case. It counts as the ultimate when the AI's
        // ultimate index matches it; 701 makes the same row an ordinary skill.
        unit->m_Ai->m_UltimateSkillIndex = ultimate ? 700 : 701;
        unit->m_Ai->SetActiveSkillData(skill);
        unit->m_Ai->AniState_Skill(aniSkill);
    }

    NDeckManager* m_Side = nullptr;
};

TEST_F(TeamAiTest, UnitsThinkAndUpdateInAscendingTicketOrder) {
    std::vector<std::string> transcript;
    // Tickets 3, 1, 3, 2 sort to b, d, a, c. The two units with ticket 3 are apart in the roster
    // with a lower ticket after each of them or between them, so the sort has to move units and
    // still keep a before c.
    const struct {
        const char* name;
        int ticket;
    } units[] = {{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}};
    for (const auto& u : units) {
        auto* object = eng::SceneObject::Create(u.name);
        auto* unit = object->AddComponent<NPlayer>();
        auto* ai = object->AddComponent<TranscriptAi>();
        ai->m_Transcript = &transcript;
        ai->m_Name = u.name;
        ai->m_AiTacticalTicket = u.ticket;
        unit->m_Ai = ai;
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        m_Side->m_PlayerList.push_back(record);
    }
    // An entry whose unit is gone takes no part.
    m_Side->m_PlayerList.insert(m_Side->m_PlayerList.begin() + 1, std::make_shared<NPlayerStateInfo>());

    // Two separate passes over the whole side, so all four think lines come before the first
    // update line.
    m_Side->ThinkAi();
    m_Side->UpdateAi();

    // Equal tickets keep the roster's order, so a replay thinks in the same order.
    EXPECT_EQ(transcript, (std::vector<std::string>{"think b", "think d", "think a", "think c", "update b",
                                                    "update d", "update a", "update c"}));
    // Five records are the four units and the empty one inserted at index 1.
    EXPECT_EQ(m_Side->m_PlayerList.size(), 5u) << "the roster itself is not reordered";
}

// The side keeps the order from pass to pass: each change between passes shows in the next one, and a unit
// destroyed during a pass by an earlier unit's step is passed by.
TEST_F(TeamAiTest, TheTicketOrderFollowsTicketsAndTheRosterFromPassToPass) {
    std::vector<std::string> transcript;
    // Entries are not removed when an AI is destroyed, so a name must not be looked up for use
    // after its AI is gone.
    std::map<std::string, TranscriptAi*> ais;
    const auto add = [&](const std::string& name, int ticket) {
        auto* object = eng::SceneObject::Create(name);
        auto* unit = object->AddComponent<NPlayer>();
        auto* ai = object->AddComponent<TranscriptAi>();
        ai->m_Transcript = &transcript;
        ai->m_Name = name;
        ai->m_AiTacticalTicket = ticket;
        unit->m_Ai = ai;
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        m_Side->m_PlayerList.push_back(record);
        ais[name] = ai;
    };
    // Clears the transcript first and returns a copy, so each expectation sees the lines of its
    // own pass only.
    const auto pass = [&] {
        transcript.clear();
        m_Side->UpdateAi();
        return transcript;
    };
    using Lines = std::vector<std::string>;
    add("a", 1);
    add("b", 2);
    add("c", 3);
    EXPECT_EQ(pass(), (Lines{"update a", "update b", "update c"}));
    EXPECT_EQ(pass(), (Lines{"update a", "update b", "update c"})) << "nothing changed";

    // Ticket 0 sorts before 1 and 2, so c moves from last to first although the roster is
    // untouched.
    ais["c"]->m_AiTacticalTicket = 0;
    EXPECT_EQ(pass(), (Lines{"update c", "update a", "update b"})) << "a ticket taken";

    // The whole object goes, unit and AI together, but its record stays at index 1. The next pass
    // meets three records and two living units.
    eng::World::DestroyImmediate(&ais["b"]->Owner());
    EXPECT_EQ(pass(), (Lines{"update c", "update a"})) << "a unit destroyed, its record left";

    // Drops the dead record of b and appends d, leaving a, c, d with tickets 1, 0, 1. The roster
    // holds three records before and after, so its size alone would not reveal the change.
    m_Side->m_PlayerList.erase(m_Side->m_PlayerList.begin() + 1);
    add("d", 1);
    EXPECT_EQ(pass(), (Lines{"update c", "update a", "update d"})) << "a unit joined, equal tickets";

    // A new AI on a known unit, with the old one's ticket.
    NPlayer* unitA = m_Side->m_PlayerList[0]->m_Player.Get();
    // Only the AI component is destroyed; unit and record stay. As the new AI takes ticket 1 as
    // well, neither the roster nor the tickets differ from the last pass, and only the AI itself
    // is new.
    eng::World::DestroyImmediate(ais["a"]);
    auto* again = unitA->Owner().AddComponent<TranscriptAi>();
    again->m_Transcript = &transcript;
    again->m_Name = "a2";
    again->m_AiTacticalTicket = 1;
    unitA->m_Ai = again;
    EXPECT_EQ(pass(), (Lines{"update c", "update a2", "update d"})) << "an AI replaced";

    // The pass runs c (0), a2 (1), d (1). When a2 fires the hook, c has already updated and d has
    // not: d must be skipped in this same pass, while c's ticket 5 counts only from the next one.
    again->m_OnUpdate = [&] {
        eng::World::DestroyImmediate(&ais["d"]->Owner());
        ais["c"]->m_AiTacticalTicket = 5;
    };
    EXPECT_EQ(pass(), (Lines{"update c", "update a2"})) << "a unit destroyed during the pass";
    // The hook must not fire again, since the entry for d now points at a destroyed AI. The next
    // pass then sorts a2 (1) before c (5).
    again->m_OnUpdate = nullptr;
    EXPECT_EQ(pass(), (Lines{"update a2", "update c"})) << "a ticket taken during the last pass";
}

// Cut short inside its cinematic or not, a skill ends once: buffs that count skill ends count it once.
TEST_F(TeamAiTest, AStoppedSkillIsToldOnceThatItEnded) {
    struct Case {
        const char* name;
        bool cinematic;
        bool activeSkill;
        std::size_t notices;
    };
    const Case cases[] = {
        {"inside its cinematic", true, true, 1},
        {"animation only", false, true, 1},
        {"no active skill", true, false, 0},
    };
    for (const Case& c : cases) {
        auto* object = eng::SceneObject::Create(c.name);
        auto* unit = object->AddComponent<NPlayer>();
        auto* ai = object->AddComponent<PostSkillAi>();
        unit->m_Ai = ai;
        // The AI was added by hand, so the link is set in both directions: the unit to its AI
        // above, and the AI back to its unit here.
        ai->m_Player = eng::Ref<NPlayer>(unit);
        if (c.cinematic) {
            PlayCinematic(unit, false);
        }
        StartSkill(unit, true, 1, 1);
        if (!c.activeSkill) {
            // Taken away after StartSkill, so the skill animation is still set but no row is left
            // to report; the stop must then send no notice.
            ai->SetActiveSkillData(nullptr);
        }
        ai->StopSkillSync();
        // The parentheses matter: they build c.notices copies of 700, so 1 gives {700} and 0 gives
        // an empty list. A second notice or another skill's index would both fail.
        EXPECT_EQ(ai->m_Notices, std::vector<int>(c.notices, 700)) << c.name;
        // The animation-only case has no handle, so the null test has to come before the call.
        EXPECT_FALSE(unit->m_CineHandle && unit->m_CineHandle->IsPlayingCine()) << c.name;
    }
}

TEST_F(TeamAiTest, TotalHpSumsEnabledUnitsWithoutLimitedLifeIn64Bits) {
    // 3,000,000,000 is already above the signed 32-bit limit of 2,147,483,647, and the sum of
    // 7,000,000,000 is above 2^32. Counting the disabled unit or the one with limited life would
    // add 100 or 500 to it.
    Add(2000, NPlayer::NPlayerState::Enable, 3'000'000'000);
    Add(2000, NPlayer::NPlayerState::Enable, 4'000'000'000);
    Add(2000, NPlayer::NPlayerState::Disable, 100);
    Add(2000, NPlayer::NPlayerState::Enable, 500, 10.0f);
    EXPECT_EQ(m_Side->GetTotalHp(), 7'000'000'000);
    EXPECT_TRUE(m_Side->IsAlive());
}

TEST_F(TeamAiTest, RandomUnitLeavesOutTheExceptedGroupAndDisabledUnits) {
    Add(1141);
    NPlayer* other = Add(2000);
    Add(2000, NPlayer::NPlayerState::Disable);
    // Just one unit qualifies, so each draw has a certain answer. Repeating it catches a left-out
    // unit that would turn up only in some draws.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(m_Side->GetPlayerRand(1141), other);
    }
    // With no unit enabled, the pick must return null even though 0 excepts neither of the groups
    // on this roster.
    for (const auto& record : m_Side->m_PlayerList) {
        record->m_Player->m_PlayerState = NPlayer::NPlayerState::Disable;
    }
    EXPECT_EQ(m_Side->GetPlayerRand(0), nullptr);
    EXPECT_FALSE(m_Side->IsAlive());
}

TEST_F(TeamAiTest, ClearingAiLeavesNoStateAndSetsTheSkillLock) {
    NPlayer* first = Add(2000);
    NPlayer* second = Add(2000);
    for (NPlayer* unit : {first, second}) {
        // Both units leave the empty state first, so finding AiState_None later shows that the
        // call cleared it.
        unit->m_Ai->SetAiState_Move(eng::Vector3{1.0f, 0.0f, 0.0f});
    }
    // The second round with false shows that the lock takes the value passed in and is not merely
    // switched on.
    for (bool lock : {true, false}) {
        m_Side->ClearAiAndUltimate(lock);
        for (NPlayer* unit : {first, second}) {
            EXPECT_EQ(unit->m_Ai->AiState(), NAiState::AiState_None);
            EXPECT_EQ(unit->m_Ai->LockSkillAttack(), lock);
        }
    }
}

// Units on deck slots 1 to 5 of base troop 1.
TEST_F(TeamAiTest, FormationLinesFallBackToTheOtherLineWhenTheirsIsDown) {
    // Six entries for five units: index 0 stays null so that a slot number is also the index.
    std::vector<NPlayer*> bySlot(6, nullptr);
    for (std::uint8_t slot = 1; slot <= 5; ++slot) {
        NPlayer* unit = Add(2000);
        // Replaces the hero made by Add, which has no troop placement; the lines need a slot to
        // sort the units by.
        unit->SetCardInst(
            team::Hero(slot, 2000, {team::Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot)}));
        bySlot[slot] = unit;
    }
    bySlot[1]->m_PlayerState = NPlayer::NPlayerState::Disable;
    auto units = [&](std::initializer_list<int> slots) {
        NCardManager::PlayerList list;
        for (int slot : slots) {
            list.emplace_back(bySlot[static_cast<std::size_t>(slot)]);
        }
        return list;
    };
    struct Case {
        const char* name;
        NFormationType formation;
        bool front;
        bool force;
        NCardManager::PlayerList expected;
    };
    // The digits count the back line, then the front. 41 has slot 1 in front and 2 to 5 behind, 32
    // has 3 to 5 behind, and 14 has 1 to 4 in front. Slot 1 is down in every case: for 41 that
    // empties the front and brings the fallback, for 14 it only shortens the line, and force
    // returns the line regardless of state.
    const Case cases[] = {
        {"41 front, its one unit down: the back line", NFormationType::FormationType_41, true, false,
         units({2, 3, 4, 5})},
        {"41 front, forced: the unit down counts", NFormationType::FormationType_41, true, true, units({1})},
        {"32 back line", NFormationType::FormationType_32, false, false, units({3, 4, 5})},
        {"14 front without its unit down", NFormationType::FormationType_14, true, false, units({2, 3, 4})},
        {"no formation: no line", NFormationType::FormationType_None, true, true, {}},
    };
    for (const Case& c : cases) {
        m_Side->m_PrepareFormationType = c.formation;
        EXPECT_EQ(c.front ? m_Side->GetFrontLine(c.force) : m_Side->GetBackLine(c.force), c.expected)
            << c.name;
    }
    // The forward unit is the one on the lowest occupied slot, enabled or not: slot 1 is still
    // disabled here. The formation is also still None from the last case.
    EXPECT_EQ(m_Side->GetForwardPlayer(), bySlot[1]);
    m_Side->m_PlayerList.erase(m_Side->m_PlayerList.begin(), m_Side->m_PlayerList.begin() + 2);
    EXPECT_EQ(m_Side->GetForwardPlayer(), bySlot[3]) << "slots 1 and 2 empty";
}

// The server keeps a raid boss's HP in 64 bits; a boss past 2^32 HP must not come back with a fraction.
TEST_F(TeamAiTest, RaidBossTakesTheServersFullHp) {
    NPlayer* boss = Add(1141);
    NetRaidInfo raid;
    raid.MaxHP = 6'000'000'000;
    // The last digits show any narrowing. A float near 5,000,000,000 has steps of 512 and would
    // give 5,000,000,000, while 32 bits would leave 705,032,827.
    raid.CurHP = 5'000'000'123;
    raid.RaidLevel = 7;
    raid.attribute = NAttribute::Fire;
    NCardManager::SetRaidBossValues(boss, raid);
    EXPECT_EQ(boss->m_Ability->Hp(), 5'000'000'123);
    EXPECT_EQ(boss->m_Ability->ForceHpMax(), 6'000'000'000);
    EXPECT_EQ(boss->CardInst()->Level(), 7);
    EXPECT_EQ(boss->Attribute(), NAttribute::Fire);
}

TEST_F(TeamAiTest, RevivalGivesEveryUnitTheBuffHalfASecondApartThenTheBattleBegins) {
    team::SetBuffRows(*m_Data, {31050});
    auto* manager = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    manager->SetGameState(NGameState::NGameState_GameOverWait);
    std::vector<NPlayer*> units;
    for (int i = 0; i < 5; ++i) {
        units.push_back(Add(2000));
        // Starts above zero, so the 0 expected at the end proves that revival resets it.
        units.back()->m_ReviveCount = 2;
    }
    m_Side->StartTask(m_Side->RebirthDeckCo());
    // Five units at half a second each make 2.5 s. At 60 frames a second, 144 frames stop just
    // short of that and the 12 further frames go just past it, which pins the moment the battle
    // begins.
    eng::testing::RunFrames(60 * 2 + 24);  // 2.4 s
    EXPECT_EQ(manager->GetGameState(), NGameState::NGameState_GameOverWait);
    eng::testing::RunFrames(12);  // 2.6 s
    EXPECT_EQ(manager->GetGameState(), NGameState::NGameState_BattleBegin);
    for (NPlayer* unit : units) {
        EXPECT_EQ(unit->m_ReviveCount, 0);
        EXPECT_NE(Stats(unit).FindCarried(31050), nullptr);
    }
}

TEST_F(TeamAiTest, LoopClearStopsLoopingCinematicsAndSkillsOutOfTheirMotion) {
    struct Case {
        const char* name;
        int cinematic;  // 0 none, 1 once, 2 looping
        bool skill;
        int mecanim;  // the skill's motion; the units' animation reads 0
        bool stopped;
    };
    // Two things stop a unit: a looping cinematic, even in its skill's motion, or a skill whose
    // motion differs from the animation's 0. Motion 4 differs and stops; motion 0 matches and goes
    // on.
    const Case cases[] = {
        {"looping cinematic without a skill", 2, false, 0, true},
        {"looping cinematic in its motion", 2, true, 0, true},
        {"plain cinematic without a skill", 1, false, 0, false},
        {"skill in its motion", 0, true, 0, false},
        {"skill out of its motion", 0, true, 4, true},
        {"nothing", 0, false, 0, false},
    };
    std::vector<NPlayer*> units;
    for (const Case& c : cases) {
        NPlayer* unit = Add(2000);
        if (c.cinematic > 0) {
            ASSERT_NE(PlayCinematic(unit, c.cinematic == 2), nullptr) << c.name;
        }
        if (c.skill) {
            StartSkill(unit, false, c.mecanim, 3);
        } else {
            // Units without a skill get animation number 3 as well, so a 0 read later comes from
            // ClearLoopSkill and not from a number that was never set.
            unit->m_Ai->AniState_Skill(3);
        }
        units.push_back(unit);
    }
    // One call handles all six units on the same roster, so stopping one must leave its neighbours
    // alone.
    m_Side->ClearLoopSkill();
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->m_Ai->AniSkill() == 0, cases[i].stopped) << cases[i].name;
    }
}

TEST_F(TeamAiTest, UltimateCinematicHidesTheOthersButAnotherPlayingUltimate) {
    NPlayer* caster = Add(2000);
    NPlayer* bystander = Add(2000);
    NPlayer* otherUltimate = Add(2000);
    NPlayer* activeSkill = Add(2000);
    NPlayer* withoutHandle = Add(2000);
    eng::SceneObject* casterCine = PlayCinematic(caster, false);
    eng::SceneObject* bystanderCine = PlayCinematic(bystander, false);
    eng::SceneObject* ultimateCine = PlayCinematic(otherUltimate, false);
    eng::SceneObject* activeCine = PlayCinematic(activeSkill, false);
    // These two differ only in whether skill 700 is the AI's ultimate, so that alone decides which
    // cinematic stays visible. The caster has no active skill and is spared because it is passed
    // in.
    StartSkill(otherUltimate, true, 5, 5);
    StartSkill(activeSkill, false, 5, 5);

    m_Side->SetCineShow(false, caster);
    EXPECT_TRUE(casterCine->ActiveSelf());
    EXPECT_FALSE(bystanderCine->ActiveSelf());
    EXPECT_TRUE(ultimateCine->ActiveSelf());
    EXPECT_FALSE(activeCine->ActiveSelf());
    EXPECT_EQ(withoutHandle->m_CineHandle.Get(), nullptr);

    // Showing with no caster given must also bring back the cinematics hidden by the call before.
    m_Side->SetCineShow(true, nullptr);
    for (eng::SceneObject* cine : {casterCine, bystanderCine, ultimateCine, activeCine}) {
        EXPECT_TRUE(cine->ActiveSelf()) << cine->Name();
    }
}

TEST_F(TeamAiTest, RevivalShowsTheBattleScreensControlsAgain) {
    team::SetBuffRows(*m_Data, {31050});
    auto* screen = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    screen->m_GameGuiGroup = eng::SceneObject::Create("GameGui");
    screen->m_TacticalGroup = eng::SceneObject::Create("Tactical");
    screen->m_DeckInfoGroup = eng::SceneObject::Create("DeckInfo");
    // Everything is switched off first, so each control found on afterwards was switched on by the
    // revival.
    screen->ShowGameGuiGroup(false);
    screen->ShowTactical(false);
    screen->ShowDeckInfo(false);
    screen->ShowDeckGauge(false);
    Add(2000);
    m_Side->StartTask(m_Side->RebirthDeckCo());
    // One unit needs a single half-second step, so 60 frames, one second, cover the whole revival.
    eng::testing::RunFrames(60);
    EXPECT_TRUE(screen->m_GameGuiGroup->ActiveSelf());
    EXPECT_TRUE(screen->m_TacticalGroup->ActiveSelf());
    EXPECT_TRUE(screen->m_DeckInfoGroup->ActiveSelf());
    EXPECT_TRUE(screen->m_ShowTactical);
    EXPECT_TRUE(screen->m_ShowDeckInfo);
    EXPECT_TRUE(screen->m_ShowDeckGauge);
}

TEST_F(TeamAiTest, RevivalWithoutItsBuffRowChangesNothing) {
    auto* manager = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    manager->SetGameState(NGameState::NGameState_GameOverWait);
    NPlayer* unit = Add(2000);
    unit->m_ReviveCount = 2;
    m_Side->StartTask(m_Side->RebirthDeckCo());
    // No buff rows are set in this test. Five seconds is ten times what one unit's revival takes,
    // so a late change would still show.
    eng::testing::RunFrames(300);
    EXPECT_EQ(manager->GetGameState(), NGameState::NGameState_GameOverWait);
    EXPECT_EQ(unit->m_ReviveCount, 2);
}

}  // namespace
