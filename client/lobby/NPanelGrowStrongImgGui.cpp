/*
 * Opens a picture page by its number: Open(2) pushes the dialog prefab whose file name ends in
 * KR_GrowStrong_2.
 */
#include "client/lobby/NPanelGrowStrongImgGui.h"

#include "client/gui/NManagerBase.h"

#include <string>

void NPanelGrowStrongImgGui::Open(int index) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog("bundle/gui/growstrong/KR_GrowStrong_" + std::to_string(index) + ".prefab",
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}
