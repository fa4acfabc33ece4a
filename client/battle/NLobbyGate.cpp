/*
 * Decides who passes the lobby's locks. The CheckGuildEntry without parameters gathers the
 * account, its progress and the chapter's last stage, then leaves the verdict to the overload with
 * three, which works from its arguments alone.
 */
#include "client/battle/NLobbyGate.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

bool NLobbyGate::IsEditor() {
    return eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::WindowsEditor;
}

bool NLobbyGate::IsStaff() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && IsStaff(user->m_UserType);
}

// Compares the numeric value, so 4 is still a player and 5 is staff; renumbering UserTypeCode
// would change who passes.
bool NLobbyGate::IsStaff(UserTypeCode type) {
    return static_cast<int>(type) > 4;
}

// The zero test comes first because a depth of 0 would otherwise satisfy 0 >= 0.
bool NLobbyGate::CheckGuildEntry(UserTypeCode type, int adventureDepth, int chapterLastStage) {
    return IsStaff(type) || (chapterLastStage != 0 && adventureDepth >= chapterLastStage);
}

bool NLobbyGate::CheckGuildEntry() {
    if (IsEditor()) {
        return true;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !NConstants::sm_Instance) {
        eng::Log::Error("ChangeToGuild: no account or constants");
        return false;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without the data manager the last stage is 0, so only staff pass and a player gets the
    // message box.
    const int last =
        data ? data->GetLastStageIndex(kGuildEntryChapter, NLevelOfDifficulty::Easy, NAdvStageDepth::World1)
             : 0;
    if (CheckGuildEntry(user->m_UserType, user->GetStageDepth(NStageDepth::Adventure), last)) {
        return true;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("GUILD_ENTER_CONDITION"), nullptr, "");
    return false;
}
