// The coin pusher against the stand-in, in its built-in scene on real physics: the counts within their caps
// and their deltas, the syncs (periodic, forced, failed), the lights, scoring, the slot with its effects,
// and the board itself: a pushed coin scored once, a lost coin, a wall coin's push, the pusher's stroke and
// the same run twice.
#include "client/gui/NNotice.h"
#include "client/model/social/NEventInven.h"
#include "client/social/coindozer/NCoin.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "client/social/coindozer/NCoinExplosion.h"
#include "client/social/coindozer/NCoinPushDozer.h"
#include "client/social/coindozer/NCoinRoller.h"
#include "client/social/coindozer/NRollingRewardScrollGui.h"
#include "client/social/coindozer/NSceneCoinDozerRootGui.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenRotation.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using NCoinType = NCoinDozerManager::NCoinType;
using NRollingStep = NCoinDozerManager::NRollingStep;
using NCoinMode = NCoinDozerManager::NCoinMode;

// This goes into the server's rule and into the client's record alike. Some expectations are
// written as plain text, such as "x 9/999" after three drops, so changing the dozen means changing
// those too.
constexpr int kStartCoins = 12;

// Each test gets a freshly loaded coin-pusher scene over a server whose event rules are already in
// place. The helpers then set counts, run time forward and count coins or lights, while the tests
// call the manager and the screen directly.
class CoinDozerTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The rules must be in place before the scene loads, so that the manager starts with a
        // running event and its dozen coins.
        UseRules(NRollingReward::Ruby);
        eng::Time::SetFixedDeltaTime(0.02f);
        ASSERT_TRUE(eng::SceneManager::LoadScene(NCoinDozerManager::kScenePath));
        // Loading alone is not enough: both singletons have to be set before their raw pointers
        // are taken below.
        ASSERT_TRUE(eng::testing::RunUntil(
            [] { return NCoinDozerManager::sm_CoinDozerManager && NSceneCoinDozerRootGui::sm_Instance; },
            60));
        m_Manager = NCoinDozerManager::sm_CoinDozerManager.Get();
        m_Screen = NSceneCoinDozerRootGui::sm_Instance.Get();
    }
    // The server runs one coin-pusher event of a dozen coins a day whose slot always answers the result;
    // the client holds the same record.
    void UseRules(NRollingReward result) {
        testing_gameserver::EventRules rules;
        testing_gameserver::EventRules::Row row;
        row.info.eventType = NEventType::CoinDozer;
        row.info.eventNum = 1;
        row.info.endHour = 24;
        row.info.Data1 = kStartCoins;
        // The weights are set before the row is added and before the client's copy is made, so
        // both sides hold the same ones.
        SetWeight(row.info, result);
        rules.Add(row);
        m_Server->SetEventRules(std::move(rules));
        NetEventInfo held = row.info;
        // The client's copy runs from yesterday to five days ahead, so the event is open at the
        // server's present time.
        held.beginDate = NSession::ServerNow().AddDays(-1);
        held.endDate = NSession::ServerNow().AddDays(5);
        held.UserData1 = kStartCoins;
        m_Events->SetEventInfoList({held});
    }
    // Only the field whose index equals the result's value gets weight 1, which leaves the draw a
    // single outcome. A result of value 2, for example, gives Data23 = 1 and 0 in the other five.
    static void SetWeight(NetEventInfo& info, NRollingReward result) {
        std::int32_t* weights[] = {&info.Data21, &info.Data22, &info.Data23,
                                   &info.Data24, &info.Data25, &info.Data26};
        for (std::size_t i = 0; i < 6; ++i) {
            *weights[i] = i == static_cast<std::size_t>(result) ? 1 : 0;
        }
    }
    static void Seconds(float seconds) {
        // The condition is never met, so the whole count of steps runs. Adding 0.5 rounds to the
        // nearest step: at 1/60 s, 1.45 s is 87 steps, where plain truncation could give 86 after
        // a float error.
        RunPaced([] { return false; }, static_cast<int>(seconds / eng::testing::kDefaultStep + 0.5f));
    }
    // A missing label reads as "?", so a comparison fails with a readable text instead of
    // dereferencing null.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "?"; }
    static std::vector<NCoin*> Coins(NCoinType type) {
        std::vector<NCoin*> coins;
        for (NCoin* coin : eng::World::Get().FindObjectsOfType<NCoin>()) {
            // A coin already marked for destruction can still be found, so it is left out;
            // otherwise the before and after counts would include coins that are on their way out.
            if (coin->m_CoinType == type && !coin->Owner().IsDestroying()) {
                coins.push_back(coin);
            }
        }
        return coins;
    }
    int LitLights() const {
        int lit = 0;
        for (const auto& light : m_Manager->m_CoinLightList) {
            // An empty reference in the list counts as unlit.
            lit += light && light->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    // The board without its start-up coins, and one coin of the kind at a point, at rest.
    NCoin* OneCoin(NCoinType type, const eng::Vector3& at) {
        for (NCoin* coin : eng::World::Get().FindObjectsOfType<NCoin>()) {
            // Coins of every kind go, and at once rather than at the end of the frame, so none of
            // them can touch the new coin in the next physics step. Pointers to earlier coins are
            // dead after this call.
            eng::World::DestroyImmediate(&coin->Owner());
        }
        eng::SceneObject* coin = m_Manager->GetCoinPrefab(type)->Instantiate();
        // The body is added here, on the instance, so a test that needs a different mass changes
        // it afterwards.
        coin->AddComponent<eng::Rigidbody>()->SetMass(2.0f);
        coin->SetPosition(at);
        return coin->GetComponent<NCoin>();
    }

    // These raw pointers belong to the scene loaded in SetUp. A test that loads the scene again
    // has to fetch the manager anew.
    NCoinDozerManager* m_Manager = nullptr;
    NSceneCoinDozerRootGui* m_Screen = nullptr;
};

TEST_F(CoinDozerTest, CountsStayWithinTheirCapsAndOnlyWhatFittedIsRegistered) {
    struct Case {
        const char* name;
        NCoinType type;
        int before;
        int add;
        bool result;
        int after;
        int registered;
    };
    // A change that does not fit is refused whole, not clamped: spending 3 of 2 coins leaves 2 and
    // registers nothing. The caps are met exactly, so gold goes from 9 to 10 but not from 10 to
    // 11.
    const Case cases[] = {
        {"a drop spends a coin", NCoinType::NormalCoin, 12, -1, true, 11, -1},
        {"spending more than held", NCoinType::NormalCoin, 2, -3, false, 2, 0},
        {"nothing added", NCoinType::StarCoin, 4, 0, true, 4, 0},
        {"a star under the cap", NCoinType::StarCoin, 4, 1, true, 5, 1},
        {"a star at the cap fits nothing", NCoinType::StarCoin, 30, 1, false, 30, 0},
        {"gold up to the cap", NCoinType::GoldCoin, 9, 1, true, 10, 1},
        {"gold at the cap", NCoinType::GoldCoin, 10, 1, false, 10, 0},
        {"a wall coin has no count", NCoinType::WallCoin, 0, 1, true, 0, 0},
        {"no such kind", static_cast<NCoinType>(9), 0, 1, false, 0, 0},
    };
    NSession::ClearPacket();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deltas left by the previous row are dropped, so that "registered" measures this row
        // alone.
        m_Manager->ClearCoinSend();
        // The setter and getter pick the count that belongs to the row's kind. Kinds without a
        // count do nothing on set and read as 0, which is what the last two rows expect.
        auto set = [&](int value) {
            switch (c.type) {
                case NCoinType::NormalCoin:
                    m_Manager->SetNorCoin(value);
                    break;
                case NCoinType::StarCoin:
                    m_Manager->SetStarCoin(value);
                    break;
                case NCoinType::GoldCoin:
                    m_Manager->SetAddGold(value);
                    break;
                default:
                    break;
            }
        };
        auto get = [&] {
            switch (c.type) {
                case NCoinType::NormalCoin:
                    return m_Manager->NorCoin();
                case NCoinType::StarCoin:
                    return m_Manager->StarCoin();
                case NCoinType::GoldCoin:
                    return m_Manager->AddGold();
                default:
                    return 0;
            }
        };
        set(c.before);
        // Sends from earlier rows may still be under way, so their amount is taken first and
        // subtracted below. For a star added with n in flight, 0 waiting plus n + 1 in flight
        // minus n gives 1.
        const int inFlight = m_Manager->GetInFlightCoinCnt(c.type);
        EXPECT_EQ(m_Manager->AddCoin(c.type, c.add), c.result);
        EXPECT_EQ(get(), c.after);
        // A reward coin or a star is sent at once: what was registered is under way.
        EXPECT_EQ(m_Manager->GetCoinCnt(c.type) + m_Manager->GetInFlightCoinCnt(c.type) - inFlight,
                  c.registered);
    }
    // A gold coin scored at the cap opens no notice.
    auto notices = [] { return eng::World::Get().FindObjectsOfType<NNotice>().size(); };
    m_Manager->SetAddGold(10);
    // Notices are compared with this baseline, since others may already be open. Gold at its cap
    // of 10 must leave the number unchanged, while a ruby going from 2 to 3 must add exactly one.
    const std::size_t shown = notices();
    m_Manager->CoinScore(NCoinType::GoldCoin, {0, 0, 0});
    EXPECT_EQ(notices(), shown);
    m_Manager->SetAddRuby(2);
    m_Manager->CoinScore(NCoinType::RubyCoin, {0, 0, 0});
    EXPECT_EQ(notices(), shown + 1);
    EXPECT_EQ(m_Manager->AddRuby(), 3);
}

