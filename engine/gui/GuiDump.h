#pragma once

#include <functional>
#include <string>

namespace eng {

class SceneObject;

// The screen as indented text, one line per object that carries GUI components:
//   "  UI Root/Camera/Dlg/Ok [button] enabled=true active=true | [sprite] sprite=Common/btn size=200x60
//   depth=3"
// Siblings are listed in depth order (panel depth, then widget depth, then hierarchy order); numbers have a
// fixed format, so the same screen gives the same text on every run.
class GuiDump {
public:
    // The text a line names its object by; its path when none is given.
    using PathText = std::function<std::string(const SceneObject&)>;

    // Every root of the loaded scenes (inactive objects included, marked active=false).
    static std::string Screen(const PathText& pathOf = {});
    static std::string Tree(SceneObject& root, const PathText& pathOf = {});
};

}  // namespace eng
