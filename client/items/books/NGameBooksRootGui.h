#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiPopupList;
class GuiScrollView;
class GuiTable;
class GuiToggle;
class GuiTweenAlpha;
class GuiTweenScale;
}  // namespace eng

// The hero book screen: page tabs, job and element filters, the grade order, one group of cards per job
// category, and the relation chart of the page. Its place (page, filters, scroll) outlives the scene, so
// a visit to a hero's detail comes back to the same place.
class NGameBooksRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NGameBooksRootGui, NSceneRootGuiBase)
public:
    ENG_ENUM_IN_CLASS(SortJob, std::int32_t, (AllJob)(King)(Executor)(Warrior)(Mage)(Hunter)(Epic)(Core)(Max))
    ENG_ENUM_IN_CLASS(SortElemental, std::int32_t,
                      (AllElemental)(Fire)(Water)(Wind)(Earth)(Dark)(Light)(Super)(Max))
    ENG_ENUM_IN_CLASS(NBookMode, std::int32_t, (Books)(Relations))

    static constexpr const char* kPath = "bundle/gui/book/NGameBooksRootGui";
    // The relation chart of page N is this prefix followed by N.
    static constexpr const char* kRelationPathPrefix = "bundle/gui/book/relation/NBookRelation";

    static inline eng::Ref<NGameBooksRootGui> sm_Instance;
    static inline SortJob sm_SortJob = SortJob::AllJob;
    static inline SortElemental sm_SortElem = SortElemental::AllElemental;
    static inline bool m_HighLow = true;
    static inline int sm_LastSelected = -1;
    static inline float sm_LastScrollVertical = 0.0f;

    bool m_InitFlag = true;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    int m_CoreToggleIndex = -1;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiTable> m_UITable;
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
    std::optional<std::array<std::vector<int>, 8>> m_Kinds;
    bool m_ExistBooks = false;
    int m_RelationshipIdx = -1;
    eng::Ref<eng::SceneObject> m_RelationshipGuiObj;
    eng::Ref<eng::SceneObject> m_RelationshipBtnObj;
    NBookMode m_BookMode = NBookMode::Books;

    static SortJob SortJobT() { return sm_SortJob; }
    static void SetSortJobT(SortJob value) { sm_SortJob = value; }
    static SortElemental SortElem() { return sm_SortElem; }
    static void SetSortElem(SortElemental value) { sm_SortElem = value; }
    static bool HighLow() { return m_HighLow; }
    static void SetHighLow(bool value) { m_HighLow = value; }
    bool IsCoreToggle() const { return m_CoreToggleIndex == sm_LastSelected; }
    int SortGuiIndex() const { return IsCoreToggle() ? 1 : 0; }

    // The localised caption of a job category; empty for none.
    static std::string GetJobString(SortJob type);
    // The localised caption of the element filter; empty without one.
    static std::string GetElementalString();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnChange_Toggle(int index);
    void OnChange_Job();
    void OnChange_Elem();
    void OnChange_HighLow();
    void OnToggle_Relationship(eng::GuiToggle* tg);
    void OnClick_PrepStage();
    void OnClick_EditorGroup(int index);

    // The owned marks again, after the hero library answer.
    void UpdateGuiBySession();
    // How many library answers reached the screen.
    int Redraws() const { return m_Redraws; }
    // Rebuilds the page's groups from the filters.
    void UpdateGuiByChange();
    // The page's hero numbers per job category under the filters.
    void RefreshKinds();
    void UpdateGuiHighLow();
    void InitSortGui();
    void SetEditorGui();
    void UpdateRelationship(bool isRelationship);
    void ShowRelationship(int relationshipIdx);
    void ShowAlphaCardDlg(bool show);
    void ShowRelationDlgObj(bool show);

    // The template of the screen (NGameBooksScene.cpp).
    static void RegisterTemplates();

private:
    int m_Redraws = 0;
};

ENG_OPERATIONS(NGameBooksRootGui, ENG_OP(OnChange_Job), ENG_OP(OnChange_Elem), ENG_OP(OnChange_HighLow),
               ENG_OP(OnClick_PrepStage))
