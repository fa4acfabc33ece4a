// Whole real-time battles of the sample stage whose last wave has a boss, frame by frame on the fixed step
// from a seed: the client walks into the lobby, starts the stage, and the battle runs to its reward or its
// defeat panel against the stand-ins. The same seed with the same injected input gives the same battle.
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NcDelayActive.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "client/battle/units/trails/NWeaponTrail.h"
#include "client/content/NClientContent.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_player::StageRun;
using S = NGameState;

const int kBossStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 3);
// A seed whose fight reaches an ultimate, casts every sample hero's buff and sees the heal over time land;
// the boss golem of the last wave keeps the fight long enough for the gauges to fill.
constexpr std::uint32_t kSeed = 1;

// A drag across the field, injected at a frame of the battle counted from its GameBegin.
struct Drag {
    std::int64_t frame = 0;
    eng::Vector2 from{0.0f, 0.0f};
    eng::Vector2 to{0.0f, 0.0f};
};

class DeterministicBattleTest : public testsupport::LocalRunTest {
protected:
    void SetUp() override {
        LocalRunTest::SetUp();
        StandBelow(kBossStage);
    }
    // The lobby callback runs once, on the frame the walk reaches the lobby, before the stage starts.
    // The frame callback runs after each frame of the stage's battle, from its GameBegin on.
    StageRun::Outcome Play(StageRun::Plan plan, std::optional<Drag> drag = std::nullopt,
                           const std::function<void()>& inLobby = nullptr,
                           const std::function<void(const NGameManager&)>& onBattleFrame = nullptr) {
        m_Lines.clear();
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        StageRun run(
            kBossStage, [this](const std::string& text) { m_Lines.push_back(text); }, plan, kSeed);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        std::int64_t battleFrame = -1;
        bool lobbySeen = false;
        for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
            eng::testing::RunFrames(1);
            walk.OnFrame();
            if (walk.Done() && inLobby && !lobbySeen) {
                inLobby();
            }
            lobbySeen = lobbySeen || walk.Done();
            if (walk.Done()) {
                run.OnFrame();
            }
            // The stage's battle, after the walk's start-up battle.
            const NGameManager* battle = walk.Done() ? NGameManager::sm_GameManager.Get() : nullptr;
            if (battle && battleFrame < 0 && battle->m_GameState == S::NGameState_GameBegin) {
                battleFrame = 0;
            } else if (battle && battleFrame >= 0) {
                ++battleFrame;
            }
            if (onBattleFrame && battle && battleFrame >= 0) {
                onBattleFrame(*battle);
            }
            if (drag && battleFrame == drag->frame) {
                eng::Input::TouchBegan(0, drag->from);
            } else if (drag && battleFrame == drag->frame + 1) {
                eng::Input::TouchMoved(0, (drag->from + drag->to) * 0.5f);
            } else if (drag && battleFrame == drag->frame + 2) {
                eng::Input::TouchMoved(0, drag->to);
            } else if (drag && battleFrame == drag->frame + 3) {
                eng::Input::TouchEnded(0, drag->to);
            }
            // The stand-ins answer on their own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_FALSE(run.Stuck()) << run.StuckAt();
        m_BattleFrames = run.BattleFrames();
        return run.End();
    }

