#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/text/EnumTable.h"

#include <string>
#include <vector>

namespace eng {
class GuiWidget;
}

// The full-screen fade behind every scene change: fades its images from clear to covering (out), stays
// across the scene load (it is persistent), fades back (in) and destroys itself. While it fades out, a
// screen block under the GUI camera swallows every GUI touch.
class NScreenFadeGui : public eng::Component {
    ENG_CLASS(NScreenFadeGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(NFadeType, std::int32_t, (NFadeType_None)(NFadeType_In)(NFadeType_Out))

    static constexpr const char* kScreenBlockPath = "Resources/Prefabs/UI/Etc/NScreenBlockGuiPrefab.prefab";

    static inline eng::Ref<NScreenFadeGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_LoadingScreen;
    std::vector<eng::Ref<eng::GuiWidget>> m_FadeImageList;
    float m_FadeSeconds = 0.3f;
    std::vector<eng::Color> m_FadeColorList;
    float m_FadeToPos = 0.0f;
    std::vector<eng::Color> m_FadeClearColorList;
    eng::Ref<eng::SceneObject> m_ScrrenBlock;
    std::string m_ScenePath;
    NFadeType m_FadeType = NFadeType::NFadeType_None;
    bool m_InitEvent = false;

    static void StartScreenFadeGuiOut(const std::string& scenePath);
    // Fades in the fade object when it exists; otherwise only caches its template.
    static void StartScreenFadeGuiIn();
    static void ClearScreenFadeGuiIn();
    // The template path, with the publisher's variant.
    static std::string GetScreenFadeGui_Path();

    void StartScreenFadeGui(bool fade);
    NFadeType FadeType() const { return m_FadeType; }
    bool IsDone() const;
    void OnNotify_EndOfAlpha();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateFade(bool fadeOut);
    void StartLoadAfterFadeOut();
};

ENG_OPERATIONS(NScreenFadeGui, ENG_OP(OnNotify_EndOfAlpha))
