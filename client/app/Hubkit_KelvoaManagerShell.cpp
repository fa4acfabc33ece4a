// The operations of Hubkit_KelvoaManager that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/net/platform/Hubkit_KelvoaManager.h"
#include "client/app/NDontDestoryManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"

#include <charconv>

void Hubkit_KelvoaManager::onInitSucceed(std::string_view) {
    if (NDontDestoryManager* manager = NDontDestoryManager::sm_Instance.Get()) {
        manager->ChangeToLogo();
    }
}
