/*
 * Pins down how a callback record behaves, alone and in a list. A record either names a target
 * component and one of its operations, looked up by string, or wraps a plain callable, and Execute
 * reports whether anything ran. The first tests cover a single record: resolving, caching, a
 * destroyed target, equality. The later ones cover the static functions over a list of shared
 * records, including lists that change while they are being walked. A call log on the probe or a
 * journal string shows what ran and in which order.
 */
#include "client/gui/NEventDelegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A button's owner: counts what the records run on it.
class NDelegateProbe : public eng::Component {
    ENG_CLASS(NDelegateProbe, eng::Component)
public:
    void YesDonwloadMessage() { m_Calls.push_back("yes"); }
    void UseTicket() { m_Calls.push_back("ticket"); }
    std::vector<std::string> m_Calls;
};

// The strings the tests pass must match these names letter for letter, odd spelling included.
ENG_OPERATIONS(NDelegateProbe, ENG_OP(YesDonwloadMessage), ENG_OP(UseTicket))

namespace {

using List = NEventDelegate::List;

class NEventDelegateTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Built anew for each test, so a test is free to disable or destroy it.
        m_Probe = eng::SceneObject::Create("Probe")->AddComponent<NDelegateProbe>();
    }
    NDelegateProbe* m_Probe = nullptr;
};

TEST_F(NEventDelegateTest, ANamedRecordRunsItsTargetsOperationEachTime) {
    NEventDelegate del(m_Probe, "YesDonwloadMessage");
    EXPECT_TRUE(del.isValid());
    EXPECT_TRUE(del.isEnabled());
    EXPECT_TRUE(del.Execute());
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(m_Probe->m_Calls, (std::vector<std::string>{"yes", "yes"}));
    EXPECT_EQ(del.ToString(), "NDelegateProbe.YesDonwloadMessage");
    // The record keeps no enabled flag of its own here: the same record answered true a moment ago
    // and follows its target's state.
    m_Probe->SetEnabled(false);
    EXPECT_FALSE(del.isEnabled());
}

TEST_F(NEventDelegateTest, ADestroyedTargetRunsNothingEvenWhenCached) {
    NEventDelegate del(m_Probe, "UseTicket");
    ASSERT_TRUE(del.Execute());  // the cache now holds the resolved operation
    eng::World::DestroyImmediate(&m_Probe->Owner());
    // The cached operation must not outlive its target. Each run has to check the target again, or
    // this call would reach into a destroyed component.
    EXPECT_FALSE(del.Execute());
    EXPECT_FALSE(del.isValid());
    EXPECT_FALSE(del.isEnabled());
    // Reads as null once the component is gone, so callers do not receive a dangling pointer.
    EXPECT_EQ(del.target(), nullptr);
    EXPECT_EQ(del.ToString(), "");
}

