// A unit gauge reads its unit's totals (attack rate, life, mana) only when the unit's gauge revision moved,
// its hero changed, or its buff walk saw a buff change: every change a total can follow shows on the very
// next frame, on a gauge that stood still for frames before.
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/FrameTest.h"
#include "tests/support/LocalRunTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Totals that fold what the battle's own totals read: the hero's row and level, the unit's hero (the
// amplification reads it), and of every carried buff its kind, form, stacks, phase, source skill, ending
// mark and kept value.
class FoldingAbility : public NAbilityBase {
    ENG_CLASS(FoldingAbility, NAbilityBase)
public:
    int Fold() const {
        int sum = 0;
        if (const NCardInstance* hero = Card()) {
            sum += 100 * hero->Level() + (hero->CardData() ? hero->CardData()->m_InitGrade : 0);
        }
        if (const NCardInstance* own = m_Player ? m_Player->CardInst() : nullptr) {
            sum += 1000 * static_cast<int>(own->CardIndex() % 10);
        }
        for (const std::shared_ptr<NBuffInstance>& buff : BuffInstList()) {
            if (!buff) {
                continue;
            }
            sum += (buff->BuffActivate() ? 40 : 20) + 7 * buff->OverlapCount() + 3 * buff->BuffPhase() +
                   (buff->BySkillInst() ? 11 : 0) + (buff->ForceDelete() ? 0 : 5) +
                   static_cast<int>(buff->m_BuffValue) + buff->GetBuffTypeIndex() % 10;
        }
        return sum;
    }
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override {
        return ForceHpMax() > 0 ? ForceHpMax() : 1000 + Fold();
    }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return 100 + Fold(); }
    float GetTotalAttSecMax(const BuffList* /*except*/) const override {
        return 2.0f + 0.01f * static_cast<float>(Fold());
    }
};

// A brain half way through its turn.
class HalfTurnAi : public NAiBase {
    ENG_CLASS(HalfTurnAi, NAiBase)
public:
    float GetTurnQueueProcTime() const override { return 0.5f; }
};

}  // namespace

ENG_OPERATIONS(FoldingAbility)
ENG_OPERATIONS(HalfTurnAi)

