// Whole battles of the sample stages against the stand-ins: the client walks from its first scene into the
// lobby, starts the stage through its checks and the start request, loads the battle field and plays it to
// its outcome, the run putting the losing side's units down by their HP and state.
#include "client/app/NMainCamera.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NBundleWriter.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/PlayWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_player::StageRun;
using S = NGameState;

const int kThreeWaves = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
const int kTimedGoals = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 2);
const std::string kThreeWavesName = "stage " + std::to_string(kThreeWaves);
// The sample start wealth's rubies.
constexpr std::uint32_t kStartRuby = 300;

class BattleFlowTest : public testsupport::LocalRunTest {
protected:
    // The players stand just below chapter 2's three-wave stage, the next one to play.
    void SetUp() override {
        LocalRunTest::SetUp();
        StandBelow(kThreeWaves);
    }
    // One line of the run's transcript with the game time it was told at.
    struct Line {
        std::string text;
        double seconds;
    };

    // Walks into the lobby, then plays the stage with the plan until its outcome, the bound, or until stop
    // (asked every frame of the stage's battle scene, not the walk's start-up battle) says so.
    StageRun::Outcome Play(int stage, StageRun::Plan plan, const std::function<bool()>& stop = {},
                           std::optional<std::uint32_t> seed = std::nullopt) {
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        StageRun run(
            stage,
            [this](const std::string& text) {
                m_Lines.push_back({text, eng::Time::TimeSinceStart()});
            },
            plan, seed);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        // A generous bound: under load the stand-ins answer later, in more frames.
        for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
            eng::testing::RunFrames(1);
            walk.OnFrame();
            if (walk.Done()) {
                run.OnFrame();
            }
            if (stop && walk.Done() && NGameManager::sm_GameManager && stop()) {
                break;
            }
            // The stand-ins answer on their own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_FALSE(run.Stuck()) << run.StuckAt();
        return run.End();
    }

    // The account as the stand-in keeps it, found by the id the last login was sent with.
    std::optional<testing_gameserver::AccountStore::Account> KeptAccount() const {
        return m_Peers->Server().FindAccount(LoggedInSocialId());
    }

    // The game time of the first line that starts with the text, or none.
    std::optional<double> TimeOf(const std::string& start) const {
        for (const Line& line : m_Lines) {
            if (line.text.rfind(start, 0) == 0) {
                return line.seconds;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : m_Lines) {
            texts.push_back(line.text);
        }
        return texts;
    }

    // The battle's own lines from the stage's start on: its states, units, put-downs and outcome, then its
    // requests in their order. Replies answer on the stand-ins' threads, so where they fall among the
    // battle's lines (and where the lobby's refreshes fall) is left out.
    std::vector<std::string> BattleTexts() const {
        std::vector<std::string> texts;
        std::vector<std::string> requests;
        bool started = false;
        for (const Line& line : m_Lines) {
            started = started || line.text.rfind("stage ", 0) == 0;
            if (!started) {
                continue;
            }
            if (line.text.rfind("request ", 0) != 0) {
                texts.push_back(line.text);
            } else if (line.text.rfind("request AdventureStart", 0) == 0 ||
                       line.text.rfind("request AdventureWaveClear", 0) == 0 ||
                       line.text.rfind("request AdventureClear", 0) == 0) {
                requests.push_back(line.text);
            }
        }
        texts.insert(texts.end(), requests.begin(), requests.end());
        return texts;
    }

    std::vector<Line> m_Lines;
};

TEST_F(BattleFlowTest, AWonBattleReportsWavesZeroAndOneThenAClearWithStarsAndFifteenKills) {
    ASSERT_EQ(Play(kThreeWaves, StageRun::Plan::Win), StageRun::Outcome::Won);

    const std::vector<std::string> waves = Posted("AdventureWaveClear");
    ASSERT_EQ(waves.size(), 2u);
    // Wave 0 is the default, which the body leaves out.
    EXPECT_EQ(waves[0].find("\"wave_num\""), std::string::npos) << waves[0];
    EXPECT_NE(waves[1].find("\"wave_num\":1"), std::string::npos) << waves[1];
    const std::vector<std::string> clears = Posted("AdventureClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_NE(clears[0].find("\"monster_kill\":15"), std::string::npos) << clears[0];
    EXPECT_NE(clears[0].find("\"star\":3"), std::string::npos) << clears[0];
    EXPECT_NE(clears[0].find("\"result\":1"), std::string::npos) << clears[0];

