// The stand-in's potential and successor answers refuse what the account cannot do, each with its code, and
// change nothing then: the account's heroes, items and gold stay as they were.
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/text/EnumTable.h"
#include "tests/client/heroes/HeroRaiseFixture.h"
#include "tests/support/ReplyCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace hr = testsupport::heroraise;
using testsupport::PotentialItemRecord;
using testsupport::RaiseHeroRecord;
using RaiseCode = WebResultCode;
using RaiseSeqs = std::vector<std::uint64_t>;

constexpr std::uint64_t kRaiseStandInPotentialMat = 81;  // potential material group, grade 5
constexpr std::uint64_t kRaiseStandInSuccessorMat = 82;  // successor material group, grade 3
constexpr std::uint64_t kRaiseStandInCore = 83;          // a fire core of grade 6
// Of a family that is no successor material for the target; used for the family refusal.
constexpr std::uint64_t kRaiseStandInStranger = 84;
constexpr std::uint64_t kRaiseStandInItem = 601;  // a potential item of grade 5, unbound
constexpr std::uint64_t kRaiseStandInLockedItem = 602;

// Holds an account on which the steps could go through, so that each case spoils one condition and
// gets the code for just that.
class HeroRaiseStandInTest : public heroraisetest::HeroRaiseTest {
public:
    void SetUp() override {
        HeroRaiseTest::SetUp();
        // The gate is lowered once the base set-up is done and stays so for the whole test; the
        // target's level 40 passes it and level 39 does not.
        m_Gate.emplace();
        NetItemInfo locked = PotentialItemRecord(kRaiseStandInLockedItem, 5, 0);
        locked.is_lock = 1;
        // The unlocked stack holds two, so naming it three times in one request overdraws it.
        FileItems({PotentialItemRecord(kRaiseStandInItem, 5, 0, 2), locked});
    }
    void TearDown() override {
        // Taken down in the reverse order of the set-up: the gate goes back while the fixture
        // still stands.
        m_Gate.reset();
        HeroRaiseTest::TearDown();
    }
    // The grade-6 target fit for every step, then changed as the case says, and the material heroes.
    void FileAccount(const std::function<void(std::vector<NetCardInfo>&)>& change) {
        NetCardInfo target = RaiseHeroRecord(kTarget, hr::kTarget6, 40, 5, 5);
        target.potential_point = 6000;
        // The target is filed first, and cases that replace it whole rely on that by writing to
        // h[0].
        std::vector<NetCardInfo> heroes{target,
                                        RaiseHeroRecord(kRaiseStandInPotentialMat, hr::kPotentialMat5, 1),
                                        RaiseHeroRecord(kRaiseStandInSuccessorMat, hr::kSuccessorMat3, 1),
                                        RaiseHeroRecord(kRaiseStandInCore, hr::kCoreFire6, 1),
                                        RaiseHeroRecord(kRaiseStandInStranger, hr::kStranger4, 1)};
        // A case without a change passes nullptr, which makes an empty function; calling that
        // would throw.
        if (change) {
            change(heroes);
        }
        FileHeroes(heroes);
    }
    // Puts gold, heroes and items into one text, so a single comparison notices a change in a
    // field nobody thought of checking.
    std::string AccountText() const {
        const auto account = *m_Server->FindAccount("mode");
        std::string text = std::to_string(account.userInfo.gold) + ";";
        for (const NetCardInfo& hero : account.heroes) {
            text += eng::JsonCodec::Encode(hero);
        }
        for (const NetItemInfo& item : account.modes.items) {
            text += eng::JsonCodec::Encode(item);
        }
        return text;
    }

    // Optional so that the gate can begin in SetUp and end in TearDown, not with the fixture
    // object's own lifetime.
    std::optional<testsupport::SuccessorGateLowered> m_Gate;
};

