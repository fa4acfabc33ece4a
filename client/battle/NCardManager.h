#pragma once

#include "client/net/NFormationType.h"

#include <cstdint>

// The battle's heroes on the field; for now the formation rule the loading scenes need.
class NCardManager {
public:
    // Whether a deck slot (1 to 5) stands in the formation's front line.
    static bool IsFrontLine(NFormationType formation, std::uint8_t slot) {
        switch (formation) {
            case NFormationType::FormationType_32:
                return slot >= 1 && slot <= 2;
            case NFormationType::FormationType_23:
                return slot >= 1 && slot <= 3;
            case NFormationType::FormationType_41:
                return slot == 1;
            case NFormationType::FormationType_14:
                return slot >= 1 && slot <= 4;
            default:
                return false;
        }
    }
};
