#pragma once

#include <string>
#include <string_view>

namespace eng {

// What an animator reports of a state it plays: names, normalised time (whole loops included), length.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

}  // namespace eng