    // The battle's own lines from its seed on, the replies (which answer on the stand-ins' threads, so fall
    // anywhere among them) left out.
    std::vector<std::string> BattleLines() const {
        std::vector<std::string> lines;
        bool started = false;
        for (const std::string& line : m_Lines) {
            started = started || line.rfind("battle seed ", 0) == 0;
            if (started && line.rfind("request ", 0) != 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The states the battle stood in at the end of a frame, in order.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const std::string& line : m_Lines) {
            if (line.rfind("battle state ", 0) == 0) {
                states.push_back(line.substr(13, line.find(' ', 13) - 13));
            }
        }
        return states;
    }
    std::size_t Count(const std::string& start) const {
        return static_cast<std::size_t>(std::count_if(
            m_Lines.begin(), m_Lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    std::string GameKey() const {
        const std::vector<std::string> clears = Posted("AdventureClear");
        if (clears.empty()) {
            return {};
        }
        const std::string key = "\"gameKey\":\"";
        const std::size_t at = clears.back().find(key);
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t from = at + key.size();
        return clears.back().substr(from, clears.back().find('"', from) - from);
    }

    std::vector<std::string> m_Lines;
    std::int64_t m_BattleFrames = 0;
};

std::string Describe(const NItemInstance& item) {
    const NItemInfo& info = item.BaseInfo();
    return "item " + std::to_string(info.item_seq) + " row " + std::to_string(info.item_index) + " enhance " +
           std::to_string(info.item_enhance_point) + " amp " + std::to_string(info.item_amp_point) +
           " rand " + std::to_string(info.item_rand_amp) + " count " + std::to_string(info.item_count);
}

// What the battle must leave as it was: each hero of the collection with its row, skills and worn items, and
// the items in store. (The clear's answer raises the heroes' levels and may store a reward.)
std::vector<std::string> Collection() {
    std::vector<std::string> lines;
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        std::string line =
            "hero " + std::to_string(hero->CardSeq()) + " card " + std::to_string(hero->CardIndex()) +
            " row " + (hero->CardData() ? std::to_string(hero->CardData()->m_CardIndex) : "none") + " skills";
        for (const auto& skill : hero->SkillInstList()) {
            line +=
                " " + (skill && skill->m_SkillData ? std::to_string(skill->m_SkillData->m_SkillIndex) : "-");
        }
        lines.push_back(line);
        for (const auto& item : hero->EquipList()) {
            if (item) {
                lines.push_back("  worn " + Describe(*item));
            }
        }
    }
    for (const NItemInven::ItemPtr& item : NItemInven::Instance().Items()) {
        if (item) {
            lines.push_back("stored " + Describe(*item));
        }
    }
    return lines;
}

std::vector<std::string> WaveStates(int waves) {
    std::vector<std::string> states = {"NGameState_GameBegin"};
    for (int wave = 0; wave < waves; ++wave) {
        states.insert(states.end(), {"NGameState_IntroWave", "NGameState_BattleBegin"});
        if (wave + 1 < waves) {
            states.emplace_back("NGameState_BattleEnd");
        }
    }
    return states;
}

TEST_F(DeterministicBattleTest, AWonBattleRunsEveryWaveToTheClearAndTheRewardState) {
    ASSERT_EQ(Play(StageRun::Plan::Win), StageRun::Outcome::Won);
    std::vector<std::string> expected = WaveStates(3);
    expected.insert(expected.end(),
                    {"NGameState_GameClearWait", "NGameState_GameClear", "NGameState_GameReward"});
    EXPECT_EQ(States(), expected);
    // Waves are told from 1 of the stage's three; the step past the last one is no wave.
    for (const char* wave : {"wave 1/3", "wave 2/3", "wave 3/3"}) {
        EXPECT_EQ(Count(wave), 1u) << wave;
    }
    EXPECT_EQ(Count("wave 4"), 0u);
    // The stand-in answered the clear as the clear it was.
    const std::vector<std::string> clears = Posted("AdventureClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_NE(clears[0].find("\"result\":1"), std::string::npos) << clears[0];
    EXPECT_EQ(m_Peers->Server().ResultRequestCount(GameKey()), 1u);
    EXPECT_EQ(Count("request AdventureClear: OK"), 1u);
    EXPECT_GT(m_BattleFrames, 0);
    EXPECT_EQ(Count("two ultimates play at once"), 0u);
}

TEST_F(DeterministicBattleTest, ALostBattleSendsOneFailureAndShowsTheDefeatPanel) {
    ASSERT_EQ(Play(StageRun::Plan::Lose), StageRun::Outcome::Lost);
    std::vector<std::string> expected = WaveStates(1);
    expected.insert(expected.end(),
                    {"NGameState_GameOverWait", "NGameState_GameOver", "NGameState_GameFail"});
    EXPECT_EQ(States(), expected);
    const std::vector<std::string> clears = Posted("AdventureClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_NE(clears[0].find("\"result\":2"), std::string::npos) << clears[0];
    EXPECT_EQ(m_Peers->Server().ResultRequestCount(GameKey()), 1u);
    EXPECT_EQ(Count("last panel\n"), 1u) << "the defeat panel is dumped";
    EXPECT_EQ(Count("two ultimates play at once"), 0u);
}

// The player gives up from the pause dialog while the lost battle's game over shows: the defeat's request
// was the battle's result, and the exit sends none of its own.
TEST_F(DeterministicBattleTest, AnExitDuringTheGameOverSendsNoSecondResult) {
    ASSERT_EQ(Play(StageRun::Plan::LoseAndExit), StageRun::Outcome::Lost);
    EXPECT_EQ(Count("exit from the pause dialog"), 1u);
    // Let a second request, were there one, reach the stand-in.
    for (int frame = 0; frame < 120; ++frame) {
        eng::testing::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    const std::vector<std::string> clears = Posted("AdventureClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_NE(clears[0].find("\"result\":2"), std::string::npos) << clears[0];
    EXPECT_EQ(m_Peers->Server().ResultRequestCount(GameKey()), 1u);
}

TEST_F(DeterministicBattleTest, TheSameSeedAndDragReplayTheSameBattle) {
    const Drag drag{200, {320.0f, 400.0f}, {900.0f, 420.0f}};
    ASSERT_EQ(Play(StageRun::Plan::Win, drag), StageRun::Outcome::Won);
    const std::vector<std::string> first = BattleLines();
    const std::int64_t frames = m_BattleFrames;
    ASSERT_GT(first.size(), 20u);
    TearDown();
    SetUp();
    ASSERT_EQ(Play(StageRun::Plan::Win, drag), StageRun::Outcome::Won);
    EXPECT_EQ(m_BattleFrames, frames);
    EXPECT_EQ(BattleLines(), first);
}

// The heroes' skills strike through their models' skill cinematics: the run only holds, and the heroes beat
// every wave, the boss's included, with their blows, skills and ultimates.
TEST_F(DeterministicBattleTest, TheHeroesWinByFightingWithoutAnyHelp) {
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    EXPECT_EQ(Count("enemy side: "), 0u) << "nobody was put down by the run";
    EXPECT_GT(Count("ultimate turn: "), 0u);
    EXPECT_EQ(Count("two ultimates play at once"), 0u);
    EXPECT_EQ(Posted("AdventureClear").size(), 1u);
}

// The fight itself replays: the same seed gives the same blows, skills, ultimates and frames, also when the
// second battle follows the first in the same process (whose screens left the frame loop elsewhere).
TEST_F(DeterministicBattleTest, TheSameSeedReplaysTheHeroesOwnFight) {
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    const std::vector<std::string> first = BattleLines();
    const std::int64_t frames = m_BattleFrames;
    TearDown();
    SetUp();
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    EXPECT_EQ(m_BattleFrames, frames);
    EXPECT_EQ(BattleLines(), first);
}

// The heroes' skills carry a stun (the fire burst's foes), a shield (the critical passive), a summon (the
// fire burst's caster), a transformation (the holy light's caster) and an area (the holy light's allies):
// the battle still wins, its transcript tells each of those buffs gained and lost, and the collection the
// heroes came from is as it was, whatever the buffs did to the battle's copies.
TEST_F(DeterministicBattleTest, TheHeroesBuffsComeAndGoAndLeaveTheCollectionAsItWas) {
    std::vector<std::string> before;
    ASSERT_EQ(Play(StageRun::Plan::Hold, std::nullopt, [&] { before = Collection(); }),
              StageRun::Outcome::Won);
    for (const char* kind : {"Stun", "StormWindShield", "MakeAgo", "SaberTiger", "GofOfSavior"}) {
        const auto told = [&](const char* verb) {
            return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const std::string& line) {
                const bool unit = line.rfind("hero ", 0) == 0 || line.rfind("monster ", 0) == 0;
                return unit && line.size() > std::strlen(kind) &&
                       line.compare(line.size() - std::strlen(kind), std::string::npos, kind) == 0 &&
                       line.find(std::string(" ") + verb + " ") != std::string::npos;
            });
        };
        EXPECT_TRUE(told("gains")) << kind;
        EXPECT_TRUE(told("loses")) << kind;
    }
    ASSERT_FALSE(before.empty());
    std::vector<std::string> after = Collection();
    // A reward the clear stored comes after what was held.
    ASSERT_GE(after.size(), before.size());
    after.resize(before.size());
    EXPECT_EQ(after, before);
}

