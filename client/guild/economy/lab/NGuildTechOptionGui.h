#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class GuiLabel;
class GuiTable;
class SceneObject;
}  // namespace eng

// One option line of a laboratory row: what the level gives now and, after an arrow, at the next level.
class NGuildTechOptionGui : public eng::Component {
    ENG_CLASS(NGuildTechOptionGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildTechOptionGui.prefab";
    static void RegisterTemplate();

    eng::Ref<eng::GuiTable> m_UITable;
    eng::Ref<eng::GuiLabel> m_Current;
    eng::Ref<eng::SceneObject> m_Arrow;
    eng::Ref<eng::GuiLabel> m_Next;

    void UpdateGui(const std::string& current, const std::string& next, bool bNextFlag);
};

ENG_OPERATIONS(NGuildTechOptionGui)
