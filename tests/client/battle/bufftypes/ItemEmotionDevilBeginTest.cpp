// The item, emotion and devil kinds as they begin: the plain forms arm their timers, the activated forms
// show that they are in force (once), prepare their stocks or act at once, and emotions never show an icon.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/effects/LightningBolt.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// Row 801 leads here for both the begin and the act effect, so the tests using KindRow can tell
// that an effect exists but not which of the two it is.
constexpr const char* kStartFx = "bundle/effect/ItemStartFx.prefab";

// The battle's ability with room for 1,000 mana.
class ManaAbility : public NRealTurnAbility {
    ENG_CLASS(ManaAbility, NRealTurnAbility)
public:
    // A fixed maximum that ignores the buff list, so the mana the tests set (75 and 10) and the
    // raise to 22 have room whatever the unit carries.
    int GetTotalManaMax(const BuffList* /*except*/) const override { return 1000; }
};

ENG_OPERATIONS(ManaAbility)

class ItemEmotionDevilBeginTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        m_Data->m_StringDataMap.Insert(801, std::make_shared<std::string>(kStartFx));
        m_Data->m_StringDataLoad = true;
        // An empty builder is enough: these tests ask whether the effect exists and whether it is
        // still the same object.
        NObjectTemplate::Register(kStartFx, "", [](eng::SceneObject&) {});
        m_Carrier = Fighter(NTeamFlag::User);
    }

    // A fighter whose mana a test can raise.
    NPlayer* ManaFighter() {
        NPlayer* unit = Fighter(NTeamFlag::User);
        // The ordinary ability is destroyed at once, before its replacement is added, so the unit
        // never holds two. The links in both directions then have to be set again, since m_Ability
        // pointed to the old one.
        eng::World::DestroyImmediate(unit->m_Ability.Get());
        auto* ability = unit->Owner().AddComponent<ManaAbility>();
        unit->m_Ability = ability;
        ability->m_Player = unit;
        return unit;
    }

    // A row of the kind with a cool time of 3 s and a begin and act effect.
    void KindRow(int id, NBuffType kind, float condition = 0.0f) {
        NBuffTypeData& type =
            Row({.id = id, .type = kind, .time = 5.0f, .actTime = 5.0f, .condition = condition});
        // Three seconds differs from the untouched timer of 1 and from the row's time of 5, so the
        // timer read after a begin shows whether the cool time armed it.
        type.m_BuffCool = 3.0f;
        type.m_BuffDescNs = "Buff_" + std::to_string(id);
        type.m_DeBuffDescNs = "DeBuff_" + std::to_string(id);
        type.m_BeginBuffPath = 801;
        type.m_ActBuffPath = 801;
    }

    // The values of the banners floating now, in order.
    std::vector<int> BannerValues() const {
        std::vector<int> values;
        // Banners hang below the camera. Children without the banner component are skipped, and
        // the order is that of the children.
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                values.push_back(popup->m_BuffPresentValue);
            }
        }
        return values;
    }

    // The unit most buffs go on; in the table of forms it is the caster instead, and each case
    // gets a carrier of its own.
    NPlayer* m_Carrier = nullptr;
};

// A kind that appears in both forms gets two rows of its own, one for each case, and is added in
// the one form the case names. Timer and banner count are both read straight after the begin,
// before a frame runs.
TEST_F(ItemEmotionDevilBeginTest, EachFormArmsShowsOrWaitsAsItsKindSays) {
    struct Case {
        NBuffType kind;
        bool active;
        float firstTick;  // the per-second timer after the begin (1: untouched, 3: armed with the cool time)
        std::size_t banners;
    };
    const Case cases[] = {
        {NBuffType::IW_SkillAttManaburn, false, 3.0f, 0},
        {NBuffType::IW_SkillAttManaburn, true, 1.0f, 0},
        {NBuffType::IW_Roa, false, 1.0f, 0},
        {NBuffType::IW_Roa, true, 1.0f, 1},
        {NBuffType::IW_AngelShield, true, 1.0f, 1},
        {NBuffType::IW_IgnoreBase, false, 3.0f, 0},
        {NBuffType::IW_IgnoreBase, true, 1.0f, 1},
        {NBuffType::IA_Unbeatable, true, 1.0f, 0},
        {NBuffType::IH_Flame, false, 3.0f, 1},
        {NBuffType::IH_Flame, true, 1.0f, 0},
        // The king's sword strikes first after 5 s whatever its cool time.
        {NBuffType::IW_KingSord, false, 5.0f, 0},
        {NBuffType::IW_KingSord, true, 1.0f, 1},
        {NBuffType::Devil_Ignition, false, 1.0f, 0},
        {NBuffType::Devil_Ignition, true, 1.0f, 1},
    };
    int id = 0;
    for (const Case& c : cases) {
        KindRow(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " activated" : " plain"));
        ++id;
        // A new carrier for each case keeps the buffs of earlier kinds from affecting the next.
        NPlayer* carrier = Fighter(NTeamFlag::User);
        ClearBanners();
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, id, c.active, m_Carrier, carrier);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), c.firstTick);
        EXPECT_EQ(Banners().size(), c.banners);
    }
}

