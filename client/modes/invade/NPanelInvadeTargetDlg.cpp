/*
 * Closing the match list destroys the object that carries it.
 */
#include "client/modes/invade/NPanelInvadeTargetDlg.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NInvadeMatchListDlg::OnClick_Close() {
    eng::World::Destroy(&Owner());
}
