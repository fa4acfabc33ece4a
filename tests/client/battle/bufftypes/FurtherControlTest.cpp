// How the further control kinds begin: the AI turned on the caster, the burning stun, the lifts, the move
// to the other side's spot, the hidden and faded models, restarted cool-downs and marked equipment.
#include "tests/client/battle/bufftypes/ControlFixture.h"

#include "client/battle/units/NSkillInven.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using bufftypes::ControlTest;

// Checks what a buff's begin leaves behind, without stepping its update. Rows are written with
// KindRow and published with Commit; Add then gives the buff to a unit and runs its begin before
// it returns, so the AI state, the model flags and the banners can be read at once. Banners pile
// up until ClearBanners, which is why loops and second halves clear them first. Tests that need
// the release or a repeated begin call BuffEnd or BuffBegin on the instance that Add returned.
class FurtherControlTest : public ControlTest {
protected:
    // A spot of a side's list at the position, turned by the yaw.
    static void AddSpot(NCardManager& side, const eng::Vector3& pos, float yaw) {
        eng::SceneObject* spot = eng::SceneObject::Create("Spot");
        spot->SetPosition(pos);
        spot->SetRotation(eng::Quaternion::Euler(0.0f, yaw, 0.0f));
        // Spots are appended, so the order of the calls gives the index by which a wave finds its
        // spot.
        side.m_SpawnSpotList.emplace_back(spot);
    }
};

TEST_F(FurtherControlTest, ProvocationBaseTurnsTheActivatedCarrierOnTheCasterAndThePlainOneNot) {
    KindRow(1, NBuffType::ProvocationBase);
    Commit();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "activated" : "plain");
        ClearBanners();
        // Both passes use a new pair of units, so an attack started by the activated form cannot
        // be mistaken for one from the plain form.
        NPlayer* carrier = Listed(NTeamFlag::Enemy);
        NPlayer* caster = Listed(NTeamFlag::User);
        ASSERT_TRUE(Add(carrier, 1, active, caster, carrier));
        EXPECT_EQ(carrier->m_Ai->AiState(), active ? NAiState::AiState_Attack : NAiState::AiState_None);
        EXPECT_EQ(carrier->m_Ai->m_TargetList.size(), active ? 1u : 0u);
        EXPECT_EQ(Banners().size(), active ? 1u : 0u);
    }
}

TEST_F(FurtherControlTest, BetrayalWithoutABaseSkillFindsNoTargetAndShowsNothing) {
    KindRow(1, NBuffType::Betrayal);
    KindRow(2, NBuffType::Drunken);
    Commit();
    for (const int row : {1, 2}) {
        NPlayer* carrier = Listed(NTeamFlag::User);
        // A second user unit is listed so that there is an ally to turn on. Without it the missing
        // target could be put down to an empty side and not to the missing base skill.
        Listed(NTeamFlag::User);
        ASSERT_TRUE(Add(carrier, row, false, carrier, carrier));
        EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None);
        EXPECT_TRUE(Banners().empty());
    }
}

TEST_F(FurtherControlTest, MakingAshesStunsOnlyInItsActivatedFormAndTheEndReleasesIt) {
    KindRow(1, NBuffType::MakingAshes);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::Enemy);
    NPlayer* caster = Listed(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> plain = Add(carrier, 1, false, caster, carrier);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(carrier->m_Ai->AniStun());
    EXPECT_TRUE(Banners().empty());

    // The walk is started first because None is also the state of an idle unit: only a unit that
    // was moving can show that the begin stopped it.
    carrier->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
    const std::shared_ptr<NBuffInstance> active = Add(carrier, 1, true, caster, caster);
    ASSERT_TRUE(active);
    EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None);
    EXPECT_TRUE(carrier->m_Ai->AniStun());
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"}) << "the debuff text even from an ally";
    // The plain instance was never ended, so the stun depends on the activated one alone.
    active->BuffEnd();
    EXPECT_FALSE(carrier->m_Ai->AniStun());
}

