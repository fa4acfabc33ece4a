#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

class NAbilityBase;
class NAiBase;
class NCardInstance;

// A battle unit. What the skill and buff code reads of it (its hero, its ability and its AI), and the
// display unit that the lobby and the result panels build from a hero: its model, size and pose.
class NPlayer : public eng::Component {
    ENG_CLASS(NPlayer, eng::Component)
public:
    enum class NPlayerState : std::int32_t { Enable = 0, Disable = 1, Destroy = 2 };

    // The unit's AI; null for a unit without one (a trap, a summoned prop).
    std::shared_ptr<NAiBase> m_Ai;
    // The unit's ability component on the same object; the unit's template links the two.
    eng::Ref<NAbilityBase> m_Ability;
    NPlayerState m_PlayerState = NPlayerState::Enable;
    // The unit that summoned this one; empty for a hero's own unit.
    eng::Ref<NPlayer> m_OwnerPlayer;

    // The unit's hero; null for a unit that is no hero.
    const NCardInstance* CardInst() const { return m_CardInst.get(); }
    const std::shared_ptr<const NCardInstance>& CardInstPtr() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<const NCardInstance> card) { m_CardInst = std::move(card); }

    // The model objects under the unit.
    const std::vector<eng::Ref<eng::SceneObject>>& ModelObjList() const { return m_ModelObjList; }

    // Builds the unit from the hero: the given model, else the hero's model template (an empty model
    // object when the template is not there), an AI when it has none, and its size from the hero's row.
    // xNeg faces the unit the other way; forceAdd builds it even when it already shows that hero.
    void BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg, eng::SceneObject* model,
                     bool forceAdd);
    // Destroys the model objects.
    void ClearModel();
    void SetUseLOD(bool useLOD) { m_UseLOD = useLOD; }
    bool UseLOD() const { return m_UseLOD; }
    float GetRadius() const;
    float GetHeight() const;
    void SetColliderSize(float radius, float height);
    float ColliderRadius() const { return m_ColliderRadius; }
    float ColliderHeight() const { return m_ColliderHeight; }
    // Where hits land: the unit's position raised by its hit height (half its height without one).
    eng::Vector3 GetHitPosition() const;

private:
    std::shared_ptr<const NCardInstance> m_CardInst;
    std::vector<eng::Ref<eng::SceneObject>> m_ModelObjList;
    bool m_UseLOD = true;
    float m_ColliderRadius = 0.0f;
    float m_ColliderHeight = 0.0f;
};

ENG_OPERATIONS(NPlayer)
