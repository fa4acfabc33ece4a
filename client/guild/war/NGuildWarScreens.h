#pragma once

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"

#include <string_view>

// Steps the castle, gate and lending screens share.
namespace NGuildWarScreens {

// The guild's one-button refusal: the "Label_Common_Notify" caption over the localised key.
inline void Refuse(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

inline NGuildWarState WarState() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds ? guilds->WarState() : NGuildWarState::None;
}

// The own castle, or none without the store, the own guild's record or its castle.
inline NGuildCastleInstance* OwnCastle() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    return own ? own->GuildCastleInst.get() : nullptr;
}

// The castle of that guild's record, or none without the store, the record or its castle.
inline NGuildCastleInstance* CastleOf(std::uint64_t guildSeq) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const std::shared_ptr<NGuildInstance> guild = guilds ? guilds->Find_GuildInst(guildSeq) : nullptr;
    return guild ? guild->GuildCastleInst.get() : nullptr;
}

}  // namespace NGuildWarScreens
