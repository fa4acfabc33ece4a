/*
 * Checks what a deal does to HP, the booked statistics, the hit flash and the damage dialog, when
 * it is ignored, and how a stiffen signal slows an attacker's cinematic. The base fixture puts a
 * dealer on the User side and a target on the Enemy side into a running battle; tests call
 * TakeDamage and read the outcome from the unit's ability and from its side's record. Flash and
 * stiffen run on time, so those tests step frames to just before or after the expected end.
 */
#include "client/gui/NManagerBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/data/NSkillData.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneEvent.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <limits>

namespace {

using State = NPlayer::NPlayerState;

class UnitDamageTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        m_Battle = Battle();
        m_Dealer = MakeUnit(1, NTeamFlag::User, {-2, 0, 0});
        m_Target = MakeUnit(2, NTeamFlag::Enemy, {2, 0, 0});
    }
    NAbilityBase& Life(NPlayer* unit) { return *unit->m_Ability; }

    NGameManager* m_Battle = nullptr;
    NPlayer* m_Dealer = nullptr;
    NPlayer* m_Target = nullptr;
};

TEST_F(UnitDamageTest, DamageHealsAndCostsMoveHpAndDecideDeath) {
    struct Case {
        const char* name;
        NVitalDealType kind;
        std::int64_t hp;
        int ad;
        int ap;
        std::int64_t hpAfter;
        State state;
        bool flash;
        std::int64_t dealt;  // the dealer's booked AD + AP
        std::int64_t taken;  // the target's booked damage taken
    };
    // Booked amounts are those dealt, not the HP lost: a blow of 30 on 20 HP books 30. A cost of
    // 50 on 20 HP stops at 1, a heal of 100 on 1070 stops at 1100 rather than 1170, and neither
    // adds to the dealer's m_AttAd or m_AttAp or to the target's m_OnHit.
    const Case cases[] = {
        {"a blow of 30 on 20 HP kills", NVitalDealType::AdDamage, 20, 30, 0, 0, State::Disable, true, 30, 30},
        {"magic damage", NVitalDealType::ApDamage, 500, 0, 120, 380, State::Enable, true, 120, 120},
        {"both parts add up", NVitalDealType::CriticalDamage, 500, 100, 50, 350, State::Enable, true, 150,
         150},
        {"an HP cost never kills", NVitalDealType::Spend, 20, 50, 0, 1, State::Enable, false, 0, 0},
        {"an HP cost within the HP", NVitalDealType::Spend, 100, 40, 0, 60, State::Enable, false, 0, 0},
        {"a heal stops at the maximum", NVitalDealType::Recover, 1070, 0, -100, 1100, State::Enable, false, 0,
         0},
        {"a zero deal shows no flash", NVitalDealType::AdDamage, 500, 0, 0, 500, State::Enable, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target stands on the dealer's own side, so these results also show that TakeDamage
        // does not sort deals by team.
        NPlayer* target = MakeUnit(100, NTeamFlag::User);
        Life(target).SetHp(c.hp);
        // The dealer's record lives through the whole loop, so its sums restart at zero for each
        // case.
        Record(m_Dealer).m_AttAd = 0;
        Record(m_Dealer).m_AttAp = 0;
        target->TakeDamage(c.kind, c.ad, c.ap, true, m_Dealer, nullptr, true);
        EXPECT_EQ(Life(target).Hp(), c.hpAfter);
        EXPECT_EQ(target->m_PlayerState, c.state);
        EXPECT_EQ(target->ProcTakeDamageFlash > 0.0f, c.flash);
        EXPECT_EQ(Record(m_Dealer).m_AttAd + Record(m_Dealer).m_AttAp, c.dealt) << "the dealer's credit";
        EXPECT_EQ(Record(target).m_OnHit, c.taken);
        // MakeUnit listed this target last on the deck. Its record goes before the unit does, so
        // that no roster entry points at a destroyed unit and card number 100 is free for the next
        // case.
        m_Deck->m_PlayerList.pop_back();
        eng::World::DestroyImmediate(&target->Owner());
    }
}

TEST_F(UnitDamageTest, HealPartsRoundDownAndAHealRecordsTheHealer) {
    Life(m_Target).SetHp(500);
    m_Target->TakeDamage(NVitalDealType::Recover, -3, -4, true, m_Dealer, nullptr, true);
    EXPECT_EQ(Life(m_Target).Hp(), 507);
    EXPECT_EQ(Record(m_Dealer).m_Heal, 7);
    EXPECT_EQ(Record(m_Target).m_OnHit, 0) << "a heal is no damage taken";
}

TEST_F(UnitDamageTest, TheDeckAbilityDialogLogsEachDealOnTheVictimsSide) {
    // The dialog is not handed to the units; it has to exist in the scene before the deals to log
    // them.
    NPanelDeckAbilityGuiDlg* dialog =
        eng::SceneObject::Create("Dialog")->AddComponent<NPanelDeckAbilityGuiDlg>();
    m_Target->TakeDamage(NVitalDealType::ApDamage, 0, 40, true, m_Dealer, nullptr, true);
    // The dealer is at full HP, so the heal changes no HP, yet it is logged with its full,
    // negative amount.
    m_Dealer->TakeDamage(NVitalDealType::Recover, 0, -10, true, m_Target, nullptr, true);
    m_Dealer->TakeDamage(NVitalDealType::Spend, 5, 0, false, nullptr, nullptr, false);
    ASSERT_EQ(dialog->m_EnemyDamageLog.size(), 1u);
    EXPECT_EQ(dialog->m_EnemyDamageLog[0].m_AttPlayer.Get(), m_Dealer);
    EXPECT_EQ(dialog->m_EnemyDamageLog[0].m_DealValue, 40);
    ASSERT_EQ(dialog->m_UserDamageLog.size(), 1u) << "an HP cost is no deal";
    EXPECT_EQ(dialog->m_UserDamageLog[0].m_DealValue, -10);
    EXPECT_EQ(dialog->m_UserDamageLog[0].m_VitalDealType, NVitalDealType::Recover);
}

TEST_F(UnitDamageTest, PartsNearTheIntegerLimitAddUpInSixtyFourBits) {
    Life(m_Target).SetForceHpMax(10'000'000'000);
    Life(m_Target).SetHp(10'000'000'000);
    const int max = std::numeric_limits<int>::max();
    m_Target->TakeDamage(NVitalDealType::AdDamage, max, max, false, m_Dealer, nullptr, false);
    // 2 * 2147483647 = 4294967294, which leaves 5705032706 HP; a sum wrapped to 32 bits would be
    // -2 and act as a heal of 2.
    EXPECT_EQ(Life(m_Target).Hp(), 10'000'000'000 - 2 * static_cast<std::int64_t>(max))
        << "two big parts are one bigger blow, never a wrapped heal";
    EXPECT_EQ(Record(m_Target).m_OnHit, 2 * static_cast<std::int64_t>(max));
}

TEST_F(UnitDamageTest, NothingHappensOutsideTheFightWhilePausedOrOnAFallenUnit) {
    struct Case {
        const char* name;
        NGameState state;
        float timeScale;
        State unit;
    };
    // Each case closes one gate and leaves the other two open, so a failure names the gate.
    const Case cases[] = {
        {"a wave's cut-scene", NGameState::NGameState_WaveCutScene, 1.0f, State::Enable},
        {"a paused game", NGameState::NGameState_BattleBegin, 0.0f, State::Enable},
        {"a fallen unit", NGameState::NGameState_BattleBegin, 1.0f, State::Disable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Battle->m_GameState = c.state;
        NSession::SetTimeScale(c.timeScale);
        m_Target->m_PlayerState = c.unit;
        Life(m_Target).SetHp(500);
        m_Target->TakeDamage(NVitalDealType::AdDamage, 100, 0, true, m_Dealer, nullptr, true);
        m_Target->TakeDamage(NVitalDealType::Recover, -100, 0, true, m_Dealer, nullptr, true);
        EXPECT_EQ(Life(m_Target).Hp(), 500);
        // Needed beside the HP check: a blow and a heal of 100 that both landed would end at 500
        // again, but the blow would have left a flash running.
        EXPECT_EQ(m_Target->ProcTakeDamageFlash, 0.0f);
    }
    // The time scale is set through NSession itself, not through an object of this test, so it is
    // put back by hand.
    NSession::SetTimeScale(1.0f);
}

TEST_F(UnitDamageTest, TheGodSwitchHoldsItsSideAtOneHpOnlyForAStaffAccount) {
    NCheatManager* cheats = eng::SceneObject::Create("Cheats")->AddComponent<NCheatManager>();
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    struct Case {
        const char* name;
        UserTypeCode account;
        const char* command;
        NTeamFlag victim;
        std::int64_t hpAfter;
    };
    // Here god guards the User side and devil the Enemy side; the QA and GM accounts get their
    // switch, the Normal one does not. The blow of 1000 on 20 HP kills wherever no switch holds.
    const Case cases[] = {
        {"god keeps the player's unit on a QA account", UserTypeCode::QA, "god", NTeamFlag::User, 1},
        {"devil keeps the enemy", UserTypeCode::GM, "devil", NTeamFlag::Enemy, 1},
        {"god does not keep the enemy", UserTypeCode::QA, "god", NTeamFlag::Enemy, 0},
        {"a player's account has no god", UserTypeCode::Normal, "god", NTeamFlag::User, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->m_UserType = c.account;
        // Both switches go off first, as the cheat manager is shared by the cases and an earlier
        // command would still hold its side.
        cheats->SetCommand("god", false);
        cheats->SetCommand("devil", false);
        cheats->SetCommand(c.command, true);
        NPlayer* victim = MakeUnit(100, c.victim);
        Life(victim).SetHp(20);
        victim->TakeDamage(NVitalDealType::AdDamage, 1000, 0, true, nullptr, nullptr, true);
        EXPECT_EQ(Life(victim).Hp(), c.hpAfter);
        EXPECT_EQ(victim->m_PlayerState, c.hpAfter > 0 ? State::Enable : State::Disable);
    }
}

// A unit whose one renderer starts red: a hit tints it, the colour comes back when the flash is over.
class UnitFlashTest : public UnitDamageTest {
protected:
    void SetUp() override {
        UnitDamageTest::SetUp();
        // The material and its colour must be there when the model is built: that is when the unit
        // records the colours it later restores.
        NObjectTemplate::Register("Resources/Test/RedBody.prefab", "", [](eng::SceneObject& model) {
            eng::SceneObject* body = eng::SceneObject::Create("Body", &model);
            auto material = std::make_shared<eng::Material>("Skin", "InGame_RimSpec");
            material->SetColor("_Color", kRed);
            body->AddComponent<eng::Renderer>()->SetSharedMaterial(material);
        });
        m_Red = MakeUnit(7, NTeamFlag::Enemy);
        m_Red->BuildModel(
            std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find("Resources/Test/RedBody.prefab")),
            0, false);
        ASSERT_EQ(m_Red->RendererList().size(), 1u);
    }
    eng::Color Colour() const { return m_Red->RendererList().front()->GetMaterial()->MainColor(); }

    static constexpr eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    NPlayer* m_Red = nullptr;
};

TEST_F(UnitFlashTest, AHitFlashesTheModelForAFifthOfASecond) {
    m_Red->TakeDamage(NVitalDealType::AdDamage, 10, 0, true, m_Dealer, nullptr, true);
    EXPECT_EQ(Colour(), NPlayer::kHitFlashColor);
    // 0.15 s is inside the 0.2 s flash; the 0.1 s that follow bring the total to 0.25 s, past its
    // end.
    eng::testing::RunFrames(static_cast<std::int64_t>(0.15f / eng::testing::kDefaultStep));
    EXPECT_EQ(Colour(), NPlayer::kHitFlashColor);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.1f / eng::testing::kDefaultStep));
    EXPECT_EQ(Colour(), kRed);
    EXPECT_EQ(m_Red->ProcTakeDamageFlash, 0.0f);
}

TEST_F(UnitFlashTest, AFlashDuringASceneFadeIsIgnoredAndAColourWithoutRecordComesBackWhite) {
    m_Battle->SetFadeScene(1.0f, 0.5f, 0.5f, 0.5f, {});
    ASSERT_TRUE(m_Battle->IsFadeScene());
    // A running fade makes SetFlash leave both the colour and the timer untouched.
    m_Red->SetFlash(NPlayer::kHitFlashColor, 0.2f);
    EXPECT_EQ(Colour(), kRed);
    EXPECT_EQ(m_Red->ProcTakeDamageFlash, 0.0f);

    // A renderer that had no material when its model came has no colour record: it goes back to white.
    NObjectTemplate::Register("Resources/Test/BareBody.prefab", "", [](eng::SceneObject& model) {
        eng::SceneObject::Create("Body", &model)->AddComponent<eng::Renderer>();
    });
    NPlayer* bare = MakeUnit(8, NTeamFlag::Enemy);
    bare->BuildModel(
        std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find("Resources/Test/BareBody.prefab")), 0,
        false);
    ASSERT_EQ(bare->RendererList().size(), 1u);
    EXPECT_TRUE(bare->BackUpColorList().empty());
    eng::Renderer& renderer = *bare->RendererList().front();
    // Given after BuildModel, so this material is missing from the recorded colours and
    // RecoverColor falls back to white instead of the red set next.
    renderer.SetSharedMaterial(std::make_shared<eng::Material>("Late", "InGame_RimSpec"));
    renderer.GetMaterial()->SetMainColor(kRed);
    // Called directly: no frame has run since the fade began, and SetFlash is ignored during a
    // fade.
    bare->RecoverColor();
    EXPECT_EQ(renderer.GetMaterial()->MainColor(), eng::Color::White());
    EXPECT_EQ(Colour(), kRed);
}

// A cinematic on the attacker that holds a stiffen event.
class UnitStiffenTest : public UnitDamageTest {
protected:
    void SetUp() override {
        UnitDamageTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        // The cinematic lasts 30 s, far beyond the fractions of a second these tests run, so it
        // cannot end under a stiffen. The event keeps its defaults, from which the tests expect
        // 0.3 s at speed 1.
        NObjectTemplate::Register("bundle/shape/cine/hit.prefab", "", [](eng::SceneObject& root) {
            root.AddComponent<eng::CutScene>()->SetDuration(30.0f);
            eng::SceneObject::Create("Stiffen", &root)->AddComponent<eng::CutSceneEvent>();
        });
        eng::testing::RunFrames(1);
    }
    // Plays the cinematic at the given speed and finds its event among the children; null if it
    // did not start, which the tests assert against.
    const eng::CutSceneEvent* PlayHit(float speed) {
        eng::SceneObject* cine =
            m_Dealer->m_CineHandle->PlayCine("bundle/shape/cine/hit.prefab", {1, 1, 1}, speed, true, false);
        return cine ? cine->GetComponentInChildren<eng::CutSceneEvent>(true) : nullptr;
    }
};

TEST_F(UnitStiffenTest, AStiffenFreezesTheAttackerForItsTimeDividedByTheCinematicsSpeed) {
    struct Case {
        float speed;
        float seconds;
    };
    // At double speed the 0.3 s shrink to 0.3 / 2 = 0.15 s.
    for (const Case& c : {Case{1.0f, 0.3f}, Case{2.0f, 0.15f}}) {
        SCOPED_TRACE(c.speed);
        const eng::CutSceneEvent* event = PlayHit(c.speed);
        ASSERT_NE(event, nullptr);
        m_Dealer->OnCineSignal_Stiffen(event, false);
        EXPECT_FLOAT_EQ(m_Dealer->GetStiffenProcTime(), c.seconds);
        // The stiffened rate is the same constant at both speeds, so the speed before it has to be
        // kept in m_StiffenRecoverScale to come back.
        EXPECT_FLOAT_EQ(m_Dealer->m_CineHandle->GetPlaybackRate(), NPlayer::kStiffenAniScale);
        EXPECT_FLOAT_EQ(m_Dealer->m_StiffenData.m_StiffenRecoverScale, c.speed);
        // Runs 0.05 s past the stiffen: 0.35 s and 0.2 s in all.
        eng::testing::RunFrames(static_cast<std::int64_t>((c.seconds + 0.05f) / eng::testing::kDefaultStep));
        EXPECT_EQ(m_Dealer->GetStiffenProcTime(), 0.0f);
        EXPECT_FLOAT_EQ(m_Dealer->m_CineHandle->GetPlaybackRate(), c.speed) << "the rate comes back";
        m_Dealer->m_CineHandle->StopCine();
    }
}

TEST_F(UnitStiffenTest, ASecondSignalRestoresFirstThenStiffensAgainAndTheEventMayDisableIt) {
    const eng::CutSceneEvent* event = PlayHit(1.0f);
    ASSERT_NE(event, nullptr);
    m_Dealer->OnCineSignal_Stiffen(event, false);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.1f / eng::testing::kDefaultStep));
    // Sent with about 0.2 s left: the time starts again at 0.3 s and is not added up.
    m_Dealer->OnCineSignal_Stiffen(event, false);
    EXPECT_FLOAT_EQ(m_Dealer->GetStiffenProcTime(), 0.3f);
    // If the running stiffen were not undone first, the slow rate would be stored as the one to
    // return to and the cinematic would stay slow.
    EXPECT_FLOAT_EQ(m_Dealer->m_StiffenData.m_StiffenRecoverScale, 1.0f) << "not the stiffened rate";
    // Ends the second stiffen, so that the zero time and the rate of 1 checked below show that
    // neither of the next two signals started one.
    m_Dealer->ClearUpdateStiffen();

    m_Dealer->OnCineSignal_Stiffen(event, true);
    m_Dealer->OnCineSignal_Stiffen(nullptr, false);
    EXPECT_EQ(m_Dealer->GetStiffenProcTime(), 0.0f);
    EXPECT_FLOAT_EQ(m_Dealer->m_CineHandle->GetPlaybackRate(), 1.0f);
}

