#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The player's guild state.
class NGuildInven : public eng::Component {
    ENG_CLASS(NGuildInven, eng::Component)
public:
    static inline eng::Ref<NGuildInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The player belongs to a guild (guild sequence not 0).
    bool ExistGuild() const { return m_GuildSeq != 0; }
    int GuildLevel() const { return m_GuildLevel; }
    // Forgets the account's guild.
    void Clear() {
        m_GuildSeq = 0;
        m_GuildLevel = 1;
    }

    std::uint64_t m_GuildSeq = 0;
    int m_GuildLevel = 1;
};

ENG_OPERATIONS(NGuildInven)
