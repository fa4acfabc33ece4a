#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GuiRoot;
class GuiWidget;
}  // namespace eng

// The base of a scene's root screen: it registers itself as the scene's root screen while it lives, knows
// the GUI root above it and lifts its bottom-anchored widgets on notched screens.
class NSceneRootGuiBase : public eng::Component {
    ENG_CLASS(NSceneRootGuiBase, eng::Component)
public:
    // The root screen that woke last; cleared by whichever root screen is destroyed.
    static inline eng::Ref<NSceneRootGuiBase> sm_BaseInstance;

    eng::Ref<eng::GuiRoot> m_UiRoot;
    // Widgets anchored to the screen bottom, lifted on notched screens.
    std::vector<eng::Ref<eng::GuiWidget>> m_BottomList;

    eng::GuiRoot* UiRoot() const { return m_UiRoot.Get(); }
    // The pixel-size adjustment of the current root screen's GUI root, 1 without either: a drag's pixels
    // times it give the same gain at every screen resolution.
    static float PixelAdjustment();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // The global click gate of the dialogs.
    bool GetClickAble(float waitTime);
};

ENG_OPERATIONS(NSceneRootGuiBase)