TEST_F(UnitDamageTest, SideTestsCompareTheOthersGivenSideWithTheUnitsEffectiveSide) {
    auto skill = [](NApplyType type) {
        NSkillData row;
        row.m_ApplyType = type;
        return row;
    };
    NPlayer* friendUnit = MakeUnit(3, NTeamFlag::User);
    NPlayer* twin = MakeUnit(1, NTeamFlag::User);  // the dealer's own card number
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    NPlayer* cardless = bare->AddComponent<NPlayer>();
    cardless->SetTeamFlag(NTeamFlag::Enemy);
    struct Case {
        const char* name;
        NPlayer* other;
        NApplyType type;
        bool applies;
    };
    // Self goes by card, not by object: twin is another unit but has the dealer's number 1, so it
    // counts as self, as does a unit without a card, even on the Enemy side.
    const Case cases[] = {
        {"enemy skill on an enemy", m_Target, NApplyType::Enemy, true},
        {"enemy skill on a friend", friendUnit, NApplyType::Enemy, false},
        {"team skill on a friend", friendUnit, NApplyType::Team, true},
        {"team skill on an enemy", m_Target, NApplyType::Team, false},
        {"self skill on another hero", friendUnit, NApplyType::Self, false},
        {"self skill on the same card", twin, NApplyType::Self, true},
        {"self skill on a unit without card", cardless, NApplyType::Self, true},
        {"all", m_Target, NApplyType::All, true},
    };
    for (const Case& c : cases) {
        const NSkillData row = skill(c.type);
        EXPECT_EQ(m_Dealer->ApplySkillPermission(c.other, &row), c.applies) << c.name;
    }
    const NSkillData enemyRow = skill(NApplyType::Enemy);
    // A missing unit or a missing row is refused, not dereferenced.
    EXPECT_FALSE(m_Dealer->ApplySkillPermission(nullptr, &enemyRow));
    EXPECT_FALSE(m_Dealer->ApplySkillPermission(m_Target, nullptr));
    EXPECT_TRUE(m_Dealer->AttackPermission(m_Target));
    EXPECT_FALSE(m_Dealer->AttackPermission(friendUnit));
    EXPECT_FALSE(m_Dealer->AttackPermission(nullptr));
    EXPECT_TRUE(m_Dealer->IsSameTeam(friendUnit));
    // With no buff type and no skill given, the target alone decides: null is refused, an existing
    // unit accepted.
    EXPECT_FALSE(m_Dealer->ApplyReActSkill(NBuffType::None, nullptr, nullptr, {}, 0.0f, nullptr, nullptr));
    EXPECT_TRUE(m_Dealer->ApplyReActSkill(NBuffType::None, m_Target, nullptr, {}, 0.0f, nullptr, nullptr));
    EXPECT_FALSE(
        m_Dealer->ApplyReActSkillExit(NBuffType::None, nullptr, nullptr, {}, 0.0f, nullptr, nullptr));
}

}  // namespace
