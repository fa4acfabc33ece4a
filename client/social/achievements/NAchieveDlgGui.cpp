/*
 * Runs the tabbed achievement dialog over a pool of rows that the tabs share. Start picks the tab,
 * draws what the store already holds and then asks for a fresh list. Changing the tab or redrawing
 * everything goes through the row class's FillRows with a filter for the tab, while an update for
 * given ids redraws the matching rows alone and neither adds nor removes any.
 */
#include "client/social/achievements/NAchieveDlgGui.h"

#include "client/data/NAchieveData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "engine/core/SceneObject.h"

#include <iterator>

namespace {

// One tab button; the operation text has to match a handler named in the class's ENG_OPERATIONS
// list.
struct TabButton {
    const char* name;
    const char* operation;
    const char* label;
};
constexpr TabButton kTabs[] = {
    {"Tab_Normal", "OnClick_TabNormal", "Label_Achieve_Tab_Normal"},
    {"Tab_Day", "OnClick_TabDay", "Label_Achieve_Tab_Day"},
    {"Tab_Weeks", "OnClick_TabWeeks", "Label_Achieve_Tab_Weeks"},
    {"Tab_Month", "OnClick_TabMonth", "Label_Achieve_Tab_Month"},
    {"Tab_Adventure", "OnClick_TabAdventure", "Label_Achieve_Tab_Adventure"},
    {"Tab_Event", "OnClick_TabEvent", "Label_Achieve_Tab_Event"},
};

}  // namespace

void NAchieveDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAchieveDlgGui>(this);
}

void NAchieveDlgGui::Start() {
    NGuiBase::Start();
    // Without a store the tab stays Normal and the grid stays empty, since FillRows does nothing
    // then.
    if (const NAchieveInven* inven = NAchieveInven::sm_Instance.Get()) {
        m_Tab = inven->TryAchievePage;
    }
    UpdateGui();
    // A list that is stale or of an earlier server day is asked for again; its answer redraws the rows.
    if (NAchieveInven* inven = NAchieveInven::sm_Instance.Get()) {
        inven->Request_AchieveList(false);
    }
}

void NAchieveDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAchieveDlgGui::UpdateGui() {
    const AchieveTab tab = m_Tab;
    NAchieveObjectGui::FillRows(m_Grid.Get(), m_Rows, [tab](const NAchieveInven::AchieveInstance& instance) {
        // The data row is tested first, so a record without one is left out before its kind is
        // looked at.
        return instance.m_Data && NAchieveInven::IsOrdinaryKind(instance.AchieveType()) &&
               AchieveListTabOf(instance.AchieveType()) == tab;
    });
}

void NAchieveDlgGui::SelectTab(AchieveTab tab) {
    // Choosing the tab already shown costs no redraw.
    if (tab == m_Tab) {
        return;
    }
    m_Tab = tab;
    UpdateGui();
}

void NAchieveDlgGui::UpdateGui(const std::vector<std::uint32_t>& take) {
    // Rows hidden by an earlier tab change keep their last id and may be redrawn here too, but
    // they stay hidden.
    NAchieveObjectGui::UpdateRows(m_Rows, take);
}

void NAchieveDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAchieveDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        dialog->m_Grid =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "AchieveGrid", 0.0f, 220.0f));
        for (std::size_t i = 0; i < std::size(kTabs); ++i) {
            // The six tabs are centred on the dialog, 150 apart: index 0 stands at -375, index 2
            // at -75 and index 5 at 375. A seventh would need a new start value to stay centred.
            NMessageBoxSlots::AddButton(root, kTabs[i].name, -375.0f + 150.0f * static_cast<float>(i), 270.0f,
                                        dialog, kTabs[i].operation, kTabs[i].label);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