// What the field draws around the fight: every unit with a model stands on its shadow and its side's ring
// (the enemies' ring their own material), Aren's blade leaves its trail as he fights, and the fire flash's
// glow lights after its delay.
TEST_F(DeterministicBattleTest, TheUnitsStandOnTheirShadowsAndRingsAndTheBladeAndFlashShow) {
    std::set<NTeamFlag> sidesOnPlans;
    std::vector<std::string> withoutPlan;
    std::size_t trailSections = 0;
    bool glowLit = false;
    const auto onFrame = [&](const NGameManager& battle) {
        if (battle.m_GameState != S::NGameState_BattleBegin) {
            return;
        }
        for (NPlayer* unit : eng::World::Get().FindObjectsOfType<NPlayer>()) {
            if (!unit->ExistModel() || !unit->RenderModel()) {
                continue;
            }
            const NGroundPlanInfo* plan = unit->GroundPlanInfo();
            const int ring = unit->TeamFlag() == NTeamFlag::Enemy ? 2 : 1;
            if (plan == nullptr || plan->m_UselayerList != std::vector<int>{0, ring}) {
                withoutPlan.push_back(unit->Owner().Name());
            } else {
                sidesOnPlans.insert(unit->TeamFlag());
            }
        }
        for (const NWeaponTrail* trail : eng::World::Get().FindObjectsOfType<NWeaponTrail>()) {
            trailSections = std::max(trailSections, trail->sections.size());
        }
        for (const NcDelayActive* glow : eng::World::Get().FindObjectsOfType<NcDelayActive>()) {
            glowLit = glowLit || glow->IsStarted();
        }
    };
    ASSERT_EQ(Play(StageRun::Plan::Hold, std::nullopt, nullptr, onFrame), StageRun::Outcome::Won);
    EXPECT_TRUE(withoutPlan.empty()) << withoutPlan.front();
    EXPECT_EQ(sidesOnPlans, (std::set<NTeamFlag>{NTeamFlag::User, NTeamFlag::Enemy}));
    EXPECT_GT(trailSections, 1u);
    EXPECT_TRUE(glowLit);
}

