/*
 * Checks the scene object tree from the outside: lifetime and weak references, lookup by name and
 * type, poses under parents, sibling order, activity and layers. The tests build small trees in
 * the world that the FrameTest fixture provides and run a frame where the effect under test waits
 * for one. Parent links carry most of the behaviour, since destruction, activity, pose and the
 * starting layer all pass from parent to child.
 */
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/FrameTest.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using coretest::Probe;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;
using eng::World;

namespace {

using ObjectTest = testsupport::FrameTest;

TEST_F(ObjectTest, RefsReadEmptyOnceTheTargetIsDestroyedThroughEveryCopy) {
    SceneObject* object = SceneObject::Create("a");
    Probe* probe = object->AddComponent<Probe>();
    Ref<SceneObject> objectRef(object);
    Ref<Probe> probeRef(probe);
    // A reference can be converted to one of a base class; it must go empty together with the one
    // it came from.
    Ref<eng::Component> baseRef = probeRef;
    Ref<SceneObject> copy = objectRef;
    // Destroy only marks the object; it goes at the end of the frame, so the references hold until
    // RunFrames has run.
    World::Destroy(object);
    EXPECT_TRUE(copy) << "still alive until the end of the frame";
    eng::testing::RunFrames(1);
    for (bool alive : {static_cast<bool>(objectRef), static_cast<bool>(copy), static_cast<bool>(probeRef),
                       static_cast<bool>(baseRef)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(copy == nullptr);
    // Two references that have lost their target compare equal, just as each equals nullptr.
    EXPECT_TRUE(objectRef == copy);
}

TEST_F(ObjectTest, ChildrenDieWithTheirParentAndRefCastChecksTheType) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    Ref<eng::Component> component(child->AddComponent<Probe>());
    EXPECT_TRUE(eng::RefCast<Probe>(component));
    // The component is a plain Probe, so casting down to the derived class gives an empty
    // reference.
    EXPECT_FALSE(eng::RefCast<coretest::DerivedProbe>(component));
    Ref<SceneObject> childRef(child);
    // The immediate form takes the whole tree down before it returns, so no frame is run before
    // the checks.
    World::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(component);
}

TEST_F(ObjectTest, FindsByNamePathTagAndType) {
    SceneObject* root = SceneObject::Create("UI Root");
    SceneObject* panel = SceneObject::Create("Panel", root);
    SceneObject* button = SceneObject::Create("Button", panel);
    button->SetTag("MainCamera");
    button->AddComponent<Probe>();
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    hidden->AddComponent<coretest::DerivedProbe>();
    // From here on Hidden can be found only by lookups that take in inactive objects.
    hidden->SetActive(false);

    World& world = World::Get();
    struct Case {
        const char* query;
        SceneObject* expected;
    };
    // A query may be a name, the tail of a path or a full path. A leading slash ties it to a root,
    // so "/Panel/Button" fails because Panel is no root. Parts must match whole names of direct
    // parents, so "Root/Button" matches neither "UI Root" nor the skipped Panel.
    for (const Case& c : {Case{"Button", button}, Case{"Panel/Button", button}, Case{"UI Root/Panel/Button", button},
                          Case{"/UI Root/Panel", panel}, Case{"/Panel/Button", nullptr}, Case{"Root/Button", nullptr},
                          Case{"Hidden", nullptr}, Case{"Missing", nullptr}}) {
        EXPECT_EQ(world.Find(c.query), c.expected) << c.query;
    }
    // The path is relative to the object it is asked on and leaves out that object's own name.
    EXPECT_EQ(root->FindChild("Panel/Button"), button);
    EXPECT_EQ(root->FindChild("Hidden"), hidden) << "relative lookups include inactive children";
    EXPECT_EQ(root->FindChild("Panel/Nothing"), nullptr);
    EXPECT_EQ(world.FindWithTag("MainCamera"), button);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    // Passing true adds inactive objects. The hidden component is a DerivedProbe and counts as a
    // Probe, which makes two.
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(button->Path(), "UI Root/Panel/Button");
}

TEST_F(ObjectTest, ComponentQueriesInChildrenAndParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    Probe* rootProbe = root->AddComponent<Probe>();
    Probe* leafProbe = leaf->AddComponent<Probe>();
    // Switching off the middle object makes the leaf inactive too, although the leaf's own flag is
    // not touched.
    mid->SetActive(false);

    // The search begins with the object itself, so the root's own probe is the first answer.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), rootProbe);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), rootProbe) << "inactive objects on the way are skipped";
    // With inactive objects included, the leaf's own probe is nearest and wins over the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(true), leafProbe);
    EXPECT_EQ(leaf->GetComponentsInParent<Probe>(true).size(), 2u);
    EXPECT_EQ(leafProbe->GetComponent<Probe>(), leafProbe);
}

// A second base before the component part, so that a cast moves the pointer.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
// It has no ENG_CLASS of its own, yet lookups must still tell it from a plain Probe.
class TaggedProbe : public Tagged, public Probe {};

TEST_F(ObjectTest, AComponentIsFoundAsEachOfItsClassesEveryTimeItIsAsked) {
    SceneObject* first = SceneObject::Create("first");
    Probe* plain = first->AddComponent<Probe>();
    TaggedProbe* tagged = first->AddComponent<TaggedProbe>();
    SceneObject* second = SceneObject::Create("second");
    coretest::DerivedProbe* derived = second->AddComponent<coretest::DerivedProbe>();
    // The first round finds each answer, the second reads it again for the same classes.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Both components are Probes; the one added first is returned.
        EXPECT_EQ(first->GetComponent<Probe>(), plain);
        EXPECT_EQ(first->GetComponent<TaggedProbe>(), tagged);
        // The expected pointer is the Tagged part inside the object, which need not share an
        // address with the component part. Reading the tag afterwards shows that the pointer
        // really leads to that part.
        ASSERT_EQ(first->GetComponent<Tagged>(), static_cast<Tagged*>(tagged))
            << "a base that is no component";
        EXPECT_EQ(first->GetComponent<Tagged>()->tag, 7);
        // A miss has to stay a miss on the second round as well.
        EXPECT_EQ(first->GetComponent<coretest::DerivedProbe>(), nullptr);
        // The list keeps the order in which the components were added.
        EXPECT_EQ(first->GetComponents<Probe>(), (std::vector<Probe*>{plain, tagged}));
        EXPECT_EQ(second->GetComponent<Probe>(), derived);
        EXPECT_EQ(second->GetComponent<coretest::DerivedProbe>(), derived);
        EXPECT_EQ(second->GetComponent<TaggedProbe>(), nullptr);
        EXPECT_EQ(second->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(second->GetComponent<eng::Component>(), derived);
    }
}

// A root's Position and the translation column of its matrix must be identical, whatever the
// rotation and scale. A plain float comparison would not do, because it takes -0 and +0 as equal.
TEST_F(ObjectTest, ARootsPositionIsWhatItsWorldMatrixSaysBitForBit) {
    struct Case {
        Vector3 position;
        eng::Quaternion rotation;
        Vector3 scale;
    };
    // The cases cover a very large coordinate, signed zeros, a value too small for a normal float
    // (3.0e-39) and a scale of zero on one axis.
    const Case cases[] = {
        {{1.5f, -2.25f, 1.0e7f}, eng::Quaternion::Identity(), {1.0f, 1.0f, 1.0f}},
        {{-0.0f, 0.0f, -0.0f}, eng::Quaternion::Euler({0.0f, 90.0f, 0.0f}), {2.0f, 0.5f, 3.0f}},
        {{3.0e-39f, -7.0f, 0.1f}, eng::Quaternion::Euler({30.0f, -45.0f, 10.0f}), {0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SceneObject* root = SceneObject::Create("root");
        // From elsewhere first: a -0 set over the +0 it starts at would read as no move.
        root->SetLocalPosition({1.0f, 1.0f, 1.0f});
        root->SetLocalPosition(c.position);
        root->SetLocalRotation(c.rotation);
        root->SetLocalScale(c.scale);
        const Vector3 position = root->Position();
        // Column 3 of the matrix holds the translation.
        const Vector3 fromMatrix(root->LocalToWorldMatrix()[3]);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(position[axis]),
                      std::bit_cast<std::uint32_t>(fromMatrix[axis]))
                << "axis " << axis << " of " << c.position.x << ", " << c.position.y << ", " << c.position.z;
        }
    }
}

TEST_F(ObjectTest, SetParentKeepsWorldPoseOrLocalPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(eng::Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child");
    child->SetPosition({10, 0, 5});

    // Keeping the world pose means working out a new local one. The offset from the parent is (0,
    // 0, 5); undoing the 90 degree yaw gives (-5, 0, 0), and dividing by the scale of 2 gives
    // (-2.5, 0, 0).
    child->SetParent(parent, true);
    EXPECT_TRUE(eng::Approximately(child->Position(), Vector3(10, 0, 5), 1e-4f));
    EXPECT_TRUE(eng::Approximately(child->LocalPosition(), Vector3(-2.5f, 0, 0), 1e-4f));
    // The world scale stays 1, so the local scale must have become 0.5 to cancel the parent's 2.
    EXPECT_TRUE(eng::Approximately(child->LossyScale(), Vector3(1, 1, 1), 1e-4f));

    // With false the local values are kept as they are, so without a parent the local position is
    // read as the world position.
    child->SetParent(nullptr, false);
    EXPECT_TRUE(eng::Approximately(child->Position(), Vector3(-2.5f, 0, 0), 1e-4f));
    // The same local values under the same parent lead back to the first world position: -2.5 * 2
    // = -5 on x, turned to +5 on z, plus the parent's 10 on x.
    child->SetParent(parent, false);
    EXPECT_TRUE(eng::Approximately(child->Position(), Vector3(10, 0, 5), 1e-4f));
    // Position was read just before this move, so an outdated cached pose would show here.
    parent->SetPosition({0, 0, 0});
    EXPECT_TRUE(eng::Approximately(child->Position(), Vector3(0, 0, 5), 1e-4f)) << "the cached pose follows the parent";
}

TEST_F(ObjectTest, ParentingUnderOwnDescendantIsRefused) {
    eng::testing::LogCapture logs;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", a);
    // Accepting this would close a loop in the tree, and a walk up the parents would never end.
    // The call changes neither link and logs an error.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "own descendant"));
}

TEST_F(ObjectTest, ChildOrderAndDetach) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetPosition({1, 2, 3});
    SceneObject* a = SceneObject::Create("a", parent);
    SceneObject* b = SceneObject::Create("b", parent);
    SceneObject* c = SceneObject::Create("c", parent);
    // The order is now c, a, b, so b moves from index 1 to 2.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    // An index past the last child gives null.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(b->SiblingIndex(), 2);
    parent->DetachChildren();
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(a->Parent(), nullptr);
    // Detaching keeps the world pose: a sat on its parent at (1, 2, 3) and remains there as a
    // root.
    EXPECT_TRUE(eng::Approximately(a->Position(), Vector3(1, 2, 3)));
}

// Moving a child forward, backward, past either end (held at the ends) or onto its own place keeps every
// other sibling in order.
TEST_F(ObjectTest, SiblingMovesKeepTheOthersInOrder) {
    struct Move {
        // Both are indices among the siblings; the second is where the child stands after the
        // move, not a gap counted before it was taken out.
        int from;
        int to;
        const char* order;
    };
    // Each row starts from "abcd". Moving 1 to 2 takes out b, leaves "acd" and puts b back at
    // index 2, which gives "acbd". Targets 9 and -4 are held at 3 and 0.
    const Move moves[] = {{0, 3, "bcda"}, {3, 0, "dabc"}, {1, 2, "acbd"}, {2, 1, "acbd"},
                          {1, 9, "acdb"}, {2, -4, "cabd"}, {2, 2, "abcd"}};
    for (const Move& move : moves) {
        SceneObject* parent = SceneObject::Create("parent");
        for (const char* name : {"a", "b", "c", "d"}) {
            SceneObject::Create(name, parent);
        }
        parent->GetChild(move.from)->SetSiblingIndex(move.to);
        std::string order;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            order += parent->GetChild(i)->Name();
            // The index a child reports must agree with its actual place after the move, for the
            // shifted siblings too.
            EXPECT_EQ(parent->GetChild(i)->SiblingIndex(), i);
        }
        EXPECT_EQ(order, move.order) << move.from << " to " << move.to;
    }
}

TEST_F(ObjectTest, ReparentingUnderInactiveParentDisables) {
    SceneObject* off = SceneObject::Create("off");
    off->SetActive(false);
    SceneObject* object = SceneObject::Create("object");
    Probe* probe = object->AddComponent<Probe>();
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    // The object's own active flag stays on; only the inactive parent switches the probe off, so
    // leaving that parent is enough to bring it back.
    object->SetParent(off);
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    object->SetParent(nullptr);
    EXPECT_TRUE(probe->IsActiveAndEnabled());
}

TEST_F(ObjectTest, LayersByNameAndRecursiveSet) {
    EXPECT_EQ(eng::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(eng::Layers::NameToLayer("Nope"), -1);
    eng::Layers::Define(8, "Hero");
    // A mask has one bit for each layer, here 32 + 256 = 288. The unknown name adds no bit; its -1
    // must not be used as a shift.
    EXPECT_EQ(eng::Layers::GetMask({"UI", "Hero", "Nope"}), (1u << 5) | (1u << 8));
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    root->SetLayerRecursively(8);
    EXPECT_EQ(child->Layer(), 8);
    EXPECT_EQ(SceneObject::Create("new", child)->Layer(), 8) << "children start on their parent's layer";
    // Layer names are shared by the whole program, so the extra one is dropped before other tests
    // run.
    eng::Layers::ResetNames();
    EXPECT_EQ(eng::Layers::LayerToName(8), "");
}

}  // namespace
