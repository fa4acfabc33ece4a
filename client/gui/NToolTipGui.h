#pragma once

#include "client/gui/NTooltip.h"

// The time-list widget's tooltip: a touch anywhere but on the widget that opened it closes it, and it hangs
// half its background's height below its anchor instead of being kept inside the screen vertically. Only
// the background moves. It opens the tooltip's second template; the plain tooltip component found there
// gives way to this one.
class NToolTipGui : public NTooltip {
    ENG_CLASS(NToolTipGui, NTooltip)
public:
    static inline eng::Ref<eng::SceneObject> sm_ToolTip;
    static inline eng::Ref<NToolTipGui> sm_Instance;

    static void OpenToolTip(const std::string& txToolTip, eng::SceneObject* eventRoot,
                            const eng::Vector3& toolTipOffset, bool touchDown);
    static void OpenToolTip(std::string_view prefab_path, const std::string& txToolTip,
                            eng::SceneObject* eventRoot, const eng::Vector3& toolTipOffset, bool touchDown);
    static void CloseToolTip();

    void Start() override;
    void OnEnable() override;

protected:
    eng::Vector2 CameraPlacement(const TextLayout& layout, const eng::Vector3& local) const override;
};

ENG_OPERATIONS(NToolTipGui)