TEST_F(FurtherControlTest, LiftsSetThemselvesUpOnceAboveWhereTheCarrierStood) {
    KindRow(1, NBuffType::ForceJail);
    KindRow(2, NBuffType::HuntingSpot);
    Commit();
    NPlayer* jailed = Listed(NTeamFlag::Enemy, eng::Vector3{1.0f, 0.5f, 2.0f});
    jailed->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
    const std::shared_ptr<NBuffInstance> jail = Add(jailed, 1, false, nullptr, jailed);
    ASSERT_TRUE(jail);
    EXPECT_EQ(jailed->m_Ai->AiState(), NAiState::AiState_None);
    // The height to reach is the 0.5 the carrier stood at plus 2.5.
    EXPECT_FLOAT_EQ(jail->m_BuffValue1, 3.0f);
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
    // Set up already: a second begin changes nothing and shows nothing.
    ClearBanners();
    // The carrier is now higher, so a begin that set itself up again would store 4 + 2.5 = 6.5 in
    // place of the 3.
    jailed->SetPosition(eng::Vector3{1.0f, 4.0f, 2.0f});
    jail->BuffBegin();
    EXPECT_FLOAT_EQ(jail->m_BuffValue1, 3.0f);
    EXPECT_TRUE(Banners().empty());

    NPlayer* hunted = Listed(NTeamFlag::Enemy, eng::Vector3{-1.0f, 1.0f, 3.0f});
    hunted->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
    const std::shared_ptr<NBuffInstance> spot = Add(hunted, 2, false, nullptr, hunted);
    ASSERT_TRUE(spot);
    // Again 2.5 above the start, 1 + 2.5, but this kind keeps the height in m_BuffValue where
    // ForceJail uses m_BuffValue1. The start's x and z go into the buff's point.
    EXPECT_FLOAT_EQ(spot->m_BuffValue, 3.5f);
    EXPECT_FLOAT_EQ(spot->BuffPos().x, -1.0f);
    EXPECT_FLOAT_EQ(spot->BuffPos().z, 3.0f);
    EXPECT_EQ(spot->BuffPhase(), 2);
    EXPECT_EQ(hunted->m_Ai->AiState(), NAiState::AiState_Move) << "the hunted unit's AI goes on";
    EXPECT_TRUE(Banners().empty());
}

// The user side's spots 0 (facing +z) and 2 (facing +x); at the first wave an enemy reads the first spot,
// not the last one a wave index of -1 would wrap round to.
TEST_F(FurtherControlTest, WildCardSendsTheCarrierBeforeTheOwnUnitFarthestFromTheOtherSidesSpot) {
    KindRow(1, NBuffType::WildCard);
    Commit();
    // An enemy at wave w reads user spot w - 1, but not below 0. The last spot is turned the other
    // way and lies at the far end, so wrapping round to it at wave 0 would send the carrier to (6,
    // 0, 0) and fail the first case.
    AddSpot(*m_Deck, eng::Vector3{0.0f, 0.0f, 0.0f}, 0.0f);
    AddSpot(*m_Deck, eng::Vector3{50.0f, 0.0f, 0.0f}, 0.0f);
    AddSpot(*m_Deck, eng::Vector3{100.0f, 0.0f, 0.0f}, 90.0f);
    AddSpot(*m_Enemies, eng::Vector3{0.0f, 0.0f, 0.0f}, 0.0f);
    AddSpot(*m_Enemies, eng::Vector3{0.0f, 0.0f, 60.0f}, 90.0f);

    struct Case {
        const char* what;
        NTeamFlag side;
        int wave;
        eng::Vector3 expected;
    };
    // Own units stand at x = 5 and x = 90 (z 0) besides the carrier at (40, 0, 30).
    const Case cases[] = {
        {"an enemy at the first wave: the user's first spot", NTeamFlag::Enemy, 0, {90.0f, 0.0f, 1.0f}},
        {"an enemy at the third wave: the user's second spot", NTeamFlag::Enemy, 2, {5.0f, 0.0f, 1.0f}},
        {"a user unit: the enemies' spot of the wave", NTeamFlag::User, 1, {91.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Units of the previous case would otherwise stay candidates for the farthest one.
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        // The wave index is kept on the enemies' side and is read from there for user carriers
        // too.
        m_Enemies->m_WaveIndex = c.wave;
        NPlayer* carrier = Listed(c.side, eng::Vector3{40.0f, 0.0f, 30.0f});
        Listed(c.side, eng::Vector3{5.0f, 0.0f, 0.0f});
        Listed(c.side, eng::Vector3{90.0f, 0.0f, 0.0f});
        ASSERT_TRUE(Add(carrier, 1, false, nullptr, carrier));
        EXPECT_NEAR(carrier->Owner().Position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(carrier->Owner().Position().z, c.expected.z, 1e-4f);
    }
}

TEST_F(FurtherControlTest, HiddenKindsFadeAUserUnitAndHideAnyOtherUntilTheirEnd) {
    KindRow(1, NBuffType::SpiderWeb);
    KindRow(2, NBuffType::HidingArrow);
    Commit();
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row == 1 ? "SpiderWeb" : "HidingArrow");
        ClearBanners();
        NPlayer* user = Listed(NTeamFlag::User);
        NPlayer* enemy = Listed(NTeamFlag::Enemy);
        const std::shared_ptr<NBuffInstance> faded = Add(user, row, true, enemy, user);
        const std::shared_ptr<NBuffInstance> hidden = Add(enemy, row, true, user, enemy);
        ASSERT_TRUE(faded);
        ASSERT_TRUE(hidden);
        // A user unit stays drawn and only its shader recovery is held back, while an enemy's
        // model is switched off altogether.
        EXPECT_TRUE(user->SkipRecoverShader());
        EXPECT_TRUE(user->RenderModel());
        EXPECT_FALSE(enemy->RenderModel());
        EXPECT_EQ(Banners(), (std::vector<std::string>{"DeBuff", "DeBuff"}));

        faded->BuffEnd();
        hidden->BuffEnd();
        // Two frames are run after the end so that a fade task still waiting would get its turn
        // and show up in the checks below.
        eng::testing::RunFrames(2);
        EXPECT_FALSE(user->SkipRecoverShader()) << "the unit's own shader may come back";
        EXPECT_EQ(user->TaskCount(), 0u) << "no fade lands after the end";
        EXPECT_TRUE(enemy->RenderModel());
    }
    ClearBanners();
    NPlayer* user = Listed(NTeamFlag::User);
    ASSERT_TRUE(Add(user, 2, false, user, user));
    EXPECT_FALSE(user->SkipRecoverShader()) << "a plain HidingArrow does nothing";
    EXPECT_TRUE(Banners().empty());
}

TEST_F(FurtherControlTest, HeatingRestartsEveryCoolDownAndLeavesSkillsWithoutOne) {
    KindRow(1, NBuffType::Heating);
    NSkillData ready;
    ready.m_SkillIndex = 11;
    ready.m_CoolTime = 8.0f;
    // The copies take over the 8 s cool-down, so halfway differs from ready only by its index and
    // none has to clear the time itself.
    NSkillData halfway = ready;
    halfway.m_SkillIndex = 12;
    NSkillData none = ready;
    none.m_SkillIndex = 13;
    none.m_CoolTime = 0.0f;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap,
                              std::vector<NSkillData>{ready, halfway, none}, &NSkillData::m_SkillIndex);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::User);
    auto* skills = carrier->Owner().AddComponent<NSkillInven>();
    carrier->m_SkillInven = skills;
    NCardData row;
    row.m_BaseSkillDataId0 = 11;
    row.m_BaseSkillDataId1 = 12;
    row.m_BaseSkillDataId2 = 13;
    // The three ids of the card row become three active skills in the same order, which the
    // references below rely on.
    skills->AppendSkill(1, &row);
    ASSERT_EQ(skills->ActiveSkillInstList().size(), 3u);
    NSkillInstance& first = *skills->ActiveSkillInstList()[0];
    NSkillInstance& second = *skills->ActiveSkillInstList()[1];
    NSkillInstance& third = *skills->ActiveSkillInstList()[2];
    second.SetCooling(true);
    // The running length is 6 and not the row's 8, so the check can tell a kept length from one
    // loaded again.
    second.SetCoolTime(6.0f);
    second.SetCoolProcTime(3.0f);
    // A skill without a cool-down should have no elapsed time; the 2 is a marker that a reset
    // applied to all skills would wipe.
    third.SetCoolProcTime(2.0f);

    ASSERT_TRUE(Add(carrier, 1, false, carrier, carrier));
    EXPECT_TRUE(first.Cooling());
    EXPECT_FLOAT_EQ(first.CoolTime(), 8.0f);
    EXPECT_FLOAT_EQ(first.CoolProcTime(), 0.0f);
    EXPECT_TRUE(second.Cooling());
    EXPECT_FLOAT_EQ(second.CoolTime(), 6.0f) << "a running cool-down keeps its length";
    EXPECT_FLOAT_EQ(second.CoolProcTime(), 0.0f) << "and starts again";
    EXPECT_FALSE(third.Cooling());
    EXPECT_FLOAT_EQ(third.CoolProcTime(), 2.0f) << "a skill without a cool-down is left alone";
}

