#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The invasion history, newest first, one pooled row per entry; the no-record object for an empty one. It
// asks the history each time it starts and redraws on the answer.
class NInvadeHistoryListGui : public eng::Component {
    ENG_CLASS(NInvadeHistoryListGui, eng::Component)
public:
    static constexpr const char* kRowPath = "bundle/gui/invade/NInvadeHistoryGui.prefab";
    static inline eng::Ref<NInvadeHistoryListGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_NotExistRecord;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_Child;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateList();

    // The row template: portrait, names, result, ore and the revenge button.
    static void RegisterTemplates();
};

ENG_OPERATIONS(NInvadeHistoryListGui)
