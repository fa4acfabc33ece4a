/*
 * Turns a unit's six stats into points on six axes, each point lying between the graph's centre
 * and the axis end in proportion to the stat's cap for the unit's grade. SetAbility stores the
 * unit and UpdateAbilityGraph does the drawing: it restarts the grow-in, writes the numbers, moves
 * the markers and hands the changed corners back to the mesh. AddTo builds a complete graph in
 * code, and its caps, axis ends and mesh are what the redraw later reads. The kVertex constants
 * tie the two together, since they give both the direction of an axis and the corner it moves.
 */
#include "client/heroes/detail/NAbilityGraph.h"

#include "client/base/NEncoder.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// One axis: its value against the grade's cap, its end, marker and mesh corner.
struct GraphAxis {
    float value;
    bool critical;
    const std::vector<float>* caps;
    eng::SceneObject* end;
    eng::SceneObject* marker;
    int vertex;
};

// Gives the share of the axis to fill, from 0 to 1: 500 against a cap of 1000 gives 0.5, and 1200
// gives 1. Testing the cap first also keeps a zero cap out of the division, because a value that
// gets past both tests is positive and below its cap. The critical chance may be a fraction, so
// 0.5 against 10 still gives 0.05, while the other stats count as 0 below 1.
float GraphRatio(const GraphAxis& axis, float cap) {
    if (axis.critical) {
        if (axis.value >= cap) {
            return 1.0f;
        }
        return axis.value <= 0.0f ? 0.0f : axis.value / cap;
    }
    if (cap <= axis.value) {
        return 1.0f;
    }
    return axis.value < 1.0f ? 0.0f : axis.value / cap;
}

void GraphLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

void NAbilityGraph::SetAbility(NAbilityBase* ability) {
    m_Ability = eng::Ref<NAbilityBase>(ability);
    // A hidden graph just remembers the unit, so UpdateAbilityGraph has to be called once it is
    // shown.
    if (Owner().ActiveInHierarchy()) {
        UpdateAbilityGraph();
    }
}

void NAbilityGraph::UpdateAbilityGraph() {
    eng::SceneObject* graph = graphMesh.Get();
    // Without the mesh object the whole redraw is skipped, numbers and markers included. A missing
    // mesh filter or mesh is milder: the numbers and markers are still updated.
    if (!graph) {
        return;
    }
    graph->SetActive(true);
    if (auto* tween = graph->GetComponent<eng::GuiTweenScale>()) {
        // Rewinding before enabling makes the growth start from the beginning on each redraw, even
        // when an earlier run has finished or is still under way.
        tween->SetTweenFactor(0.0f);
        tween->SetEnabled(true);
    }
    auto* filter = graph->GetComponent<eng::MeshFilter>();
    const std::shared_ptr<eng::Mesh> mesh = filter ? filter->SharedMesh() : nullptr;
    // The corners are edited in a local copy, so the mesh changes once, when SetVertices is called
    // at the end. Corners that no axis touches, such as the centre, go back with their old values.
    std::vector<eng::Vector3> vertices = mesh ? mesh->Vertices() : std::vector<eng::Vector3>{};

    const NAbilityBase* ability = m_Ability.Get();
    // Grades count from 1 and the cap lists from 0, so grade 7 reads element 6. With no unit the
    // index is -1, which fails the test below.
    const int grade = ability ? ability->GetCardGrade() - 1 : -1;
    const std::vector<float>* caps[] = {&valueMaxAbilityAD,          &valueMaxAbilityAP,
                                        &valueMaxAbilityLife,        &valueMaxAbilityCritical,
                                        &valueMaxAbilityMagicRegist, &valueMaxAbilityAttackRegist};
    // All six lists must reach the grade before anything is read from them; one short list leaves
    // every number, marker and corner as it was. The sign is tested first because a negative grade
    // cast to size_t would become a huge index.
    bool capped = grade >= 0;
    for (const std::vector<float>* list : caps) {
        capped = capped && static_cast<std::size_t>(grade) < list->size();
    }
    if (ability && capped) {
        // Only the buffs' added parts count (the Add getters from 0): their multipliers would make the
        // graph of one hero jump with every percentage buff.
        const int attack = ability->GetAdMax() + ability->GetAdAdd(nullptr, 0);
        const int magic = ability->GetApMax() + ability->GetApAdd(nullptr, 0);
        const std::int64_t life = ability->GetLifeMax() + ability->GetLifeAdd(nullptr, 0);
        // The critical chance is a percentage already, as the stat list shows it.
        const float critical = ability->GetFatalChanceMax() + ability->GetFatalChanceAdd(nullptr, 0.0f);
        const int resist = ability->GetResistMax() + ability->GetResistAdd(nullptr, 0);
        const int armor = ability->GetArmorMax() + ability->GetArmorAdd(nullptr, 0);
        GraphLabel(labelAbilityAD, std::to_string(attack));
        GraphLabel(labelAbilityAP, std::to_string(magic));
        GraphLabel(labelAbilityLife, std::to_string(life));
        GraphLabel(labelAbilityCritical, NEncoder::FloatToStr(critical) + "%");
        GraphLabel(labelAbilityMagicRegist, std::to_string(resist));
        GraphLabel(labelAbilityAttackRegist, std::to_string(armor));
        const GraphAxis axes[] = {
            {static_cast<float>(attack), false, caps[0], maxAttackDamage.Get(), userAttackDamage.Get(),
             kVertexAttack},
            {static_cast<float>(magic), false, caps[1], maxMagicDamage.Get(), userMagicDamage.Get(),
             kVertexMagicPower},
            {static_cast<float>(life), false, caps[2], maxLife.Get(), userLife.Get(), kVertexLife},
            {critical, true, caps[3], maxCritical.Get(), userCritical.Get(), kVertexCritical},
            {static_cast<float>(resist), false, caps[4], maxMagicRegist.Get(), userMagicRegist.Get(),
             kVertexMagicRegist},
            {static_cast<float>(armor), false, caps[5], maxAttackRegist.Get(), userAttackRegist.Get(),
             kVertexArmor},
        };
        for (const GraphAxis& axis : axes) {
            // An axis without an end has no direction to scale along, so its marker and corner
            // stay where they are.
            if (!axis.end) {
                continue;
            }
            const float ratio = GraphRatio(axis, (*axis.caps)[static_cast<std::size_t>(grade)]);
            // The end is the point of a capped value, measured from the local origin, so scaling
            // it slides the point along the axis. With an end at (0, 120, 0), a resistance of 250
            // against a cap of 500 lands at (0, 60, 0).
            const eng::Vector3 point = axis.end->LocalPosition() * ratio;
            if (axis.marker) {
                axis.marker->SetLocalPosition(point);
            }
            // The list is empty when there is no mesh, and a template's mesh may have fewer
            // corners than there are axes.
            if (static_cast<std::size_t>(axis.vertex) < vertices.size()) {
                vertices[static_cast<std::size_t>(axis.vertex)] = point;
            }
        }
    }
    if (mesh) {
        mesh->SetVertices(std::move(vertices));
    }
}

