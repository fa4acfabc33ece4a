/*
 * Puts buffs on a single unit and checks how its list stacks, replaces, refuses and announces
 * them. SetUp writes small type and buff tables, and the row number given to Apply picks which
 * overlap rule AddBuffInstance follows. The unit builds counting buffs, so a test can read back
 * through Rec how often an instance began, ended or heard of another. Expected counts depend on
 * the order of Apply calls, because a buff hears of additions made after it was listed.
 */
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A buff that counts its hooks; it refuses overlaps when told to and may run one step when it hears of a
// new buff.
class RecordingBuff : public NBuffInstance {
public:
    void BuffBegin(NProjectile* /*proj*/, NExplosion* /*exp*/) override { ++m_Begins; }
    void BuffEnd(NProjectile* /*proj*/, NExplosion* /*exp*/) override { ++m_Ends; }
    bool OnBuffNotify_OverLap() override { return !m_Refuse; }
    void OnBuffNotify_OnAddBuff(NBuffInstance* /*newBuffInst*/) override {
        ++m_Heard;
        // The step is taken out and the member cleared before it runs. A step that adds buffs may
        // bring the unit back into this hook, and with the member already empty it cannot start
        // itself again.
        if (std::function<void()> step = std::move(m_OnHear)) {
            m_OnHear = nullptr;
            step();
        }
    }
    int m_Begins = 0;
    int m_Ends = 0;
    int m_Heard = 0;
    bool m_Refuse = false;
    std::function<void()> m_OnHear;
};

class RecordingAbility : public NAbilityBase {
    ENG_CLASS(RecordingAbility, NAbilityBase)
public:
    // Every instance this unit creates is a RecordingBuff, which is what makes the static_cast in
    // Rec valid.
    std::shared_ptr<NBuffInstance> CreateBuffInstance() override { return std::make_shared<RecordingBuff>(); }
};

// Buff rows by kind of overlap: 3001 stacks levels up to 3 (AD, not stackable), 3002 the same on a stackable
// type (AP), 3003 adds a second instance (Armor), 3004 replaces the old one (Resist), 3005 begins and ends at
// once (Life); 3099 names a missing type row.
class BuffListTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NBuffTypeData> types(5);
        const NBuffType kinds[] = {NBuffType::AD, NBuffType::AP, NBuffType::Armor, NBuffType::Resist,
                                   NBuffType::Life};
        // Runs parallel to kinds and is read by the same index. For i = 3 that gives buff row
        // 3004, type row 3504, Resist and -1, the replacing kind; 0 keeps instances independent
        // and 3 allows three levels.
        const int overlaps[] = {3, 3, 0, -1, 0};
        std::vector<NBuffData> rows(6);
        for (int i = 0; i < 5; ++i) {
            types[i].m_BuffTypeIndex = 3501 + i;
            types[i].m_BuffType = kinds[i];
            types[i].m_BuffOverlapCount = overlaps[i];
            types[i].m_BuffUse = NBuffUse::Duration;
            rows[i].m_BuffIndex = 3001 + i;
            rows[i].m_BuffTypeDataId = 3501 + i;
        }
        // Index 1 is type row 3502, used by buff row 3002. It differs from row 3001 in its kind
        // and this flag, so the two compare clock handling when a level is raised.
        types[1].m_StackAble = true;
        types[4].m_BuffUse = NBuffUse::Instance;
        rows[5].m_BuffIndex = 3099;
        // The type rows run from 3501 to 3505, so 3599 finds no type although the buff row itself
        // exists.
        rows[5].m_BuffTypeDataId = 3599;
        testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, rows, &NBuffData::m_BuffIndex);
        m_Data = data;
        m_Unit = eng::SceneObject::Create("Unit")->AddComponent<RecordingAbility>();
    }
    // With noti false the buff is listed without the other buffs being told. Tests use this to set
    // up listeners whose m_Heard still stands at 0.
    std::shared_ptr<NBuffInstance> Apply(int row, bool active = false, bool noti = true) {
        return m_Unit->AddBuffInstance(nullptr, nullptr, m_Data->FindBuffData(row), nullptr, nullptr,
                                       eng::Vector3{1.0f, 2.0f, 3.0f}, active, noti);
    }
    static RecordingBuff& Rec(const std::shared_ptr<NBuffInstance>& buff) {
        return static_cast<RecordingBuff&>(*buff);
    }

    NDataManager* m_Data = nullptr;
    RecordingAbility* m_Unit = nullptr;
};

