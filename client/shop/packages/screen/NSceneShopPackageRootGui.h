#pragma once

#include "client/data/NShopPage.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <map>
#include <optional>

class NAddScrollViewItem;
class NPackageAdvantureGui;
class NPackageAttendanceGui;
class NPackageRubyGui;
class NPackageTabGui;
namespace eng {
class SceneObject;
}  // namespace eng

// The package shop's root screen: a column of tabs, one per package of the achievement page (adventure and
// level packages) and of the daily page (the daily packages), and on the right the page of the tab chosen.
class NSceneShopPackageRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneShopPackageRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NSceneShopPackageRootGui.prefab";
    static inline eng::Ref<NSceneShopPackageRootGui> sm_Instance;

    eng::Ref<NAddScrollViewItem> m_FrameTab;
    // The tabs and pages built, by product index.
    std::map<int, eng::Ref<NPackageTabGui>> m_TabList;
    std::map<int, eng::Ref<eng::SceneObject>> m_PageList;
    eng::Ref<eng::SceneObject> m_FrameRight;
    std::optional<NObjectTemplate> m_PackageAchievePrefab, m_PackageRubyPrefab, m_Package7DayPrefab;
    // The product index of the page shown; 0 for none.
    int m_CurShopIndex = 0;
    // The pages register themselves here when they are initialised, for their rows to reach them.
    eng::Ref<NPackageAdvantureGui> PackageAdvantureGui;
    eng::Ref<NPackageRubyGui> PackageRuvyGui;
    eng::Ref<NPackageAttendanceGui> PackageAttendanceGui;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the tabs and pages again and switches on the tab of `LastTabIndex`, else the first.
    void UpdateGui();
    // The tabs and pages of one shop page's packages.
    void InitProduct(NShopPage shopPage, bool isAttendance);
    // The shown page afresh, and every tab's new mark.
    void UpdatePage();
    void UpdateNewMark();
    // A tab's toggle changed: the switched-on one shows its page.
    void OnToggle_Page(int shopIndex);
    void OnClick_ChangePreStage();
    void OnClick_Policy();

    static void RegisterTemplate();

    // A page names itself in its slot of the open screen, and leaves it when destroyed.
    template <class T>
    static void RegisterPage(eng::Ref<T> NSceneShopPackageRootGui::*slot, T* page) {
        if (NSceneShopPackageRootGui* root = sm_Instance.Get()) {
            root->*slot = eng::Ref<T>(page);
        }
    }
    template <class T>
    static void UnregisterPage(eng::Ref<T> NSceneShopPackageRootGui::*slot, const T* page) {
        NSceneShopPackageRootGui* root = sm_Instance.Get();
        if (root && (root->*slot).Get() == page) {
            (root->*slot).Reset();
        }
    }

private:
    // Runs Init (where the page has one) and UpdateGui on the page's component.
    void InitPage(eng::SceneObject& page, int shopIndex, bool initAttendance);
};

ENG_OPERATIONS(NSceneShopPackageRootGui, ENG_OP(OnClick_ChangePreStage), ENG_OP(OnClick_Policy),
               ENG_OP(UpdatePage))
