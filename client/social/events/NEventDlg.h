#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NEventType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiToggle;
class SceneObject;
}  // namespace eng

struct NetEventInfo;

// A tab icon of one kind, set in the window template.
struct NEventIcon {
    NEventType m_EventType = NEventType::None;
    std::string m_SpriteName;
};

// The event window: one tab per running kind that gets a tab, in kind order; a kind's page is made from its
// template the first time its tab is chosen and kept until the window closes.
class NEventDlg : public NGuiBase {
    ENG_CLASS(NEventDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventDlg.prefab";
    static inline eng::Ref<NEventDlg> sm_Instance;

    eng::Ref<eng::GuiGrid> m_TabParent;
    eng::Ref<eng::SceneObject> m_TabPrefab;
    eng::Ref<eng::GuiScrollView> m_TabScrollView;
    eng::Ref<eng::SceneObject> m_PageParent;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::SceneObject> m_BtnHelp;
    std::vector<NEventIcon> m_TabIconNameList;
    std::map<NEventType, eng::Ref<eng::GuiToggle>> m_TabList;
    std::map<NEventType, eng::Ref<eng::SceneObject>> m_PageList;
    std::map<NEventType, std::string> m_PrefabName;
    std::map<NEventType, std::string> m_TabName;
    std::map<NEventType, std::string> m_PageName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the page of the tab of that kind (its value) once the tab is on.
    void OnClick_Tab(int tagPage);
    void OnClick_Help();
    // Shows or hides the record's tab; every page is hidden either way.
    void ActiveTab(const NetEventInfo* eventInfo, bool active);
    // Redraws every shown page, then the tabs' marks.
    void UpdateGui();
    void UpdateNewMark();
    // Calls the named operation on the shown pages' objects; a page without it ignores it.
    void Send(std::string_view method);
    std::string FindTabSpriteName(NEventType type) const;
    template <class T>
    T* GetPage(NEventType type) const {
        const auto found = m_PageList.find(type);
        eng::SceneObject* page = found == m_PageList.end() ? nullptr : found->second.Get();
        return page ? page->GetComponent<T>() : nullptr;
    }

    // The window's own template (tab strip, page area, caption, help button, one tab template).
    static void RegisterTemplate();

    void Update() override;

private:
    void AddPage(NEventType type, const std::string& path, std::string_view tabLabel,
                 std::string_view caption);
    void Relayout();
    void HidePages();
};

ENG_OPERATIONS(NEventDlg, ENG_OP(OnClick_Help), ENG_OP(UpdateGui), ENG_OP(UpdateNewMark))
