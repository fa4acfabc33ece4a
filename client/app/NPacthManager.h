#pragma once

#include "client/net/login/NSLVSystemManager.h"
#include "client/net/login/NLoadingBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class CutScene;
class VideoPlayer;
}  // namespace eng

// The patch scene's manager: asks the service-info service whether and where the client may play, acts on
// the answer (game-server address and resource host, maintenance, forced update, error), downloads the
// bundles, runs the start-up table load and changes to the title scene.
class NPacthManager : public NLoadingBase {
    ENG_CLASS(NPacthManager, NLoadingBase)
public:
    // The title scene the patch hands over to.
    static constexpr const char* kTitleScenePath = "bundle/scene/intitle/sceneTitle";

    static inline eng::Ref<NPacthManager> sm_Instance;
    // The last service-info record this scene received; cleared when it moves on to the title.
    std::optional<NSLVSystemManager::SLV_JSON_Data> m_LastSLV;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsPatchScene() const override { return true; }

    // Set with the scene: the cut scene prepared once the bundles are ready, and the camera the intro video
    // plays on.
    eng::Ref<eng::CutScene> m_OptimizeObject;
    eng::Ref<eng::SceneObject> m_VideoCam;
    // The loading screen's video player, looked up when the video is first shown.
    eng::Ref<eng::VideoPlayer> m_VideoPlayer;
    bool m_VideoFlag = false;

    void QuerySLV();
    // Acts on a service-info record by its state.
    void OnSLVReady(const NSLVSystemManager::SLV_JSON_Data& reply);
    // Yes of the update box: the store page, then the update box again.
    void CallOpenShop();
    // The bundles are downloaded and loaded: the tables load, then the title follows.
    void OnNotify_OnDownLoadBundle() override;
    // The confirmation of the load-failure box: the start-up load runs again.
    void RetryLoadData();

    // The text of the load-failure box: what failed, the first few files by name.
    static std::string LoadFailureText(const std::vector<std::string>& failures);
    // The intro video while bundles download: the loader starts it when a download pass has bundles to fetch
    // and stops it when a pass has none; the loading screen's movie toggle plays (true) or stops it.
    void StartVideo();
    void StopVideo();
    void VideoShowUp(bool play);

    // Registers the title scene's builder unless the title scene is already known.
    static void RegistTitleScene();

private:
    eng::Task OpenShopURL();
    // Starts the start-up load when it has not run (or always, for a retry), waits for the tables-loaded
    // flag, then shows the failures, the maintenance message or hands over to the title.
    eng::Task RegistLoadCo(bool reload);

    int m_SLVHandle = 0;
};

ENG_OPERATIONS(NPacthManager, ENG_OP(RetryLoadData), ENG_OP(CallOpenShop))
