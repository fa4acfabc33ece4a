/*
 * Drives the guild screen of a player without a guild: four tabs for joining, ranking, creating
 * and requests, each with its own panel. Start asks for the player's join requests and opens the
 * panel of the tab that starts on; later taps go through OnToggle. A tab's index is also its
 * panel's index, so toggles and panels have to keep one order.
 */
#include "client/guild/NSceneNoneGuildRootGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

namespace {
// The tabs' radio group.
constexpr int kGuildlessTabGroup = 39031;

// The order has to match kTabs in RegisterTemplate: index 2 is both Tab_Create and kCreateDlg.
NGuildTabPanels GuildlessPanels() {
    using namespace NGuildGuiPaths;
    return NGuildTabPanels({kJoinDlg, kRankDlg, kCreateDlg, kRequestDlg});
}
}  // namespace

NSceneNoneGuildRootGui::NSceneNoneGuildRootGui() : m_Panels(GuildlessPanels()) {}

void NSceneNoneGuildRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneNoneGuildRootGui>(this);
}

void NSceneNoneGuildRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->Request_GuildJoinReqList();
    }
    // The tab the template starts on opens its panel.
    for (std::size_t i = 0; i < m_GuildToggles.size(); ++i) {
        if (const eng::GuiToggle* toggle = m_GuildToggles[i].Get(); toggle && toggle->Value()) {
            OnToggle(i);
            break;
        }
    }
}

void NSceneNoneGuildRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Clears the reference only while it still points here, so a screen that has already replaced
    // this one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneNoneGuildRootGui::OnClick_PreStage() {
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneNoneGuildRootGui::OnToggle(std::size_t index) {
    if (index >= m_GuildToggles.size()) {
        return;
    }
    const eng::GuiToggle* toggle = m_GuildToggles[index].Get();
    // A tab being turned off also reports a change. Returning here keeps it from bringing its own
    // panel back over the newly chosen one.
    if (!toggle || !toggle->Value()) {
        return;
    }
    m_Panels.Show(index, Owner());
}

void NSceneNoneGuildRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneNoneGuildRootGui>();
        static constexpr const char* kTabs[] = {"Tab_Join", "Tab_Rank", "Tab_Create", "Tab_Request"};
        static constexpr const char* kHandlers[] = {"OnToggle_GuildJoin", "OnToggle_GuildRank",
                                                    "OnToggle_GuildCreate", "OnToggle_GuildRequest"};
        static constexpr const char* kCaptions[] = {"Label_Guild_Tab_Join", "Label_Guild_Tab_Rank",
                                                    "Label_Guild_Tab_Create", "Label_Guild_Tab_Request"};
        for (int i = 0; i < 4; ++i) {
            // The tabs stand at x = -450, -320, -190 and -60.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, kTabs[i], -450.0f + 130.0f * i, 300.0f,
                                                                 kGuildlessTabGroup, kCaptions[i]);
            toggle->onChange.emplace_back(screen, kHandlers[i]);
            if (i == 0) {
                // One tab has to start on: Start looks for it and would open no panel if all were
                // off.
                toggle->SetStartsActive(true);
            }
            // Added in loop order, which gives each toggle the index that OnToggle and the panels
            // use.
            screen->m_GuildToggles.emplace_back(toggle);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 330.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
    });
}
