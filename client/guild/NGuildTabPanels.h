#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace eng {
class SceneObject;
}

// The panels of a guild root screen's tabs, one template path per tab: choosing a tab closes the other
// tabs' open panels (their close notice) and makes its own through the guild manager when it is not open.
class NGuildTabPanels {
public:
    explicit NGuildTabPanels(std::vector<const char*> paths)
        : m_Paths(std::move(paths)), m_Panels(m_Paths.size()) {}

    // The panel is made under the parent (the root screen), so that it goes with it.
    void Show(std::size_t tab, eng::SceneObject& parent);
    void Close(std::size_t tab);
    bool IsOpen(std::size_t tab) const;
    eng::SceneObject* Panel(std::size_t tab) const;

private:
    std::vector<const char*> m_Paths;
    std::vector<eng::Ref<eng::SceneObject>> m_Panels;
};
