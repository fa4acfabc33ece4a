/*
 * Dresses a test hero in rings, set pieces, a charm holder and a trinket, builds the ability of
 * its hero screen unit, and checks the buffs and totals that come out. The fixture fills the data
 * tables first, then makes the unit and the hero. The tests put items on the hero with Wear, may
 * still alter an item's record, and call BuildAbility, which turns the worn items into a buff
 * list. That list is state of the shared unit, so a change of equipment shows in it after another
 * build, or after UnEquipBuff followed by FlushBuffInst.
 */
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using bufftest::BuffKind;
using T = NBuffType;

// Hero 1001 of the unit rows (AD 99, life 1100, no armour or AP) in a hero screen, and its equipment: ring
// 5002 (AD +20), six pieces 5101 to 5106 of set 7 (each armour +1; the set gives AD +10, AD +10 %, life
// +100, armour +5 and resist +3, and an effect at six), charm holder 5201 bound to hero group 77 with
// charm 5301 (AD +40) and an amplification line (AP +8), and trinket 5202 whose passive skill 4101 gives
// AP +30.
class EquipmentBuffsTest : public bufftest::BuffUnitTest {
protected:
    // The set row holds this number, not the path; the string table filled in SetUp turns it into
    // the path. Key + 1 is free for a second path in a later test.
    static constexpr int kSetEffectKey = 9001;
    static constexpr const char* kSetEffectPath = "bundle/effect/ItemSetSix.prefab";

    void SetUp() override {
        BuffUnitTest::SetUp();
        // Row 3104 has a flat value of 0 and puts its 10 in the column after it, which makes it
        // the set's 10 % of AD. The other rows carry flat amounts.
        SetBuffRows({
            {3101, T::AD, false, false, NBuffUse::Duration, 20.0f},
            {3102, T::Armor, false, false, NBuffUse::Duration, 1.0f},
            {3103, T::AD, false, false, NBuffUse::Duration, 10.0f},
            {3104, T::AD, false, false, NBuffUse::Duration, 0.0f, 10.0f},
            {3105, T::Life, false, false, NBuffUse::Duration, 100.0f},
            {3106, T::Armor, false, false, NBuffUse::Duration, 5.0f},
            {3107, T::Resist, false, false, NBuffUse::Duration, 3.0f},
            {3108, T::AD, false, false, NBuffUse::Duration, 40.0f},
            {3109, T::AP, false, false, NBuffUse::Duration, 8.0f},
            {3110, T::AP, false, false, NBuffUse::Permanent, 30.0f},
        });
        testsupport::SetUnitRows(*m_Data);
        NSkillData skill;
        skill.m_SkillIndex = 4101;
        skill.m_SkillType = NSkillType::Passive;
        // The skill leads to its buff through this row number, so the trinket's AP is reached in
        // three steps: item 5202, skill 4101, buff 3110.
        skill.m_SelfBuffDataId = 3110;
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, {skill},
                                  &NSkillData::m_SkillIndex);
        std::vector<NItemData> items;
        // Collects item rows in the local vector; nothing reaches the tables until SetTableRows
        // below. A row made without a set number keeps 0 and counts for no set.
        const auto item = [&items](int index, NItemType type, std::vector<int> buffs, int setId = 0) {
            NItemData row;
            row.m_ItemIndex = index;
            row.m_ItemType = type;
            row.m_Buffs = std::move(buffs);
            row.m_SetId = setId;
            items.push_back(row);
        };
        item(5002, NItemType::Ring, {3101});
        for (int piece = 0; piece < 6; ++piece) {
            item(5101 + piece, NItemType::Weapon, {3102}, 7);
        }
        item(5201, NItemType::Weapon, {});
        item(5301, NItemType::Weapon, {3108});
        item(5202, NItemType::Weapon, {});
        // This changes the row added last, so it must stay directly after the row of 5202. An item
        // call slipped in between would hand the skill to another item.
        items.back().m_SkillDataId = 4101;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        NItemSetData set;
        set.m_ItemSetIndex = 7;
        set.m_SetEff = kSetEffectKey;
        // The order matters: the second piece worn opens the first buff and every further piece
        // the next one. Three pieces give 3103 and 3104, five give all but the resist of 3107, and
        // six give all five.
        set.m_SetBuffs = {3103, 3104, 3105, 3106, 3107};
        testsupport::SetTableRows(m_Data->m_ItemSetDataLoad, m_Data->m_ItemSetDataMap, {set},
                                  &NItemSetData::m_ItemSetIndex);
        m_Data->m_StringDataMap.Insert(kSetEffectKey, std::make_shared<std::string>(kSetEffectPath));
        // This table is filled by hand, so its load flag has to be set by hand as well; for the
        // other tables the flag goes to SetTableRows with the map.
        m_Data->m_StringDataLoad = true;
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        // The template's builder adds nothing, because the tests look at the effect object's
        // presence, identity and active flag alone.
        NObjectTemplate::Register(kSetEffectPath, "", [](eng::SceneObject&) {});