// Returns the hero inside the given vector, so writing to it changes what is filed. The reference
// holds only while the vector keeps its size, and an unknown number gives the first hero, so the
// vector must not be empty.
NetCardInfo& RaiseStandInHero(std::vector<NetCardInfo>& heroes, std::uint64_t seq) {
    for (NetCardInfo& hero : heroes) {
        if (hero.card_seq == seq) {
            return hero;
        }
    }
    return heroes.front();
}

TEST_F(HeroRaiseStandInTest, ARefusedStepNamesItsReasonAndChangesNothing) {
    using Heroes = std::vector<NetCardInfo>;
    const auto potential = [](RaiseSeqs items, RaiseSeqs heroes) {
        // The lists are captured by value: the request is sent from the loop, long after the
        // arguments of this call are gone.
        return [items, heroes](HeroRaiseStandInTest& t) {
            return t.m_Session->Process_CardPotentialEnhance(kTarget, items, heroes);
        };
    };
    // The flag picks between adding points and taking the level step. At 640 points the need is
    // reached, so further points are refused and a level step gets as far as its gold and material
    // checks; without points the level step itself is refused.
    const auto successor = [](RaiseSeqs heroes, bool levelUp) {
        return [heroes, levelUp](HeroRaiseStandInTest& t) {
            return t.m_Session->Process_CardHeirEnhance(kTarget, heroes, levelUp);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Heroes&)> change;
        std::function<eng::Task(HeroRaiseStandInTest&)> send;
        RaiseCode code;
        // The account's leader for the case (the target itself unless told).
        std::uint64_t leader = kTarget;
        // Ample by default, so only the cases about gold run short of it.
        std::uint32_t gold = heroraisetest::HeroRaiseTest::kRaiseGold;
    };
    // A case names its change to the account, the request and the code expected, then a leader or
    // an amount of gold if it needs one. The leader cases make the material itself the leader, and
    // the troop cases use a base troop and a PvP troop, since being in either is enough for a
    // refusal.
    const Case cases[] = {
        {"potential: a locked material",
         [](Heroes& h) { RaiseStandInHero(h, kRaiseStandInPotentialMat).is_lock = 1; },
         potential({}, {kRaiseStandInPotentialMat}), RaiseCode::ERROR_CARD_IS_LOCK},
        {"potential: a material in a troop",
         [](Heroes& h) {
             RaiseStandInHero(h, kRaiseStandInPotentialMat).card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
         },
         potential({}, {kRaiseStandInPotentialMat}), RaiseCode::ERROR_CARD_IS_TROOP},
        {"potential: the leader", nullptr, potential({}, {kRaiseStandInPotentialMat}),
         RaiseCode::ERROR_ENHANCE_INVALID_MASTER_CARD, kRaiseStandInPotentialMat},
        {"potential: a target at its cap",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).potential_point = 36000; },
         potential({kRaiseStandInItem}, {}), RaiseCode::ERROR_ENHANCE_INVALID_ENHANCE},
        {"potential: short of gold", nullptr, potential({kRaiseStandInItem}, {kRaiseStandInPotentialMat}),
         RaiseCode::ERROR_NOT_ENOUGH_GOLD, kTarget, 1000},
        {"potential: a stack overdrawn", nullptr,
         potential({kRaiseStandInItem, kRaiseStandInItem, kRaiseStandInItem}, {}),
         RaiseCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"potential: an item not held", nullptr, potential({699}, {}), RaiseCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"potential: a locked item", nullptr, potential({kRaiseStandInLockedItem}, {}),
         RaiseCode::ERROR_ITEM_IS_LOCK},
        {"potential: below level 30", [](Heroes& h) { h[0] = RaiseHeroRecord(kTarget, hr::kTarget6, 29); },
         potential({kRaiseStandInItem}, {}), RaiseCode::ERROR_CARD_POTENTIAL_ENHANCE_CARD_LEVEL},
        {"potential: a hero without a potential",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).card_index = hr::kCoreFire6; },
         potential({kRaiseStandInItem}, {}), RaiseCode::ERROR_CARD_POTENTIAL_ENHANCE_CARD_GRADE},
        {"potential: the target as its own material", nullptr, potential({}, {kTarget}),
         RaiseCode::ERROR_WRONG_MATERIAL_INFO},
        {"successor: a locked material",
         [](Heroes& h) { RaiseStandInHero(h, kRaiseStandInSuccessorMat).is_lock = 1; },
         successor({kRaiseStandInSuccessorMat}, false), RaiseCode::ERROR_CARD_IS_LOCK},
        {"successor: a material in a troop",
         [](Heroes& h) {
             RaiseStandInHero(h, kRaiseStandInSuccessorMat).card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 2}};
         },
         successor({kRaiseStandInSuccessorMat}, false), RaiseCode::ERROR_CARD_IS_TROOP},
        {"successor: the leader", nullptr, successor({kRaiseStandInSuccessorMat}, false),
         RaiseCode::ERROR_ENHANCE_INVALID_MASTER_CARD, kRaiseStandInSuccessorMat},
        {"successor: a target at the last level",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).card_heir_level = 5; },
         successor({kRaiseStandInSuccessorMat}, false), RaiseCode::ERROR_ENHANCE_INVALID_ENHANCE},
        {"successor: short of gold", nullptr, successor({kRaiseStandInSuccessorMat}, false),
         RaiseCode::ERROR_NOT_ENOUGH_GOLD, kTarget, 1000},
        {"successor: a level step short of gold",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).card_heir_point = 640; },
         successor({kRaiseStandInCore}, true), RaiseCode::ERROR_NOT_ENOUGH_GOLD, kTarget, 399999},
        {"successor: a target below the gate",
         [](Heroes& h) { h[0] = RaiseHeroRecord(kTarget, hr::kTarget6, 39, 5, 5); },
         successor({kRaiseStandInSuccessorMat}, false), RaiseCode::ERROR_HEIR_BASE_NOT_CONDITION},
        {"successor: a material of another family", nullptr, successor({kRaiseStandInStranger}, false),
         RaiseCode::ERROR_HEIR_MATERIAL_NOT_CONDITION},
        {"successor: a level step before the points", nullptr, successor({kRaiseStandInCore}, true),
         RaiseCode::ERROR_HEIR_INVALID_POINT},
        {"successor: points once the need is reached",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).card_heir_point = 640; },
         successor({kRaiseStandInSuccessorMat}, false), RaiseCode::ERROR_HEIR_INVALID_POINT},
        {"successor: a level step with two cores",
         [](Heroes& h) { RaiseStandInHero(h, kTarget).card_heir_point = 640; },
         successor({kRaiseStandInCore, kRaiseStandInSuccessorMat}, true),
         RaiseCode::ERROR_HEIR_MATERIAL_NOT_CONDITION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filing replaces the heroes left by the case before. It has to come ahead of the leader
        // change, which names one of them.
        FileAccount(c.change);
        SetGold(c.gold);
        ASSERT_TRUE(Run(m_Session->Process_CardMasterChange(0, c.leader)));
        // Taken after heroes, gold and leader are set, so a difference can come only from the
        // refused step.
        const std::string before = AccountText();
        // Created after the leader change, so that the reply to it is not among the codes.
        testsupport::ReplyCodes codes;
        {
            // Keeps the log of the expected refusal captured, for the length of this block only.
            eng::testing::LogCapture quiet;
            // A refusal still lets the task run to its end; it shows in the reply code and not in
            // the result of Run.
            ASSERT_TRUE(Run(c.send(*this)));
        }
        // Comparing the whole list also demands exactly one reply: neither silence nor a second
        // request passes.
        EXPECT_EQ(codes.Codes(), std::vector<RaiseCode>{c.code})
            << eng::EnumName(codes.Codes().empty() ? RaiseCode::OK : codes.Codes()[0]);
        EXPECT_EQ(AccountText(), before);
        // Closes the box a refusal may have opened, so the next case starts without one.
        TakeOkText();
    }
}

}  // namespace