TEST_F(CoinDozerTest, DropsAreSyncedEveryTenSecondsAndAFailedSyncKeepsItsDeltas) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_Manager->AddCoin(NCoinType::NormalCoin, -1));
    }
    // Posts are counted from here on, so whatever was sent while the scene started does not
    // matter.
    const std::size_t before = m_Server->PostCount("EventCoindozer");
    Seconds(5.0f);
    EXPECT_EQ(m_Server->PostCount("EventCoindozer"), before);
    // The two waits add up to 10.5 s, just past the sync period, while the check at 5 s shows that
    // nothing goes out early.
    Seconds(5.5f);
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Server->PostCount("EventCoindozer"), before + 1);
    const std::string sent = LastPosted("EventCoindozer");
    // The three drops are held as a delta of -3 but are told to the server as a positive number of
    // coins spent.
    EXPECT_NE(sent.find("\"Need_Coin\":3"), std::string::npos) << sent;
    // The server's count replaces the client's, and the screen shows it.
    EXPECT_EQ(m_Manager->NorCoin(), kStartCoins - 3);
    EXPECT_EQ(Text(m_Screen->m_TxNorCoin), "x 9/999");
    EXPECT_EQ(m_Manager->GetInFlightCoinCnt(NCoinType::NormalCoin), 0);

    // A sync that gets no answer gives its deltas back; the next one tells them again.
    {
        // The capture lives only in this block, so the log of the deliberate failure stays out of
        // the output and later messages are not swallowed.
        eng::testing::LogCapture quiet;
        m_Server->SetFault("EventCoindozer", testing_gameserver::Fault::CloseConnection);
        ASSERT_TRUE(m_Manager->AddCoin(NCoinType::NormalCoin, -1));
        ASSERT_TRUE(m_Manager->AddCoin(NCoinType::NormalCoin, -1));
        m_Manager->Update_EventCoindozer(true);
        // The forced sync moves the delta of -2 from waiting to in flight before any answer comes.
        EXPECT_EQ(m_Manager->GetInFlightCoinCnt(NCoinType::NormalCoin), -2);
        // The result is not asserted here, because the request is meant to fail.
        RunQueue();
        m_Server->SetFault("EventCoindozer", testing_gameserver::Fault::None);
    }
    EXPECT_EQ(m_Manager->GetInFlightCoinCnt(NCoinType::NormalCoin), 0);
    // After the failure the two drops wait again, and the count stays at 12 - 5 = 7: the coins are
    // spent on the client even though the server has not been told.
    EXPECT_EQ(m_Manager->GetCoinCnt(NCoinType::NormalCoin), -2);
    EXPECT_EQ(m_Manager->NorCoin(), kStartCoins - 5);
    m_Manager->Update_EventCoindozer(true);
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("EventCoindozer").find("\"Need_Coin\":2"), std::string::npos);
    EXPECT_EQ(m_Manager->NorCoin(), kStartCoins - 5);
    // With every delta 0 nothing is sent, but the countdown starts again.
    const std::size_t sentSoFar = m_Server->PostCount("EventCoindozer");
    // A gain of normal coins is no spending: it is never told as coins spent.
    m_Manager->RegistCoinSend(NCoinType::NormalCoin, 2);
    // The countdown is moved away from its full value first, so that the restart can be seen.
    m_Manager->m_fCoinSyncAcc = 1.0f;
    m_Manager->Update_EventCoindozer(true);
    EXPECT_NEAR(m_Manager->m_fCoinSyncAcc, NCoinDozerManager::COIN_SYNC_TIME, 0.02f);
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("EventCoindozer"), sentSoFar);
}

