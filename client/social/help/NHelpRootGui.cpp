/*
 * Runs the help window, in which a left tab picks a topic and a top tab picks one of its pages.
 * The requested tabs are left in statics before the window exists; Start switches on the left
 * toggle, whose change callback SelectLeftTab shows and labels the top tabs and switches one of
 * them on. That toggle's callback, SelectTopTab, then shows the page, loading it on first use.
 * PagePaths supplies the paths both for registering the page templates and for loading them, so
 * the two agree.
 */
#include "client/social/help/NHelpRootGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/help/NHelpPage.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

using L = NHelpLeftTabType;
using P = NHelpTopTabType;

// The first page of each left tab, from Skill to RoadTrial.
constexpr P kFirstTop[] = {P::Skill_Help_01, P::Equip_Help_01,    P::Tower, P::Guild_Help_01, P::Emotion,
                           P::Buff_Help_01,  P::RoadTrial_Help_01};

// Every label a child of a child of the tab's object holds gets the text.
void LabelTab(eng::SceneObject& tab, const std::string& text) {
    // Looks exactly two levels down, which matches the tab, "Frame", "Label" nesting built in
    // RegisterTemplate. A label placed directly under the tab would keep its old text.
    for (int i = 0; i < tab.ChildCount(); ++i) {
        eng::SceneObject* child = tab.GetChild(i);
        for (int j = 0; j < child->ChildCount(); ++j) {
            if (eng::GuiLabel* label = child->GetChild(j)->GetComponent<eng::GuiLabel>()) {
                label->SetText(text);
            }
        }
    }
}

// The enumerator's name becomes part of the text key: "Emotion" looks up "Label_Help_Tab_Emotion".
// Renaming an enumerator therefore changes the key as well.
std::string TabText(std::string_view name) {
    return NUtil::Localize(eng::TextFormat::Format("Label_Help_Tab_{0}", name));
}

}  // namespace

const std::map<NHelpTopTabType, std::string>& NHelpRootGui::PagePaths() {
    static const std::map<P, std::string> paths = [] {
        std::map<P, std::string> table;
        // Walks the enum by number, so its values must run without gaps from 0 and
        // RoadTrial_Help_02 must stay the last page; a page added after it would get no path and
        // no template.
        for (int i = 0; i <= static_cast<int>(P::RoadTrial_Help_02); ++i) {
            const auto type = static_cast<P>(i);
            // The tower's page keeps its older template name.
            const std::string name = type == P::Tower ? "AngelTower" : eng::EnumToString(type);
            // Skill_Help_01, for example, becomes "bundle/gui/help/Skill_Help_01.prefab".
            table[type] = "bundle/gui/help/" + name + ".prefab";
        }
        return table;
    }();
    return paths;
}

// Turns a left tab and a top tab index into a page. An index past a topic's pages ends on its last
// one: Equip with 1 gives Equip_Help_02, while Buff with 5 still gives Buff_Help_02. Tower and
// Emotion have a single page and ignore the index.
NHelpTopTabType NHelpRootGui::TopTabType(NHelpLeftTabType leftTab, int tabPage) {
    switch (leftTab) {
        case L::Skill:
            return tabPage == 0 ? P::Skill_Help_01 : P::Skill_Help_02;
        case L::Equip:
            return tabPage == 0 ? P::Equip_Help_01 : tabPage == 1 ? P::Equip_Help_02 : P::Equip_Help_03;
        case L::Tower:
            return P::Tower;
        case L::Guild:
            return tabPage == 0 ? P::Guild_Help_01 : tabPage == 1 ? P::Guild_Help_02 : P::Guild_Help_03;
        case L::Emotion:
            return P::Emotion;
        case L::Buff:
            return tabPage == 0 ? P::Buff_Help_01 : P::Buff_Help_02;
        case L::RoadTrial:
            return tabPage == 0 ? P::RoadTrial_Help_01 : P::RoadTrial_Help_02;
        default:
            return static_cast<P>(tabPage);
    }
}

