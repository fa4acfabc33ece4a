#pragma once

#include "engine/core/Component.h"

#include <string>

// The editing tools' atlas search: an atlas reference and the folder searched. It does nothing while the
// game runs.
class NAtlasFinder : public eng::Component {
    ENG_CLASS(NAtlasFinder, eng::Component)
public:
    std::string m_Atlas;
    std::string m_SearchRoot = "Assets/bundle/gui/";
};

ENG_OPERATIONS(NAtlasFinder)