TEST_F(CoinDozerTest, LightsAreDropChargesNoMoreThanTheCoinsHeld) {
    // Three coins and no lit lights are the starting point, so the five calls below would light
    // five if the coins held did not limit them.
    m_Manager->SetNorCoin(3);
    for (const auto& light : m_Manager->m_CoinLightList) {
        light->SetActive(false);
    }
    for (int i = 0; i < 5; ++i) {
        m_Manager->UpdateCoinLight();
    }
    EXPECT_EQ(LitLights(), 3);
    // Lights go on from the front of the list: with three coins, index 2 is lit and index 3 is
    // dark.
    EXPECT_TRUE(m_Manager->m_CoinLightList[2]->ActiveSelf());
    EXPECT_FALSE(m_Manager->m_CoinLightList[3]->ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_Manager->UseCoinLight());
    }
    // The three charges are used up, so a fourth use is refused.
    EXPECT_FALSE(m_Manager->UseCoinLight());
    m_Manager->SetNorCoin(0);
    // The manager runs on its own for a while here; with no coins held, its updates must light
    // nothing.
    Seconds(1.5f);
    EXPECT_EQ(LitLights(), 0);
    // Every fifth scored normal coin drops a star coin; a scored star adds a star and syncs at once.
    const std::size_t stars = Coins(NCoinType::StarCoin).size();
    for (int i = 0; i < 5; ++i) {
        m_Manager->CoinScore(NCoinType::NormalCoin, {0, 0, 0});
    }
    // The fifth coin sets the chain back to 0 instead of leaving it at 5, so the next star again
    // takes five coins.
    EXPECT_EQ(m_Manager->m_CoinChain, 0);
    EXPECT_EQ(Coins(NCoinType::StarCoin).size(), stars + 1);
    const std::size_t syncs = m_Server->PostCount("EventCoindozer");
    m_Manager->CoinScore(NCoinType::StarCoin, {0, 0, 0});
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventCoindozer"), syncs + 1);
    // The star that dropped on the board above is not counted; only the scored one raises the
    // count from 0 to 1.
    EXPECT_EQ(m_Manager->StarCoin(), 1);
    EXPECT_EQ(Text(m_Screen->m_TxStarCoin), "x 1/30");
}

