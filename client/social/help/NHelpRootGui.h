#pragma once

#include "client/gui/NGuiBase.h"
#include "client/social/help/NHelpTypes.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class GuiToggle;
}

// The help window: seven left tabs, up to three top tabs that change with the left tab, and the page of the
// chosen top tab, made on its first view and kept while the window is open.
class NHelpRootGui : public NGuiBase {
    ENG_CLASS(NHelpRootGui, NGuiBase)
public:
    static constexpr int kLeftTabs = 7;

    static inline eng::Ref<NHelpRootGui> inst;
    static NHelpRootGui* sm_Instance() { return inst.Get(); }
    static inline NHelpLeftTabType sm_OpenHelpType = NHelpLeftTabType::Skill;
    static inline int sm_openTopTabPage = 0;

    eng::Ref<eng::SceneObject> m_LeftTabParent;
    eng::Ref<eng::SceneObject> m_TopTabParent;
    eng::Ref<eng::SceneObject> m_objPageListParent;
    std::vector<int> m_TopTabNum{2, 3, 1, 3, 1, 2, 2};
    std::map<NHelpTopTabType, std::string> m_dicPagePath;
    std::map<NHelpTopTabType, eng::Ref<eng::SceneObject>> m_dicObjPage;
    std::vector<eng::Ref<eng::GuiToggle>> m_lefttoggles;
    std::vector<eng::Ref<eng::GuiToggle>> m_topToggles;
    std::vector<eng::Ref<eng::SceneObject>> m_topTogglesObj;
    NHelpLeftTabType m_selectLeftTap = NHelpLeftTabType::Skill;
    NHelpTopTabType m_selectTopTab = NHelpTopTabType::None;
    bool bFristWork = true;

    static void SetLeftTabType(NHelpLeftTabType openHelpType);
    static void SetTopTabPage(int selectPage);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The change handlers of the tabs, bound with the tab's index; each acts only for the tab that is on.
    void SelectLeftTab(int tabPage);
    void SelectTopTab(int tabPage);
    void UpdateTopTab();

    // The page a top tab of a left tab shows.
    static NHelpTopTabType TopTabType(NHelpLeftTabType leftTab, int tabPage);
    // The page templates, by page.
    static const std::map<NHelpTopTabType, std::string>& PagePaths();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NHelpRootGui)
