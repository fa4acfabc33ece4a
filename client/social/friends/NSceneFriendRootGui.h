#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

// The friend screen. Its lists come with the friend screens; what other screens need of it is the player to
// show selected when the friend list is next drawn.
class NSceneFriendRootGui : public NGuiBase {
    ENG_CLASS(NSceneFriendRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneFriendRootGui> sm_Instance;
    // The player shown selected on the friend list's next draw, which takes it and clears it.
    static inline std::uint64_t m_SelectUserSeq = 0;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneFriendRootGui)
