// The operations of NConstants that ask for the tried stage: the constants are below the stores (client/data), so
// they are defined here, where the stage instance is known.
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/battle/NStageInstance.h"

std::int32_t NConstants::GetAdventureCost() {
    if (NStageInstance::sm_Instance.Get() == nullptr) {
        return 0;
    }
    return static_cast<std::int32_t>(NConstantsCS::AdventureDefine::AUTO_CONTINUE_GAME_PRICE);
}