TEST_F(CoinDozerTest, ASpinTurnsTheReelsToTheAnsweredResultAndServesItInDozerMode) {
    // The server's star: one scored and synced.
    m_Manager->SetStarCoin(0);
    // SetStarCoin changes the client's number alone, so the star is earned through AddCoin and a
    // sync; otherwise the server would have no star to take for the spin.
    ASSERT_TRUE(m_Manager->AddCoin(NCoinType::StarCoin, 1));
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Manager->StarCoin(), 1);
    m_Screen->OnClick_Switch();
    ASSERT_EQ(m_Manager->CoinMode(), NCoinMode::Roll);
    m_Screen->OnClick_Rolling();
    // The request is out but unanswered. The reels turn only once RunQueue has brought the reply.
    EXPECT_EQ(m_Manager->RollingStep(), NRollingStep::ReqRolling);
    // The star shown changes only with the answer.
    EXPECT_EQ(m_Manager->StarCoin(), 1);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Manager->StarCoin(), 0);
    ASSERT_EQ(m_Manager->RollingStep(), NRollingStep::Rolling);
    for (const auto& reel : m_Manager->m_CoinRollerList) {
        // The target is two full turns plus the symbol: 774 - 720 = 54 degrees, and at 18 degrees
        // a face that is face 3 on each reel.
        EXPECT_FLOAT_EQ(reel->m_TwRot->To().x, 774.0f);
    }
    m_Screen->OnClick_Switch();
    EXPECT_EQ(m_Manager->CoinMode(), NCoinMode::Roll) << "no return to Dozer while the reels turn";
    ASSERT_TRUE(
        eng::testing::RunUntil([this] { return m_Manager->RollingStep() == NRollingStep::None; }, 600));
    NRollingRewardScrollGui* list = m_Screen->m_RollingRewardScrollGui.Get();
    // The finished spin puts its reward in the list rather than paying it out at once, because the
    // board is not running in Roll mode.
    ASSERT_EQ(list->mGrid->Owner().ChildCount(), 1);
    EXPECT_EQ(list->mGrid->Owner().GetChild(0)->GetComponent<NRollingRewardGui>()->RollingReward(),
              NRollingReward::Ruby);
    // The rubies are counted before the switch, so the one that the return to Dozer mode drops
    // shows as a difference of one.
    const std::size_t rubies = Coins(NCoinType::RubyCoin).size();
    m_Screen->OnClick_Switch();
    ASSERT_EQ(m_Manager->CoinMode(), NCoinMode::Dozer);
    // Two frames let the queued reward be served and its list entry be removed.
    eng::testing::RunFrames(2);
    EXPECT_EQ(Coins(NCoinType::RubyCoin).size(), rubies + 1);
    EXPECT_EQ(list->mGrid->Owner().ChildCount(), 0);
}

