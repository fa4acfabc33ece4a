// The marker and state kinds: the equipment stripping that leaves the collection whole, the petrification on
// the third application, the counters reset every buff time, the link that takes its carrier down, the
// growing charge and the buffs that end with their caster or linked unit.
#include "client/battle/bufftypes/update/NMarkerStateUpdate.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "tests/client/battle/bufftypes/DamageOverTimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MarkerStateUpdateTest : public bufftypes::DamageOverTimeTest {
protected:
    static constexpr int kSword = 51;
    static constexpr int kCrystal = 52;

    void SetUp() override {
        DamageOverTimeTest::SetUp();
        NItemData sword;
        sword.m_ItemIndex = kSword;
        sword.m_ItemType = NItemType::Weapon;
        NItemData crystal;
        crystal.m_ItemIndex = kCrystal;
        crystal.m_ItemType = NItemType::DevilCrystal;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {crystal, sword},
                                  &NItemData::m_ItemIndex);
    }

    // A hero of the collection wearing these items, in order.
    std::shared_ptr<NCardInstance> Collection(const std::vector<int>& items) {
        NetCardInfo record(kCard);
        record.card_seq = 700;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        hero->BaseInfo().equip_items.emplace();
        std::uint64_t seq = 0;
        for (int index : items) {
            auto info = std::make_shared<NItemInfo>();
            info->item_seq = ++seq;
            info->item_index = static_cast<std::uint32_t>(index);
            hero->BaseInfo().equip_items->push_back(std::move(info));
        }
        hero->BuildEquipItem();
        return hero;
    }
    static std::vector<int> Worn(const NCardInstance* card) {
        std::vector<int> worn;
        for (const auto& item : card->EquipList()) {
            worn.push_back(item->ItemData() ? item->ItemData()->m_ItemIndex : 0);
        }
        return worn;
    }
};

// One item per duration, never a devil crystal, taken off the unit's battle copy of the card: the hero in
// the collection keeps all it wore.
TEST_F(MarkerStateUpdateTest, DestroyEquipStripsTheBattleCopyAndLeavesTheCollectionWhole) {
    Kind(1, NBuffType::DestroyEquip);
    m_Rows.back().m_BuffTime = 2.0f;
    Commit();
    const std::shared_ptr<NCardInstance> hero = Collection({kSword, kCrystal, kSword});
    auto* carrier = Dot(NTeamFlag::User);
    carrier->SetCardInst(hero);
    auto* caster = Dot(NTeamFlag::Enemy);
    auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    ASSERT_FALSE(buff->ForceDelete());
    buff->SetActDuration(0.0f);
    const float period = buff->Duration();
    ASSERT_GT(period, 0.0f);

    Step(buff, 0.0f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal, kSword}))
        << "the first item goes at once";
    Run(buff, period * 0.5f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal, kSword})) << "one per period";
    Run(buff, period * 0.5f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal}));
    EXPECT_FALSE(buff->ForceDelete());
    Run(buff, period);
    EXPECT_TRUE(buff->ForceDelete()) << "only a devil crystal left";
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal}));

    EXPECT_EQ(Worn(hero.get()), (std::vector<int>{kSword, kCrystal, kSword}))
        << "the collection is unchanged";
    EXPECT_EQ(hero->BaseInfo().equip_items->size(), 3u);
}

TEST_F(MarkerStateUpdateTest, StoneSkinPetrifiesOnTheThirdApplicationOnlyOnce) {
    Kind(1, NBuffType::StoneSkin);
    Commit();
    auto* carrier = Dot(NTeamFlag::User);
    auto buff = Cast(carrier, 1, true, carrier);
    ASSERT_TRUE(buff);
    buff->SetOverlapCount(1);
    Step(buff, 0.1f);
    EXPECT_EQ(buff->BuffPhase(), 1) << "two applications hold";
    buff->SetOverlapCount(2);
    Step(buff, 0.1f);
    EXPECT_EQ(buff->BuffPhase(), 2) << "the third petrifies";
    EXPECT_EQ(buff->OverlapCount(), 0);
    EXPECT_FLOAT_EQ(buff->ProcTime(), 0.0f);
    buff->SetOverlapCount(2);
    Step(buff, 0.1f);
    EXPECT_EQ(buff->OverlapCount(), 2) << "later stacks do nothing more";
}

TEST_F(MarkerStateUpdateTest, TheMarkersCountersStartAgainEveryBuffTime) {
    Kind(1, NBuffType::WeakPointAttack);
    m_Rows.back().m_BuffTime = 1.0f;
    Commit();
    auto* carrier = Dot(NTeamFlag::User);
    auto buff = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    buff->SetProcTimeSec(0.0f);
    buff->m_BuffValue = 3.0f;
    buff->m_BuffValue1 = 4.0f;
    Run(buff, 0.75f);
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 3.0f);
    Run(buff, 0.25f);
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f);
    EXPECT_FLOAT_EQ(buff->m_BuffValue1, 0.0f);
    EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 0.0f);
}

TEST_F(MarkerStateUpdateTest, ALinkedUnitsFallTakesTheCarrierDownAndEndsItsLinks) {
    Kind(1, NBuffType::MentalExtracting);
    Kind(2, NBuffType::ConnectIfrit);
    Commit();
    auto* linked = Dot(NTeamFlag::Enemy);
    auto* carrier = Dot(NTeamFlag::User);
    auto extracting = Cast(carrier, 1, true, linked, linked);
    auto connect = Cast(carrier, 2, false, linked, linked);
    ASSERT_TRUE(extracting);
    ASSERT_TRUE(connect);
    extracting->SetTargetPlayer(linked);
    connect->SetTargetPlayer(linked);
    Step(extracting, 0.1f);
    Step(connect, 0.1f);
    EXPECT_EQ(Hp(carrier), 1000);
    EXPECT_FALSE(connect->ForceDelete());
    linked->SetPlayerState(NPlayer::NPlayerState::Disable);
    // The link ends first: the carrier's fall ends every buff it carries.
    Step(connect, 0.1f);
    Step(extracting, 0.1f);
    EXPECT_EQ(Hp(carrier), 0);
    EXPECT_EQ(carrier->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_TRUE(connect->ForceDelete());
}

TEST_F(MarkerStateUpdateTest, EnergyChargeRisesAndGrowsByItsRate) {
    Kind(1, NBuffType::EnergyCharge, 0.0f, 0.0f, 2.0f);
    Commit();
    auto* carrier = Dot(NTeamFlag::User);
    auto buff = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    if (!buff->m_InitEffect) {
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Charge"));
    }
    buff->m_BuffValue = 0.0f;
    buff->SetBuffPos({1.0f, 0.0f, 0.0f});
    Run(buff, 1.5f);
    EXPECT_NEAR(buff->m_InitEffect->LocalScale().x, 1.0f + 1.5f * 2.0f, 1e-4);
    EXPECT_NEAR(buff->m_InitEffect->Position().y, 3.0f * 0.25f, 1e-4);
}

}  // namespace
