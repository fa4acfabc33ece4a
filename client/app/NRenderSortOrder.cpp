/*
 * Watches the sorting order and, when it differs from the last one applied, starts a task that
 * writes it to the renderers; an order left at 0 matches the initial last value and writes
 * nothing.
 */
#include "client/app/NRenderSortOrder.h"

#include "engine/core/SceneObject.h"
#include "engine/scene3d/Renderer.h"

void NRenderSortOrder::Start() {
    KeepCurrent();
}

void NRenderSortOrder::Update() {
    KeepCurrent();
}

void NRenderSortOrder::KeepCurrent() {
    if (m_SortingOrder != m_LastSortingOrder) {
        ReflashRenderSortOrder();
    }
}

void NRenderSortOrder::ReflashRenderSortOrder() {
    m_LastSortingOrder = m_SortingOrder;
    StartTask(SetRenderSortOrderCo());
}

eng::Task NRenderSortOrder::SetRenderSortOrderCo() {
    for (eng::Renderer* renderer : Owner().GetComponentsInChildren<eng::Renderer>()) {
        renderer->SetSortingOrder(m_SortingOrder);
    }
    co_await eng::NextFrame{};
}