TEST_F(CoinDozerTest, FailedStaleAndNothingSpinsEndWithoutAFalseResult) {
    // A spin that fails frees the slot.
    m_Manager->SetStarCoin(1);
    // The fault applies to one request only, so it does not reach beyond this spin.
    m_Server->SetFaultOnce("EventCoindozerRoulette", testing_gameserver::Fault::ErrorStatus);
    m_Manager->BeginRolling();
    EXPECT_EQ(m_Manager->RollingStep(), NRollingStep::ReqRolling);
    RunQueue();
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Manager->RollingStep(), NRollingStep::None);
    // A reply no spin of this manager asked for queues nothing.
    NRollingRewardScrollGui* list = m_Screen->m_RollingRewardScrollGui.Get();
    // The step is None here, so the reply matches no request and has to be ignored, even though it
    // names a real reward.
    m_Manager->PlayRollingReward(NRollingReward::Box);
    EXPECT_EQ(m_Manager->RollingStep(), NRollingStep::None);
    eng::testing::RunFrames(2);
    EXPECT_EQ(list->mGrid->Owner().ChildCount(), 0);
    // Nothing on seven reels: the first five show five different symbols, the others blank faces.
    eng::SceneObject* slot = m_Manager->m_CoinRollerList[0]->Owner().Parent();
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* reel = eng::SceneObject::Create("Extra", slot);
        auto* roller = reel->AddComponent<NCoinRoller>();
        auto* tween = reel->AddComponent<eng::GuiTweenRotation>();
        // The tween starts disabled; the checks below read only its target angle and never wait
        // for it to turn.
        tween->SetEnabled(false);
        roller->m_TwRot = eng::Ref<eng::GuiTweenRotation>(tween);
        m_Manager->m_CoinRollerList.emplace_back(roller);
    }
    // Several spins are tried, because a layout that repeats a symbol only now and then could pass
    // a single one.
    for (int spin = 0; spin < 10; ++spin) {
        // The step is set by hand to stand for a request under way; without it the reply would be
        // ignored as in the case above.
        m_Manager->m_RollingStep = NRollingStep::ReqRolling;
        m_Manager->PlayRollingReward(NRollingReward::Nothing);
        std::set<int> symbols;
        for (std::size_t i = 0; i < m_Manager->m_CoinRollerList.size(); ++i) {
            // This turns a target angle back into a face number: the two full turns come off, then
            // whole steps of 18 degrees are counted. A target of 774 gives 54 / 18 = 3.
            const int face = static_cast<int>(m_Manager->m_CoinRollerList[i]->m_TwRot->To().x - 720.0f) / 18;
            if (i < 5) {
                symbols.insert(face);
            } else {
                EXPECT_GE(face, 5);
            }
        }
        // Five reels filling a set of five values proves that no symbol came twice, whatever their
        // order.
        EXPECT_EQ(symbols, (std::set<int>{0, 1, 2, 3, 4}));
        // The spin is ended directly instead of waiting for the reels, so the next pass starts
        // from a finished one.
        m_Manager->EndRolling();
    }
    EXPECT_EQ(list->mGrid->Owner().ChildCount(), 0) << "Nothing is never queued";
}

