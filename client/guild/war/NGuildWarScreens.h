#pragma once

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"

#include <string_view>

// Steps the castle, gate and lending screens share.
namespace NGuildWarScreens {

// A dialog of that template stands on the current manager's stack (a dialog is named after its template's
// file), for the screens whose class another room builds.
inline bool IsPushed(std::string_view path) {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return false;
    }
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.rfind('.'));
    for (const eng::Ref<NGuiBase>& dialog : manager->m_DialogList) {
        if (const NGuiBase* gui = dialog.Get(); gui && gui->Owner().Name() == name) {
            return true;
        }
    }
    return false;
}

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
