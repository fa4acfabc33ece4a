// The operation of NOkCelebrationBox that reads the session's time scale and plays effects through the
// shell's zero-time updater: the class is below both (client/gui), so it is defined here.
#include "client/gui/NOkCelebrationBox.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/ParticleSystem.h"

eng::Task NOkCelebrationBox::CelebrationCo() {
    co_await eng::EndOfFrame{};
    for (const std::string& path : m_EffectPaths) {
        if (path.empty()) {
            continue;
        }
        auto resObj =
            AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
        eng::SceneObject* effect = resObj ? NGuiBase::AddChild(m_Frame.Get(), *resObj, false) : nullptr;
        if (!effect || NSession::TimeScale() > kStoppedTimeScale) {
            continue;
        }
        // With the game's time stopped the effect would stand still; it plays in real time instead.
        auto* updater = effect->GetComponent<NZeroTimeUpdater>();
        if (!updater) {
            updater = effect->AddComponent<NZeroTimeUpdater>();
        }
        updater->StartZeroTimeUpdater();
    }
    co_await eng::NextFrame{};
}
