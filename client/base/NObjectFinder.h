#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

// Template data for editing tools: an object and the roots to look for it under. Nothing at run time.
class NObjectFinder : public eng::Component {
    ENG_CLASS(NObjectFinder, eng::Component)
public:
    eng::Ref<eng::Object> m_FindObject;
    std::vector<std::string> m_SearchRoots;
};

ENG_OPERATIONS(NObjectFinder)