void NHelpRootGui::SetLeftTabType(NHelpLeftTabType openHelpType) {
    sm_OpenHelpType = openHelpType;
    // Drops the page left over from an earlier opening; a caller wanting another page calls
    // SetTopTabPage after this.
    sm_openTopTabPage = 0;
}

void NHelpRootGui::SetTopTabPage(int selectPage) {
    sm_openTopTabPage = selectPage;
}

void NHelpRootGui::Awake() {
    inst = eng::Ref<NHelpRootGui>(this);
    // One count of top tabs is expected per left tab. A mismatch is only logged, so the code that
    // reads the table checks its bounds again.
    if (m_TopTabNum.size() != kLeftTabs) {
        eng::Log::Error("NHelpLeftTabName size, TopTabNum size Not same");
    }
}

void NHelpRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (inst.Get() == this) {
        inst.Reset();
    }
}

void NHelpRootGui::Start() {
    NGuiBase::Start();
    eng::SceneObject* leftParent = m_LeftTabParent.Get();
    if (m_lefttoggles.empty() && leftParent) {
        // Children beyond the known left tabs get neither a toggle entry nor a label.
        for (int i = 0; i < std::min(kLeftTabs, leftParent->ChildCount()); ++i) {
            eng::SceneObject* tab = leftParent->GetChild(i);
            // Stored even if the child has no toggle, so that the position in the list stays equal
            // to the tab index.
            m_lefttoggles.emplace_back(tab->GetComponent<eng::GuiToggle>());
            LabelTab(*tab, TabText(eng::EnumToString(static_cast<L>(i))));
        }
    }
    eng::SceneObject* topParent = m_TopTabParent.Get();
    if (m_topToggles.empty() && topParent && topParent->ChildCount() > 0) {
        for (int i = 0; i < topParent->ChildCount(); ++i) {
            eng::SceneObject* tab = topParent->GetChild(i);
            m_topToggles.emplace_back(tab->GetComponent<eng::GuiToggle>());
            // Filled in step with m_topToggles: the same index means the same tab in both lists.
            m_topTogglesObj.emplace_back(tab);
        }
    }
    if (m_dicPagePath.empty()) {
        m_dicPagePath = PagePaths();
    }
    // All toggles go off before one goes on. SelectLeftTab ignores a toggle whose value is off, so
    // this pass selects nothing.
    for (const eng::Ref<eng::GuiToggle>& toggle : m_lefttoggles) {
        if (toggle) {
            toggle->Set(false);
        }
    }
    const int open = static_cast<int>(sm_OpenHelpType);
    // A requested type outside the left tabs leaves every tab off, and no page is opened.
    if (open >= 0 && open < kLeftTabs && open < static_cast<int>(m_lefttoggles.size()) &&
        m_lefttoggles[open]) {
        m_lefttoggles[static_cast<std::size_t>(open)]->Set(true);
    }
}

