/*
 * Declares the guild log's window, which redraws its rows from the guild store and reuses row
 * objects between redraws. Its drag callback is added on enable and removed on disable, so
 * repeated showing does not stack callbacks.
 */
#pragma once

#include "client/gui/NGuiBase.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng
class NGuildLogObjGui;
struct NetGuildHistory;

// The guild's news: the store's log, newest first, one row per entry; dragging to the end loads the next
// page.
class NGuildLogGui : public NGuiBase {
    ENG_CLASS(NGuildLogGui, NGuiBase)
public:
    static constexpr const char* kPath = NGuildGuiPaths::kLogDlg;
    static constexpr const char* kRowPath = "bundle/gui/guild/NGuildLogObjGui.prefab";
    static inline eng::Ref<NGuildLogGui> sm_Instance;

    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Template;
    // Scroll bar value from the last drag that ended past 0.9; a redraw resets the view and then
    // restores this value.
    float mLastScrollVertical = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnDragFinished();
    void UpdateGuildLogGui();
    NGuildLogObjGui* FindGuildLogObjGui(const NetGuildHistory* history) const;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildLogGui, ENG_OP(OnDragFinished), ENG_OP(UpdateGuildLogGui))