// Each buff is begun twice: by Add, which raises the effect, and then directly. The second begin
// must find the effect up, keep that very object and stay silent.
TEST_F(ItemEmotionDevilBeginTest, AShieldWhoseEffectIsAlreadyUpShowsNoSecondBanner) {
    const NBuffType kinds[] = {NBuffType::IW_RedIgnition, NBuffType::IW_AngelShield,
                               NBuffType::IW_BloodShield, NBuffType::IW_HpShield,
                               NBuffType::IH_RageShield,  NBuffType::IA_Sunflame};
    int id = 0;
    for (NBuffType kind : kinds) {
        KindRow(++id, kind);
    }
    Commit();
    id = 0;
    for (NBuffType kind : kinds) {
        SCOPED_TRACE(eng::EnumName(kind));
        ++id;
        const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, id, true, m_Carrier, m_Carrier);
        ASSERT_TRUE(buff && buff->m_InitEffect);
        // The address is kept to tell the effect left in place from an equal one spawned anew.
        const eng::SceneObject* effect = buff->m_InitEffect.Get();
        ClearBanners();
        static_cast<NRealTurnBuffInstance&>(*buff).BuffBegin();
        EXPECT_TRUE(Banners().empty());
        EXPECT_EQ(buff->m_InitEffect.Get(), effect);
    }
}

TEST_F(ItemEmotionDevilBeginTest, StocksAndStacksShowTheirNumbers) {
    KindRow(1, NBuffType::IN_SkillAttSpeedDn);
    KindRow(2, NBuffType::IN_LastManaShield);
    // Changes row 2, the last one added so far. It must stay between the KindRow calls for 2 and
    // 3, and before Commit.
    m_Rows.back().m_BuffPersent = 50.0f;
    KindRow(3, NBuffType::IH_DeepBleed);
    Commit();
    // No stacks yet: the banner counts the first.
    ASSERT_TRUE(Add(m_Carrier, 1, true, m_Carrier, m_Carrier));
    EXPECT_EQ(BannerValues(), std::vector<int>{1});

    // The mana stock needs a unit of its own, as the plain fighter's ability is not the one with
    // the raised maximum.
    NPlayer* mage = ManaFighter();
    mage->m_Ability->SetMana(75);
    const std::shared_ptr<NBuffInstance> shield = Add(mage, 2, true, mage, mage);
    ASSERT_TRUE(shield);
    // 75 at 50 percent is 37.5, and the fraction is dropped.
    EXPECT_FLOAT_EQ(shield->m_BuffValue, 37.0f) << "half the mana, rounded down";

    m_Carrier->SetPosition(eng::Vector3{3.0f, 0.0f, 4.0f});
    const std::shared_ptr<NBuffInstance> bleed = Add(m_Carrier, 3, true, m_Carrier, m_Carrier);
    ASSERT_TRUE(bleed);
    // The bleed remembers where its carrier stood when it began, and its own count starts at 0.
    EXPECT_FLOAT_EQ(bleed->BuffPos().x, 3.0f);
    EXPECT_FLOAT_EQ(bleed->BuffPos().z, 4.0f);
    EXPECT_FLOAT_EQ(bleed->m_BuffValue, 0.0f);
}