TEST_F(FurtherControlTest, DestroyEquipStaysOnlyOnACarrierWearingMoreThanDevilCrystals) {
    KindRow(1, NBuffType::DestroyEquip, 0.0f, 0.0f, 4.0f);
    Commit();
    const auto item = [](NItemType type) {
        auto row = std::make_shared<NItemData>();
        row->m_ItemType = type;
        return std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
    };
    struct Case {
        const char* what;
        std::vector<NItemType> worn;
        bool stays;
    };
    const Case cases[] = {
        {"nothing worn", {}, false},
        {"devil crystals only", {NItemType::DevilCrystal}, false},
        {"a weapon", {NItemType::DevilCrystal, NItemType::Weapon}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* carrier = Listed(NTeamFlag::Enemy);
        // The items go on a copy of the unit's card, which is set on the carrier before Add
        // because the begin looks at what is worn.
        auto card = std::make_shared<NCardInstance>(*carrier->CardInst());
        for (const NItemType type : c.worn) {
            card->EquipItem(item(type), false);
        }
        carrier->SetCardInst(card);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, nullptr, carrier);
        ASSERT_TRUE(buff);
        // A refused buff is still created and returned, with its phase and time set as usual. The
        // refusal shows only in its request to be deleted.
        EXPECT_EQ(buff->ForceDelete(), !c.stays);
        EXPECT_EQ(buff->BuffPhase(), 2);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 4.0f);
    }
}

}  // namespace