namespace {

// A hero unit (row 1001 of grade 5, level 3) with HP 500 and mana 40, two buffs of rows 3001 (active) and
// 3002 (inactive), under a gauge with the turn, HP and mana bars and a buff grid.
class GaugeRevisionTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Build(true);
    }
    // The whole scene afresh, over a fresh engine; without the grid the gauge walks no buffs, and only the
    // unit's revision tells it of a change.
    void Build(bool buffGrid) {
        eng::testing::ResetEngine();
        NBuffIcon::RegisterTemplates();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NBuffTypeData> types(3);
        std::vector<NBuffData> rows(3);
        for (int i = 0; i < 3; ++i) {
            types[i].m_BuffTypeIndex = 3501 + i;
            types[i].m_BuffType = NBuffType::AD;
            types[i].m_BuffUse = NBuffUse::Duration;
            rows[i].m_BuffIndex = 3001 + i;
            rows[i].m_BuffTypeDataId = 3501 + i;
        }
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, rows,
                                  &NBuffData::m_BuffIndex);
        std::vector<NCardData> heroes(2);
        heroes[0].m_CardIndex = 1001;
        heroes[0].m_InitGrade = 5;
        heroes[1].m_CardIndex = 1002;
        heroes[1].m_InitGrade = 2;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, heroes,
                                  &NCardData::m_CardIndex);

        // The gauge is made first and so steps before the unit: what the unit's own frame changes shows
        // on the gauge only a frame later, as on the battle screen.
        eng::SceneObject* gaugeObject = eng::SceneObject::Create("Gauge");
        m_Gauge = gaugeObject->AddComponent<NVitalGauge>();
        m_Unit = MakeUnit("Unit");
        m_Ability = static_cast<FoldingAbility*>(m_Unit->m_Ability.Get());
        m_Hero = std::make_shared<NCardInstance>(1001);
        m_Hero->SetLevel(3);
        m_Unit->SetCardInst(m_Hero);
        m_Ability->SetHp(500);
        m_Ability->SetMana(40);
        m_Kept = Apply(*m_Ability, 3001, true);
        m_Other = Apply(*m_Ability, 3002, false);

        m_Gauge->m_ActiveBar = eng::Ref<eng::GuiSprite>(Bar(gaugeObject, "Active"));
        m_Gauge->m_SpHp = eng::Ref<eng::GuiSprite>(Bar(gaugeObject, "Hp"));
        m_Gauge->m_SpMana = eng::Ref<eng::GuiSprite>(Bar(gaugeObject, "Mana"));
        if (buffGrid) {
            m_Gauge->m_BuffGrid = eng::Ref<eng::GuiGrid>(
                eng::SceneObject::Create("Grid", gaugeObject)->AddComponent<eng::GuiGrid>());
            m_Gauge->m_Buffprefab = NObjectTemplate::Find(NBuffIcon::kTemplatePath);
        }
        m_Gauge->SetAttachPlayer(m_Unit);
    }
    static NPlayer* MakeUnit(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        auto* unit = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<FoldingAbility>();
        unit->m_Ability = eng::Ref<NAbilityBase>(ability);
        ability->m_Player = eng::Ref<NPlayer>(unit);
        unit->m_Ai = eng::Ref<NAiBase>(object->AddComponent<HalfTurnAi>());
        return unit;
    }
    static eng::GuiSprite* Bar(eng::SceneObject* parent, const char* name) {
        auto* bar = eng::SceneObject::Create(name, parent)->AddComponent<eng::GuiSprite>();
        bar->SetSpriteType(eng::GuiSprite::Type::Filled);
        return bar;
    }
    std::shared_ptr<NBuffInstance> Apply(NAbilityBase& ability, int row, bool active) {
        return ability.AddBuffInstance(nullptr, nullptr, m_Data->FindBuffData(row), nullptr, nullptr,
                                       eng::Vector3{0.0f}, active, false);
    }
    // The shares the turn, HP and mana bars would show if drawn now.
    struct Shares {
        float turn = 0.0f;
        float hp = 0.0f;
        float mana = 0.0f;
        bool operator==(const Shares&) const = default;
    };
    Shares Fresh() const {
        const auto share = [](double value, double total) {
            return std::clamp(static_cast<float>(value / total), 0.0f, 1.0f);
        };
        return {std::clamp(0.5f / m_Ability->GetTotalAttSecMax(nullptr), 0.0f, 1.0f),
                share(static_cast<double>(m_Ability->Hp()),
                      static_cast<double>(m_Ability->GetTotalLifeMax(nullptr))),
                share(m_Ability->Mana(), m_Ability->GetTotalManaMax(nullptr))};
    }
    // The bars against the shares; after a frame in which the gauge stepped first, they show what stood
    // when it stepped.
    void ExpectBars(const Shares& shares) const {
        EXPECT_NEAR(m_Gauge->m_ActiveBar->FillAmount(), shares.turn, 1e-6f);
        EXPECT_NEAR(m_Gauge->m_SpHp->FillAmount(), shares.hp, 1e-6f);
        EXPECT_NEAR(m_Gauge->m_SpMana->FillAmount(), shares.mana, 1e-6f);
    }

    NDataManager* m_Data = nullptr;
    NPlayer* m_Unit = nullptr;
    FoldingAbility* m_Ability = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
    std::shared_ptr<NBuffInstance> m_Kept;
    std::shared_ptr<NBuffInstance> m_Other;
    NVitalGauge* m_Gauge = nullptr;
};