TEST_F(ItemEmotionDevilBeginTest, InstantManaActsOnceAndLeavesNoLastingBuff) {
    // 12.7 is chosen for its fraction: mana goes from 10 to 22, and the banner shows 12 as well.
    KindRow(1, NBuffType::IR_SkillRangeMana, 12.7f);
    Commit();
    NPlayer* mage = ManaFighter();
    mage->m_Ability->SetMana(10);
    const std::shared_ptr<NBuffInstance> buff = Add(mage, 1, true, mage, mage);
    ASSERT_TRUE(buff);
    EXPECT_EQ(mage->m_Ability->Mana(), 22) << "raised by the condition, rounded down";
    EXPECT_TRUE(buff->ForceDelete());
    // The row does name a begin and an act effect, so an empty m_InitEffect means that the spawn
    // was skipped.
    EXPECT_FALSE(buff->m_InitEffect) << "the closing spawns nothing for a buff on its way out";
    EXPECT_EQ(BannerValues(), std::vector<int>{12});
    EXPECT_FALSE(buff->UpdateBuff()) << "it goes at its next update";
}

TEST_F(ItemEmotionDevilBeginTest, EmotionsNeverShowAnIconOnlyTheirBanner) {
    const NBuffType kinds[] = {NBuffType::Emo_CriticalDamagePersent, NBuffType::Emo_ApUp2,
                               NBuffType::Emo_ManaRegenUpBuff2};
    int id = 0;
    for (NBuffType kind : kinds) {
        KindRow(++id, kind);
    }
    Commit();
    id = 0;
    for (NBuffType kind : kinds) {
        ++id;
        for (bool active : {false, true}) {
            SCOPED_TRACE(std::string(eng::EnumName(kind)) + (active ? " activated" : " plain"));
            // Cleared for each form, because both must show exactly one banner of their own.
            ClearBanners();
            const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, id, active, m_Carrier, m_Carrier);
            ASSERT_TRUE(buff);
            EXPECT_TRUE(buff->m_HideBuffIcon);
            EXPECT_EQ(Banners().size(), 1u);
        }
    }
}

// The weapon's lightning starts afresh: its own line, unscaled and unturned, the bolt on with no victims.
TEST_F(ItemEmotionDevilBeginTest, TheLightningLineStartsWithAnEmptyBolt) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::IW_SkillThunder, .time = 5.0f, .actTime = 5.0f});
    type.m_BeginBuffPath = 802;
    Commit();
    m_Data->m_StringDataMap.Insert(802, std::make_shared<std::string>("bundle/effect/ThunderFx.prefab"));
    NObjectTemplate::Register("bundle/effect/ThunderFx.prefab", "", [](eng::SceneObject& root) {
        auto* line = root.AddComponent<NBuffLine>();
        auto* bolt = root.AddComponent<eng::LightningBolt>();
        // The template is spoiled on purpose with an old path point, a disabled bolt and a scale
        // of 3. Each check below would fail if the begin left one of these as it was.
        bolt->AddPathPoint(eng::SceneObject::Create("Stale", &root));
        bolt->SetEnabled(false);
        line->m_LightningBolt = eng::Ref<eng::LightningBolt>(bolt);
        root.SetLocalScale(eng::Vector3{3.0f});
    });
    // The carrier's own scale of 2 must not reach the line either: it is expected at 1.
    m_Carrier->Owner().SetLocalScale(eng::Vector3{2.0f});
    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, true, m_Carrier, m_Carrier);
    ASSERT_TRUE(buff && buff->m_InitEffect);
    NBuffLine* line = static_cast<NRealTurnBuffInstance&>(*buff).BuffLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(&line->Owner(), buff->m_InitEffect.Get());
    EXPECT_FLOAT_EQ(line->Owner().LocalScale().x, 1.0f);
    ASSERT_TRUE(line->m_LightningBolt);
    EXPECT_TRUE(line->m_LightningBolt->Enabled());
    EXPECT_TRUE(line->m_LightningBolt->PathPoints().empty());
    // The row has no description names, and the weapon's lightning announces nothing as it begins.
    EXPECT_TRUE(Banners().empty());
}

}  // namespace
