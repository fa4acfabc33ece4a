#pragma once

#include "engine/core/Component.h"
#include "engine/scene3d/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

// Forces a render queue (and, when positive, a sorting order) on every renderer below its object, so a 3D
// model shown inside the GUI draws in its place. The queue goes on private material copies, so other models
// from the same template keep theirs.
class NRenderQueue : public eng::Component {
    ENG_CLASS(NRenderQueue, eng::Component)
public:
    std::int32_t m_RenderQueue = 3000;
    // 0 or less leaves the renderers' sorting order alone.
    std::int32_t m_SortingOrder = 0;
    std::int32_t m_LastRenderQueue = 0;
    std::int32_t m_LastSortingOrder = 0;
    // The copies this component made and owns.
    std::vector<std::shared_ptr<eng::Material>> m_MatList;

    void ReflashRenderQueue();
    eng::Task SetRenderQueueCo();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();
    void KeepCurrent();
};

ENG_OPERATIONS(NRenderQueue)
