// The marker and state kinds: the equipment stripping that leaves the collection whole, the petrification on
// the third application, the counters reset every buff time, the link that takes its carrier down, the
// growing charge and the buffs that end with their caster or linked unit; then, in one table, the rules of
// the mark, the follow-ups, the games' ends, the zone that follows its summoner, the hiding webs and the
// meteor call.
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffShadowMarker.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/update/NMarkerStateUpdate.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "tests/client/battle/bufftypes/DamageOverTimeFixture.h"
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Gives the marker tests an item table and heroes that wear items. SetUp fills the table,
// Collection builds a hero from item indices and Worn reads the worn indices back, so a test can
// compare equipment as plain lists of numbers. The rules table further down derives from it as
// well.
class MarkerStateUpdateTest : public bufftypes::DamageOverTimeTest {
protected:
    static constexpr int kSword = 51;
    static constexpr int kCrystal = 52;

    // The base SetUp has to run first, because the item rows go into the m_Data it leaves ready.
    // One weapon and one devil crystal are enough to tell an item that can be stripped from one
    // that cannot.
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
        // Puts an empty list in place first, so the pushes below have somewhere to go and a hero
        // with no items still has a list.
        hero->BaseInfo().equip_items.emplace();
        std::uint64_t seq = 0;
        for (int index : items) {
            auto info = std::make_shared<NItemInfo>();
            // Each item gets its own sequence number, counted from 1. In {51, 52, 51} the two
            // swords are therefore separate items, with sequences 1 and 3, although they share an
            // index.
            info->item_seq = ++seq;
            info->item_index = static_cast<std::uint32_t>(index);
            hero->BaseInfo().equip_items->push_back(std::move(info));
        }
        // Comes after the records are complete: Worn reads EquipList, not the raw equip_items
        // filled above.
        hero->BuildEquipItem();
        return hero;
    }
    // Returns the item indices in wearing order, so a comparison checks the order as well as the
    // content. An item with no data row shows up as 0 and is not dropped.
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
    // Kind appends its row, so back() is the DestroyEquip row just added. Its time is set before
    // Commit.
    m_Rows.back().m_BuffTime = 2.0f;
    Commit();
    // The crystal sits between the swords on purpose: after the first strip it heads the list, so
    // the second strip has to pass over it to reach the remaining sword.
    const std::shared_ptr<NCardInstance> hero = Collection({kSword, kCrystal, kSword});
    auto* carrier = Dot(NTeamFlag::User);
    carrier->SetCardInst(hero);
    auto* caster = Dot(NTeamFlag::Enemy);
    auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    ASSERT_FALSE(buff->ForceDelete());
    // With the act duration at zero, even a step of 0.0 seconds strips an item, which the first
    // expectation relies on.
    buff->SetActDuration(0.0f);
    // The waits are measured in the buff's own duration, not in the row's 2.0. A duration of zero
    // would make the half-period waits empty, hence the assertion below.
    const float period = buff->Duration();
    ASSERT_GT(period, 0.0f);

    // The list goes {51, 52, 51}, then {52, 51} at once, is still {52, 51} after half a period and
    // {52} after a whole one.
    Step(buff, 0.0f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal, kSword}))
        << "the first item goes at once";
    Run(buff, period * 0.5f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal, kSword})) << "one per period";
    Run(buff, period * 0.5f);
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal}));
    // Taking the last sword does not end the buff. It ends a period later, when it finds nothing
    // it may take.
    EXPECT_FALSE(buff->ForceDelete());
    Run(buff, period);
    EXPECT_TRUE(buff->ForceDelete()) << "only a devil crystal left";
    EXPECT_EQ(Worn(carrier->CardInst()), (std::vector<int>{kCrystal}));

    // The carrier was given this same hero, so a strip that worked on the shared object would show
    // here. The built list and the raw records are checked separately, since either could be
    // changed without the other.
    EXPECT_EQ(Worn(hero.get()), (std::vector<int>{kSword, kCrystal, kSword}))
        << "the collection is unchanged";
    EXPECT_EQ(hero->BaseInfo().equip_items->size(), 3u);
}

// The overlap count holds the applications after the first, so 1 means two applications and 2
// means three. Reaching 2 in phase 1 moves the buff to phase 2 and sets both the count and the
// proc time back to zero.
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
    // The same count that petrified before is set again, now in phase 2. If the count alone
    // decided, it would drop to 0 once more; that it stays 2 shows the phase guards the change.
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
    // The clock starts from a known zero, so the two runs below, 0.75 and 0.25 seconds, add up to
    // exactly one buff time of 1.0. The values survive the first run and are cleared by the
    // second.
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