TEST_F(CoinDozerTest, SevenShowersFreeCoinsForThreeSecondsAndTheWallsRiseForSeven) {
    // The pusher stands still, so that no coin leaves the board while the shower's coins are counted.
    m_Manager->m_CoinPushDozer->m_Activate = false;
    // Every coin seen in any frame is collected, so one that appears and vanishes between two
    // counts would still be noticed. The coins already on the board go in first and are subtracted
    // later.
    std::set<const NCoin*> seen;
    for (const NCoin* coin : Coins(NCoinType::NormalCoin)) {
        seen.insert(coin);
    }
    const std::size_t before = seen.size();
    const int held = m_Manager->NorCoin();
    m_Manager->m_BuffSevenCount = 1;
    // The 200 steps last about 3.3 s at 60 a second, a little longer than the shower, so its end
    // is covered too.
    RunPaced(
        [&] {
            for (const NCoin* coin : Coins(NCoinType::NormalCoin)) {
                seen.insert(coin);
            }
            return false;
        },
        200);
    // About one coin every 0.1 s, at most one a frame (every seventh frame at 60 frames a second).
    const std::size_t dropped = seen.size() - before;
    // Three seconds are 180 frames, and one coin every seventh frame makes about 25; an exact 0.1
    // s spacing would make about 30. The range admits both.
    EXPECT_GE(dropped, 25u);
    EXPECT_LE(dropped, 31u);
    EXPECT_EQ(m_Manager->m_BuffSevenCount, 0);
    // The shower's coins are free, so the held count must not move.
    EXPECT_EQ(m_Manager->NorCoin(), held);

    eng::SceneObject* wall = m_Manager->m_WallObjList[0].Get();
    const float down = m_Manager->m_WallPosList[0].y;
    // Two runs are queued at once to show that they follow each other instead of overlapping.
    m_Manager->m_BuffWallCount = 2;
    Seconds(0.5f);
    // The wall rises 0.1 in one second, so after half a second it stands at 0.05. The looser
    // tolerance allows for the frame in which the rise began.
    EXPECT_NEAR(wall->Position().y, down + 0.05f, 0.01f);
    Seconds(0.6f);
    EXPECT_NEAR(wall->Position().y, down + 0.1f, 1e-3f);
    // 5.6 s have passed by now, and the wall is still fully up.
    Seconds(4.5f);
    EXPECT_NEAR(wall->Position().y, down + 0.1f, 1e-3f);
    // Down again after 7 s; the second run starts then.
    Seconds(1.45f);
    // At 7.05 s the first run is over and the second has just been taken from the count, so the
    // count is 0 while the step is already 1.
    EXPECT_EQ(m_Manager->m_BuffWallCount, 0);
    EXPECT_EQ(m_Manager->m_BuffWallStep, 1);
    // This brings the total to 14.25 s, past the end of the second run at about 14 s.
    Seconds(7.2f);
    EXPECT_NEAR(wall->Position().y, down, 1e-3f);
    EXPECT_EQ(m_Manager->m_BuffWallStep, 0);
}

TEST_F(CoinDozerTest, APushedCoinIsScoredOnceAndALostCoinCountsNothing) {
    NCoinPushDozer* pusher = m_Manager->m_CoinPushDozer.Get();
    // The stroke's end is moved to z -0.45, beyond the coin at -0.2, so that a single coin is
    // shoved all the way over the edge.
    pusher->m_DestinationPos = {0.0f, 0.04f, -0.45f};
    NCoin* coin = OneCoin(NCoinType::NormalCoin, {0.0f, 0.03f, -0.2f});
    // The reference becomes empty when the object is destroyed, which is how the wait below sees
    // the coin go. The raw coin pointer must not be used after that.
    eng::Ref<eng::SceneObject> pushed(&coin->Owner());
    ASSERT_TRUE(RunPaced([&] { return !pushed; }, 600));
    EXPECT_EQ(m_Manager->m_CoinChain, 1);
    // Scored once: nothing further counted while the board runs on.
    Seconds(1.0f);
    EXPECT_EQ(m_Manager->m_CoinChain, 1);

    pusher->m_Activate = false;
    const int stars = m_Manager->StarCoin();
    // At x 0.7 the star falls down beside the board. It is destroyed like the scored coin, but
    // neither the chain nor the star count may change.
    NCoin* lost = OneCoin(NCoinType::StarCoin, {0.7f, 0.3f, 0.0f});
    eng::Ref<eng::SceneObject> falling(&lost->Owner());
    ASSERT_TRUE(RunPaced([&] { return !falling; }, 300));
    EXPECT_EQ(m_Manager->m_CoinChain, 1);
    EXPECT_EQ(m_Manager->StarCoin(), stars);
}

TEST_F(CoinDozerTest, TheBoardAsBuiltPushesItsStartUpCoinsOverTheEdgeAndHoldsWhatFallsOnIt) {
    // Coins fall from the slot's height onto the board wherever the pusher stands: on its top or on the floor
    // before it, never through either, and never behind it.
    std::vector<eng::Ref<eng::SceneObject>> dropped;
    for (const float z : {0.1f, 0.2f, 0.3f}) {
        m_Manager->SpawnCoin(NCoinType::NormalCoin, {0.0f, 2.4f, z});
    }
    for (NCoin* coin : Coins(NCoinType::NormalCoin)) {
        // The start-up coins lie low on the board, so a height above 1 picks out the three just
        // spawned at 2.4. This has to happen before any frame runs and they fall.
        if (coin->Owner().Position().y > 1.0f) {
            dropped.emplace_back(&coin->Owner());
        }
    }
    ASSERT_EQ(dropped.size(), 3u);
    Seconds(1.5f);
    for (const eng::Ref<eng::SceneObject>& coin : dropped) {
        ASSERT_TRUE(coin);
        // A coin that fell through the floor would be below -0.01, and one that landed behind the
        // pusher would be past z 0.5.
        EXPECT_GT(coin->Position().y, -0.01f);
        EXPECT_LT(coin->Position().z, 0.5f);
    }
    // The pusher's stroke reaches the start-up coins and shoves the front ones over the edge.
    EXPECT_TRUE(RunPaced([&] { return m_Manager->m_CoinChain > 0; }, 600));
}

