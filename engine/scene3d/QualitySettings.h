#pragma once

namespace eng {

// The rendering quality level the game chose (0 lowest); what each level switches is the renderer's own
// business, so the headless renderer only keeps the number.
class QualitySettings {
public:
    static int Level() { return sm_Level; }
    static void SetLevel(int level) { sm_Level = level; }
    static void Reset() { sm_Level = kDefaultLevel; }

    static constexpr int kDefaultLevel = 3;

private:
    static inline int sm_Level = kDefaultLevel;
};

}  // namespace eng
