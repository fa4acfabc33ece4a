// The operations of NLoadingBase that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/resources), so they are defined here, where both are known.
#include "client/net/login/NLoadingBase.h"
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/DiskSpace.h"
#include "client/resources/NBundleAlert.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <filesystem>

void NLoadingBase::AppQuit() {
    NApplication::AppQuit();
}