    // The clear's answer wrote the account as the stand-in keeps it: the stage's gold and experience.
    const NUserInstance* account = NUserInstance::sm_Instance.Get();
    const auto kept = KeptAccount();
    ASSERT_TRUE(account && kept);
    EXPECT_EQ(account->Gold(), static_cast<std::int64_t>(kept->userInfo.gold));
    EXPECT_EQ(account->UserExp(), kept->userInfo.user_exp);
    EXPECT_GT(account->UserExp(), 0u);
    EXPECT_EQ(account->UserLevel(), NDataManager::GetUserLevel(static_cast<int>(kept->userInfo.user_exp)));
    EXPECT_NE(Texts().back().find("gold " + std::to_string(kept->userInfo.gold)), std::string::npos)
        << Texts().back();

    // The stage's reward row: every clear's rubies, and the first clear's item among the drawn ones, each in
    // the store and the client.
    EXPECT_EQ(kept->userInfo.ruby, kStartRuby + 5);
    EXPECT_EQ(account->Ruby(), kept->userInfo.ruby);
    EXPECT_TRUE(std::ranges::any_of(kept->modes.items,
                                    [](const NetItemInfo& held) { return held.item_index == 5001; }));
    for (const NetItemInfo& held : kept->modes.items) {
        const auto item = NItemInven::Instance().FindItemInst(std::to_string(held.item_seq));
        ASSERT_TRUE(item) << held.item_seq;
        EXPECT_EQ(item->ItemIndex(), static_cast<int>(held.item_index));
    }
}

TEST_F(BattleFlowTest, ALostBattleReachesGameOverThreeSecondsAfterItsWaitAndReportsTheFailure) {
    ASSERT_EQ(Play(kThreeWaves, StageRun::Plan::Lose), StageRun::Outcome::Lost);

    const std::optional<double> wait = TimeOf("battle state NGameState_GameOverWait");
    const std::optional<double> over = TimeOf("battle state NGameState_GameOver ");
    ASSERT_TRUE(wait && over);
    EXPECT_NEAR(*over - *wait, 3.1, 0.05);
    EXPECT_TRUE(Posted("AdventureWaveClear").empty());
    // The failure goes out once the lost battle has been shown.
    for (int frame = 0; frame < 300 && Posted("AdventureClear").empty(); ++frame) {
        eng::testing::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    const std::vector<std::string> clears = Posted("AdventureClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_NE(clears[0].find("\"result\":2"), std::string::npos) << clears[0];
}

TEST_F(BattleFlowTest, ATimedWaveEndsOnItsLastTick) {
    // The player holds out through the first wave, 20 s of survival: the wave ends on the frame its count
    // reaches 0, once the battle clock has run those 20 s.
    int lastCount = -1;
    bool begun = false;
    std::optional<float> ended;
    const auto watch = [&] {
        const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        if (!enemy) {
            return false;
        }
        if (battle->m_GameState == S::NGameState_BattleBegin && enemy->m_WaveIndex == 0) {
            begun = true;
            lastCount = enemy->m_PurposeValue;
        } else if (begun && battle->m_GameState == S::NGameState_BattleEnd) {
            ended = battle->PlayTime();
            return true;
        }
        return false;
    };
    StandBelow(kTimedGoals);
    Play(kTimedGoals, StageRun::Plan::Hold, watch);
    ASSERT_TRUE(ended);
    EXPECT_EQ(lastCount, 1) << "the count's last second ended the wave";
    // Each tick drops what its second ran over, so the end comes within the twenty-first second.
    EXPECT_GE(*ended, 20.0f);
    EXPECT_LT(*ended, 21.0f);
}

TEST_F(BattleFlowTest, TheCameraFollowsEveryLivingUnitOfBothSidesOnceTheFightBegins) {
    // A second into the first wave's fight the battle's camera chases both sides' living units, each in view.
    std::optional<double> begun;
    std::vector<const eng::SceneObject*> expected;
    std::vector<const eng::SceneObject*> chased;
    std::vector<std::string> outOfView;
    NCameraState state = NCameraState::CameraState_None;
    bool placed = false;
    Play(kThreeWaves, StageRun::Plan::Hold, [&] {
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        if (battle->m_GameState != S::NGameState_BattleBegin) {
            return false;
        }
        if (!begun) {
            begun = eng::Time::TimeSinceStart();
        }
        if (eng::Time::TimeSinceStart() - *begun < 1.0) {
            return false;
        }
        const NMainCamera* camera = battle->m_MainCamera.Get();
        placed = camera != nullptr;
        if (!camera) {
            return true;
        }
        state = camera->CameraState();
        NCardManager::ObjectList living;
        NDeckManager::sm_Instance->SetPlayerObjectList(living, true, nullptr);
        NEnemyManager::sm_Instance->SetPlayerObjectList(living, true, nullptr);
        for (const auto& unit : living) {
            expected.push_back(unit.Get());
        }
        for (const auto& unit : camera->ChaseList()) {
            chased.push_back(unit.Get());
            const eng::Vector3 seen = camera->m_Camera->WorldToViewportPoint(unit->Position());
            if (seen.x < 0.0f || seen.x > 1.0f || seen.y < 0.0f || seen.y > 1.0f || seen.z <= 0.0f) {
                outOfView.push_back(unit->Name());
            }
        }
        return true;
    });
    ASSERT_TRUE(placed) << "the battle placed no camera controller";
    EXPECT_EQ(state, NCameraState::CameraState_Chase);
    std::ranges::sort(expected);
    std::ranges::sort(chased);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(chased, expected);
    EXPECT_EQ(outOfView, std::vector<std::string>{});
}