TEST_F(GaugeRevisionTest, EachChangeATotalFollowsShowsOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
    const Case cases[] = {
        {"HP set", [this] { m_Ability->SetHp(300); }},
        {"mana set", [this] { m_Ability->SetMana(10); }},
        {"a forced maximum HP", [this] { m_Ability->SetForceHpMax(4000); }},
        {"a buff added", [this] { Apply(*m_Ability, 3003, true); }},
        {"a buff taken off by its row",
         [this] { m_Ability->RemoveBuffInstance(m_Data->FindBuffData(3002).get(), false); }},
        {"the list replaced", [this] { m_Ability->SetBuffInstList({m_Kept}); }},
        {"a buff turned active", [this] { m_Other->SetBuffActivate(true); }},
        {"a buff's stacks", [this] { m_Kept->SetOverlapCount(2); }},
        {"a stack run out on the clock",
         [this] {
             m_Kept->SetOverlapCount(2);
             eng::testing::RunFrames(2, 0.0f);
             ExpectBars(Fresh());
             m_Kept->SetActDuration(1.0f);
             m_Kept->SetProcTime(2.0f);
             m_Kept->UpdateBuff();
             ASSERT_EQ(m_Kept->OverlapCount(), 1);
         }},
        {"a buff initialised again over another row",
         [this] {
             m_Kept->InitBuffInst(m_Ability, nullptr, nullptr, m_Data->FindBuffData(3003), nullptr, nullptr,
                                  eng::Vector3{0.0f}, true);
         }},
        {"a buff's source skill", [this, skill] { m_Kept->SetBySkillInst(skill); }},
        {"a buff's phase", [this] { m_Kept->SetBuffPhase(3); }},
        {"a buff marked to end", [this] { m_Kept->SetForceDelete(true); }},
        {"a value a buff keeps for its carrier's stats",
         [this] {
             m_Kept->m_BuffValue = 30.0f;
             m_Kept->NoteGaugeChange();
         }},
        {"the hero's level", [this] { m_Hero->SetLevel(4); }},
        {"the hero's row", [this] { m_Hero->SetCardData(NCardInstance::FindCardRow(1002)); }},
        {"another hero", [this] { m_Unit->SetCardInst(std::make_shared<NCardInstance>(1002)); }},
        {"another hero for a unit built from its own",
         [this] {
             m_Ability->BuildAbility(m_Hero.get());
             eng::testing::RunFrames(2, 0.0f);
             ExpectBars(Fresh());
             m_Unit->SetCardInst(std::make_shared<NCardInstance>(1002));
             ASSERT_EQ(m_Ability->Card(), m_Hero.get()) << "the stats keep the hero they were built from";
         }},
        {"the unit built from a hero",
         [this] {
             auto hero = std::make_shared<NCardInstance>(1001);
             hero->SetLevel(9);
             m_Ability->BuildAbility(hero.get());
         }},
    };
    for (const bool buffGrid : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(buffGrid ? "with the buff grid" : "without a buff grid");
            Build(buffGrid);
            eng::testing::RunFrames(3, 0.0f);
            ExpectBars(Fresh());
            const Shares before = Fresh();
            c.change();
            const Shares after = Fresh();
            EXPECT_NE(after, before) << "the change moves what the bars show";
            eng::testing::RunFrames(1, 0.0f);
            ExpectBars(after);
        }
    }
}

// A summoned unit carries its summoner's very list: a buff that either adds, or that changes under the other
// carrier, shows on both gauges; so does one added by a sharer that has since fallen and handed the list
// back.
TEST_F(GaugeRevisionTest, ASharedListShowsOnTheGaugesOfBothItsCarriers) {
    NPlayer* summon = MakeUnit("Summon");
    auto* summonAbility = static_cast<FoldingAbility*>(summon->m_Ability.Get());
    summon->SetCardInst(std::make_shared<NCardInstance>(1002));
    summonAbility->SetHp(500);
    auto* summonGauge = eng::SceneObject::Create("SummonGauge")->AddComponent<NVitalGauge>();
    summonGauge->m_SpHp = eng::Ref<eng::GuiSprite>(Bar(&summonGauge->Owner(), "Hp"));
    summonGauge->SetAttachPlayer(summon);
    const auto summonShare = [&] {
        return static_cast<float>(summonAbility->Hp()) /
               static_cast<float>(summonAbility->GetTotalLifeMax(nullptr));
    };
    const std::function<void()> steps[] = {
        [&] { summonAbility->ShareBuffList(*m_Ability); },
        [&] { Apply(*m_Ability, 3003, true); },
        [&] { m_Kept->SetOverlapCount(4); },
        [&] { Apply(*summonAbility, 3003, false)->SetOverlapCount(2); },
    };
    for (const std::function<void()>& step : steps) {
        eng::testing::RunFrames(2, 0.0f);
        step();
        eng::testing::RunFrames(1, 0.0f);
        ExpectBars(Fresh());
        EXPECT_NEAR(summonGauge->m_SpHp->FillAmount(), summonShare(), 1e-6f);
    }

    // The summon falls and hands the list back: the buff it added stays with the summoner, and still shows
    // there when it changes, though it names the summon as its carrier.
    const std::shared_ptr<NBuffInstance> added = summonAbility->BuffInstList().front();
    ASSERT_EQ(added->Ability(), summonAbility);
    summon->m_PlayerState = NPlayer::NPlayerState::Disable;
    summonAbility->ClearBuffInstALL();
    ASSERT_FALSE(summonAbility->SharesBuffList());
    ASSERT_NE(std::find(m_Ability->BuffInstList().begin(), m_Ability->BuffInstList().end(), added),
              m_Ability->BuffInstList().end());
    eng::testing::RunFrames(2, 0.0f);
    added->SetOverlapCount(5);
    eng::testing::RunFrames(1, 0.0f);
    ExpectBars(Fresh());
}

