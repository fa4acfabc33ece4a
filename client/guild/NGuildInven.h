#pragma once

#include "client/guild/NGuildInstance.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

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
        m_MyGuildInst.reset();
    }
    // The player's guild, or none without a guild or without a player account.
    NGuildInstance* MyGuildInst() const;
    void SetMyGuildInst(std::shared_ptr<NGuildInstance> guild) { m_MyGuildInst = std::move(guild); }
    // The player has a guild whose master's nickname is the player's.
    bool IsMaster() const;

    std::uint64_t m_GuildSeq = 0;
    int m_GuildLevel = 1;

private:
    std::shared_ptr<NGuildInstance> m_MyGuildInst;
};

ENG_OPERATIONS(NGuildInven)
