/*
 * Fades the main camera's loading screen to black and then loads a scene, with two tasks side by
 * side: one darkens the screen while the other waits for the fade colour to turn opaque.
 */
#include "client/app/LoadSceneButton.h"

#include "client/resources/LoadingScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

void LoadSceneButton::Start() {
    if (eng::Camera* camera = eng::Camera::Main()) {
        LS = eng::Ref<LoadingScreen>(camera->Owner().GetComponent<LoadingScreen>());
    }
}

void LoadSceneButton::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::F)) {
        eng::Screen::SetResolution(eng::Screen::Width(), eng::Screen::Height(), !eng::Screen::FullScreen());
    }
}

void LoadSceneButton::StartLoading() {
    if (LoadingScreen* screen = LS.Get()) {
        screen->StopAllTasks();
        StartTask(screen->FadeToBlack(), "FadeToBlack");
    }
    StartTask(Load(), "Load");
}

// Without a loading screen there is nothing to wait for: the scene loads at once.
eng::Task LoadSceneButton::Load() {
    // The wait ends only at an alpha of exactly 1.0, so the fade has to finish on that value. LS
    // is tested on each pass, so an empty reference ends the wait too.
    while (LS && LS->fadeCol.a != 1.0f) {
        co_await eng::Seconds(eng::Time::DeltaTime());
    }
    eng::SceneManager::LoadScene(SceneID);
}
