#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NParamComp;

// One caption on every label of a toggle, with an integer parameter stored beside it.
class NToggle : public eng::Component {
    ENG_CLASS(NToggle, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiLabel>> m_txToogleNameList;
    eng::Ref<NParamComp> m_Param;

    // The caption was set with its parameter; the battle room stores it in m_Param, its own component.
    static inline eng::Hooks<NToggle&, int> sm_OnNameSet;

    // Empty slots of the list are skipped.
    void SetName(const std::string& name, int param);
    void UpdateGui() {}
};

ENG_OPERATIONS(NToggle)
