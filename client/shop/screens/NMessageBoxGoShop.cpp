/*
 * Shows a message with a way to the shop's ticket page and keeps at most one such box registered.
 * OpenMessagGoShop pushes the box and then fills in its text and close callback, while Awake has
 * the newcomer dismiss its predecessor. The callback belongs to the player's plain close: going to
 * the shop or being replaced discards it unrun.
 */
#include "client/shop/screens/NMessageBoxGoShop.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/data/NShopPage.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <utility>

std::string NMessageBoxGoShop::MESSAGE() const {
    const eng::GuiLabel* label = m_TextMessage.Get();
    return label ? label->Text() : std::string();
}

void NMessageBoxGoShop::SetMESSAGE(std::string_view text) {
    if (eng::GuiLabel* label = m_TextMessage.Get()) {
        label->SetText(std::string(text));
    }
}

NMessageBoxGoShop* NMessageBoxGoShop::OpenMessagGoShop(std::string_view txMessage,
                                                       std::optional<NEventDelegate> CloseEvent) {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    auto* box = object ? object->GetComponent<NMessageBoxGoShop>() : nullptr;
    if (!box) {
        return nullptr;
    }
    // Text and callback are set on the finished component, so Awake must not rely on either.
    box->SetMESSAGE(txMessage);
    box->m_EventClose = std::move(CloseEvent);
    return box;
}

void NMessageBoxGoShop::Awake() {
    NGuiBase::Awake();
    // One box at a time: the newest replaces the open one, already when it is made, so that two shortfalls
    // of one frame leave one box.
    if (NMessageBoxGoShop* open = sm_Instance.Get(); open && open != this) {
        // The replaced box goes without running its close callback. It also clears sm_Instance,
        // which is why the new box registers itself only afterwards.
        open->CloseMessageBox();
    }
    sm_Instance = eng::Ref<NMessageBoxGoShop>(this);
}

void NMessageBoxGoShop::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMessageBoxGoShop::OnClick_GoShop() {
    // Recorded before the branches, so the wanted page is already set when a scene change begins.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Ticket;
    if (NSceneShopRootGui* shop = NSceneShopRootGui::sm_Instance.Get()) {
        // The list is rebuilt for the page; the page toggles stay as they are.
        shop->m_ShopPage = NShopPage::ShopPage_Ticket;
        shop->UpdateSceneShopRootGui();
    } else if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        // The stage is chosen before the load is started. Without a session the choice is skipped,
        // but the manager is still asked to load.
        if (NSession* session = NSession::sm_Session()) {
            session->SetToSceneStage(NSceneStage::SceneStage_Shop);
        }
        manager->LoadToSceneStage();
    }
    // Dropped because the player went on to the shop instead of dismissing the message.
    m_EventClose.reset();
    NGuiBase::OnClick_Close();
}

void NMessageBoxGoShop::OnClick_Close() {
    // The member is emptied before the callback runs, so a second press, or a callback that closes
    // this box again, finds nothing left to execute.
    std::optional<NEventDelegate> event = std::exchange(m_EventClose, std::nullopt);
    if (event) {
        event->Execute();
    }
    NGuiBase::OnClick_Close();
}

void NMessageBoxGoShop::CloseMessageBox() {
    m_EventClose.reset();
    // Unregisters at once instead of waiting for OnDestroy, whose own comparison then leaves a
    // newer box's registration alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    eng::World::Destroy(&Owner());
}

void NMessageBoxGoShop::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxGoShop>();
        NMessageBoxSlots::BuildTextFrame(root, *box);
        // MESSAGE and SetMESSAGE work through this label, so it is looked up after BuildTextFrame
        // has built the frame.
        box->m_TextMessage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spContentText"));
        NMessageBoxSlots::AddButton(root, "Btn_GoShop", -100.0f, -110.0f, box, "OnClick_GoShop",
                                    "Label_Shop");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -110.0f, box, "OnClick_Close", "Label_Close");
    });
}
