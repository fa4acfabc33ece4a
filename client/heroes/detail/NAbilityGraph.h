#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

class NAbilityBase;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// A unit's six main stats as a six-pointed radar graph: a marker and a mesh corner on each axis at the
// unit's value against the cap of the hero's grade, and a number per axis. The template sets the axis ends
// (the points of a capped value, around the local origin), the markers, the mesh and the caps.
class NAbilityGraph : public eng::Component {
    ENG_CLASS(NAbilityGraph, eng::Component)
public:
    // Caps per grade: element g is the cap for grade g + 1.
    std::vector<float> valueMaxAbilityAD;
    std::vector<float> valueMaxAbilityAP;
    std::vector<float> valueMaxAbilityLife;
    std::vector<float> valueMaxAbilityCritical;
    std::vector<float> valueMaxAbilityMagicRegist;
    std::vector<float> valueMaxAbilityAttackRegist;
    eng::Ref<eng::GuiLabel> labelAbilityAD;
    eng::Ref<eng::GuiLabel> labelAbilityAP;
    eng::Ref<eng::GuiLabel> labelAbilityLife;
    eng::Ref<eng::GuiLabel> labelAbilityCritical;
    eng::Ref<eng::GuiLabel> labelAbilityMagicRegist;
    eng::Ref<eng::GuiLabel> labelAbilityAttackRegist;
    eng::Ref<eng::SceneObject> maxAttackDamage;
    eng::Ref<eng::SceneObject> maxMagicDamage;
    eng::Ref<eng::SceneObject> maxLife;
    eng::Ref<eng::SceneObject> maxCritical;
    eng::Ref<eng::SceneObject> maxMagicRegist;
    eng::Ref<eng::SceneObject> maxAttackRegist;
    eng::Ref<eng::SceneObject> userAttackDamage;
    eng::Ref<eng::SceneObject> userMagicDamage;
    eng::Ref<eng::SceneObject> userLife;
    eng::Ref<eng::SceneObject> userCritical;
    eng::Ref<eng::SceneObject> userMagicRegist;
    eng::Ref<eng::SceneObject> userAttackRegist;
    // The filled graph: its mesh filter's mesh (vertices 0 to 5 are the axes' corners) and a scale tween.
    eng::Ref<eng::SceneObject> graphMesh;

    // Stores the unit; an active graph redraws at once.
    void SetAbility(NAbilityBase* ability);
    // Grows the graph in again and moves every axis to the unit's value.
    void UpdateAbilityGraph();

    // The graph of the sample screens (the hero detail and the book detail) under parent: six axes of 120
    // units around its origin, the caps of grades 1 to 7, a number at each axis's end, and a mesh of the six
    // corners and a centre that grows in.
    static NAbilityGraph* AddTo(eng::SceneObject& parent, const char* name, float x, float y);

    // The mesh corner of each axis.
    static constexpr int kVertexMagicRegist = 0;
    static constexpr int kVertexLife = 1;
    static constexpr int kVertexAttack = 2;
    static constexpr int kVertexMagicPower = 3;
    static constexpr int kVertexArmor = 4;
    static constexpr int kVertexCritical = 5;

private:
    eng::Ref<NAbilityBase> m_Ability;
};

ENG_OPERATIONS(NAbilityGraph, ENG_OP(UpdateAbilityGraph))
