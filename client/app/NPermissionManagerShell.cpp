// The operations of NPermissionManager that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/net/platform/NPermissionManager.h"
#include "client/app/NApplication.h"
#include "client/base/NClientPaths.h"
#include "client/gui/NGuiBase.h"
#include "client/net/platform/NPermissionGui.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/i18n/TermStore.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <optional>

void NPermissionManager::Start() {
    NApplication::SetPhoneScreen(
        {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())});
    // The device model's graphics pick (NConfigManager::FindOutDeviceName) is not run here: on this
    // headless machine it would only lower the GUI screen below the 1280 x 720 its screens are laid out on,
    // and before the settings store has woken it scales from a size of 0.
    eng::TermStore& terms = eng::TermStore::Get();
    if (terms.CurrentLanguage().empty()) {
        terms.SetCurrentLanguage("日本語");
    }
    // The screen's answer moves on: the scene change must not take the question away unanswered.
    if (NeedsAsking() && OpenPermissionGui()) {
        return;
    }
    ChangeToDontDestory();
}