TEST_F(NEventDelegateTest, AnUnknownNameIsLoggedAndRunsNothing) {
    eng::testing::LogCapture log;
    NEventDelegate del(m_Probe, "ProcConnectLost");
    EXPECT_FALSE(del.Execute());
    // A failed lookup is not fatal: the second try returns false just like the first.
    EXPECT_FALSE(del.Execute());
    EXPECT_TRUE(m_Probe->m_Calls.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no operation ProcConnectLost"));
}

TEST_F(NEventDelegateTest, WritingTheNameResolvesAgain) {
    NEventDelegate del(m_Probe, "UseTicket");
    del.Execute();
    // The first run left "UseTicket" resolved in the cache. Writing the name has to drop that, or
    // the log would read "ticket", "ticket".
    del.SetMethodName("YesDonwloadMessage");
    del.Execute();
    EXPECT_EQ(m_Probe->m_Calls, (std::vector<std::string>{"ticket", "yes"}));
    // An empty name still keeps its target, so the text form shows the class with a placeholder
    // for the operation.
    NEventDelegate empty(m_Probe, "");
    EXPECT_FALSE(empty.Execute());
    EXPECT_EQ(empty.ToString(), "NDelegateProbe.[delegate]");
}

TEST_F(NEventDelegateTest, ABoundCallableNamesItsTargetAndOperation) {
    // A callable built from a target and a name carries both, so the record made from it is a
    // named one and not a raw one.
    NEventDelegate del(NEventDelegate::Callback(m_Probe, "UseTicket"));
    EXPECT_EQ(del.target(), m_Probe);
    EXPECT_EQ(del.methodName(), "UseTicket");
    EXPECT_EQ(del.ToString(), "NDelegateProbe.UseTicket");
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(m_Probe->m_Calls, std::vector<std::string>{"ticket"});
}

TEST_F(NEventDelegateTest, AFreeCallableMakesARawRecord) {
    int runs = 0;
    NEventDelegate del(NEventDelegate::Callback([&runs] { ++runs; }));
    EXPECT_EQ(del.target(), nullptr);
    EXPECT_EQ(del.methodName(), "");
    // With no target to look at, validity rests on the callable alone.
    EXPECT_TRUE(del.isValid());
    EXPECT_TRUE(del.isEnabled());
    EXPECT_EQ(del.ToString(), "[delegate]");
    EXPECT_TRUE(del.Execute());
    EXPECT_EQ(runs, 1);
    // Drops the callable too: the text goes from "[delegate]" to empty and nothing runs.
    del.Clear();
    EXPECT_FALSE(del.Execute());
    EXPECT_EQ(del.ToString(), "");
    // The braces matter: with round brackets this line would declare a function instead of a
    // record.
    NEventDelegate none{NEventDelegate::Callback()};
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.Execute());
}

TEST_F(NEventDelegateTest, EqualityByTargetAndNameOrByCallable) {
    NEventDelegate named(m_Probe, "UseTicket");
    EXPECT_TRUE(named.Equals(NEventDelegate::Callback(m_Probe, "UseTicket")));
    EXPECT_FALSE(named.Equals(NEventDelegate::Callback(m_Probe, "YesDonwloadMessage")));
    EXPECT_FALSE(named.Equals(NEventDelegate::Callback()));
    // The cast selects the overload that takes a pointer to a record, as opposed to the one that
    // takes a callable.
    EXPECT_FALSE(named.Equals(static_cast<const NEventDelegate*>(nullptr)));
    NEventDelegate same(m_Probe, "UseTicket");
    EXPECT_TRUE(named.Equals(&same));

    NEventDelegate::Callback closure([] {});
    NEventDelegate raw(closure);
    EXPECT_TRUE(raw.Equals(closure));
    // Callables match by identity, not by content: two lambdas with the same empty body are still
    // different.
    EXPECT_FALSE(raw.Equals(NEventDelegate::Callback([] {})));
    NEventDelegate otherRaw(NEventDelegate::Callback([] {}));
    EXPECT_FALSE(raw.Equals(&otherRaw));

    named.Clear();
    // A cleared record equals an empty callable and also a null record.
    EXPECT_TRUE(named.Equals(NEventDelegate::Callback()));
    EXPECT_TRUE(named.Equals(static_cast<const NEventDelegate*>(nullptr)));
    // One record is cleared and the other holds a closure, yet their hashes agree. The hash
    // therefore cannot tell records apart; Equals has to.
    EXPECT_EQ(named.GetHashCode(), raw.GetHashCode());
}