// The unit gauges skip their buff lists while the shown revision stands, so every change an icon shows must
// move it, and reading must not.
TEST_F(BuffListTest, EveryChangeAnIconShowsMovesTheShownRevision) {
    // Lives outside the case loop because the case that borrows a list captures it by reference.
    RecordingAbility* summoner = eng::SceneObject::Create("Summoner")->AddComponent<RecordingAbility>();
    struct Case {
        const char* name;
        std::function<void(NBuffInstance& buff)> step;
        bool moves;
    };
    const Case cases[] = {
        {"a buff added", [this](NBuffInstance&) { Apply(3003); }, true},
        {"the list replaced", [this](NBuffInstance&) { m_Unit->SetBuffInstList({}); }, true},
        {"listed buffs taken off",
         [this](NBuffInstance& buff) { m_Unit->RemoveBuffInstance({buff.shared_from_this()}); }, true},
        {"a buff taken off by its row",
         [this](NBuffInstance& buff) { m_Unit->RemoveBuffInstance(buff.BuffData().get(), false); }, true},
        {"every buff cleared and ended",
         [this](NBuffInstance&) {
             m_Unit->ClearBuffInstALL();
             m_Unit->FlushBuffInst();
         },
         true},
        {"a summoner's list borrowed", [&](NBuffInstance&) { m_Unit->ShareBuffList(*summoner); }, true},
        {"stacks", [](NBuffInstance& buff) { buff.SetOverlapCount(2); }, true},
        {"the clock set", [](NBuffInstance& buff) { buff.SetProcTime(1.0f); }, true},
        {"the clock restarted", [](NBuffInstance& buff) { buff.ResetProcTime(); }, true},
        {"the form", [](NBuffInstance& buff) { buff.SetBuffActivate(true); }, true},
        {"the source skill", [](NBuffInstance& buff) { buff.SetBySkillInst(nullptr); }, true},
        {"a look-up", [this](NBuffInstance& buff) { m_Unit->FindBuffInst(buff.BuffData().get(), false); },
         false},
        {"a frame of no time", [](NBuffInstance&) { eng::testing::RunFrames(1, 0.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty list, so the buff handed to its step is the one instance
        // listed.
        m_Unit->SetBuffInstList({});
        const std::shared_ptr<NBuffInstance> buff = Apply(3003);
        ASSERT_NE(buff, nullptr);
        // Read after the buff is applied, since that addition moves the revision too. The value is
        // static and shared by all instances, so a case compares before and after and expects no
        // particular number.
        const std::uint64_t before = NBuffInstance::ShownRevision();
        c.step(*buff);
        EXPECT_EQ(NBuffInstance::ShownRevision() != before, c.moves);
    }
}

TEST_F(BuffListTest, AStackingTypeRaisesOneInstanceUpToItsLimit) {
    struct Case {
        const char* name;
        int row;
        bool clockRestartsOnRaise;
    };
    const Case cases[] = {{"not stackable", 3001, false}, {"stackable", 3002, true}};
    for (const Case& c : cases) {
        std::shared_ptr<NBuffInstance> first = Apply(c.row);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first->BuffPos(), (eng::Vector3{1.0f, 2.0f, 3.0f})) << c.name;
        EXPECT_EQ(first->BuffPhase(), 1) << c.name;
        // The first application leaves the count at 0, so a limit of 3 means counts 0, 1 and 2.
        // The two passes here raise it to 1 and then 2.
        for (int level = 1; level <= 2; ++level) {
            // A clock moved off zero shows whether the raise restarted it: row 3002 goes back to
            // 0, row 3001 stays at 5.
            first->SetProcTime(5.0f);
            EXPECT_EQ(Apply(c.row), first) << c.name;
            EXPECT_EQ(first->OverlapCount(), level) << c.name;
            EXPECT_EQ(first->ProcTime(), c.clockRestartsOnRaise ? 0.0f : 5.0f) << c.name;
        }
        // At the limit a re-application only refreshes the clock and tells nobody.
        first->SetProcTime(5.0f);
        EXPECT_EQ(Apply(c.row), first) << c.name;
        EXPECT_EQ(first->OverlapCount(), 2) << c.name;
        EXPECT_EQ(first->ProcTime(), 0.0f) << c.name;
        // Three is the buff's own addition plus the two raises; the application at the limit adds
        // none. Raising a level does not begin the buff again, so m_Begins stays at 1.
        EXPECT_EQ(Rec(first).m_Heard, 3) << c.name;
        EXPECT_EQ(Rec(first).m_Begins, 1) << c.name;
    }
    // The list is not emptied between the cases, so it ends with one instance for each of the two
    // rows.
    EXPECT_EQ(m_Unit->BuffInstList().size(), 2u);
}

TEST_F(BuffListTest, AReapplicationAddsASecondInstanceByItsOverlapKind) {
    struct Case {
        const char* name;
        int row;
        bool secondActive;
        bool oldMarked;
    };
    const Case cases[] = {
        {"independent", 3003, false, false},
        {"replacing", 3004, false, true},
        {"other activation flag", 3001, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Unit->SetBuffInstList({});
        std::shared_ptr<NBuffInstance> old = Apply(c.row);
        std::shared_ptr<NBuffInstance> fresh = Apply(c.row, c.secondActive);
        ASSERT_EQ(m_Unit->BuffInstList().size(), 2u);
        EXPECT_EQ(m_Unit->BuffInstList()[0], fresh);  // newest first
        // A replaced buff is marked for deletion and stays listed for now, which is why the size
        // above is 2 in the replacing case as well.
        EXPECT_EQ(old->ForceDelete(), c.oldMarked);
        EXPECT_EQ(old->OverlapCount(), 0);
        // The look-up matches the activation flag as well as the type. In the last case both
        // instances are AD and differ by that flag alone.
        EXPECT_EQ(m_Unit->FindBuffInst(fresh->BuffData()->GetBuffType(), c.secondActive), fresh);
    }
}

TEST_F(BuffListTest, AnInstantBuffRunsOnAFreshInstanceAndIsNeverListed) {
    std::shared_ptr<NBuffInstance> listener = Apply(3003, false, false);
    std::shared_ptr<NBuffInstance> first = Apply(3005);
    ASSERT_NE(first, nullptr);
    // A mark left on one application does not reach the next: each gets a blank instance of its own.
    first->SetForceDelete(true);
    first->SetOverlapCount(2);
    std::shared_ptr<NBuffInstance> second = Apply(3005);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->ForceDelete());
    EXPECT_EQ(second->OverlapCount(), 0);
    for (const std::shared_ptr<NBuffInstance>& buff : {first, second}) {
        EXPECT_EQ(Rec(buff).m_Begins, 1);
        EXPECT_EQ(Rec(buff).m_Ends, 1);
    }
    EXPECT_EQ(m_Unit->BuffInstList().size(), 1u);
    // The listener hears of both instant buffs, although neither of them enters the list.
    EXPECT_EQ(Rec(listener).m_Heard, 2);
}

TEST_F(BuffListTest, ARowWithoutTypeOrARefusedOverlapAddsNothing) {
    EXPECT_EQ(Apply(3099), nullptr);
    EXPECT_EQ(m_Unit->AddBuffInstance(nullptr, nullptr, nullptr, nullptr, nullptr, {}, false, true), nullptr);
    std::shared_ptr<NBuffInstance> held = Apply(3001);
    Rec(held).m_Refuse = true;
    EXPECT_EQ(Apply(3001), nullptr);
    // A refusal leaves the held buff as it was: without it, this second application of row 3001
    // would have raised the count to 1.
    EXPECT_EQ(held->OverlapCount(), 0);
    EXPECT_EQ(m_Unit->BuffInstList().size(), 1u);
}

TEST_F(BuffListTest, ANewBuffIsHeardByTheOtherBuffsButNotByTheOneThatRaisedIt) {
    std::shared_ptr<NBuffInstance> raiser = Apply(3003, false, false);
    std::shared_ptr<NBuffInstance> marked = Apply(3003, false, false);
    std::shared_ptr<NBuffInstance> skipped = Apply(3003, false, false);
    std::shared_ptr<NBuffInstance> listener = Apply(3003, false, false);
    marked->SetForceDelete(true);
    skipped->SetUpdateSkip(true);
    // The raiser, hearing of the first buff, adds two more from inside its hook; it hears neither.
    Rec(raiser).m_OnHear = [this] {
        Apply(3004);
        Apply(3003);
    };
    // One call leads to three additions: 3002 itself, then 3004 and 3003 from the raiser's hook.
    // The plain listener therefore counts 3, while the raiser counts 1.
    Apply(3002);
    EXPECT_EQ(Rec(raiser).m_Heard, 1);
    EXPECT_EQ(Rec(listener).m_Heard, 3);
    EXPECT_EQ(Rec(marked).m_Heard, 0);
    EXPECT_EQ(Rec(skipped).m_Heard, 0);
    // Four buffs added quietly, then 3002, 3004 and 3003. The marked buff is still listed and
    // counts among the seven.
    EXPECT_EQ(m_Unit->BuffInstList().size(), 7u);
}

}  // namespace

ENG_OPERATIONS(RecordingAbility)
