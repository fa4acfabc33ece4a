#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NResizeGridOnlyWidth;

namespace eng {
class GuiGrid;
class GuiScrollView;
class GuiToggle;
}  // namespace eng

// The special book screen: a tab per shown page and the heroes of the page's kinds, in the hero book's grade
// order, with their owned marks. Page and scroll outlive the scene unless the back button leaves.
class NGameSpecialBooksRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NGameSpecialBooksRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/book/NGameSpecialBooksRootGui";

    static inline eng::Ref<NGameSpecialBooksRootGui> sm_Instance;
    static inline int sm_LastSelected = -1;
    static inline float sm_LastScrollVertical = 0.0f;

    bool m_InitFlag = true;
    eng::Ref<eng::GuiGrid> m_GridToggles;
    std::optional<NObjectTemplate> m_GridChildObj;
    std::optional<std::vector<eng::Ref<eng::GuiToggle>>> m_Toggles;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::SceneObject> m_HideGroup;
    eng::Ref<eng::SceneObject> m_HideCard;
    std::vector<int> m_CardLists;
    bool m_ExistBooks = false;
    eng::Ref<NResizeGridOnlyWidth> m_ResizeGrid;

    int SortGuiIndex() const { return 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The cards of the selected page.
    void UpdateGuiByChange();
    void OnChange_Toggle(int index);
    void OnClick_PrepStage();

    static void RegisterTemplates();

private:
    void BuildTabs();
};

ENG_OPERATIONS(NGameSpecialBooksRootGui, ENG_OP(OnClick_PrepStage))
