/*
 * Passes the player's answer to a charm question on to the inventory singleton, through a
 * component created on demand.
 */
#include "client/model/items/NItemInvenCharmAnswer.h"

#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"

NItemInvenCharmAnswer& NItemInvenCharmAnswer::Get() {
    if (!sm_Instance.Get()) {
        eng::SceneObject* holder = eng::SceneObject::Create("NItemInvenCharmAnswer");
        // The holder has to survive scene changes, because the question boxes call its component
        // by name.
        holder->DontDestroyOnLoad();
        sm_Instance = holder->AddComponent<NItemInvenCharmAnswer>();
    }
    return *sm_Instance.Get();
}

void NItemInvenCharmAnswer::AskEquipCharm() {
    NItemInven::Instance().AskEquipCharm();
}

void NItemInvenCharmAnswer::SendEquipCharm() {
    NItemInven::Instance().SendEquipCharm();
}

void NItemInvenCharmAnswer::CancleEquipCharm() {
    NItemInven::Instance().CancleEquipCharm();
}