TEST_F(CoinDozerTest, AWallCoinsLandingThrowsItsNeighboursUpOnce) {
    m_Manager->m_CoinPushDozer->m_Activate = false;
    // OneCoin clears the board, so the neighbour must be made before the wall coin; the other way
    // round would destroy the wall coin.
    NCoin* neighbour = OneCoin(NCoinType::NormalCoin, {0.0f, 0.011f, 0.0f});
    eng::SceneObject* wallCoin = m_Manager->GetCoinPrefab(NCoinType::WallCoin)->Instantiate();
    wallCoin->AddComponent<eng::Rigidbody>()->SetMass(2.0f);
    wallCoin->SetPosition({0.2f, 0.2f, 0.0f});
    auto* rigid = neighbour->Owner().GetComponent<eng::Rigidbody>();
    NCoin* wall = wallCoin->GetComponent<NCoin>();
    float lift = 0.0f;
    ASSERT_TRUE(RunPaced(
        [&] {
            // The throw is a short peak in the upward speed, so the greatest value over all steps
            // is kept rather than the speed at the end.
            lift = std::max(lift, rigid->Velocity().y);
            return wall->m_DidLand;
        },
        300));
    // The push may show in the body's speed only in a step after the landing is flagged, so two
    // more frames are sampled.
    eng::testing::RunFrames(2);
    lift = std::max(lift, rigid->Velocity().y);
    EXPECT_GT(lift, 0.5f);
    // Later collisions push nothing.
    Seconds(2.0f);
    const eng::Vector3 still = rigid->Velocity();
    // The collision handler is called by hand on a coin that has already landed. The neighbour's
    // speed may not jump as it did at the first landing.
    wall->OnCollisionEnter(*neighbour->Owner().GetComponent<eng::BoxCollider>());
    eng::testing::RunFrames(1);
    EXPECT_LT(rigid->Velocity().y, still.y + 0.05f);
}

TEST_F(CoinDozerTest, AStrokeAtHalfSpeedTakesFourSecondsAndFreezesInRollMode) {
    NCoinPushDozer* pusher = m_Manager->m_CoinPushDozer.Get();
    eng::SceneObject& body = pusher->Owner();
    const float start = pusher->m_OriginalPosition.z;
    const float end = pusher->m_DestinationPos.z;
    Seconds(1.0f);
    // Halfway out after 1 s; frozen there in Roll mode.
    EXPECT_NEAR(body.Position().z, (start + end) / 2.0f, 0.02f);
    // A star is given before the switch, so that the manager has something to spin for in Roll
    // mode.
    m_Manager->SetStarCoin(1);
    m_Manager->SetCoinMode(NCoinMode::Roll);
    // The last move asked for is made at the next fixed step.
    eng::testing::RunFrames(3);
    const float frozen = body.Position().z;
    Seconds(2.0f);
    EXPECT_NEAR(body.Position().z, frozen, 1e-4f);
    // The stroke goes on from where it stopped: the two frozen seconds do not count, so one more
    // second completes the two-second way out, and two more bring the pusher back to its start.
    m_Manager->SetCoinMode(NCoinMode::Dozer);
    Seconds(1.0f);
    EXPECT_NEAR(body.Position().z, end, 0.02f);
    Seconds(2.0f);
    EXPECT_NEAR(body.Position().z, start, 0.02f);
}

