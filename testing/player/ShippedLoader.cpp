/*
 * Clears two switches of the resource loader once per loader instance: without a loader nothing
 * happens, and a new instance gets them cleared again.
 */
#include "testing/player/ShippedLoader.h"

#include "client/resources/AssetLoader.h"
#include "engine/core/Object.h"

namespace testing_player {

void ShippedLoader::Apply() {
    static eng::Ref<AssetLoader> applied;
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader || applied.Get() == loader) {
        return;
    }
    loader->m_TotalPackage = false;
    loader->m_DownloadMessageBox = false;
    applied = eng::Ref<AssetLoader>(loader);
}

}  // namespace testing_player
