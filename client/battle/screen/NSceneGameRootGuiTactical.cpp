// The battle screen root's side of the tactical mode: the deck cards follow the selected unit.
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"

void NSceneGameRootGui::ZoomDeckInfo(NPlayer* nPlayer) {
    m_ZoomedDeckPlayer = eng::Ref<NPlayer>(nPlayer);
}

void NSceneGameRootGui::UnZoomDeckInfo() {
    m_ZoomedDeckPlayer.Reset();
}
