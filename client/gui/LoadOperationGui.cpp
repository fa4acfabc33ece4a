#include "client/resources/LoadOperation.h"

#include "client/gui/NScreenFadeGui.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneManager.h"

namespace {

bool ScreenFadeOutRunning() {
    NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get();
    return fade && fade->FadeType() == NScreenFadeGui::NFadeType::NFadeType_Out && !fade->IsDone();
}

// The new scene may show once the loader has worked through both preload lists.
bool PreloadPending() {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    return loader &&
           (!loader->PreloadObject().empty() || !loader->PoolingList().empty() || loader->IsPreLoading());
}

}  // namespace

eng::Task LoadOperation::WaitForLoadingCo() {
    if (!IsSceneLoading()) {
        co_await eng::Until([this] { return IsDone(); });
        co_await eng::NextFrame{};
        co_return;
    }
    if (!IsAsync()) {
        co_await eng::Until([] { return !ScreenFadeOutRunning(); });
        co_await eng::Until([this] { return IsDone(); });
        NScreenFadeGui::StartScreenFadeGuiIn();
        co_await eng::NextFrame{};
        co_return;
    }
    while (true) {
        std::shared_ptr<eng::SceneLoad> handle = GetAsyncOperation();
        if (!handle && IsDone()) {
            // A failed bundle never gets a scene handle: the screen that asked is faded back in.
            NScreenFadeGui::StartScreenFadeGuiIn();
            co_return;
        }
        // The load's progress holds at 0.9 until activation; compared with a margin, as it is computed in
        // floats.
        if (handle && !PreloadPending() && !ScreenFadeOutRunning()) {
            if (handle->Progress() >= 0.9f - 1e-4f && !handle->AllowSceneActivation()) {
                handle->SetAllowSceneActivation(true);
            } else if (IsDone()) {
                NScreenFadeGui::StartScreenFadeGuiIn();
                co_await eng::NextFrame{};
                co_return;
            }
        }
        co_await eng::EndOfFrame{};
    }
}
