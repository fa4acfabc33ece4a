#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NResizeGridOnlyWidth;

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiPopupList;
class GuiScrollView;
class GuiToggle;
class GuiTweenAlpha;
class GuiTweenScale;
}  // namespace eng

// The third hero book screen: page tabs, one job tab at a time (two of them the page's collection sets,
// with the set's claim), a single card grid filled at the end of the frame, and the relations mode of the
// first screen. Page, job and scroll outlive the scene; the back button forgets them.
class NGameBooksRootGuiVer2 : public NSceneRootGuiBase {
    ENG_CLASS(NGameBooksRootGuiVer2, NSceneRootGuiBase)
public:
    ENG_ENUM_IN_CLASS(SortJob, std::int32_t,
                      (King)(Executor)(Warrior)(Mage)(Hunter)(Epic)(Core)(Collect_01)(Collect_02)(Max))
    ENG_ENUM_IN_CLASS(NBookMode, std::int32_t, (Books)(Relations))

    static constexpr const char* kPath = "bundle/gui/book/NGameBooksRootGuiVer2";
    static constexpr int kLists = 9;

    static inline eng::Ref<NGameBooksRootGuiVer2> sm_Instance;
    static inline SortJob sm_SortJob = SortJob::King;
    static inline SortJob m_LastJob = SortJob::King;
    static inline bool m_HighLow = true;
    static inline int sm_LastSelected = -1;
    static inline float sm_LastScrollVertical = 0.0f;

    bool m_InitFlag = true;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    std::vector<eng::Ref<eng::GuiToggle>> m_Jobs;
    int m_CoreToggleIndex = -1;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::SceneObject> m_HideGroup;
    eng::Ref<eng::SceneObject> m_HideCard;
    eng::Ref<eng::SceneObject> m_NotExistHero;
    std::vector<eng::Ref<eng::GuiToggle>> m_ToggleHighLow;
    std::vector<eng::Ref<eng::GuiPopupList>> m_PopupJob;
    std::vector<eng::Ref<eng::GuiPopupList>> m_PopupElem;
    std::vector<eng::Ref<eng::SceneObject>> m_EditorVisible;
    eng::Ref<eng::GuiTweenAlpha> m_AlphaCardDlg;
    eng::Ref<eng::GuiTweenAlpha> m_AlphaRelationDlgObj;
    eng::Ref<eng::GuiScrollView> m_SV_Relationship;
    eng::Ref<eng::GuiLabel> m_lbRelationship;
    eng::Ref<eng::GuiTweenScale> m_TS_Relationship;
    std::vector<std::string> m_RelationshipPathList;
    std::optional<std::array<std::vector<int>, kLists>> m_Kinds;
    bool m_ExistBooks = false;
    int m_RelationshipIdx = -1;
    eng::Ref<eng::SceneObject> m_RelationshipGuiObj;
    eng::Ref<eng::SceneObject> m_RelationshipBtnObj;
    eng::Ref<NResizeGridOnlyWidth> m_ResizeGrid;
    eng::Ref<eng::SceneObject> m_BtnCollectReward;
    NBookMode m_BookMode = NBookMode::Books;

    static SortJob SortJobT() { return sm_SortJob; }
    static void SetSortJobT(SortJob value) { sm_SortJob = value; }
    static bool HighLow() { return m_HighLow; }
    bool IsCoreToggle() const { return m_CoreToggleIndex == sm_LastSelected; }
    int SortGuiIndex() const { return IsCoreToggle() ? 1 : 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnChange_Toggle(int index);
    void OnChange_Job(int index);
    void OnClick_RewardCollect();
    void OnToggle_Relationship(eng::GuiToggle* tg);
    void OnClick_PrepStage();
    void OnClick_EditorGroup(int index);

    // Empties the grid and starts the fill at the end of the frame (a fill still waiting is stopped first).
    void UpdateGuiByChange();
    void RefreshKinds();
    eng::Task NextTickUpdate();
    void SetEditorGui();
    void InitSortGui() {}
    void UpdateRelationship(bool isRelationship);
    void ShowRelationship(int relationshipIdx);
    void ShowAlphaCardDlg(bool show);
    void ShowRelationDlgObj(bool show);

    // The template of the screen (NGameBooksVer2Scene.cpp).
    static void RegisterTemplates();
};

ENG_OPERATIONS(NGameBooksRootGuiVer2, ENG_OP(OnClick_RewardCollect), ENG_OP(OnClick_PrepStage))
