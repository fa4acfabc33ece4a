#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The arena's state store: dirty flags only, which nothing reads yet.
class NArenaInven : public eng::Component {
    ENG_CLASS(NArenaInven, eng::Component)
public:
    enum class NArenaDirtyFlag : std::uint32_t {
        DirtyClear = 0,
        Info = 1,
        RankTire = 2,
        RankHigh = 4,
        RankFriend = 8,
        RankHOF = 16,
    };

    static inline eng::Ref<NArenaInven> sm_Instance;
    NArenaDirtyFlag m_DirtyFlag = NArenaDirtyFlag::DirtyClear;

    void Awake() override;
    void OnDestroy() override;

    // True when none of the flag's bits is set.
    bool GetDirtyFlag(NArenaDirtyFlag flag) const;
    void SetDirtyFlag(NArenaDirtyFlag flag);
    // Clears the bits of the flag that are set.
    void ClearDirtyFlag(NArenaDirtyFlag flag);
};

ENG_OPERATIONS(NArenaInven)
