/*
 * Shows the selected sale page and the player's mileage, and passes the back button to
 * NSummonShopManager. The page is a static value, so other screens can set it before this one
 * exists; Start then draws it. A change made while the screen is open shows after
 * UpdateSceneShopRootGui.
 */
#include "client/shop/NSceneSummonShopRootGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/NSummonShopManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NSceneSummonShopRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneSummonShopRootGui>(this);
}

void NSceneSummonShopRootGui::Start() {
    NGuiBase::Start();
    UpdateSceneShopRootGui();
}

void NSceneSummonShopRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NSceneSummonShopRootGui::PageText(NSalePage page) {
    const std::string name = eng::EnumToString(page);
    // An unnamed page gives an empty name and falls back to its number: 9 reads "9", while 12
    // reads "HonnorDevil".
    return name.empty() ? std::to_string(static_cast<std::int32_t>(page)) : name;
}

void NSceneSummonShopRootGui::UpdateSceneShopRootGui() {
    if (eng::GuiLabel* label = m_TxPage.Get()) {
        label->SetText(PageText(sm_SelectSalePage));
    }
    UpdateMileage();
}

void NSceneSummonShopRootGui::UpdateMileage() {
    if (eng::GuiLabel* label = m_TxMileage.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // Shows 0 while no user instance exists.
        label->SetText(std::to_string(user ? user->Mileage() : 0));
    }
}

void NSceneSummonShopRootGui::OnClick_Back() {
    if (NSummonShopManager* manager = NSummonShopManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneSummonShopRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneSummonShopRootGui>();
        screen->m_TxPage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPage", 280.0f));
        screen->m_TxMileage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxMileage", -280.0f));
        // The handler is bound by name, so the string must match the operation listed in the
        // class's ENG_OPERATIONS.
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 330.0f, screen, "OnClick_Back", "Tag_Back");
    });
}
