/*
 * Maps layer numbers to names through one table, filled with the default names at first use and
 * restored by ResetNames. An empty string marks a layer without a name, and GetMask builds its
 * bits through NameToLayer.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {
namespace {

std::array<std::string, Layers::Count> DefaultNames() {
    std::array<std::string, Layers::Count> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = DefaultNames();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, layer 3 by default.
    if (name.empty()) {
        return -1;
    }
    auto& names = Names();
    // If two layers share a name, the lowest number wins.
    for (int i = 0; i < Count; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) {
        return {};
    }
    return Names()[layer];
}

// A number outside 0 to 31 is ignored; an empty name makes the layer undefined again.
void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < Count) {
        Names()[layer] = std::move(name);
    }
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // The unsigned 1 keeps the shift well defined up to layer 31. "Water" and "UI" give 16
            // | 32 = 48.
            mask |= 1u << layer;
        }
    }
    return mask;
}

void Layers::ResetNames() {
    Names() = DefaultNames();
}

}  // namespace eng
