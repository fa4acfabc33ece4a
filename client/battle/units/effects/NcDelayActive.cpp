/*
 * Holds an effect object off for its delay, then switches it on and, if an alive time is set, off
 * again. InitNcDelayActive queues OnStartActive through Invoke, which stamps m_fStartedTime;
 * Update measures the alive time from that stamp. A stamp of 0 means not started, and
 * CancelDelayActive has to clear it before the object can be started again.
 */
#include "client/battle/units/effects/NcDelayActive.h"

#include "engine/core/SceneObject.h"

void NcDelayActive::Awake() {
    m_fAliveTime = 0.0f;
    m_fStartedTime = 0.0f;
    if (!Enabled()) {
        return;
    }
    if (m_fDelayTime != 0.0f) {
        SetActive(Owner(), false, m_bActiveRecursively);
    }
    InitNcDelayActive();
}

void NcDelayActive::InitNcDelayActive() {
    if (m_bAddedInvoke) {
        return;
    }
    SetActive(Owner(), false, m_bActiveRecursively);
    // With an own delay of 0.25 below waiting ancestors of 0.5 and 1.0, the start comes after
    // 1.75.
    Invoke("OnStartActive", GetParentDelayTime(true) + m_fDelayTime);
    m_bAddedInvoke = true;
}

float NcDelayActive::GetParentDelayTime(bool checkStarted) {
    float sum = 0.0f;
    for (eng::SceneObject* ancestor = Owner().Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
        const NcDelayActive* delayed = ancestor->GetComponent<NcDelayActive>();
        if (delayed == nullptr) {
            continue;
        }
        if (checkStarted && delayed->IsStarted()) {
            break;
        }
        sum += delayed->m_fDelayTime;
    }
    m_fParentDelayTime = sum;
    return sum;
}

void NcDelayActive::OnStartActive() {
    if (IsStarted()) {
        return;
    }
    // Stamped before the activation, so a child that wakes during it finds this object started and
    // does not add its delay again.
    m_fStartedTime = GetEngineTime();
    Owner().SetActive(true);
    if (m_bActiveRecursively) {
        for (int i = 0; i < Owner().ChildCount(); ++i) {
            SetChildActive(Owner().GetChild(i));
        }
    }
}

void NcDelayActive::SetChildActive(eng::SceneObject* child) {
    if (child == nullptr) {
        return;
    }
    NcDelayActive* delayed = child->GetComponent<NcDelayActive>();
    const bool ownDelay = delayed != nullptr && delayed->Enabled();
    // A child with its own pending start keeps waiting for it; one that never woke schedules itself when
    // it does.
    if (!ownDelay || !delayed->IsAddedInvoke()) {
        child->SetActive(true);
    }
    // A recursive delayed child handles its own sub-tree when it starts, so the walk stops here.
    if (ownDelay && delayed->m_bActiveRecursively) {
        return;
    }
    for (int i = 0; i < child->ChildCount(); ++i) {
        SetChildActive(child->GetChild(i));
    }
}

void NcDelayActive::Update() {
    if (IsStarted() && m_fAliveTime != 0.0f && GetEngineTime() > m_fStartedTime + m_fAliveTime) {
        OnEndActive();
    }
}

void NcDelayActive::OnEndActive() {
    SetActive(Owner(), false, m_bActiveRecursively);
}

void NcDelayActive::CancelDelayActive() {
    m_fStartedTime = 0.0f;
    CancelInvoke("OnStartActive");
    m_bAddedInvoke = false;
}

bool NcDelayActive::GetAnimationState() {
    if (!Enabled()) {
        return false;
    }
    // Waiting counts as animating; once started, only an effect with an alive time does, while it
    // is active.
    return !IsStarted() || (m_fAliveTime != 0.0f && Owner().ActiveInHierarchy());
}

void NcDelayActive::OnUpdateEffectSpeed(float speedRate, bool /*runtime*/) {
    // A rate of 0 or less would stop the effect for ever; such a change is not applied.
    if (speedRate <= 0.0f) {
        return;
    }
    // Rates build up over calls: a delay of 2 becomes 1 at rate 2, and 0.5 after a second such
    // call.
    m_fDelayTime /= speedRate;
    m_fAliveTime /= speedRate;
}