// Two buffs on one carrier point at the same linked unit. While that unit stands, stepping them
// changes nothing; once it is disabled, the link ends and the carrier drops from 1000 hit points
// to 0.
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
    // The state is set directly, without any damage, so the buffs can only be reacting to the
    // linked unit's state and not to a hit.
    linked->SetPlayerState(NPlayer::NPlayerState::Disable);
    // The link ends first: the carrier's fall ends every buff it carries.
    Step(connect, 0.1f);
    Step(extracting, 0.1f);
    EXPECT_EQ(Hp(carrier), 0);
    EXPECT_EQ(carrier->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_TRUE(connect->ForceDelete());
}

// The rate is the row's last value, 2 per second. Over 1.5 seconds the growth is 1.5 * 2 = 3, so
// the scale goes from 1 to 4, and the expected height of 0.75 is a quarter of that growth.
TEST_F(MarkerStateUpdateTest, EnergyChargeRisesAndGrowsByItsRate) {
    Kind(1, NBuffType::EnergyCharge, 0.0f, 0.0f, 2.0f);
    Commit();
    auto* carrier = Dot(NTeamFlag::User);
    auto buff = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    // The checks read the effect's scale and position, so an empty object takes its place if the
    // cast left none.
    if (!buff->m_InitEffect) {
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Charge"));
    }
    // Growth is counted from zero, and the buff position has a y of 0, so the height read at the
    // end is the rise alone.
    buff->m_BuffValue = 0.0f;
    buff->SetBuffPos({1.0f, 0.0f, 0.0f});
    Run(buff, 1.5f);
    EXPECT_NEAR(buff->m_InitEffect->LocalScale().x, 1.0f + 1.5f * 2.0f, 1e-4);
    EXPECT_NEAR(buff->m_InitEffect->Position().y, 3.0f * 0.25f, 1e-4);
}

// ---- the rules of the kinds, one row each ----

// Rows of the kinds the table exercises, the mark's own row, a body with a root bone and a renderer, the
// mark's act effect that carries its shader, and a standing explosion for the meteors.
class MarkerStateRulesTest : public MarkerStateUpdateTest {
protected:
    static constexpr int kMark = 1;
    // Unlike its neighbours this index is not free to choose: it is the row the mark itself hands
    // out, so the table has to hold a row under exactly this number.
    static constexpr int kMarkedRow = 34452;
    static constexpr int kSaberTiger = 2;
    static constexpr int kBetting = 3;
    static constexpr int kSkein = 4;
    static constexpr int kSoulFragments = 5;
    static constexpr int kChickin = 6;
    static constexpr int kSpiderWeb = 7;
    static constexpr int kHidingArrow = 8;
    static constexpr int kMeteo = 9;
    static constexpr int kCallDragon = 10;
    // Set on the units' card and also passed as a condition of the SummonChickin row. The two have
    // to match for the zone to find the summoner's unit.
    static constexpr int kSummonerGroup = 77;
    static constexpr int kBlastRow = 961;
    static constexpr int kBlastActKey = 962;
    static constexpr int kMarkActKey = 963;
    static constexpr const char* kBodyPath = "Resources/Test/MarkedBody.prefab";