TEST_F(CoinDozerTest, ADropTapNeedsAHitALitLightAndACoin) {
    eng::Vector2 centre{0.0f};
    // The tap point is taken from the drop area's widget, so the test follows the layout instead
    // of fixed screen coordinates.
    ASSERT_TRUE(
        eng::GuiCamera::ScreenPointOf(*m_Screen->m_TouchFrame->GetComponent<eng::GuiWidget>(), centre));
    struct Case {
        const char* name;
        eng::Vector2 at;
        int coins;
        int lights;
        int coinsAfter;
        int lightsAfter;
        int dropped;
    };
    // The light is used up before the coin is checked, which is why the last case loses its light
    // without dropping anything. A tap outside the area or without a light changes nothing at all.
    const Case cases[] = {
        {"a drop", centre, 5, 3, 4, 2, 1},
        {"a tap beside the drop area", {1.0f, 1.0f}, 5, 3, 5, 3, 0},
        {"no lit light", centre, 5, 0, 5, 0, 0},
        {"a lit light but no coin: the light goes out", centre, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Manager->SetNorCoin(c.coins);
        for (int i = 0; i < static_cast<int>(m_Manager->m_CoinLightList.size()); ++i) {
            // The first lights are switched on and the rest off, so each case starts with exactly
            // its own number whatever the last one left.
            m_Manager->m_CoinLightList[static_cast<std::size_t>(i)]->SetActive(i < c.lights);
        }
        // The light timer starts from zero, so that no light comes on by itself during the two
        // frames after the tap.
        m_Manager->m_CoinLightTime = 0.0f;
        const std::size_t before = Coins(NCoinType::NormalCoin).size();
        eng::Input::Tap(c.at);
        eng::testing::RunFrames(2);
        EXPECT_EQ(m_Manager->NorCoin(), c.coinsAfter);
        EXPECT_EQ(LitLights(), c.lightsAfter);
        EXPECT_EQ(Coins(NCoinType::NormalCoin).size(), before + static_cast<std::size_t>(c.dropped));
    }
}

TEST_F(CoinDozerTest, AnExplosionPushLiftsItsBodyAfterItsWaitAndGoesASecondLater) {
    // With the pusher still and the board otherwise empty, only the push can lift this coin.
    m_Manager->m_CoinPushDozer->m_Activate = false;
    NCoin* resting = OneCoin(NCoinType::NormalCoin, {0.0f, 0.011f, -0.2f});
    auto* push = resting->Owner().AddComponent<NCoinExplosion>();
    push->m_WaitTime = 0.5f;
    auto* rigid = resting->Owner().GetComponent<eng::Rigidbody>();
    // Light enough that a push of strength 10 for one step beats gravity.
    rigid->SetMass(0.2f);
    eng::Ref<eng::SceneObject> object(&resting->Owner());
    Seconds(0.4f);
    EXPECT_FALSE(push->explosion);
    EXPECT_LT(rigid->Velocity().y, 0.05f);
    float lift = 0.0f;
    // The 12 steps last 0.2 s and run from 0.4 s to 0.6 s, across the end of the wait at 0.5 s.
    // The lift is kept as a maximum because gravity soon takes it back.
    RunPaced(
        [&] {
            lift = std::max(lift, rigid->Velocity().y);
            return false;
        },
        12);
    EXPECT_TRUE(push->explosion);
    EXPECT_GT(lift, 0.1f);
    // At 1.4 s the object must still exist; it goes a second after the push, at about 1.5 s, so by
    // 1.8 s the reference is empty.
    Seconds(0.8f);
    EXPECT_TRUE(object);
    Seconds(0.4f);
    EXPECT_FALSE(object);
}

// The raw bytes of each coin's position are folded into one number, so even the smallest float
// difference shows. The order matters as well: two runs agree only if the coins are also found in
// the same sequence.
std::uint64_t BoardDigest() {
    std::uint64_t hash = 1469598103934665603ull;
    for (NCoin* coin : eng::World::Get().FindObjectsOfType<NCoin>()) {
        const eng::Vector3 p = coin->Owner().Position();
        unsigned char bytes[sizeof p];
        std::memcpy(bytes, &p, sizeof p);
        for (const unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    return hash;
}

TEST_F(CoinDozerTest, TheBoardRunTwiceUnderOneSeedGivesTheSameFrames) {
    auto run = [this] {
        // The seed is set before the scene loads, so random numbers drawn during its start-up are
        // repeated too.
        eng::Random::InitState(1);
        // The same phase of frames against fixed steps.
        eng::Application::Reset();
        // These are expectations rather than assertions, because an assertion returns without a
        // value and this lambda returns the digests.
        EXPECT_TRUE(eng::SceneManager::LoadScene(NCoinDozerManager::kScenePath));
        EXPECT_TRUE(eng::testing::RunUntil(
            [] { return NCoinDozerManager::sm_CoinDozerManager.Get() != nullptr; }, 60));
        // The manager is fetched anew for each run, since the fixture's pointer belongs to the
        // scene that was just replaced.
        NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
        // A shower keeps adding coins during the run, so the comparison covers spawning as well as
        // coins that are pushed or falling.
        manager->m_BuffSevenCount = 1;
        std::vector<std::uint64_t> digests;
        for (int frame = 0; frame < 200; ++frame) {
            eng::testing::RunFrames(1);
            digests.push_back(BoardDigest());
        }
        return digests;
    };
    const std::vector<std::uint64_t> first = run();
    const std::vector<std::uint64_t> second = run();
    EXPECT_EQ(first, second);
    // Two runs of a board on which nothing moved would also be equal, so the first and last frames
    // have to differ.
    EXPECT_NE(first.front(), first.back());
    (void)m_Manager;
}

}  // namespace