// The heroes' skills also carry a burn (the base strike's foes), a heal over time (the base strike's
// striker), a push (the magic bolt's foes) and a fire trail whose zones are re-act explosions (the bolt's
// caster). The transcript tells each unit's HP once per game second whose HP changed, with the changes of
// that second: from one line of a unit to its next, the HP moves by exactly the changes told, whatever the
// buffs did.
TEST_F(DeterministicBattleTest, EachUnitsHpIsToldOncePerSecondWithTheChangesThatMakeIt) {
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    for (const char* kind : {"IgnitionAD", "Meditation", "KnockBack", "FireWay"}) {
        const std::string gained = std::string(" gains ") + kind;
        EXPECT_TRUE(std::any_of(m_Lines.begin(), m_Lines.end(), [&](const std::string& line) {
            return line.size() > gained.size() &&
                   line.compare(line.size() - gained.size(), std::string::npos, gained) == 0;
        })) << kind;
    }
    struct Told {
        int second = 0;
        std::int64_t hp = 0;
    };
    std::map<std::string, Told> last;
    std::size_t told = 0;
    bool healed = false;
    for (const std::string& line : m_Lines) {
        const std::size_t hpAt = line.find(" hp ");
        const std::size_t colon = line.find(" s:");
        if (line.rfind("hero ", 0) != 0 || hpAt == std::string::npos || colon == std::string::npos) {
            continue;
        }
        ++told;
        const std::string unit = line.substr(0, hpAt);
        std::istringstream head(line.substr(hpAt + 4, colon - hpAt - 4));
        std::int64_t hp = 0;
        std::string at;
        int second = 0;
        head >> hp >> at >> second;
        std::istringstream ticks(line.substr(colon + 3));
        std::int64_t sum = 0;
        std::int64_t tick = 0;
        int count = 0;
        while (ticks >> tick) {
            EXPECT_NE(tick, 0) << line;
            healed = healed || tick > 0;
            sum += tick;
            ++count;
        }
        EXPECT_GT(count, 0) << "only a unit whose HP changed is told: " << line;
        const auto before = last.find(unit);
        if (before != last.end()) {
            EXPECT_GT(second, before->second.second) << "once per second: " << line;
            EXPECT_EQ(before->second.hp + sum, hp) << line;
        }
        last[unit] = {second, hp};
    }
    EXPECT_GT(told, 10u);
    EXPECT_TRUE(healed) << "a heal shows as a rise";
}

