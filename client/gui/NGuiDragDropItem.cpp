#include "client/gui/NGuiDragDropItem.h"

#include "client/app/NCameraDragGui.h"
#include "client/app/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButtonColor.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiTouch.h"
#include "engine/gui/GuiWidget.h"

namespace {

void LockCameraDrag(bool lock) {
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(lock);
    }
}

}  // namespace

void NGuiDragDropItem::StartDragging() {
    auto* slot = Owner().GetComponent<NPlayerSelectGui>();
    std::optional<NObjectTemplate> prefab;
    if (!m_DragItemPrefab.empty()) {
        prefab = NObjectTemplate::Find(m_DragItemPrefab);
    }
    if (CloneOnDrag() || !slot || !slot->SendCardInst() || !prefab || !Interactable() || IsDragging()) {
        eng::GuiDragDropItem::StartDragging();
        return;
    }
    eng::SceneObject* copy = NGuiBase::AddChild(Owner().Parent(), *prefab, false);
    if (!copy) {
        eng::GuiDragDropItem::StartDragging();
        return;
    }
    LockCameraDrag(true);
    SetPressed(false);
    copy->SetLocalPosition(Owner().LocalPosition());
    copy->SetLocalRotation(Owner().LocalRotation());
    copy->SetLocalScale(Owner().LocalScale());
    auto* ownColor = Owner().GetComponent<eng::GuiButtonColor>();
    if (auto* copyColor = copy->GetComponent<eng::GuiButtonColor>(); copyColor && ownColor) {
        copyColor->SetDefaultColor(ownColor->DefaultColor());
    }
    eng::GuiTouch* touch = Touch();
    if (touch && touch->pressed.Get() == &Owner()) {
        touch->current = copy;
        touch->pressed = copy;
        touch->dragged = copy;
        touch->last = copy;
    }
    if (auto* item = copy->GetComponent<NGuiDragDropItem>()) {
        item->StartAsCopy(touch, Owner());
    }
    if (!eng::GuiCamera::CurrentTouch()) {
        eng::GuiCamera::SetCurrentTouch(touch);
    }
    SetTouch(nullptr);
    eng::GuiCamera::Notify(&Owner(), eng::GuiEventType::Press, false);
    eng::GuiCamera::Notify(&Owner(), eng::GuiEventType::Hover, false);
}

void NGuiDragDropItem::OnClone(eng::SceneObject& original) {
    auto* card = Owner().GetComponent<NUpdateCardInstInfo>();
    if (!card) {
        return;
    }
    if (auto* originalCard = original.GetComponent<NUpdateCardInstInfo>()) {
        card->SetCard_Inst(originalCard->Card_Inst());
    }
    if (auto* originalSlot = original.GetComponent<NPlayerSelectGui>()) {
        card->SetCard_Inst(originalSlot->SendCardInst());
    }
    if (NPanelHeroOverlapDlg* overlap = NPanelHeroOverlapDlg::sm_Instance.Get()) {
        overlap->OnClick_Close();
    }
}

void NGuiDragDropItem::OnDragDropRelease(eng::SceneObject* surface) {
    LockCameraDrag(false);
    if (surface) {
        auto* card = Owner().GetComponent<NUpdateCardInstInfo>();
        auto* slot = surface->GetComponent<NPlayerSelectGui>();
        if (slot && card) {
            slot->OnDragDropRelease(card->Card_Inst());
        } else if (surface->GetComponent<NCameraDragGui>()) {
            ReleaseOnSceneView(Owner());
        }
    }
    eng::GuiDragDropItem::OnDragDropRelease(surface);
}

void NGuiDragDropItem::ReleaseOnSceneView(eng::SceneObject& dragged) {
    auto* card = dragged.GetComponent<NUpdateCardInstInfo>();
    if (!card || !card->Card_Inst()) {
        return;
    }
    TroopType troopType = NCardTroopInven::SelectedTroopType();
    auto troopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    if (card->Card_Inst()->GetDeckSlotPos(troopType, troopsNo) == 0) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit) {
        NGuildInven* guild = NGuildInven::sm_Instance.Get();
        if (!guild || !guild->IsMaster()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Guild_Troop_Auth_Master"), nullptr, "");
            return;
        }
        if (NGuildInstance* mine = guild->MyGuildInst();
            mine && mine->BaseInfo().guild_war_state == NGuildWarState::War) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Guild_Troop_Impossible_GuildWar"), nullptr, "");
            return;
        }
    }
    if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
        heroes->m_SkipCameraForDirectDetail = true;
    }
    session->StartTask(session->Process_TroopsCardChange(card->Card_Inst(), troopType, troopsNo, 0, true));
}