TEST_F(NEventDelegateTest, AddingTheSameCallableTwiceKeepsOne) {
    List list;
    NEventDelegate::Callback closure([] {});
    NEventDelegate::Add(&list, closure);
    NEventDelegate::Add(&list, closure);
    NEventDelegate::Add(&list, NEventDelegate::Callback(m_Probe, "UseTicket"));
    NEventDelegate::Add(&list, NEventDelegate(m_Probe, "UseTicket"));
    NEventDelegate::Add(&list, NEventDelegate::Callback([] {}));  // another closure is another callable
    // Five adds leave three records: the closure once, the named pair once although it came first
    // as a callable and then as a record, and the second closure.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(NEventDelegate::Remove(&list, closure));
    // The first removal took the only copy, so there is nothing left to find and the size goes
    // from 3 to 2 just once.
    EXPECT_FALSE(NEventDelegate::Remove(&list, closure));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(NEventDelegateTest, OneShotRecordsLeaveTheListAfterTheirRun) {
    std::string journal;
    List list;
    // The trailing true marks the record as one-shot; B is added without it and stays.
    NEventDelegate::Add(&list, NEventDelegate::Callback([&journal] { journal += "A"; }), true);
    NEventDelegate::Add(&list, NEventDelegate::Callback([&journal] { journal += "B"; }));
    NEventDelegate::Add(&list, NEventDelegate::Callback([&journal] { journal += "C"; }), true);
    // The list is now A, empty, B, C. The first walk runs A, B and C and drops the one-shots,
    // leaving empty, B; the second walk adds only another "B".
    list.insert(list.begin() + 1, nullptr);  // an empty slot is passed over
    NEventDelegate::Execute(&list);
    EXPECT_EQ(journal, "ABC");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], nullptr);
    NEventDelegate::Execute(&list);
    EXPECT_EQ(journal, "ABCB");
}

TEST_F(NEventDelegateTest, ARecordRemovingItselfDoesNotSkipTheNext) {
    std::string journal;
    List list;
    NEventDelegate::Callback selfRemoving;
    selfRemoving = NEventDelegate::Callback([&] {
        journal += "A";
        // The first slot is this record's own, as it is added first. Erasing it moves B from index
        // 1 to index 0, so a walk that simply stepped on to index 1 would miss B.
        list.erase(list.begin());
    });
    NEventDelegate::Add(&list, selfRemoving);
    NEventDelegate::Add(&list, NEventDelegate::Callback([&journal] { journal += "B"; }));
    NEventDelegate::Execute(&list);
    EXPECT_EQ(journal, "AB");
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(NEventDelegateTest, ARecordClearingTheListEndsTheWalk) {
    std::string journal;
    List list;
    NEventDelegate::Add(&list, NEventDelegate::Callback([&] {
        journal += "A";
        // Empties the list under the walk, which therefore has to look at the current size after
        // each run instead of one taken at the start.
        list.clear();
    }));
    NEventDelegate::Add(&list, NEventDelegate::Callback([&journal] { journal += "B"; }));
    NEventDelegate::Execute(&list);
    EXPECT_EQ(journal, "A");
}

TEST_F(NEventDelegateTest, ListOperationsOnAnAbsentList) {
    eng::testing::LogCapture log;
    NEventDelegate::Execute(nullptr);
    NEventDelegate::Add(nullptr, NEventDelegate::Callback([] {}));
    NEventDelegate::Add(nullptr, NEventDelegate(m_Probe, "UseTicket"));
    // The two warnings come from the two adds; running an absent list is silent.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Attempting to add a callback to a list that's null"));
    EXPECT_FALSE(NEventDelegate::IsValid(nullptr));
    EXPECT_FALSE(NEventDelegate::Remove(nullptr, NEventDelegate::Callback([] {})));
}

TEST_F(NEventDelegateTest, SetReplacesTheWholeList) {
    List list;
    NEventDelegate::Add(&list, NEventDelegate::Callback([] {}));
    NEventDelegate::Add(&list, NEventDelegate::Callback([] {}));
    // Held here as well, so the check below can show that the list stores this very record and not
    // a copy.
    auto del = std::make_shared<NEventDelegate>(m_Probe, "UseTicket");
    NEventDelegate::Set(&list, del);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], del);
    EXPECT_TRUE(NEventDelegate::IsValid(&list));
    eng::World::DestroyImmediate(&m_Probe->Owner());
    // The list counts as valid only through what it holds: its single record lost its target,
    // though the record itself is still in place.
    EXPECT_FALSE(NEventDelegate::IsValid(&list));
    NEventDelegate::Execute(&list);  // nothing to run, nothing breaks
    NEventDelegate::Set(&list, NEventDelegate::Callback([] {}));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(NEventDelegate::IsValid(&list));
}

}  // namespace
