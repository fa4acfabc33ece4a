#pragma once

// The resource paths of the core GUI templates. The message boxes load their own paths, not these.
struct NCoreGuiPrefabs {
    static constexpr const char* prefab_FadeIn = "Assets/Resources/pfGui/pfFadeInCover.prefab";
    static constexpr const char* prefab_FadeOut = "Assets/Resources/pfGui/pfFadeOutCover.prefab";
    // ---- Unopened template paths: no screen of this client shows these progress bars.
    static constexpr const char* prefab_Progress_01 = "Resources/Prefabs/UI/Etc/pfNProgress01.prefab";
    static constexpr const char* prefab_Progress_02 = "Resources/Prefabs/UI/Etc/pfNProgress02.prefab";
    // ---- End of the unopened template paths.
    static constexpr const char* prefab_MsgOk = "Assets/Resources/UIPrefab/pfMessageBoxOk.prefab";
    static constexpr const char* prefab_MsgYesNo = "Assets/Resources/UIPrefab/pfMessageBoxYesNo.prefab";
};
