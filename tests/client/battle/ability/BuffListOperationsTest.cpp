/*
 * Checks how a unit's ability component finds, marks, queues and ends its buffs. SetUp installs a
 * small set of rows that differ in kind, cleaning flags and use, and the helpers read the unit's
 * state back as row numbers. A buff leaves by one of several routes that the tests keep apart:
 * removal takes it off the list at once, marking only sets its force-delete flag, and queueing
 * puts it on the remove list until FlushBuffInst ends it. The ability's log tells which buffs got
 * their end step.
 */
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bufftest::BuffKind;
using T = NBuffType;

// Buff rows by how they leave: 3001 plain, 3002 cleanable, 3003 cleanable once acting, 3004 permanent,
// 3005 permanent and cleanable once acting, 3006 airborne (not cleanable), 3007 a second row of 3001's kind.
class BuffListOperationsTest : public bufftest::BuffUnitTest {
protected:
    void SetUp() override {
        BuffUnitTest::SetUp();
        // After the kind come the cleanable flag, the cleanable-once-acting flag and the use.
        // Fields left out keep their defaults, so 3001 and 3007 differ only in their index.
        SetBuffRows({{3001, T::AD},
                     {3002, T::Stun, true},
                     {3003, T::Slow, false, true},
                     {3004, T::AP, false, false, NBuffUse::Permanent},
                     {3005, T::Armor, false, true, NBuffUse::Permanent},
                     {3006, T::Airbone},
                     {3007, T::AD}});
        m_Unit = MakeUnit("Unit");
    }
    // The rows of the listed buffs, newest first, and of the marked ones.
    std::vector<int> Listed() const {
        std::vector<int> rows;
        for (const std::shared_ptr<NBuffInstance>& buff : m_Unit.ability->BuffInstList()) {
            rows.push_back(buff->BuffData()->m_BuffIndex);
        }
        return rows;
    }
    // A marked buff is still listed, so this is a part of Listed() in the same order.
    std::vector<int> Marked() const {
        std::vector<int> rows;
        for (const std::shared_ptr<NBuffInstance>& buff : m_Unit.ability->BuffInstList()) {
            if (buff->ForceDelete()) {
                rows.push_back(buff->BuffData()->m_BuffIndex);
            }
        }
        return rows;
    }
    // Reads the remove list, which a flush empties.
    std::vector<int> Queued() const {
        std::vector<int> rows;
        for (const std::shared_ptr<NBuffInstance>& buff : m_Unit.ability->RemoveList()) {
            rows.push_back(buff->BuffData()->m_BuffIndex);
        }
        return rows;
    }
    // A reference, so that a test can clear the log halfway and count from there.
    std::vector<std::string>& Log() { return m_Unit.ability->m_Log; }

    // The helpers read this unit; the table test below assigns a new one to it for each case.
    Unit m_Unit;
};

TEST_F(BuffListOperationsTest, LookupsFindTheNewestMatchWithTheSameActivation) {
    auto skillRow = std::make_shared<NSkillData>();
    skillRow->m_SkillIndex = 4001;
    auto skill = std::make_shared<NSkillInstance>(skillRow);
    // Added directly in order to pass a skill, which the lookups by skill row depend on.
    std::shared_ptr<NBuffInstance> fromSkill =
        m_Unit.ability->AddBuffInstance(nullptr, nullptr, Row(3001), skill, nullptr, {}, false, false);
    std::shared_ptr<NBuffInstance> newer = Apply(m_Unit, 3007);
    std::shared_ptr<NBuffInstance> acting = Apply(m_Unit, 3001, true);

    // The acting buff is the newest of this kind but has the wrong activation, so the search goes
    // on to 3007, which is newer than the one from the skill.
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::AD, false), newer);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::AD, true), acting);
    // 3007 shares the kind but not the row, so the lookup by row passes over it to the older buff.
    EXPECT_EQ(m_Unit.ability->FindBuffInst(Row(3001).get(), false), fromSkill);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(Row(3001).get(), true), acting);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(skillRow.get(), false), fromSkill);
    // The one buff that came from this skill is not acting.
    EXPECT_EQ(m_Unit.ability->FindBuffInst(skillRow.get(), true), nullptr);
    // The casts pick the overload, since a bare nullptr would fit more than one. A null row
    // matches nothing.
    EXPECT_EQ(m_Unit.ability->FindBuffInst(static_cast<const NSkillData*>(nullptr), false), nullptr);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(static_cast<const NBuffData*>(nullptr), false), nullptr);
    newer->SetForceDelete(true);
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::AD, false), newer) << "a marked buff is found like any other";

    // A buff passes itself as the exception of its unit's folds, listed or not.
    EXPECT_EQ(newer->GetExceptBuffInst(), (NAbilityBase::BuffList{newer}));
    m_Unit.ability->RemoveBuffInstance(NAbilityBase::BuffList{newer});
    EXPECT_EQ(newer->GetExceptBuffInst(), (NAbilityBase::BuffList{newer}));
}