        m_Unit = MakeUnit("Unit");
        m_Hero = std::make_shared<NCardInstance>(1001);
        m_Unit.player->SetCardInst(m_Hero);
    }
    // An owned item: its record with the sequence, row and extras.
    std::shared_ptr<NItemInstance> Owned(std::uint64_t seq, std::uint32_t index) {
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = seq;
        record->item_index = index;
        return std::make_shared<NItemInstance>(record);
    }
    // Puts an item on the shared hero and hands it back, so that a test can still change its
    // record. Such changes count as long as they come before BuildAbility. Sequences must differ
    // between worn items, since they tell like items apart.
    std::shared_ptr<NItemInstance> Wear(std::uint64_t seq, std::uint32_t index) {
        std::shared_ptr<NItemInstance> item = Owned(seq, index);
        m_Hero->EquipItem(item, false);
        return item;
    }
    // Counts the buffs in the unit's present list that came from one kind of source, so it
    // reflects the last build or flush.
    int Count(NItemBuffType kind) const {
        int count = 0;
        for (const std::shared_ptr<NBuffInstance>& buff : m_Unit.ability->BuffInstList()) {
            count += buff->m_ItemBuffType == kind ? 1 : 0;
        }
        return count;
    }

    Unit m_Unit;
    std::shared_ptr<NCardInstance> m_Hero;
};

