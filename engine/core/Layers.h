#pragma once

#include <string>
#include <string_view>

namespace eng {

// The 32 object layers and their names; layer masks are bit sets over them.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;

    // -1 for a name that is not defined.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
    // Mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static void ResetNames();
};

}  // namespace eng
