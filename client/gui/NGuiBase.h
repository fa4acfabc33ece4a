#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class AudioClip;
class GuiButton;
class GuiGrid;
class GuiTweenAlpha;
class GuiTweenPosition;
class GuiWidget;
}  // namespace eng
class NPlayer;

// The base of every dialog and panel: its close (once, through its close tweens or at once), the way it
// leaves the current manager's dialog stack when destroyed, and the class-level helpers with which screens
// add children and pool the rows of their lists.
class NGuiBase : public eng::Component {
    ENG_CLASS(NGuiBase, eng::Component)
public:
    // Fades played on close; entries may be empty.
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_CloseAlpahList;
    // Slide played on close; the manager also hangs its caption effect on this widget.
    eng::Ref<eng::GuiTweenPosition> m_ClosePos;
    std::shared_ptr<eng::AudioClip> m_OpenSound;
    std::shared_ptr<eng::AudioClip> m_CloseSound;
    // No caption effect when pushed.
    bool m_DisableEff = false;
    // Set when a close has started; never cleared, so a dialog closes once.
    bool m_WillClose = false;
    // Widgets anchored to the screen bottom, lifted on notched screens.
    std::vector<eng::Ref<eng::GuiWidget>> m_BottomList;

    // A shortcut's dialog kept by a higher room: whether it is open, and its template path.
    struct ShortcutDialog {
        bool open = false;
        const char* path = nullptr;
    };
    // The post box, the chat window and the options dialog; unset, their shortcuts push nothing.
    static inline std::function<ShortcutDialog()> sm_PostDlgQuery;
    static inline std::function<ShortcutDialog()> sm_ChatDlgQuery;
    static inline std::function<ShortcutDialog()> sm_OptionDlgQuery;
    // A shortcut was pressed, after its dialog was pushed (the lobby folds its side menus away).
    static inline eng::Hooks<> sm_OnShortcutOpened;

    NGuiBase();
    ~NGuiBase() override;

    // Every dialog and panel that exists now, each once, in the order they were made (whether shown or not,
    // in a loaded scene or not): who looks for the open dialogs looks among these, never through the world.
    static const std::vector<NGuiBase*>& Existing();

    void Start() override;
    void OnDestroy() override;

    // Destroys the dialog's object; close tweens end in it.
    virtual void OnNotify_Close();
    // Hides the dialog's object; the close-tween end of dialogs that are shown again.
    virtual void OnNotify_UnActive();
    // Starts the close once: the close tweens from their start, or at once when there are none.
    virtual void OnClick_Close();
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();
    // The options, post and chat shortcuts: each opens its dialog unless it is open, then folds the lobby's
    // side menus away.
    virtual void OpenOptionDlg();
    virtual void OpenPostDlg();
    virtual void OpenChatDlg();
    // A spawner names the unit a spawned panel is about; nothing in the base.
    virtual void OnSpawnGui(NPlayer* /*nPlayer*/, float /*duration*/, float /*smoothDestroyTime*/) {}
    // Raises the bottom-anchored widgets on notched screens; run once on the first frame.
    void UpdateBottomIPhoneX();
    // The lift itself, for any list of bottom widgets (the scene root screens keep their own).
    static void LiftBottomWidgets(const std::vector<eng::Ref<eng::GuiWidget>>& bottomList);

    // A copy of the template under the parent, on the parent's layer; null when nothing was made.
    static eng::SceneObject* AddChild(eng::SceneObject* parents, const NObjectTemplate& resObj,
                                      bool forceBringForward);
    // Draws the object in front of the others (its panels above every other panel).
    static void BringForward(eng::SceneObject* go);
    // The global click gate: false while the current manager's debounce runs, else arms it (0.2 s for a
    // wait of 0 or less) and answers true. Always true without a manager.
    static bool GetClickAble(float waitTime);

    // In-place pool: resets and hides every active child.
    static void UnActiveChild(eng::SceneObject* tr);
    // The first inactive child, activated; null when there is none.
    static eng::SceneObject* GetUnActiveChild(eng::SceneObject* tr);
    template <class T>
    static eng::SceneObject* GetUnActiveChild(eng::SceneObject* group);
    // Separate pool: moves every child of the container under the pool (destroys them without one).
    static void UnActiveChildAll(eng::SceneObject* _parent, eng::SceneObject* container);
    // The pool's first child, or a new copy of the template made in the pool; neither moved nor activated.
    static eng::SceneObject* GetUnActiveChild(eng::SceneObject* container,
                                              const std::optional<NObjectTemplate>& resObj);
    // The grid forms of the in-place pool, on the grid's own object; an absent grid does nothing.
    static void UnActiveChild(eng::GuiGrid* grid);
    static eng::SceneObject* GetUnActiveChild(eng::GuiGrid* grid);
    // A bare null names neither form; it pools nothing.
    static void UnActiveChild(std::nullptr_t) {}
    static eng::SceneObject* GetUnActiveChild(std::nullptr_t) { return nullptr; }
    // The separate pool with a row type: the type takes no part, as in the plain form.
    template <class T>
    static eng::SceneObject* GetUnActiveChild(eng::SceneObject* container,
                                              const std::optional<NObjectTemplate>& resObj) {
        return GetUnActiveChild(container, resObj);
    }

    // Fading out.
    // Plays the fade from its start and destroys the object when it ends; at once without a fade.
    static void FadeOutThenDestroy(eng::GuiTweenAlpha* fade, eng::SceneObject* obj);
    // Fades in (to 1) or out (to 0) from the sprite's alpha now (from 0 or 1 without a sprite), from the
    // start.
    static void FadeFromPresent(eng::GuiTweenAlpha* fade, bool show);
    // Turns the button component on or off, with its normal or disabled look at once.
    static void SwitchButton(eng::GuiButton& button, bool enabled);

protected:
    // The pose a row is hidden with: its place, turn and scale cleared.
    static void ResetLocalPose(eng::SceneObject& object);

private:
    // A pooled row must not drag its old scroll view; it drags again once taken out.
    static void EnableDragScroll(eng::SceneObject& object, bool enable);
};

ENG_OPERATIONS(NGuiBase, ENG_OP(OnNotify_Close), ENG_OP(OnNotify_UnActive), ENG_OP(OnClick_Close),
               ENG_OP(PlayOpenSound), ENG_OP(PlayCloseSound), ENG_OP(OpenOptionDlg), ENG_OP(OpenPostDlg),
               ENG_OP(OpenChatDlg))

template <class T>
eng::SceneObject* NGuiBase::GetUnActiveChild(eng::SceneObject* group) {
    if (!group) {
        return nullptr;
    }
    for (int i = 0; i < group->ChildCount(); ++i) {
        eng::SceneObject* child = group->GetChild(i);
        if (!child->ActiveSelf() && child->GetComponent<T>()) {
            child->SetActive(true);
            return child;
        }
    }
    return nullptr;
}
