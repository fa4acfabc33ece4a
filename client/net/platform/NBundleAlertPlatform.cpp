#include "client/resources/NBundleAlert.h"

#include "client/base/NUtil.h"
#include "client/gui/NYNMessageBox.h"
#include "client/net/platform/NPlatformManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

eng::Task NBundleAlert::AskRetryCo(std::string detail) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        co_return;
    }
    NBundleAlert* alert = loader->GetComponent<NBundleAlert>();
    if (!alert) {
        alert = loader->Owner().AddComponent<NBundleAlert>();
    }
    alert->m_Retry = false;
    ++sm_OpenedCount;
    std::string text = NUtil::Localize("DownloadFailed") + "\n" + NUtil::Localize("DownloadRetry");
    if (!detail.empty()) {
        text += "\n" + detail;
    }
    eng::Ref<NBundleAlert> held(alert);
    if (NPlatformManager::sm_Instance) {
        // The platform alert box holds the answers as actions: the download task is not a scene component.
        NPlatformManager::OpenAlert(
            NUtil::Localize("Label_Common_Notify"), text,
            [held] {
                if (NBundleAlert* asking = held.Get()) {
                    asking->OnClick_Retry();
                }
            },
            [held] {
                if (NBundleAlert* asking = held.Get()) {
                    asking->OnClick_Quit();
                }
            });
    } else {
        // Before the persistent services exist (or after they are gone) the box is the loader's own, so that
        // a failed download still asks and never waits unseen.
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, alert, "OnClick_Retry",
                                      alert, "OnClick_Quit");
    }
    co_await eng::Until([&held] { return !held || held->m_Retry; });
}

std::string NBundleAlert::TransferDetail(long status, const std::string& error) {
    if (status == 503) {
        return "The server is busy; try again in a moment (" + error + ")";
    }
    return error;
}

void NBundleAlert::OnClick_Retry() {
    m_Retry = true;
}

void NBundleAlert::OnClick_Quit() {
    eng::Application::Quit();
}
