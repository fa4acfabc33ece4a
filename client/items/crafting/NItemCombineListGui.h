#pragma once

#include "engine/core/Component.h"

#include <memory>

struct NItemCombineData;

// A row of the make screen's recipe list. Its slot names the result plainly, even for a material.
class NItemCombineListGui : public eng::Component {
    ENG_CLASS(NItemCombineListGui, eng::Component)
public:
    std::shared_ptr<const NItemCombineData> m_CombineData;
};

ENG_OPERATIONS(NItemCombineListGui)