NAbilityGraph* NAbilityGraph::AddTo(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* graph = object->AddComponent<NAbilityGraph>();
    // Each list needs one entry per grade. With these seven, a unit of grade 8 would fail the cap
    // test in UpdateAbilityGraph and leave the graph unchanged.
    graph->valueMaxAbilityAD = {400, 700, 1000, 1400, 1900, 2500, 3200};
    graph->valueMaxAbilityAP = {400, 700, 1000, 1400, 1900, 2500, 3200};
    graph->valueMaxAbilityLife = {4000, 7000, 10000, 14000, 19000, 25000, 32000};
    graph->valueMaxAbilityCritical = {10, 15, 20, 25, 30, 35, 40};
    graph->valueMaxAbilityMagicRegist = {200, 350, 500, 700, 950, 1250, 1600};
    graph->valueMaxAbilityAttackRegist = {200, 350, 500, 700, 950, 1250, 1600};
    // Points at the graph's own reference fields, so that one loop can create the objects of an
    // axis and store them where the redraw looks for them.
    struct Axis {
        const char* name;
        eng::Ref<eng::SceneObject>* end;
        eng::Ref<eng::SceneObject>* marker;
        eng::Ref<eng::GuiLabel>* label;
        int vertex;
    };
    const Axis axes[] = {
        {"AttackDamage", &graph->maxAttackDamage, &graph->userAttackDamage, &graph->labelAbilityAD,
         kVertexAttack},
        {"MagicDamage", &graph->maxMagicDamage, &graph->userMagicDamage, &graph->labelAbilityAP,
         kVertexMagicPower},
        {"Life", &graph->maxLife, &graph->userLife, &graph->labelAbilityLife, kVertexLife},
        {"Critical", &graph->maxCritical, &graph->userCritical, &graph->labelAbilityCritical,
         kVertexCritical},
        {"MagicRegist", &graph->maxMagicRegist, &graph->userMagicRegist, &graph->labelAbilityMagicRegist,
         kVertexMagicRegist},
        {"AttackRegist", &graph->maxAttackRegist, &graph->userAttackRegist, &graph->labelAbilityAttackRegist,
         kVertexArmor},
    };
    for (const Axis& axis : axes) {
        // Corner 0 points along positive y and each further corner turns 60 degrees clockwise:
        // corner 1 is at 30 degrees, about (103.9, 60), and corner 3 at -90 degrees, (0, -120).
        const float angle = (90.0f - 60.0f * static_cast<float>(axis.vertex)) * eng::Mathf::Deg2Rad;
        const eng::Vector3 end{120.0f * std::cos(angle), 120.0f * std::sin(angle), 0.0f};
        const std::string axisName = axis.name;
        eng::SceneObject* max = eng::SceneObject::Create("max" + axisName, object);
        max->SetLocalPosition(end);
        *axis.end = eng::Ref<eng::SceneObject>(max);
        *axis.marker = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("user" + axisName, object));
        eng::GuiLabel* label = NMessageBoxSlots::AddLabel(*object, ("label" + axisName).c_str(), 0.0f);
        // Places the number at 144 units, a little beyond the axis end at 120, so that it clears a
        // capped marker.
        label->Owner().SetLocalPosition(end * 1.2f);
        *axis.label = eng::Ref<eng::GuiLabel>(label);
    }
    eng::SceneObject* mesh = eng::SceneObject::Create("graphMesh", object);
    auto shape = std::make_shared<eng::Mesh>();
    // Corners 0 to 5 belong to the axes and the seventh is the centre, which stays at the origin.
    // Until the first redraw all seven coincide, so the shape has no area.
    shape->SetVertices(std::vector<eng::Vector3>(7, eng::Vector3{0.0f}));
    mesh->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(shape));
    // The grow-in waits for a redraw: a tween made enabled would play once at once.
    auto* grow = mesh->AddComponent<eng::GuiTweenScale>();
    grow->SetDuration(0.25f);
    grow->SetEnabled(false);
    graph->graphMesh = eng::Ref<eng::SceneObject>(mesh);
    return graph;
}