TEST_F(BuffListOperationsTest, RemovalsAtOnceEndOnlyTheBuffTheyFind) {
    auto skillRow = std::make_shared<NSkillData>();
    skillRow->m_SkillIndex = 4001;
    auto skill = std::make_shared<NSkillInstance>(skillRow);
    std::shared_ptr<NBuffInstance> fromSkill =
        m_Unit.ability->AddBuffInstance(nullptr, nullptr, Row(3002), skill, nullptr, {}, false, false);
    std::shared_ptr<NBuffInstance> plain = Apply(m_Unit, 3001);
    std::shared_ptr<NBuffInstance> permanent = Apply(m_Unit, 3004);
    // Finds 3002 through its skill and runs its end step, the only one this test logs.
    m_Unit.ability->RemoveBuffInstance(skillRow.get(), false);
    m_Unit.ability->RemoveBuffInstance(Row(3004).get(), true);  // no acting buff of that row
    EXPECT_EQ(Listed(), (std::vector<int>{3004, 3001}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"End:3002"}));

    // Dropped by list: gone at once, with no end step.
    m_Unit.ability->RemoveBuffInstance(NAbilityBase::BuffList{plain, nullptr});
    EXPECT_EQ(Listed(), (std::vector<int>{3004}));
    // Handing over the unit's own list empties it. Being permanent does not keep 3004, and the log
    // still holds the single entry from before.
    m_Unit.ability->RemoveBuffInstance(m_Unit.ability->BuffInstList());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(BuffListOperationsTest, TheFlushEndsEveryQueuedBuffOnceListedOrNot) {
    for (int row : {3001, 3002, 3003}) {
        Apply(m_Unit, row);
    }
    // Dropping all queues the buffs in list order; only a flush ends them.
    m_Unit.ability->ClearBuffInstALL();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Queued(), (std::vector<int>{3003, 3002, 3001}));
    EXPECT_TRUE(Log().empty());
    m_Unit.ability->FlushBuffInst();
    EXPECT_EQ(Log(), (std::vector<std::string>{"End:3003", "End:3002", "End:3001"}));
    EXPECT_TRUE(Queued().empty());

    // A buff queued twice, or queued and flushed twice, ends once; an empty entry is skipped.
    Log().clear();
    std::shared_ptr<NBuffInstance> buff = Apply(m_Unit, 3001);
    // With the AddRemoveList call below, the buff is queued three times before the first flush and
    // once more after it, yet the log shows one end.
    m_Unit.ability->ClearBuffInst(NAbilityBase::BuffList{buff, nullptr, buff});
    m_Unit.ability->AddRemoveList(buff);
    m_Unit.ability->FlushBuffInst();
    m_Unit.ability->AddRemoveList(buff);
    m_Unit.ability->FlushBuffInst();
    EXPECT_EQ(Log(), (std::vector<std::string>{"End:3001"}));
}

