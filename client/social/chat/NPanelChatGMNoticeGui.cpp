/*
 * Shows one server notice at a time in a panel and, on a click, takes the player to the screen the
 * notice links to. Add_Notice makes the panel if none is open, stores the notice and raises
 * m_NeedUpdate; Start and Update then call UpdateGui, which fills the label and the button once
 * per notice. OnClick_Notice reads the link's page column and hands it on before it asks the
 * manager for the scene change. Awake and OnDestroy keep sm_Instance, through which Add_Notice
 * finds the panel.
 */
#include "client/social/chat/NPanelChatGMNoticeGui.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/social/chat/NChatGuiObject.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <charconv>
#include <string>

namespace {

constexpr int kLastSummonTab = 12;
constexpr int kLastShopPage = 22;

// Add_Notice and Update share this test, so a panel is not opened under conditions that would
// close it on its next frame.
bool ShowsNotices(const NManagerBase* manager) {
    return manager && manager->IsChatNoticeView() && !NChatWindowGui::sm_Instance;
}

// A page column as a whole number; a column that is not one is logged with the stage's error line.
std::optional<int> ColumnNumber(const std::string& column, const char* errorFormat) {
    if (column.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), value);
    // The number must reach the end of the column: "7" gives 7, while "7a" stops early and a
    // number too big for int reports an error, so both are logged. A minus sign parses, so callers
    // check the range.
    if (error != std::errc() || end != column.data() + column.size()) {
        eng::Log::Error(eng::TextFormat::Format(errorFormat, column));
        return std::nullopt;
    }
    return value;
}

}  // namespace

void NPanelChatGMNoticeGui::Add_Notice(const NChatManager::NNoticeInfo& notice) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!ShowsNotices(manager)) {
        return;
    }
    // A notice that comes while the panel is open replaces the one shown. A new panel is reached
    // through sm_Instance, so its Awake must have run by the time PushDialog returns.
    if (!sm_Instance) {
        eng::SceneObject* made = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
        if (made && !made->GetComponent<NPanelChatGMNoticeGui>()) {
            eng::World::Destroy(made);
        }
    }
    if (NPanelChatGMNoticeGui* panel = sm_Instance.Get()) {
        panel->m_NoticeInfo = notice;
        panel->m_NeedUpdate = true;
    }
}

void NPanelChatGMNoticeGui::UpdateGui() {
    if (!m_NeedUpdate || !m_NoticeInfo) {
        return;
    }
    m_NeedUpdate = false;
    if (eng::GuiLabel* label = m_NoticeLabel.Get()) {
        label->SetText(m_NoticeInfo->notice);
    }
    if (eng::SceneObject* button = m_btnAction.Get()) {
        button->SetActive(m_NoticeInfo->GetTargetScene() != NSceneStage::SceneStage_None);
    }
}

void NPanelChatGMNoticeGui::OnClick_Notice() {
    if (!m_NoticeInfo || NChatGuiObject::BattleRunning()) {
        return;
    }
    const NSceneStage target = m_NoticeInfo->GetTargetScene();
    if (target == NSceneStage::SceneStage_None) {
        return;
    }
    if (target == NSceneStage::SceneStage_SummonShop) {
        // A bad or missing tab only skips the choice; the scene change still follows. The
        // std::function is tested because calling an empty one throws.
        const std::optional<int> tab = ColumnNumber(
            m_NoticeInfo->GetPageColumn(1), "OnClick_Notice SceneStage_SummonShop Error, Can not Conver Tab '{0}'");
        if (tab && *tab >= 0 && *tab <= kLastSummonTab && sm_SelectSummonTab) {
            sm_SelectSummonTab(*tab);
        }
    } else if (target == NSceneStage::SceneStage_Shop) {
        // Without a usable number the page becomes -1, which fails the range test, so the cast
        // never sees a value outside 0 to 22.
        const int page = ColumnNumber(m_NoticeInfo->GetPageColumn(1),
                                      "OnClick_Notice SceneStage_Shop Error, Can not Conver Tab '{0}'")
                             .value_or(-1);
        if (page >= 0 && page <= kLastShopPage) {
            NShopInven::Instance().TryShopPage = static_cast<NShopPage>(page);
        }
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(target);
    }
}

void NPanelChatGMNoticeGui::Awake() {
    sm_Instance = eng::Ref<NPanelChatGMNoticeGui>(this);
}

void NPanelChatGMNoticeGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelChatGMNoticeGui::Update() {
    UpdateGui();
    if (!ShowsNotices(NManagerBase::sm_BaseInstance.Get())) {
        eng::World::Destroy(&Owner());
    }
}

void NPanelChatGMNoticeGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChatGMNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChatGMNoticeGui>();
        root.SetLocalPosition({0.0f, 240.0f, 0.0f});
        panel->m_NoticeLabel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbNotice", -60.0f, 0.0f, 520));
        eng::GuiButton* action =
            NMessageBoxSlots::AddButton(root, "Btn_Action", 260.0f, 0.0f, panel, "OnClick_Notice", "Label_Chat_Go");
        panel->m_btnAction = eng::Ref<eng::SceneObject>(&action->Owner());
        action->Owner().SetActive(false);
    });
}
