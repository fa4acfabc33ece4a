/*
 * Keeps one read-only item dialog registered and closes it on request. Its overrides call NGuiBase
 * directly, passing over the item action dialog it derives from.
 */
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSimpleItemInfoDlgInBooks::Awake() {
    sm_NSimpleItemInfoDlgInBooks = eng::Ref<NSimpleItemInfoDlgInBooks>(this);
}

void NSimpleItemInfoDlgInBooks::OnDestroy() {
    if (sm_NSimpleItemInfoDlgInBooks.Get() == this) {
        sm_NSimpleItemInfoDlgInBooks = eng::Ref<NSimpleItemInfoDlgInBooks>();
    }
    // Skips the action dialog's registration, which this dialog never took.
    NGuiBase::OnDestroy();
}

void NSimpleItemInfoDlgInBooks::OnNotify_Close() {
    sm_NSimpleItemInfoDlgInBooks = eng::Ref<NSimpleItemInfoDlgInBooks>();
    NGuiBase::OnNotify_Close();
}

// Acts on the registered dialog, which need not be the object it is called on. The registration is
// dropped here without waiting for OnDestroy, which then finds nothing of its own to clear.
void NSimpleItemInfoDlgInBooks::Close() {
    if (NSimpleItemInfoDlgInBooks* open = sm_NSimpleItemInfoDlgInBooks.Get()) {
        eng::World::Destroy(&open->Owner());
    }
    sm_NSimpleItemInfoDlgInBooks = eng::Ref<NSimpleItemInfoDlgInBooks>();
}
