// The operations of NWebPage that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/net/platform/NWebPage.h"
#include "client/model/shop/NShopInven.h"
#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/platform/NGreeWebview.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"

NWebPage* NWebPage::OpenFaqPage(std::string_view title) {
    return OpenWebPage(NGameOptionGui::FaqPageUrl(NConfigManager::LastSessionKey()), title, true);
}