    void SetUp() override {
        MarkerStateUpdateTest::SetUp();
        // Copies the card row by value before the table is filled anew below, so nothing points
        // into rows that are being replaced. Only the group differs from the base fixture's card.
        NCardData card = *m_Data->FindCardData(static_cast<int>(kCard));
        card.m_CardGroup = kSummonerGroup;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                                  &NCardData::m_CardIndex);
        // Bip001 is the body's only child, which is why a later check can name it as GetChild(0).
        // The material starts with another shader than the marker's, so finding "Shadow" on it
        // proves a change.
        NObjectTemplate::Register(kBodyPath, "", [](eng::SceneObject& body) {
            eng::SceneObject::Create("Bip001", &body);
            body.AddComponent<eng::Renderer>()->SetSharedMaterial(
                std::make_shared<eng::Material>("Body", "InGame_RimSpec"));
        });
        // The shader name set here is the one the shadow mark row later expects on the marked
        // body.
        NObjectTemplate::Register("bundle/test/ShadowAct.prefab", "", [](eng::SceneObject& root) {
            root.SetName("ShadowAct");
            root.AddComponent<NBuffShadowMarker>()->m_ShadowShader = "Shadow";
        });
        bufftypes::StandingBlastRows(*m_Data, kBlastRow, kBlastActKey);
        // Closes the chain to the effect: the mark's row holds key 963, the key gives this path,
        // and the path finds the template registered above. The two path strings must stay equal.
        m_Data->m_StringDataMap.Insert(kMarkActKey,
                                       std::make_shared<std::string>("bundle/test/ShadowAct.prefab"));
        Kind(kMark, NBuffType::ShadowMarker).m_ActBuffPath = kMarkActKey;
        Kind(kMarkedRow, NBuffType::AD);
        Kind(kSaberTiger, NBuffType::SaberTiger);
        Kind(kBetting, NBuffType::Betting);
        Kind(kSkein, NBuffType::SkeinOfProphecy);
        Kind(kSoulFragments, NBuffType::SoulFragments);
        // The second condition is the card group to follow, 77, and the third is the zone's speed,
        // 2 units a second.
        Kind(kChickin, NBuffType::SummonChickin, 0.0f, static_cast<float>(kSummonerGroup), 2.0f);
        Kind(kSpiderWeb, NBuffType::SpiderWeb);
        Kind(kHidingArrow, NBuffType::HidingArrow);
        Kind(kMeteo, NBuffType::CallMeteo).m_ExpDataId = kBlastRow;
        Kind(kCallDragon, NBuffType::CallDragon);
        Commit();
    }

    // A body of the unit's own card on it.
    static eng::SceneObject* Body(NPlayer* unit) {
        return unit->AppendModel(std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find(kBodyPath)),
                                 static_cast<int>(kCard), false);
    }
    // Replaces the whole list, so the unit targets exactly one other and who is being attacked is
    // never in doubt.
    static void Targets(NPlayer* unit, NPlayer* target) {
        unit->m_Ai->m_TargetList.clear();
        unit->m_Ai->m_TargetList.emplace_back(target);
    }
    // The unit's buffs of that row.
    static std::vector<std::shared_ptr<NBuffInstance>> BuffsOf(NPlayer* unit, int row) {
        // Skips empty entries and buffs with no data row. The result shares ownership, so a buff
        // found here stays readable even if the unit drops it later.
        std::vector<std::shared_ptr<NBuffInstance>> found;
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            if (buff && buff->BuffData() && buff->BuffData()->m_BuffIndex == row) {
                found.push_back(buff);
            }
        }
        return found;
    }
    // The meteors the caster's calls have brought down so far.
    static std::vector<NExplosion*> Meteors(const NPlayer* caster) {
        // Filters by owner, because explosions brought down by others may be standing too. The
        // pointers are plain, so callers fetch the list again after each run instead of keeping an
        // old one.
        std::vector<NExplosion*> found;
        for (NExplosion* blast : bufftypes::StandingBlasts()) {
            if (blast->OwnerPlayer() == caster) {
                found.push_back(blast);
            }
        }
        return found;
    }
    // A web on a unit of each side (active), and a plain one that does nothing, for a few frames.
    void HidingRule(int row) {
        auto* friendly = Dot(NTeamFlag::User);
        auto* enemy = Dot(NTeamFlag::Enemy);
        auto* plain = Dot(NTeamFlag::Enemy);
        // Each active web is cast by the other side. If the caster's side decided the effect
        // instead of the carrier's, the friend would vanish and the enemy would show.
        const auto onFriend = Carry(friendly, row, true, enemy);
        const auto onEnemy = Carry(enemy, row, true, friendly);
        // The plain carrier is an enemy, the side an active web would hide, so its staying visible
        // comes from the inactive form alone.
        const auto holder = Carry(plain, row, false, friendly);
        for (int frame = 0; frame < 3; ++frame) {
            Step(onFriend, 0.1f);
            Step(onEnemy, 0.1f);
            Step(holder, 0.1f);
            EXPECT_TRUE(friendly->SkipRecoverShader()) << "the friend shows translucent";
            EXPECT_TRUE(friendly->RenderModel());
            EXPECT_FALSE(enemy->RenderModel()) << "the enemy is hidden on frame " << frame;
            EXPECT_TRUE(plain->RenderModel()) << "the plain form hides nobody";
            EXPECT_FALSE(plain->SkipRecoverShader());
            enemy->SetRenderModel(true, false);  // shown again by anything else: hidden on the next frame
        }
    }
};