TEST_F(EquipmentBuffsTest, AHeroScreenUnitsTotalsFollowItsEquipment) {
    // A cardGroup of 77 matches the group the charm holder is bound to below; any other value
    // halves the charm's AD from 40 to 20. The remaining fields from ad onwards are expected
    // results.
    struct Case {
        const char* name;
        int level;
        int pieces;
        int cardGroup;
        int ad;
        int armor;
        std::int64_t life;
        int resist;
        int setBuffs;
        bool setEffect;
    };
    // AD: 1.1 (the set's 10 % once two pieces are worn) x (99 + ring 20 + set 10 + charm 40, halved on a hero
    // of another group), truncated.
    const Case cases[] = {
        {"ring locked, full set, charm on another hero", 24, 6, 0, 141, 11, 1200, 3, 5, true},  // 1.1 x 129
        {"ring worn, full set, charm on another hero", 25, 6, 0, 163, 11, 1200, 3, 5, true},    // 1.1 x 149
        {"ring worn, full set, charm on its own hero", 25, 6, 77, 185, 11, 1200, 3, 5, true},   // 1.1 x 169
        {"five pieces", 25, 5, 0, 163, 10, 1200, 0, 4, false},
        {"three pieces", 25, 3, 0, 163, 3, 1100, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One hero serves all cases, so the items of the case before must come off first, or a
        // five piece case would still wear the sixth.
        m_Hero->ClearEquipItem();
        // The group is changed on a copy of the row, so the row the hero held until now stays as
        // it was.
        auto row = std::make_shared<NCardData>(*m_Hero->CardData());
        row->m_CardGroup = c.cardGroup;
        m_Hero->SetCardData(row);
        m_Hero->SetLevel(c.level);
        // The ring is worn in all cases, but it gives its AD from level 25 on. At level 24 the sum
        // is 99 + 10 + 20 = 129, and at 25 it is 149.
        Wear(1, 5002);
        for (int piece = 0; piece < c.pieces; ++piece) {
            Wear(10 + static_cast<std::uint64_t>(piece), 5101 + static_cast<std::uint32_t>(piece));
        }
        std::shared_ptr<NItemInstance> holder = Wear(20, 5201);
        // The group, charm and amplification line are set after the holder is worn, and still
        // count because the build below reads the item as it then stands.
        holder->SetExclusiveCard(77);
        holder->BaseInfo().charm_item_index = 5301;
        holder->BaseInfo().buffs = std::vector<NetItemBuffInfo>{{3109}};
        std::shared_ptr<NItemInstance> trinket = Wear(21, 5202);

        m_Unit.ability->BuildAbility(m_Hero.get());
        EXPECT_EQ(m_Unit.ability->GetTotalAdMax(), c.ad);
        EXPECT_EQ(m_Unit.ability->GetTotalArmorMax(), c.armor);
        EXPECT_EQ(m_Unit.ability->GetTotalLifeMax(), c.life);
        EXPECT_EQ(m_Unit.ability->GetTotalResistMax(), c.resist);
        // The same in all cases: 8 from the amplification line and 30 from the trinket's skill.
        // Neither depends on the hero's level, its group or the number of set pieces.
        EXPECT_EQ(m_Unit.ability->GetTotalApMax(), 38);
        EXPECT_EQ(Count(NItemBuffType::Item_Set), c.setBuffs) << "each set is handled once";
        EXPECT_EQ(m_Unit.ability->SetItemEffObj() != nullptr, c.setEffect);

        // The charm's buff knows its holder item and scale; the set's buffs name the first piece worn.
        const std::shared_ptr<NBuffInstance> charm = m_Unit.ability->FindBuffInst(Row(3108).get(), false);
        ASSERT_NE(charm, nullptr);
        EXPECT_EQ(charm->m_ItemBuffType, NItemBuffType::Item_Charm);
        // The scale is a change in percent: 0 leaves the charm's 40 AD whole, and -50 leaves 20 of
        // it.
        EXPECT_EQ(charm->m_ItemAmp, c.cardGroup == 77 ? 0 : -50);
        EXPECT_EQ(charm->ByItemInst(), holder);
        if (c.setBuffs > 0) {
            // Sequence 10 belongs to piece 5101, which is worn before the other pieces.
            EXPECT_EQ(m_Unit.ability->FindBuffInst(Row(3103).get(), false)->ByItemInst()->ItemSeq(), 10u);
        }
        EXPECT_EQ(m_Unit.ability->FindBuffInst(Row(3109).get(), false)->m_ItemBuffType,
                  NItemBuffType::Item_Amp);
        // The item skill's buff grows by the skill level alone, on a copy of the item, with no icon.
        const std::shared_ptr<NBuffInstance> skill = m_Unit.ability->FindBuffInst(Row(3110).get(), false);
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(skill->m_HideBuffIcon);
        EXPECT_EQ(skill->m_ItemBuffType, NItemBuffType::Item_Normal);
        ASSERT_NE(skill->BySkillInst(), nullptr);
        // The level must stay 1 for the AP total above to hold, as the buff would grow with it.
        EXPECT_EQ(skill->BySkillInst()->SkillLevel(), 1);
        // The item differs as an object but has the same sequence, so code that looks for this
        // buff by its item must compare sequences, not pointers.
        EXPECT_NE(skill->ByItemInst(), trinket);
        EXPECT_EQ(skill->ByItemInst()->ItemSeq(), trinket->ItemSeq());
    }
}

TEST_F(EquipmentBuffsTest, AnItemWhosePeriodEndedGivesNothingWhereTheLocksApply) {
    struct Case {
        const char* name;
        NItemExpireType expire;
        bool gives;
    };
    const Case cases[] = {
        {"no period", NItemExpireType::None, true},
        {"a running period", NItemExpireType::PeriodEnable, true},
        {"an ended period", NItemExpireType::PeriodDisable, false},
        {"an ended attendance period", NItemExpireType::AttendenceDisable, false},
    };
    for (const Case& c : cases) {
        m_Hero->ClearEquipItem();
        // A single piece opens no set buff, so the list holds exactly the sword's own armour buff
        // or nothing at all.
        std::shared_ptr<NItemInstance> sword = Wear(1, 5101);
        sword->BaseInfo().expire_type = c.expire;
        m_Unit.ability->BuildAbility(m_Hero.get());
        EXPECT_EQ(m_Unit.ability->BuffInstList().size(), c.gives ? 1u : 0u) << c.name;
        // The spare time is 0 even for the running period, which still gives its buff. The build
        // therefore goes by the expiry type and not by the time left.
        EXPECT_EQ(sword->GetPeriodSpareTimeSeconds(), 0.0) << c.name << ": no session tells the time";
    }
}

TEST_F(EquipmentBuffsTest, TheFullSetEffectGoesWithTheNextBuild) {
    m_Hero->SetLevel(30);
    for (int piece = 0; piece < 6; ++piece) {
        Wear(10 + static_cast<std::uint64_t>(piece), 5101 + static_cast<std::uint32_t>(piece));
    }
    m_Unit.ability->BuildAbility(m_Hero.get());
    eng::SceneObject* effect = m_Unit.ability->SetItemEffObj();
    ASSERT_NE(effect, nullptr);
    // Hiding the buffs switches the set effect off but keeps the object, so the same pointer can
    // be asked for its state.
    m_Unit.ability->ShowBuff(false);
    EXPECT_FALSE(effect->ActiveSelf());
    m_Unit.ability->ShowBuff(true);
    m_Unit.ability->BuildAbility(m_Hero.get());
    EXPECT_NE(m_Unit.ability->SetItemEffObj(), nullptr);
    EXPECT_NE(m_Unit.ability->SetItemEffObj(), effect) << "one effect per build, the old one destroyed";

    // The effect's path is a bundle key: one that climbs out of the bundles makes none.
    const char* unsafe = "../outside/ItemSetSix.prefab";
    // A template exists under this path too, so the null at the end comes from the path being
    // refused and not from a missing template.
    NObjectTemplate::Register(unsafe, "", [](eng::SceneObject&) {});
    m_Data->m_StringDataMap.Insert(kSetEffectKey + 1, std::make_shared<std::string>(unsafe));
    // The hero still wears all six pieces and the changed copy keeps the set's number and buffs.
    // The effect key is the one thing that differs from the build before.
    NItemSetData set = *m_Data->FindItemSetData(7);
    set.m_SetEff = kSetEffectKey + 1;
    testsupport::SetTableRows(m_Data->m_ItemSetDataLoad, m_Data->m_ItemSetDataMap, {set},
                              &NItemSetData::m_ItemSetIndex);
    m_Unit.ability->BuildAbility(m_Hero.get());
    EXPECT_EQ(m_Unit.ability->SetItemEffObj(), nullptr);
}

TEST_F(EquipmentBuffsTest, UnequippingOneOfTwoLikeItemsRemovesOnlyItsOwnBuffs) {
    m_Hero->SetLevel(30);
    // Both rings come from row 5002 and differ in their sequence alone. Matching by row would take
    // both away and leave 99 AD instead of 119.
    std::shared_ptr<NItemInstance> left = Wear(1, 5002);
    std::shared_ptr<NItemInstance> right = Wear(2, 5002);
    std::shared_ptr<NItemInstance> trinket = Wear(3, 5202);
    m_Unit.ability->BuildAbility(m_Hero.get());
    EXPECT_EQ(m_Unit.ability->GetTotalAdMax(), 139);

    m_Unit.ability->UnEquipBuff(left.get());
    // The removal is completed by the flush, so totals and list are read after it.
    m_Unit.ability->FlushBuffInst();
    EXPECT_EQ(m_Unit.ability->GetTotalAdMax(), 119) << "the other ring keeps its buff";
    // What stays is the right ring's AD buff and the trinket's AP buff.
    ASSERT_EQ(m_Unit.ability->BuffInstList().size(), 2u);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::AD, false)->ByItemInst(), right);

    // The item skill's buff names a copy of its item and goes with it.
    m_Unit.ability->UnEquipBuff(trinket.get());
    m_Unit.ability->FlushBuffInst();
    EXPECT_EQ(m_Unit.ability->GetTotalApMax(), 0);
    // Null is accepted and removes nothing: the right ring's buff is still there.
    m_Unit.ability->UnEquipBuff(nullptr);
    EXPECT_EQ(m_Unit.ability->BuffInstList().size(), 1u);
}

}  // namespace
