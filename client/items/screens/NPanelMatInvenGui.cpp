#include "client/items/screens/NPanelMatInvenGui.h"

#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NPanelMatInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelMatInvenGui>(this);
}

void NPanelMatInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelMatInvenGui::UpdateItemInven() {
    if (NCardTroopInven::DirtyFlag()) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_CardInvenInfo());
        }
    }
    eng::SceneObject* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    NGuiBase::UnActiveChild(grid);
    for (const auto& item : NItemInven::Instance().Items()) {
        if (!item || (m_MaterialType != NItemType::None && item->GetItemType() != m_MaterialType)) {
            continue;
        }
        eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
        if (!object) {
            object = eng::SceneObject::Create("MatSlot", grid);
            object->AddComponent<NUpdateItemInfo>();
        }
        if (auto* slot = object->GetComponent<NUpdateItemInfo>()) {
            slot->SetItem_Inst(item);
        }
    }
}

std::vector<NUpdateItemInfo*> NPanelMatInvenGui::Slots() const {
    std::vector<NUpdateItemInfo*> slots;
    if (eng::SceneObject* grid = m_Grid.Get()) {
        for (int i = 0; i < grid->ChildCount(); ++i) {
            eng::SceneObject* child = grid->GetChild(i);
            auto* slot = child->GetComponent<NUpdateItemInfo>();
            if (child->ActiveSelf() && slot) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}
