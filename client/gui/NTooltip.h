#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Camera;
class GuiLabel;
class GuiSprite;
class GuiWidget;
class SceneObject;
}  // namespace eng

// A small panel with one text on a background sized to it, placed next to the widget that asked for it
// and kept inside the screen with a margin of 16 units. At most one is open; a touch closes it unless
// the opener said otherwise.
class NTooltip : public eng::Component {
    ENG_CLASS(NTooltip, eng::Component)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/etc/NPanelToolTip.prefab";
    static constexpr const char* kPrefabPathV2 = "bundle/gui/etc/NPanelToolTipV2.prefab";

    static inline eng::Ref<eng::SceneObject> sm_ToolTip;

    eng::Ref<eng::Camera> uiCamera;
    std::string strTooltip;
    bool mTouchDownEvent = true;
    eng::Ref<eng::GuiLabel> text;
    eng::Ref<eng::GuiSprite> background;
    eng::Vector2 m_MinSize{360.0f, 100.0f};
    eng::Ref<eng::SceneObject> mTrans;
    eng::Ref<eng::SceneObject> mEventRoot;
    eng::Vector3 mPos{0.0f};
    eng::Vector3 mSize{0.0f};
    eng::Vector3 toolTipOffset{0.0f};
    std::vector<eng::Ref<eng::GuiWidget>> mWidgets;

    static void OpenToolTip(const std::string& txToolTip, eng::SceneObject* eventRoot,
                            const eng::Vector3& toolTipOffset, bool touchDown);
    static void OpenToolTipV2(const std::string& txToolTip, eng::SceneObject* eventRoot,
                              const eng::Vector3& toolTipOffset, bool touchDown);
    static void OpenToolTip(std::string_view prefab_path, const std::string& txToolTip,
                            eng::SceneObject* eventRoot, const eng::Vector3& toolTipOffset, bool touchDown);
    static void CloseToolTip();
    static void RegisterTemplates();

    // Sets the text and lays the tooltip out next to its anchor, inside the screen.
    virtual void SetText(const std::string& tooltipText);
    // The alpha of every widget under the tooltip, colours kept.
    virtual void SetAlpha(float val);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The measures of one layout: the screen room in pixels, the GUI room, the anchor in screen pixels and
    // the text's size with the background's borders.
    struct TextLayout {
        float width = 0.0f;
        float height = 0.0f;
        float guiWidth = 0.0f;
        float guiHeight = 0.0f;
        eng::Vector3 anchor{0.0f};
        eng::Vector2 size{0.0f};
    };
    // Sets the text, sizes the background and measures; false (nothing laid out) without a label or a text.
    bool MeasureText(const std::string& tooltipText, TextLayout& layout);
    // Where the panel goes under the GUI camera, from the anchor's local position: kept inside the screen
    // with the offset applied first.
    virtual eng::Vector2 CameraPlacement(const TextLayout& layout, const eng::Vector3& local) const;
    // Puts the moved transform there and lets the widgets anchored to the label follow.
    void PlaceAt(const eng::Vector3& localPosition);
    // Collects the widgets, remembers the start position and finds the camera; then lays the text out.
    void StartLayout();
    // The template pushed as a dialog on the current manager; null without a manager or a template.
    static eng::SceneObject* PushTemplate(std::string_view prefab_path);
    // Holds a centre inside half the GUI size with a margin of 16.
    static float KeepInside(float centre, float size, float halfRoom);
    void Unsubscribe();
    int m_TouchSubscription = -1;
    // The frame the tooltip came up in: the touch that opened it is that frame's, and must not close it.
    std::int64_t m_OpenedFrame = -1;
};

ENG_OPERATIONS(NTooltip)
