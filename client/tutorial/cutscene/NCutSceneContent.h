#pragma once

// The cut-scene screens' templates and the scenes cut-scenes play in: the loading stage, the cut-scene scene
// of the sample rows and a built-in one for a row that names no scene of its own.
struct NCutSceneContent {
    static constexpr const char* kStepGuiPath = "bundle/gui/cutscene/NCutSceneGui.prefab";
    static constexpr const char* kTalkFramePath = "bundle/gui/cutscene/NCutTalkFrame.prefab";
    static constexpr const char* kSubjectPath = "bundle/gui/cutscene/NCutSubject.prefab";
    static constexpr const char* kScenePath = "bundle/scene/cutscene/sceneCut01";
    static constexpr const char* kBuiltInScenePath = "Resources/Scenes/sceneCutScene";

    static void Register();
    // The director of a scene that shows cut-scenes, with the cut-scene root screen's template.
    static void AddDirector();
};
