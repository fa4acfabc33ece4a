#pragma once

#include "client/gui/NGuiBase.h"

#include <string_view>

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The small blocking panel other screens open over themselves while they build a battle or a lobby, with a
// comment and an optional slider; at most one is open at a time.
class NLoadingBlockGui : public NGuiBase {
    ENG_CLASS(NLoadingBlockGui, NGuiBase)
public:
    static constexpr const char* kPath = "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab.prefab";
    static constexpr const char* kPathStyle1 = "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab2.prefab";
    static constexpr const char* kPathStyle2 = "Resources/Prefabs/UI/Etc/NLoadingBlockGuiPreFab3.prefab";

    static inline eng::Ref<NLoadingBlockGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_Comment;
    eng::Ref<eng::GuiSlider> m_Slider;
    int m_SliderCount = 0;
    int m_SliderMax = 0;

    void Start() override {}
    void OnDestroy() override;

    // Replaces any open panel; nothing opens without a current screen manager.
    static void OpenLoadingBlockGui(std::string_view comment, int style);
    static void CloseLoadingBlockGui();
    static void DestroyCloseLoadingBlockGui();
    static void SetSliderMax(int sliderMax);
    static void AddSlider();

    // The three panel styles; the first has no slider.
    static void RegisterTemplates();
};

ENG_OPERATIONS(NLoadingBlockGui)
