#pragma once

#include "engine/core/Component.h"

#include <memory>

struct NItemCombineData;

// A recipe node of the make screen, on the slot that shows the recipe's material or result. A slot that
// carries one names material rows with their grade.
class NItemCombineObject : public eng::Component {
    ENG_CLASS(NItemCombineObject, eng::Component)
public:
    std::shared_ptr<const NItemCombineData> m_CombineData;
    // Counts the redraws the material picker asked for.
    int m_RedrawCount = 0;

    virtual void UpdateGui() { ++m_RedrawCount; }
};

ENG_OPERATIONS(NItemCombineObject)