// A shield-and-reflector hero (Aren: the storm shield of the critical passive, the water orb's reflection on
// its casters) against critical strikers (the third grunt's tanker strike): the fight runs through the
// before-hit and after-damage hooks of both sides, and at fixed seconds Aren's HP and that second's changes
// are those of the seeded fight (Aren stands in the front line of formation 3-2, whose buff raises his life).
TEST_F(DeterministicBattleTest, AShieldAndReflectorHeroAgainstCriticalStrikersMatchesTheTable) {
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    const auto gained = [&](const std::string& who, const std::string& kind) {
        return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const std::string& line) {
            return line.rfind(who, 0) == 0 && line.size() > kind.size() &&
                   line.compare(line.size() - kind.size(), std::string::npos, kind) == 0;
        });
    };
    EXPECT_TRUE(gained("monster 1103 (enemy slot ", " gains CriticalSelfTime"));
    EXPECT_TRUE(gained("hero 1001 ", " gains StormWindShield"));
    EXPECT_TRUE(gained("hero 100", " gains DamageReflect"));
    const std::string aren = "hero 1001 (seq 5001) hp ";
    // The fight of an account that has fought the start-up battle, whose first lesson leaves the automatic
    // skills and the acceleration on.
    const std::vector<std::string> expected = {
        aren + "927 at 7 s: -1 -1 +2",
        aren + "926 at 15 s: -1 +1 -1",
        aren + "926 at 16 s: +1 -1",
        aren + "831 at 17 s: -1 -48 -48 +2",
        aren + "781 at 18 s: -24 -1 -24 -1",
        aren + "755 at 19 s: -1 -24 -1",
        aren + "754 at 22 s: -1",
        aren + "753 at 23 s: -1",
        aren + "754 at 29 s: +1",
        aren + "696 at 30 s: +2 -60",
        aren + "676 at 31 s: -20",
        aren + "757 at 32 s: +81",
    };
    std::vector<std::string> told;
    for (const std::string& line : m_Lines) {
        if (line.rfind(aren, 0) == 0 && told.size() < expected.size()) {
            told.push_back(line);
        }
    }
    EXPECT_EQ(told, expected);
}

// The stage's monsters carry their critical passives from the moment they are put on the field: the
// scouts' life steal, the shamans' mana tap and the last wave's stone golem's hide.
TEST_F(DeterministicBattleTest, EachMonsterCarriesItsPassiveFromItsSpawn) {
    ASSERT_EQ(Play(StageRun::Plan::Hold), StageRun::Outcome::Won);
    const struct {
        const char* monster;
        const char* kind;
    } cases[] = {{"monster 1103 ", "AdSucking"},
                 {"monster 1102 ", "AwManaRecover"},
                 {"monster 1105 ", "OnHitDamageDecBuff"}};
    for (const auto& c : cases) {
        // Every unit of the monster's kind spawned gains the kind on the frame it is spawned.
        std::map<std::string, bool> spawned;
        for (std::size_t i = 0; i < m_Lines.size(); ++i) {
            const std::string& line = m_Lines[i];
            const std::size_t at = line.find(std::string(" spawned ") + c.monster);
            if (at == std::string::npos) {
                continue;
            }
            const std::string unit = line.substr(at + std::strlen(" spawned "));
            bool gained = false;
            for (std::size_t j = i + 1; j < m_Lines.size() && !gained; ++j) {
                gained = m_Lines[j] == unit + " gains " + c.kind;
            }
            spawned[unit] = gained;
        }
        EXPECT_FALSE(spawned.empty()) << c.monster;
        for (const auto& [unit, gained] : spawned) {
            EXPECT_TRUE(gained) << unit << " " << c.kind;
        }
    }
}

}  // namespace
