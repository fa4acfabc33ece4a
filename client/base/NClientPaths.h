#pragma once

// The paths and layers of the client's built-in content, which the screens that build a scene by hand
// read; client/content registers the content itself.
struct NClientPaths {
    // The application's first scene: the permission manager, which records the device and moves on to the
    // scene of the objects that live for the whole run and NDontDestoryManager.
    static constexpr const char* kFirstScenePath = "Resources/Scenes/sceneStart";
    static constexpr const char* kDontDestoryScenePath = "Resources/Scenes/sceneDontDestory";
    static constexpr const char* kLogoScenePath = "Resources/Scenes/sceneLogo";
    static constexpr const char* kPatchScenePath = "Resources/Scenes/scenePatch";
    static constexpr const char* kUiRootPath = "Resources/Prefabs/UI/NUIRootPreFab.prefab";
    static constexpr const char* kSessionPath = "Resources/Prefabs/NSessionPreFab.prefab";
    static constexpr const char* kClickEffectPath = "Resources/Prefabs/UI/Etc/NClickEffectPreFab.prefab";
    static constexpr const char* kLogoVarentoPath = "Resources/Prefabs/Logo/NLogoVarentoPreFab.prefab";
    static constexpr const char* kLogoKelvoaPath = "Resources/Prefabs/Logo/NLogoKelvoaPreFab.prefab";
    // The GUI layers: "UI" under "UI Camera", "GuiPopup" under "UI Camera Popup", and "GuiPlayer" for the
    // figures and effects that screens show (the reward presentation's, the hero preview's).
    static constexpr int kUiLayer = 5;
    static constexpr int kGuiPopupLayer = 8;
    static constexpr int kGuiPlayerLayer = 10;
    // Seconds of the publishers' logo clips.
    static constexpr float kLogoSeconds = 3.0f;
};