// The sample boss stage fought out from a seed, with every gauge of the battle screen and the field watched
// at the end of each frame: over a frame in which a gauge's unit moved no revision and kept its hero, its
// level and its turn clock, the gauge shows its unit as it stands, though it read none of its totals.
class GaugeRevisionBattleTest : public testsupport::LocalRunTest {
protected:
    // What a gauge's bars are drawn from, besides the HP and mana themselves.
    struct Source {
        const NAbilityBase* ability = nullptr;
        std::uint64_t revision = 0;
        const NCardInstance* hero = nullptr;
        const NCardData* row = nullptr;
        int level = 0;
        float turn = 0.0f;
        bool operator==(const Source&) const = default;
    };
    static Source SourceOf(const NPlayer& unit, const NAbilityBase& ability) {
        const NCardInstance* hero = ability.Card();
        const NAiBase* ai = unit.m_Ai.Get();
        return {&ability,
                ability.GaugeRevision(),
                hero,
                hero ? hero->CardData().get() : nullptr,
                hero ? hero->Level() : 0,
                ai ? ai->GetTurnQueueProcTime() : 0.0f};
    }
    // Whether each bar the gauge has shows what a draw now would; the first bars that do not are reported.
    bool ShowsAsItStands(const NVitalGauge& gauge, const NPlayer& unit, const NAbilityBase& ability) {
        const std::int64_t life = ability.GetTotalLifeMax();
        const float hp = life <= 0
                             ? 0.0f
                             : static_cast<float>(std::clamp(
                                   static_cast<double>(ability.Hp()) / static_cast<double>(life), 0.0, 1.0));
        const int manaMax = ability.GetTotalManaMax();
        const float mana =
            manaMax >= 1
                ? std::clamp(static_cast<float>(ability.Mana()) / static_cast<float>(manaMax), 0.0f, 1.0f)
                : 0.0f;
        bool shows = (!gauge.m_SpHp || gauge.m_SpHp->FillAmount() == hp) &&
                     (!gauge.m_SpMana || gauge.m_SpMana->FillAmount() == mana);
        const NAiBase* ai = unit.m_Ai.Get();
        const float proc = ai ? ai->GetTurnQueueProcTime() : 0.0f;
        if (gauge.m_ActiveBar && proc > 0.0f) {
            float interval = ability.GetTotalAttSecMax();
            interval = interval > 0.0f ? interval : 1.0f;
            shows = shows && gauge.m_ActiveBar->FillAmount() == std::clamp(proc / interval, 0.0f, 1.0f);
        }
        if (!shows && m_Reported++ < 5) {
            ADD_FAILURE() << gauge.Owner().Name() << " of " << unit.Owner().Name() << ": HP "
                          << (gauge.m_SpHp ? gauge.m_SpHp->FillAmount() : -1.0f) << " for " << hp << ", mana "
                          << (gauge.m_SpMana ? gauge.m_SpMana->FillAmount() : -1.0f) << " for " << mana;
        }
        return shows;
    }
    int m_Reported = 0;
};

TEST_F(GaugeRevisionBattleTest, EveryGaugeOfAFoughtBattleShowsItsUnitAsItStands) {
    testing_player::LoginWalk walk("Nova", [](const std::string&) {});
    testing_player::StageRun run(
        testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 3), [](const std::string&) {},
        testing_player::StageRun::Plan::Hold, 7u);
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    std::vector<eng::Ref<NVitalGauge>> gauges;
    std::map<const NVitalGauge*, Source> last;
    std::int64_t checked = 0;
    for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
        eng::testing::RunFrames(1);
        walk.OnFrame();
        if (walk.Done()) {
            run.OnFrame();
        }
        if (!NGameManager::sm_GameManager) {
            gauges.clear();
            last.clear();
        } else {
            // Gauges come with each wave's units: the list is taken afresh now and then.
            if (frame % 20 == 0) {
                gauges.clear();
                for (NVitalGauge* gauge : eng::World::Get().FindObjectsOfType<NVitalGauge>()) {
                    gauges.emplace_back(gauge);
                }
            }
            for (const eng::Ref<NVitalGauge>& ref : gauges) {
                const NVitalGauge* gauge = ref.Get();
                const NPlayer* unit = gauge ? gauge->AttachPlayer() : nullptr;
                const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
                if (!ability || !gauge->IsActiveAndEnabled()) {
                    last.erase(gauge);
                    continue;
                }
                const Source now = SourceOf(*unit, *ability);
                const auto seen = last.find(gauge);
                if (seen != last.end() && seen->second == now) {
                    ShowsAsItStands(*gauge, *unit, *ability);
                    ++checked;
                }
                last[gauge] = now;
            }
        }
        // The stand-ins answer on their own threads.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    EXPECT_TRUE(run.Done()) << run.LastStep();
    EXPECT_FALSE(run.Stuck()) << run.StuckAt();
    // The watch saw the gauges through most of the fight.
    EXPECT_GT(checked, 2000);
}

}  // namespace
