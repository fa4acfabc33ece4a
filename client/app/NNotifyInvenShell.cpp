// The operations of NNotifyInven that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/model), so they are defined here, where both are known.
#include "client/model/social/NNotifyInven.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/app/NTitleManager.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

std::string NNotifyInven::TodayText() {
    return eng::DateTime::Now().ToString(NTitleManager::kLongDateFormat);
}