void NHelpRootGui::SelectLeftTab(int tabPage) {
    if (tabPage < 0 || tabPage >= static_cast<int>(m_lefttoggles.size())) {
        return;
    }
    const eng::GuiToggle* toggle = m_lefttoggles[static_cast<std::size_t>(tabPage)].Get();
    // The change callback is called for a tab going off as well as on; only the one now on may
    // select.
    if (!toggle || !toggle->Value()) {
        return;
    }
    m_selectLeftTap = static_cast<L>(tabPage);
    if (tabPage < static_cast<int>(m_TopTabNum.size())) {
        for (const eng::Ref<eng::SceneObject>& object : m_topTogglesObj) {
            if (object) {
                object->SetActive(false);
            }
        }
        // Shows the first tabs only, never more than exist: a count of 2 with three tab objects
        // shows 0 and 1 and leaves 2 hidden.
        const int shown = std::min<int>(m_TopTabNum[static_cast<std::size_t>(tabPage)],
                                        static_cast<int>(m_topTogglesObj.size()));
        for (int i = 0; i < shown; ++i) {
            if (eng::SceneObject* object = m_topTogglesObj[static_cast<std::size_t>(i)].Get()) {
                object->SetActive(true);
            }
        }
    }
    UpdateTopTab();
    // The same top index means another page under another left tab. Switching all tops off first
    // makes the Set(true) below a real change even if that index was already on.
    for (const eng::Ref<eng::GuiToggle>& top : m_topToggles) {
        if (top) {
            top->Set(false);
        }
    }
    int select = 0;
    // The requested page counts only for the window's first selection, and only if such a tab
    // exists. With three top tabs, a request of 2 is taken, while 3 fails the size check and falls
    // back to tab 0.
    if (bFristWork && sm_openTopTabPage >= 1 && sm_openTopTabPage <= 3 &&
        sm_openTopTabPage < static_cast<int>(m_topToggles.size()) && m_topToggles[sm_openTopTabPage]) {
        select = sm_openTopTabPage;
    }
    // Cleared before the top toggle is set, so from now on each left tab opens on its first page.
    bFristWork = false;
    if (select < static_cast<int>(m_topToggles.size()) && m_topToggles[static_cast<std::size_t>(select)]) {
        m_topToggles[static_cast<std::size_t>(select)]->Set(true);
    }
}

// Labels the visible top tabs by counting up from the topic's first page. With Guild and a count
// of 3 the names are Guild_Help_01, Guild_Help_02 and Guild_Help_03, so a topic's pages must be
// neighbours in the enum.
void NHelpRootGui::UpdateTopTab() {
    const int left = static_cast<int>(m_selectLeftTap);
    const int count = left >= 0 && left < static_cast<int>(m_TopTabNum.size())
                          ? m_TopTabNum[static_cast<std::size_t>(left)]
                          : 1;
    // Rejects an unknown left tab before it can index kFirstTop.
    if (count < 1 || left < 0 || left >= kLeftTabs) {
        return;
    }
    const int first = static_cast<int>(kFirstTop[left]);
    for (int i = 0; i < count && i < static_cast<int>(m_topTogglesObj.size()); ++i) {
        if (eng::SceneObject* tab = m_topTogglesObj[static_cast<std::size_t>(i)].Get()) {
            LabelTab(*tab, TabText(eng::EnumToString(static_cast<P>(first + i))));
        }
    }
}

void NHelpRootGui::SelectTopTab(int tabPage) {
    if (tabPage < 0 || tabPage >= static_cast<int>(m_topToggles.size())) {
        return;
    }
    const eng::GuiToggle* toggle = m_topToggles[static_cast<std::size_t>(tabPage)].Get();
    if (!toggle || !toggle->Value()) {
        return;
    }
    const P type = TopTabType(m_selectLeftTap, tabPage);
    if (const auto path = m_dicPagePath.find(type); path != m_dicPagePath.end()) {
        // The previous page is hidden rather than destroyed and stays in m_dicObjPage for reuse.
        // This comes before the showing step, so that choosing the same page again still ends with
        // it visible.
        if (const auto shown = m_dicObjPage.find(m_selectTopTab);
            shown != m_dicObjPage.end() && shown->second) {
            shown->second->SetActive(false);
        }
        // An entry whose object is gone counts as not made and is loaded again.
        if (const auto made = m_dicObjPage.find(type); made != m_dicObjPage.end() && made->second) {
            made->second->SetActive(true);
        } else if (const auto page = AssetLoader::LoadAsset<NObjectTemplate>(
                       path->second, true, GameLoad::CachingType::Mortality_LoadStep)) {
            // Only a page that was really created is remembered, so after a failed load the next
            // selection tries again.
            if (eng::SceneObject* object = NGuiBase::AddChild(m_objPageListParent.Get(), *page, false)) {
                m_dicObjPage[type] = eng::Ref<eng::SceneObject>(object);
                object->SetActive(true);
            }
        }
    }
    // Recorded even when no page could be shown; the next call then finds nothing to hide under
    // this type.
    m_selectTopTab = type;
}

