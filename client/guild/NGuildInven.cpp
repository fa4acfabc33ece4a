/*
 * Keeps the current guild store reachable through sm_Instance and answers questions about the
 * player's guild and cached guilds.
 */
#include "client/guild/NGuildInven.h"

#include "client/model/NUserInstance.h"

void NGuildInven::Awake() {
    sm_Instance = eng::Ref<NGuildInven>(this);
}

void NGuildInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NGuildInstance* NGuildInven::MyGuildInst() const {
    // A record still held is not handed out once the guild sequence is 0.
    if (!ExistGuild() || !NUserInstance::sm_Instance) {
        return nullptr;
    }
    return m_MyGuildInst.get();
}

bool NGuildInven::IsMaster() const {
    const NGuildInstance* guild = MyGuildInst();
    // A non-null guild implies that the user instance exists, so it is read unchecked.
    return guild &&
           guild->BaseInfo().guild_master_nickname == NUserInstance::sm_Instance->BaseInfo().nick_name;
}

std::shared_ptr<NGuildInstance> NGuildInven::Find_GuildInst(std::uint64_t guildSeq) const {
    auto found = m_GuildCache.find(guildSeq);
    return found == m_GuildCache.end() ? nullptr : found->second;
}
