/*
 * Compares the wanted queue and sorting order with the pair applied last, at start and on each
 * update, and reworks the renderers only when one of them differs.
 */
#include "client/app/NRenderQueue.h"

#include "engine/core/SceneObject.h"
#include "engine/scene3d/Renderer.h"

void NRenderQueue::Awake() {
    m_MatList.clear();
}

void NRenderQueue::Start() {
    KeepCurrent();
}

void NRenderQueue::Update() {
    KeepCurrent();
}

void NRenderQueue::OnDestroy() {
    m_MatList.clear();
}

void NRenderQueue::KeepCurrent() {
    // The last values begin at 0 and the queue at 3000, so with the defaults the first check
    // already applies.
    if (m_RenderQueue == m_LastRenderQueue && m_SortingOrder == m_LastSortingOrder) {
        return;
    }
    // The renderers still hold the old copies; each new copy replaces one, so none outlives this step.
    m_MatList.clear();
    ReflashRenderQueue();
}

void NRenderQueue::ReflashRenderQueue() {
    m_LastRenderQueue = m_RenderQueue;
    m_LastSortingOrder = m_SortingOrder;
    Apply();
}

void NRenderQueue::Apply() {
    for (eng::Renderer* renderer : Owner().GetComponentsInChildren<eng::Renderer>()) {
        if (!renderer) {
            continue;
        }
        if (m_SortingOrder > 0) {
            renderer->SetSortingOrder(m_SortingOrder);
        }
        if (std::shared_ptr<eng::Material> shared = renderer->SharedMaterial()) {
            // The copy is taken from the material the renderer holds now, so a second change
            // copies the first copy and keeps its other settings.
            auto copy = std::make_shared<eng::Material>(*shared);
            copy->SetRenderQueue(m_RenderQueue);
            renderer->SetSharedMaterial(copy);
            m_MatList.push_back(std::move(copy));
        }
    }
}

eng::Task NRenderQueue::SetRenderQueueCo() {
    Apply();
    co_await eng::NextFrame{};
}