TEST_F(BattleFlowTest, EnemiesOfTheSampleStageWearTheSamplePacksGauge) {
    bool gauged = false;
    Play(kThreeWaves, StageRun::Plan::Hold, [&] {
        const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        for (const auto& record : enemy ? enemy->m_PlayerList : NEnemyManager::RecordList{}) {
            gauged = gauged || (record && record->m_VitalGauge);
        }
        return gauged;
    });
    EXPECT_TRUE(gauged);
}

// A battle's start or result that fails on every attempt ends the stage run at once, naming the request:
// no waiting out the run's quiet bound behind the failure's box.
TEST_F(BattleFlowTest, AFailedStartOrResultEndsTheRunAtOnce) {
    using testing_gameserver::Fault;
    struct Case {
        const char* packet;
        Fault fault;
        StageRun::Outcome outcome;
        std::string why;
    };
    for (const Case& c : {
             Case{"AdventureStart", Fault::ErrorStatus, StageRun::Outcome::Refused,
                  "the server refused the start of " + kThreeWavesName + " (failed: "},
             Case{"AdventureWaveClear", Fault::Garbage, StageRun::Outcome::ResultFailed,
                  "the battle's request AdventureWaveClear of " + kThreeWavesName + " failed (failed: "},
             Case{"AdventureClear", Fault::ErrorStatus, StageRun::Outcome::ResultFailed,
                  "the battle's request AdventureClear of " + kThreeWavesName + " failed (failed: "},
         }) {
        SCOPED_TRACE(c.packet);
        m_Peers->Server().SetFault(c.packet, c.fault);
        m_Lines.clear();
        EXPECT_EQ(Play(kThreeWaves, StageRun::Plan::Win), c.outcome);
        bool named = false;
        for (const Line& line : m_Lines) {
            named = named || line.text.find(c.why) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.why;
        m_Peers->Server().SetFault(c.packet, Fault::None);
        Restart();
    }
}

// A stage whose row names no battle scene the string table holds is paid for and then cannot be entered:
// the client says so in a box as it goes back to the lobby, and the run ends at once, refused.
// A stage row whose scene ids name no string, as a broken table gives it: found before the start, it is
// refused at the start with nothing paid; lost once the start is paid (the scene is read again as the battle
// loads), the player is told as the client goes back to the lobby. Either way the run ends refused at the
// box.
class SceneLostTest : public BattleFlowTest {
public:
    void Check(bool afterTheStart, eng::LogLevel level, const std::string& logLine) {
        bool broken = false;
        bool started = false;
        // The start-up battle's key, the attempt's when the walk is done: the stage's start brings another.
        std::optional<std::string> walkKey;
        eng::testing::LogCapture log;
        const StageRun::Outcome outcome = [&]() -> StageRun::Outcome {
            testing_player::LoginWalk walk("Nova", [](const std::string&) {});
            StageRun run(
                kThreeWaves,
                [this](const std::string& text) {
                    m_Lines.push_back({text, 0.0});
                },
                StageRun::Plan::Win);
            eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
            for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
                eng::testing::RunFrames(1);
                walk.OnFrame();
                if (walk.Done()) {
                    // The start is paid once its answer hands the attempt a game key.
                    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
                    const std::string key = attempt ? attempt->TryGameData().m_GameKey : std::string();
                    if (!walkKey) {
                        walkKey = key;
                    }
                    started = started || (!key.empty() && key != *walkKey);
                    if (!broken && (!afterTheStart || started)) {
                        auto row = std::const_pointer_cast<NStageData>(std::shared_ptr<const NStageData>(
                            NDataManager::sm_Instance->FindStageData(kThreeWaves)));
                        if (!row) {
                            ADD_FAILURE() << "no stage row";
                            return StageRun::Outcome::None;
                        }
                        row->m_StageScenePath0 = 999999;
                        row->m_StageScenePath1 = row->m_StageScenePath2 = row->m_StageScenePath3 =
                            row->m_StageScenePath4 = 0;
                        broken = true;
                    }
                    run.OnFrame();
                }
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            EXPECT_FALSE(run.Stuck()) << run.StuckAt();
            return run.End();
        }();
        EXPECT_EQ(outcome, StageRun::Outcome::Refused);
        EXPECT_EQ(started, afterTheStart) << "a start refused before it is sent is paid for by nobody";
        EXPECT_TRUE(log.Contains(level, logLine));
        bool told = false;
        for (const Line& line : m_Lines) {
            told = told || line.text.find(kThreeWavesName) != std::string::npos;
        }
        EXPECT_TRUE(told);
    }
};

TEST_F(SceneLostTest, BeforeTheStartTheStartIsRefusedAtItsBox) {
    Check(false, eng::LogLevel::Warning,
          "Stage row " + std::to_string(kThreeWaves) +
              ": no battle scene the string table holds; the start is refused");
}

TEST_F(SceneLostTest, AfterTheStartTheRunEndsRefusedAtTheBoxOfTheWayBack) {
    Check(true, eng::LogLevel::Error,
          "Stage row " + std::to_string(kThreeWaves) + ": stagePathList names no battle scene");
}

TEST_F(BattleFlowTest, ABattleWithABrokenUnitRowEndsAndNamesTheRow) {
    // The sample pack with the first ability row's speed broken, packed as the resource host serves it.
    namespace fs = std::filesystem;
    const fs::path broken = m_Root / "broken-samples";
    fs::create_directories(m_Root);
    fs::copy("samples", broken, fs::copy_options::recursive);
    const fs::path ability = broken / "bundle" / "xml" / "Ability.xml";
    std::string text;
    {
        std::ifstream in(ability, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = text.find("<initSpeed>350<");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "<initSpeed>-350<");
    std::ofstream(ability, std::ios::binary) << text;
    std::string error;
    ASSERT_TRUE(NBundleWriter::PackFolder((broken / "bundle").string(), (broken / "packed").string(), "Linux",
                                          &error))
        << error;
    m_Peers.reset();
    m_Peers = std::make_unique<testing_gameserver::LocalPeers>();
    ASSERT_TRUE(m_Peers->Start(broken.string(), (m_Root / "accounts.db").string())) << m_Peers->Error();
    m_Peers->Server().SetDrawSeed(kServerSeed);
    StandBelow(kThreeWaves);
    eng::testing::LogCapture log;

    EXPECT_EQ(Play(kThreeWaves, StageRun::Plan::Win), StageRun::Outcome::Won);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "Ability row 1: initSpeed value -350 is outside 50 to 2000; taken as 50"));
}

