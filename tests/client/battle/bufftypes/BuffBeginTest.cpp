// How a battle buff begins: its deal type compares the caster with the unit named as target, the kind's
// family is looked up in the kind table, and every begin ends in one of the two closings.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/resources/NObjectTemplate.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

class BuffBeginTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        // A stat kind: no family of its own, so the generic begin.
        NBuffTypeData& strength = Row({.id = 1, .type = NBuffType::Strength, .time = 5.0f});
        strength.m_BuffDescNs = "Buff_Strength";
        strength.m_DeBuffDescNs = "DeBuff_Strength";
        strength.m_BeginBuffPath = 601;
        m_Data->m_StringDataMap.Insert(601, std::make_shared<std::string>("bundle/effect/StartFx.prefab"));
        m_Data->m_StringDataLoad = true;
        NObjectTemplate::Register("bundle/effect/StartFx.prefab", "", [](eng::SceneObject&) {});
    }
};

TEST_F(BuffBeginTest, TheBannerNamesABuffFromTheTargetsSideAndADebuffOtherwise) {
    struct Case {
        const char* what;
        NTeamFlag caster;  // None: no caster
        NTeamFlag target;  // None: no target
        NVitalDealType dealType;
        const char* banner;
    };
    const Case cases[] = {
        {"caster on the target's side", NTeamFlag::User, NTeamFlag::User, NVitalDealType::Buff,
         "Buff_Strength"},
        {"caster of the other side", NTeamFlag::Enemy, NTeamFlag::User, NVitalDealType::DeBuff,
         "DeBuff_Strength"},
        {"two enemies", NTeamFlag::Enemy, NTeamFlag::Enemy, NVitalDealType::Buff, "Buff_Strength"},
        {"no caster", NTeamFlag::None, NTeamFlag::User, NVitalDealType::DeBuff, "DeBuff_Strength"},
        {"no target", NTeamFlag::User, NTeamFlag::None, NVitalDealType::DeBuff, "DeBuff_Strength"},
    };
    Commit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        // The carrier is always an enemy: the rule looks at the target, not at the carrier.
        NPlayer* carrier = Fighter(NTeamFlag::Enemy);
        NPlayer* caster = c.caster == NTeamFlag::None ? nullptr : Fighter(c.caster);
        NPlayer* target = c.target == NTeamFlag::None ? nullptr : Fighter(c.target);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, caster, target);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Real(buff).BeginDealType(), c.dealType);
        EXPECT_EQ(Banners(), std::vector<std::string>{c.banner});
        EXPECT_TRUE(buff->m_InitEffect) << "the generic begin ends in the base begin";
    }
}

TEST_F(BuffBeginTest, TheClosingsShowTheBannerOnlyWhenAskedAndAForcedBuffSpawnsNothing) {
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    struct Case {
        const char* what;
        NBuffClosing closing;
        bool forced;
        bool banner;
        bool effect;
    };
    const Case cases[] = {
        {"banner then base", NBuffClosing::BannerThenBase, false, true, true},
        {"base alone", NBuffClosing::BaseOnly, false, false, true},
        {"forced away: banner, no effect", NBuffClosing::BannerThenBase, true, true, false},
        {"forced away, base alone: nothing", NBuffClosing::BaseOnly, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        auto buff = std::make_shared<NRealTurnBuffInstance>();
        Give(carrier, 1, false, nullptr, nullptr, carrier, buff);
        buff->SetForceDelete(c.forced);
        NBuffSteps::Close(*buff, c.closing, 0, NVitalDealType::Buff, "", nullptr, nullptr);
        EXPECT_EQ(Banners().size(), c.banner ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(buff->m_InitEffect), c.effect);
        buff->BuffEnd();
    }
}

TEST_F(BuffBeginTest, AKindUsedOnceBeginsAndEndsInOneCallAndStaysOffTheList) {
    Row({.id = 2, .type = NBuffType::Strength, .use = NBuffUse::Instance});
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 2, false, carrier);
    ASSERT_TRUE(buff);
    EXPECT_TRUE(buff->Ended());
    EXPECT_TRUE(carrier->m_Ability->BuffInstList().empty());
}

// An inactive SteelWill puts its own row back, activated, when it ends; as a kind used once it does so while
// its own instance is still ending, which is the re-entry a shared scratch instance could not survive.
TEST_F(BuffBeginTest, AKindUsedOnceThatAddsItsOwnKindAgainKeepsBothApplicationsApart) {
    Row({.id = 3, .type = NBuffType::SteelWill, .use = NBuffUse::Instance, .value = 4.0f});
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> outer = Add(carrier, 3, false, carrier);
    ASSERT_TRUE(outer);
    EXPECT_FALSE(outer->BuffActivate()) << "the inner application did not overwrite the outer one";
    EXPECT_TRUE(outer->Ended());
    EXPECT_TRUE(carrier->m_Ability->BuffInstList().empty()) << "both applications begin and end at once";
}

}  // namespace
