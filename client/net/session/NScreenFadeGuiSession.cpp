// The operations of NScreenFadeGui that ask or read the session: the class is below the session (client/gui),
// so they are defined here, where the session is known.
#include "client/gui/NScreenFadeGui.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>

std::string NScreenFadeGui::GetScreenFadeGui_Path() {
    std::string path = NConstants::NScreenFadeGui_Path;
    NSession* session = NSession::sm_Session();
    if (!session) {
        return path;
    }
    const char* suffix = nullptr;
    if (session->m_publisher == NSession::Publisher::Kelvoa) {
        suffix = "_TW";
    } else if (session->m_publisher == NSession::Publisher::Tarn) {
        suffix = "_JP";
    } else {
        return path;
    }
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    std::string directory = path.substr(0, slash);
    std::string file = path.substr(slash + 1, dot - slash - 1);
    std::string extension = path.substr(dot);
    return directory + "/" + file + suffix + extension;
}

// Without parallel loading the covered screen is the moment to load the target.
void NScreenFadeGui::StartLoadAfterFadeOut() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    bool async = manager && manager->AsyncLoad();
    NSession* session = NSession::sm_Session();
    NSceneStage target = session ? session->ToSceneStage() : NSceneStage::SceneStage_None;
    if (target == NSceneStage::SceneStage_Game) {
        // The battle scene comes from the tried stage's row, which the battle loading scene prepares; an
        // empty path fades back in on the screen that asked.
        AssetLoader::LoadLevel(m_ScenePath, false, async);
    } else if (target != NSceneStage::SceneStage_None) {
        NManagerBase::ChangeStage(target);
    } else {
        AssetLoader::LoadLevel(m_ScenePath, false, async);
    }
}
