#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Randomness for keys and identifiers, from the system's cryptographic generator (not the game's seeded one).
struct SecureRandom {
    // Empty when the generator fails.
    static std::string Bytes(std::size_t count);
    // A version 4 UUID in lower-case canonical text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
    static std::string Uuid();
};

}  // namespace eng
