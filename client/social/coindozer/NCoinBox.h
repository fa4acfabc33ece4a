#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/physics/TriggerListener.h"

namespace eng {
class BoxCollider;
}

// A box volume of the board; its colour only draws it in a scene editor.
class NCoinBox : public eng::Component {
    ENG_CLASS(NCoinBox, eng::Component)
public:
    eng::Ref<eng::BoxCollider> m_Collider;
    eng::Color m_ColliderColor{1.0f, 1.0f, 1.0f, 0.3f};

    void Awake() override { OnCreate(); }

protected:
    virtual void OnCreate() {}
};

// The score trigger in front of the board: a coin that falls in is scored, and whatever falls in goes.
class NCoinScore : public NCoinBox, public eng::TriggerListener {
    ENG_CLASS(NCoinScore, NCoinBox)
public:
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnCreate() override {}
};

// A loss trigger: whatever falls in goes, counted nowhere.
class NCoinDestroyer : public NCoinBox, public eng::TriggerListener {
    ENG_CLASS(NCoinDestroyer, NCoinBox)
public:
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnCreate() override {}
};

// Marks where coins may be dropped.
class NCoinSpawnArea : public NCoinBox {
    ENG_CLASS(NCoinSpawnArea, NCoinBox)
protected:
    void OnCreate() override {}
};

ENG_OPERATIONS(NCoinBox)
ENG_OPERATIONS(NCoinScore)
ENG_OPERATIONS(NCoinDestroyer)
ENG_OPERATIONS(NCoinSpawnArea)
