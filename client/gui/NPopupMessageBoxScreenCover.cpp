/*
 * Runs the inherited message box code against this class's own static reference and prefab path,
 * so opening or closing this box goes through a slot separate from the base's. The template reuses
 * the shared Build and adds a sheet as a further child of the same root.
 */
#include "client/gui/NPopupMessageBoxScreenCover.h"

#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

void NPopupMessageBoxScreenCover::OpenPopupMessageBox(std::string_view strDesc, bool showSpiral,
                                                      bool bUnlimitWait) {
    Open(sm_PopupMessageBoxScreenCover, kPrefabPath, strDesc, showSpiral, bUnlimitWait);
}

void NPopupMessageBoxScreenCover::ClosePopupMessageBox() {
    Close(sm_PopupMessageBoxScreenCover);
}

// Sends the virtual close to this class's reference, whichever base method calls it.
void NPopupMessageBoxScreenCover::CloseOwnKind() {
    ClosePopupMessageBox();
}

void NPopupMessageBoxScreenCover::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* cover = root.AddComponent<NPopupMessageBoxScreenCover>();
        Build(root, *cover);
        // The dark sheet over the whole screen.
        eng::SceneObject* sheet = eng::SceneObject::Create("Cover", &root);
        auto* sprite = sheet->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(4096, 4096);
        sprite->SetDepth(-1);
    });
}