// Each row builds its own units, drives one kind step by step and checks it. The rows share the
// fixture's tables and world, so objects made by one may still exist in the next. An ASSERT that
// fails inside a row leaves only that row's lambda, and the rows after it still run.
TEST_F(MarkerStateRulesTest, EachKindFollowsItsRule) {
    struct Case {
        const char* rule;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"shadow mark: once the marked target has a body, its materials take the marker's shader and the "
         "enemies that target the owner get row 34452 from the marked target; the mark runs once",
         [&] {
             auto* owner = Dot(NTeamFlag::User);
             auto* caster = Dot(NTeamFlag::User);
             auto* marked = Dot(NTeamFlag::Enemy);
             auto* attacker = Dot(NTeamFlag::Enemy);
             auto* bystander = Dot(NTeamFlag::Enemy);
             // Two enemies differ only in their target: one aims at the mark's owner, the other at
             // its caster. Only the first may receive the row, which tells the owner's attackers
             // from the caster's.
             Targets(attacker, owner);
             Targets(bystander, caster);
             const auto mark = Carry(owner, kMark, false, caster, marked);
             Step(mark, 0.1f);
             EXPECT_EQ(mark->BuffPhase(), 1) << "no body yet: the mark waits";
             EXPECT_TRUE(BuffsOf(attacker, kMarkedRow).empty());
             eng::SceneObject* body = Body(marked);
             ASSERT_TRUE(body);
             // The same step that found no body before now does all the work: phase 2, the new
             // shader and the row on the attacker.
             Step(mark, 0.1f);
             EXPECT_EQ(mark->BuffPhase(), 2);
             EXPECT_EQ(body->GetComponent<eng::Renderer>()->Materials().front()->ShaderName(), "Shadow");
             const auto rows = BuffsOf(attacker, kMarkedRow);
             ASSERT_EQ(rows.size(), 1u);
             EXPECT_EQ(rows.front()->CastPlayer(), marked) << "credited to the marked target";
             EXPECT_EQ(rows.front()->TargetPlayer(), attacker);
             EXPECT_FALSE(rows.front()->BuffActivate());
             EXPECT_TRUE(BuffsOf(bystander, kMarkedRow).empty()) << "it targets someone else";
             EXPECT_TRUE(BuffsOf(marked, kMarkedRow).empty());
             eng::SceneObject* effect = mark->m_InitEffect.Get();
             ASSERT_TRUE(effect);
             // A further step in phase 2 must neither spawn a second effect nor hand out the row
             // again.
             Step(mark, 0.1f);
             EXPECT_EQ(mark->m_InitEffect.Get(), effect) << "the effect is spawned once";
             EXPECT_EQ(BuffsOf(attacker, kMarkedRow).front()->OverlapCount(), rows.front()->OverlapCount());
         }},
        {"transformation follow-up: while running, once the model of the owner's card is there, the gauge "
         "searches its node afresh and the ground plan hangs on the model's Bip001, shown; then done",
         [&] {
             eng::SceneObject::Create("GroundPlan")->AddComponent<NGroundPlanRenderer>();
             auto* owner = Dot(NTeamFlag::User);
             auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<NVitalGauge>();
             eng::SceneObject* oldNode = eng::SceneObject::Create("OldNode");
             gauge->SetAttachNode(oldNode);
             // back() is the owner only because it was the last unit added to the deck. Another
             // user unit made before this line would get the gauge instead.
             m_Deck->m_PlayerList.back()->m_VitalGauge = gauge;
             const auto tiger = Carry(owner, kSaberTiger, true, owner);
             // Phase 2 is the running state this follow-up needs. Without a model the step leaves
             // both the phase and the gauge's node as they were, so it can try again on the next
             // one.
             tiger->SetBuffPhase(2);
             Step(tiger, 0.1f);
             EXPECT_EQ(tiger->BuffPhase(), 2) << "the model has not come yet";
             EXPECT_EQ(gauge->AttachNode(), oldNode);
             eng::SceneObject* model = Body(owner);
             ASSERT_TRUE(owner->GroundPlanInfo());
             // Hidden beforehand, so that finding it shown at the end can only be the step's
             // doing.
             owner->GroundPlanInfo()->SetRender(false);
             Step(tiger, 0.1f);
             EXPECT_EQ(tiger->BuffPhase(), 3);
             EXPECT_EQ(gauge->AttachNode(), nullptr);
             EXPECT_EQ(owner->GroundPlanInfo()->m_AttachNode.Get(), model->GetChild(0));
             EXPECT_TRUE(owner->GroundPlanInfo()->Render());
         }},
        {"Betting: ends once its duel has a winner, and only while running",
         [&] {
             auto* owner = Dot(NTeamFlag::User);
             const auto betting = Carry(owner, kBetting, false, owner);
             betting->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Duel"));
             auto* duel = betting->m_InitEffect->AddComponent<NBuffBakara>();
             // A winner is set while the buff is still in phase 1, to show that the result alone
             // does not end it. In phase 2, winner 0 means undecided and 2 ends it, so any side's
             // win counts and not just 1.
             duel->m_Winner = 1;
             Step(betting, 0.1f);
             EXPECT_FALSE(betting->ForceDelete()) << "phase 1";
             betting->SetBuffPhase(2);
             duel->m_Winner = 0;
             Step(betting, 0.1f);
             EXPECT_FALSE(betting->ForceDelete()) << "undecided";
             duel->m_Winner = 2;
             Step(betting, 0.1f);
             EXPECT_TRUE(betting->ForceDelete()) << "either side's win ends it";
         }},
        {"SkeinOfProphecy: ends once its prophecy is over, and only while running",
         [&] {
             auto* owner = Dot(NTeamFlag::User);
             const auto skein = Carry(owner, kSkein, false, owner);
             skein->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Prophecy"));
             auto* prophecy = skein->m_InitEffect->AddComponent<NBuffSkeinOfProphecy>();
             // Step 3 is the finished state. It is tried in phase 1 first, where it must be
             // ignored, then step 2 and step 3 in phase 2, where only the latter ends the buff.
             prophecy->m_Step = 3;
             Step(skein, 0.1f);
             EXPECT_FALSE(skein->ForceDelete()) << "phase 1";
             skein->SetBuffPhase(2);
             prophecy->m_Step = 2;
             Step(skein, 0.1f);
             EXPECT_FALSE(skein->ForceDelete()) << "still showing";
             prophecy->m_Step = 3;
             Step(skein, 0.1f);
             EXPECT_TRUE(skein->ForceDelete());
         }},
        {"SoulFragments: the holder ends with its caster; an activated copy does not",
         [&] {
             auto* caster = Dot(NTeamFlag::Enemy);
             const auto holder = Carry(Dot(NTeamFlag::User), kSoulFragments, false, caster);
             const auto copy = Carry(Dot(NTeamFlag::User), kSoulFragments, true, caster);
             Step(holder, 0.1f);
             EXPECT_FALSE(holder->ForceDelete());
             // Destroys the caster at once, so the next step already finds it gone. The caster
             // pointer must not be used after this line.
             eng::World::DestroyImmediate(&caster->Owner());
             Step(holder, 0.1f);
             Step(copy, 0.1f);
             EXPECT_TRUE(holder->ForceDelete());
             EXPECT_FALSE(copy->ForceDelete());
         }},
        {"SummonChickin: the holder's zone moves toward the caster's unit of the row's card group at the "
         "condition's speed while more than a unit away",
         [&] {
             auto* owner = Dot(NTeamFlag::Enemy);
             auto* summoner = Dot(NTeamFlag::User);
             summoner->Owner().SetPosition({0.0f, 0.0f, 0.0f});
             const auto chickin = Carry(owner, kChickin, false, summoner);
             eng::SceneObject* zone = eng::SceneObject::Create("Zone");
             zone->SetPosition({10.0f, 0.0f, 0.0f});
             chickin->m_InitExplosion = eng::Ref<eng::SceneObject>(zone);
             Step(chickin, 0.25f);
             // One step of 0.25 seconds at speed 2 covers 0.5, so the zone goes from 10 to 9.5. At
             // 0.9, less than one unit from the summoner at the origin, it stays put.
             EXPECT_NEAR(zone->Position().x, 10.0f - 2.0f * 0.25f, 1e-4f);
             zone->SetPosition({0.9f, 0.0f, 0.0f});
             Step(chickin, 0.25f);
             EXPECT_FLOAT_EQ(zone->Position().x, 0.9f) << "within a unit it rests";
             const auto copy = Carry(owner, kChickin, true, summoner);
             eng::SceneObject* still = eng::SceneObject::Create("StillZone");
             // The same starting place from which the holder's zone moved, so standing still here
             // is due to the activated copy and not to the distance.
             still->SetPosition({10.0f, 0.0f, 0.0f});
             copy->m_InitExplosion = eng::Ref<eng::SceneObject>(still);
             Step(copy, 0.25f);
             EXPECT_FLOAT_EQ(still->Position().x, 10.0f) << "the activated copy has no zone to lead";
         }},
        {"SpiderWeb: an active copy keeps a friend translucent and an enemy hidden on every frame",
         [&] { HidingRule(kSpiderWeb); }},
        {"HidingArrow: the same as SpiderWeb", [&] { HidingRule(kHidingArrow); }},
        {"CallMeteo: with the caster present, each second one re-act explosion of the caster's hit lands "
         "within 3 of the unit the owner's CallDragon summoned, at its height; nothing without that unit",
         [&] {
             // The last argument is the caster's hit, 120, which has to come back as each meteor's
             // m_BuffParam.
             auto* caster = Dot(NTeamFlag::User, 1000, 0, 0, 120);
             auto* owner = Dot(NTeamFlag::User);
             auto* dragon = Dot(NTeamFlag::User);
             // The height of 1.5 is not zero, so a meteor placed on the ground instead of at the
             // unit's height would fail the check.
             const eng::Vector3 lair{20.0f, 1.5f, 5.0f};
             dragon->Owner().SetPosition(lair);
             // The meteors find their centre through this buff: its target is the summoned unit.
             // Without it on the owner, nothing falls.
             Carry(owner, kCallDragon, false, owner, dragon);
             const auto meteo = Carry(owner, kMeteo, false, caster);
             // The first step already brings a meteor down and the second, 0.1 seconds later,
             // brings none. Four more seconds add four, which makes five.
             Step(meteo, 0.1f);
             Step(meteo, 0.1f);
             std::vector<NExplosion*> meteors = Meteors(caster);
             ASSERT_EQ(meteors.size(), 1u) << "one a second";
             Run(meteo, 4.0f);
             meteors = Meteors(caster);
             ASSERT_EQ(meteors.size(), 5u);
             bool spread = false;
             for (const NExplosion* meteor : meteors) {
                 const eng::Vector3 at = meteor->Owner().Position();
                 EXPECT_LE(std::abs(at.x - lair.x), 3.0f);
                 EXPECT_LE(std::abs(at.z - lair.z), 3.0f);
                 EXPECT_FLOAT_EQ(at.y, lair.y);
                 // One meteor may land exactly on the centre by chance, so it is enough that any
                 // of the five is off it in x or z.
                 spread = spread || at.x != lair.x || at.z != lair.z;
                 EXPECT_TRUE(meteor->m_ReAct);
                 EXPECT_EQ(meteor->m_BuffParam, 120);
                 EXPECT_EQ(meteor->m_ApplyType, NApplyType::Enemy);
                 EXPECT_EQ(meteor->m_BuffType, NBuffType::CallMeteo) << "its re-action is the kind's";
             }
             EXPECT_TRUE(spread);
             // Two more seconds would bring further meteors if the buff still had a centre, so the
             // count staying at 5 shows that it stopped.
             eng::World::DestroyImmediate(&dragon->Owner());
             Run(meteo, 2.0f);
             EXPECT_EQ(Meteors(caster).size(), 5u) << "the summoned unit is gone";

             auto* lone = Dot(NTeamFlag::User);
             const auto uncalled = Carry(lone, kMeteo, false, caster);
             Run(uncalled, 2.0f);
             EXPECT_EQ(Meteors(caster).size(), 5u) << "no CallDragon on the owner";
         }},
        {"CallMeteo: nothing falls once the caster is gone",
         [&] {
             auto* caster = Dot(NTeamFlag::User, 1000, 0, 0, 120);
             auto* owner = Dot(NTeamFlag::User);
             auto* dragon = Dot(NTeamFlag::User);
             Carry(owner, kCallDragon, false, owner, dragon);
             const auto meteo = Carry(owner, kMeteo, false, caster);
             // Counts the explosions of all casters, since this caster is about to be destroyed,
             // and compares with the count before, because those of earlier rows may still be
             // standing.
             const std::size_t before = bufftypes::StandingBlasts().size();
             eng::World::DestroyImmediate(&caster->Owner());
             // The buff has not been stepped until now, so even the meteor that falls on a first
             // step would be noticed.
             Run(meteo, 2.0f);
             EXPECT_EQ(bufftypes::StandingBlasts().size(), before);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each rule on its own field: the rosters hold only the units of its row.
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        c.run();
    }
}

}  // namespace
