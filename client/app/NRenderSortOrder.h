#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// Forces one sorting order, whatever its sign, on every renderer below its object.
class NRenderSortOrder : public eng::Component {
    ENG_CLASS(NRenderSortOrder, eng::Component)
public:
    std::int32_t m_SortingOrder = 0;
    std::int32_t m_LastSortingOrder = 0;

    void ReflashRenderSortOrder();
    eng::Task SetRenderSortOrderCo();

    void Start() override;
    void Update() override;

private:
    void KeepCurrent();
};

ENG_OPERATIONS(NRenderSortOrder)