// The battle is seeded as its scene comes in: what the lobby drew before it, which follows how fast the
// stand-ins answered, does not reach it.
TEST_F(BattleFlowTest, TheSameSeedReplaysTheSameTranscript) {
    constexpr std::uint32_t kSeed = 7;
    ASSERT_EQ(Play(kThreeWaves, StageRun::Plan::Win, {}, kSeed), StageRun::Outcome::Won);
    const std::vector<std::string> first = BattleTexts();
    ASSERT_GT(first.size(), 30u);
    TearDown();
    SetUp();
    m_Lines.clear();
    ASSERT_EQ(Play(kThreeWaves, StageRun::Plan::Win, {}, kSeed), StageRun::Outcome::Won);
    EXPECT_EQ(BattleTexts(), first);
}

}  // namespace

namespace {

class PlayFailureTest : public testsupport::LocalRunTest {};

// A battle's start or result that fails (an error status on every attempt) stops the play at once, naming
// the request, instead of after the play's quiet bound behind the failure's box.
TEST_F(PlayFailureTest, AFailedStartOrResultStopsThePlayAtOnceNamingTheRequest) {
    using Failed = testing_player::PlayWalk::FailedRequest;
    struct Case {
        const char* packet;
        Failed failed;
    };
    for (const Case& c : {Case{"AdventureStart", Failed::Start}, Case{"AdventureClear", Failed::Result}}) {
        SCOPED_TRACE(c.packet);
        m_Peers->Server().SetFault(c.packet, testing_gameserver::Fault::ErrorStatus);
        testing_player::BattleWatch watch([](const std::string&) {});
        testing_player::PlayWalk play({1}, "Nova", false, watch, [](const std::string&) {});
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        int failedAt = -1;
        int frame = 0;
        for (; frame < 80000 && !play.Stuck(); ++frame) {
            eng::testing::RunFrames(1);
            watch.OnFrame();
            play.OnFrame();
            if (failedAt < 0 && !Posted(c.packet).empty()) {
                failedAt = frame;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(play.Stuck());
        EXPECT_EQ(play.Failed(), c.failed) << play.StuckAt();
        EXPECT_NE(play.StuckAt().find(std::string("request ") + c.packet + ": failed ("), std::string::npos)
            << play.StuckAt();
        // Four attempts a second apart, then at once: far within the play's quiet bound.
        EXPECT_LT(frame - failedAt, 60 * 30) << play.StuckAt();
        m_Peers->Server().SetFault(c.packet, testing_gameserver::Fault::None);
        Restart();
    }
}

}  // namespace
