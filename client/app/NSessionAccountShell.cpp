// The operations of NSession that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/login/WebPacketAccount1st.h"
#include "client/net/login/WebPacketAccountLink.h"
#include "client/net/login/WebPacketAccountRestore.h"
#include "client/net/login/WebPacketUserNickRegist.h"
#include "client/net/session/NSession.h"
#include "engine/text/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <memory>

// Works out which platform is the login and which the linked one after a link. A guest becomes the
// linked platform with nothing linked: Guest with AOS gives AOS and None. A FaceBook login gives
// way to a phone platform: FaceBook with IOS gives IOS, linked to FaceBook. Other logins stay and
// only record the link.
void NSession::ApplyLinkedPlatform(PlatformCode linked, bool fromReply) {
    PlatformCode& current = NPlatformLoginManager::PlatformType;
    PlatformCode& linkedCode = NPlatformLoginManager::LinkedPlatformType;
    if (current == PlatformCode::Guest) {
        current = linked;
        linkedCode = PlatformCode::None;
        if (fromReply) {
            // Only a link made by a reply drops the stored guid.
            NConfigManager::SetUserGuid("");
        }
    } else if (current != PlatformCode::FaceBook) {
        linkedCode = linked;
    } else if (linked == PlatformCode::IOS || linked == PlatformCode::AOS) {
        current = linked;
        linkedCode = PlatformCode::FaceBook;
    }
    // Both codes are references to the login manager's statics, so the stored values and the
    // option buttons are updated after the branches, from the final pair.
    NConfigManager::SetLoginPlatformCode(static_cast<int>(current));
    NConfigManager::SetLinkedPlatformCode(static_cast<int>(linkedCode));
    if (NGameOptionGui* option = NGameOptionGui::sm_Instance.Get()) {
        option->UpdatePlatformLoginButtons();
    }
}
