#include "client/model/modes/NArenaInven.h"

namespace {

std::uint32_t Bits(NArenaInven::NArenaDirtyFlag flag) {
    return static_cast<std::uint32_t>(flag);
}

}  // namespace

void NArenaInven::Awake() {
    sm_Instance = eng::Ref<NArenaInven>(this);
}

void NArenaInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NArenaInven::GetDirtyFlag(NArenaDirtyFlag flag) const {
    return (Bits(m_DirtyFlag) & Bits(flag)) == 0;
}

void NArenaInven::SetDirtyFlag(NArenaDirtyFlag flag) {
    m_DirtyFlag = static_cast<NArenaDirtyFlag>(Bits(m_DirtyFlag) | Bits(flag));
}

void NArenaInven::ClearDirtyFlag(NArenaDirtyFlag flag) {
    // Only the set bits go: an exclusive-or of a flag partly unset would set its other bits.
    m_DirtyFlag = static_cast<NArenaDirtyFlag>(Bits(m_DirtyFlag) & ~Bits(flag));
}