TEST_F(BuffListOperationsTest, EachClearMarksOrQueuesItsSelection) {
    // Both the cleanse and the queueing of cleanable buffs take 3005: it is permanent, but
    // cleanable once acting. Marking everything spares just 3004, which is permanent and not
    // cleanable. The purge leaves out its own buff, 3001, and both permanent ones.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. The purger is
        // passed to every case, though just the first one uses it.
        void (*clear)(NAbilityBase&, const NBuffInstance* purger);
        std::vector<int> marked;
        std::vector<int> queued;
    };
    // Carried, newest first: 3005 acting, 3004, 3003 acting, 3003, 3002, 3001 (the purger).
    const Case cases[] = {
        {"purge by the plain buff",
         [](NAbilityBase& unit, const NBuffInstance* purger) { unit.ClearFlagBuffInstGood(purger); },
         {3003},
         {}},
        {"cleanse",
         [](NAbilityBase& unit, const NBuffInstance*) { unit.ClearFlagBuffInst(true); },
         {3005, 3003, 3002},
         {}},
        {"mark all",
         [](NAbilityBase& unit, const NBuffInstance*) { unit.ClearFlagBuffInst(false); },
         {3005, 3003, 3003, 3002, 3001},
         {}},
        {"queue the cleanable",
         [](NAbilityBase& unit, const NBuffInstance*) { unit.ClearBuffInst(true); },
         {},
         {3005, 3003, 3002}},
        {"queue by kind and activation",
         [](NAbilityBase& unit, const NBuffInstance*) { unit.ClearBuffInst(T::Slow, false); },
         {},
         {3003}},
    };
    for (const Case& c : cases) {
        // A new unit for each case, so marks and queued buffs do not carry over.
        Unit unit = MakeUnit(c.name);
        std::shared_ptr<NBuffInstance> purger = Apply(unit, 3001);
        Apply(unit, 3002);
        Apply(unit, 3003);
        // The same row twice, once acting, so an expected list with a single 3003 shows that
        // activation decided.
        Apply(unit, 3003, true);
        Apply(unit, 3004);
        Apply(unit, 3005, true);
        // The copy shares the ability object, so Marked() and Queued() see what the clear does to
        // this unit.
        m_Unit = unit;
        c.clear(*unit.ability, purger.get());
        // Both lists are compared in every case, so a clear that should mark must not queue as
        // well, and the reverse.
        EXPECT_EQ(Marked(), c.marked) << c.name;
        EXPECT_EQ(Queued(), c.queued) << c.name;
    }
}

TEST_F(BuffListOperationsTest, GoodAndCleanableBuffsAreAnsweredByTheirRows) {
    std::shared_ptr<NBuffInstance> airborne = Apply(m_Unit, 3006);
    // The two answers differ on purpose here: an airborne buff counts for the existence check but
    // is left out of the list.
    EXPECT_TRUE(m_Unit.ability->ExistGoodBuff());
    EXPECT_TRUE(m_Unit.ability->GetGoodBuffList().empty()) << "airborne is never handed out as good";
    EXPECT_FALSE(m_Unit.ability->ExistClearBuff());

    std::shared_ptr<NBuffInstance> stun = Apply(m_Unit, 3002);
    std::shared_ptr<NBuffInstance> plain = Apply(m_Unit, 3001);
    Apply(m_Unit, 3004);
    // Of the four buffs carried, 3006 is airborne, 3002 is cleanable and 3004 is permanent, which
    // leaves 3001.
    EXPECT_EQ(m_Unit.ability->GetGoodBuffList(), (NAbilityBase::BuffList{plain}));
    EXPECT_EQ(m_Unit.ability->GetClearBuff(), stun);
    // Marked buffs drop out of both answers at once, while still on the list. FindBuffInst
    // differs: it goes on returning them.
    stun->SetForceDelete(true);
    plain->SetForceDelete(true);
    EXPECT_FALSE(m_Unit.ability->ExistClearBuff());
    EXPECT_TRUE(m_Unit.ability->GetGoodBuffList().empty());
}

}  // namespace