void NHelpRootGui::RegisterTemplate() {
    NObjectTemplate::Register("bundle/gui/help/NHelpRootGui.prefab", "UI", [](eng::SceneObject& root) {
        auto* window = root.AddComponent<NHelpRootGui>();
        NMessageBoxSlots::BuildFrame(root, *window, 1200, 700);
        // Builds one group of tabs, each offset from the group's parent by its index: with dy -70,
        // left tab 2 sits 140 below tab 0.
        const auto tabs = [&root, window](const char* name, int count, float x0, float y0, float dx, float dy,
                                          int group, void (NHelpRootGui::*select)(int)) {
            eng::SceneObject* parent = NMessageBoxSlots::AddChild(root, name, x0, y0);
            for (int i = 0; i < count; ++i) {
                eng::SceneObject* tab =
                    NMessageBoxSlots::AddChild(*parent, "Tab" + std::to_string(i), dx * i, dy * i);
                auto* sprite = tab->AddComponent<eng::GuiWidget>();
                sprite->SetDimensions(160, 60);
                sprite->SetCollider(true);
                auto* toggle = tab->AddComponent<eng::GuiToggle>();
                // The left and top tabs carry different group numbers, so switching a top tab on
                // does not switch the left one off.
                toggle->SetGroup(group);
                // The index and the method pointer are captured by value because both end with
                // this builder, while the callback stays with the toggle. The window is a raw
                // pointer to the component on the same root.
                toggle->onChange.emplace_back([window, select, i] { (window->*select)(i); });
                // This nesting is what LabelTab searches; the label stays without text until a tab
                // is labelled.
                eng::SceneObject::Create("Label", eng::SceneObject::Create("Frame", tab))
                    ->AddComponent<eng::GuiLabel>();
            }
            return eng::Ref<eng::SceneObject>(parent);
        };
        window->m_LeftTabParent =
            tabs("LeftTabs", kLeftTabs, -520.0f, 250.0f, 0.0f, -70.0f, 71, &NHelpRootGui::SelectLeftTab);
        // Three tabs cover the longest topics, Equip and Guild; shorter ones hide the rest in
        // SelectLeftTab.
        window->m_TopTabParent =
            tabs("TopTabs", 3, -300.0f, 300.0f, 180.0f, 0.0f, 72, &NHelpRootGui::SelectTopTab);
        window->m_objPageListParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Pages", 100.0f, -30.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 550.0f, 320.0f, window, "OnClick_Close",
                                    "Label_Close");
    });
    // Each page: its sub-pages, a counter and the next and previous buttons.
    for (const auto& [type, path] : PagePaths()) {
        // The builder captures nothing, so every page type gets the same layout under its own
        // path.
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            auto* page = root.AddComponent<NHelpPage>();
            eng::SceneObject* list = eng::SceneObject::Create("List", &root);
            // NHelpPage counts the children of "List", so this number is also the total in its
            // counter: "1/3" at first.
            for (int i = 0; i < 3; ++i) {
                eng::SceneObject::Create("Page" + std::to_string(i), list)->AddComponent<eng::GuiLabel>();
            }
            page->m_tListParent = eng::Ref<eng::SceneObject>(list);
            page->m_labelPage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbPage", -280.0f));
            NMessageBoxSlots::AddButton(root, "Btn_Prev", -200.0f, -280.0f, page, "PrevPage", "Label_Prev");
            NMessageBoxSlots::AddButton(root, "Btn_Next", 200.0f, -280.0f, page, "NextPage", "Label_Next");
        });
    }
}
