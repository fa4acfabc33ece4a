/*
 * Rotates what a loading screen shows: a random entry of either the ordinary or the tutorial list,
 * plus a random template instantiated under the panel. Start makes the first choice, and Update
 * repeats it each time m_RollingTime has passed.
 */
#include "client/modes/adventure/NAdvRolling.h"

#include "client/base/NConfigManager.h"
#include "client/app/NPacthManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// What the panel shows is no part of a battle: its draws keep off the shared sequence battles read.
eng::RandomStream& RollRandom() {
    // Built on the first call and then kept, so all panels continue one sequence instead of
    // restarting it from the seed.
    static eng::RandomStream stream(0x526f6c6cu);
    return stream;
}

}  // namespace

void NAdvRolling::Start() {
    NSession* session = NSession::Existing();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_RegistLoading) {
        // Must come before ShowAdv, which reads this index to choose between the tutorial and the
        // ordinary list.
        NConfigManager::SetLastClearTutorialIndex(0);
    }
    ShowAdv();
}

void NAdvRolling::Update() {
    // Unscaled time keeps the panel changing even when the game's time scale is 0.
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime >= m_RollingTime) {
        m_ProcTime = 0.0f;
        ShowAdv();
    }
}

void NAdvRolling::ShowOneOf(const std::vector<eng::Ref<eng::SceneObject>>& list, bool showOne) {
    if (list.empty()) {
        return;
    }
    // No index equals -1, so that value hides every entry. The upper bound is the list's size, so
    // a draw has to stay below it to match an entry.
    const int chosen = showOne ? RollRandom().Range(0, static_cast<int>(list.size())) : -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (eng::SceneObject* object = list[i].Get()) {
            object->SetActive(static_cast<int>(i) == chosen);
        }
    }
}

void NAdvRolling::ShowAdv() {
    const bool tutorial = NConfigManager::LastClearTutorialIndex() < NConfigManager::ForceTutorialIndex() ||
                          NPacthManager::sm_Instance.Get() != nullptr;
    // Both lists are passed each time, so the one not in use is hidden.
    ShowOneOf(m_AdvList, !tutorial);
    ShowOneOf(m_AdvTuto, tutorial);
    if (m_AdvPathList.empty()) {
        return;
    }
    const std::string& path = m_AdvPathList[static_cast<std::size_t>(
        RollRandom().Range(0, static_cast<int>(m_AdvPathList.size())))];
    if (path.empty()) {
        return;
    }
    const auto asset =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!asset) {
        return;
    }
    // The old object is removed only once the new template has loaded; an empty path or a failed
    // load leaves it on screen.
    if (eng::SceneObject* previous = m_AdvObj.Get()) {
        eng::World::Destroy(previous);
    }
    m_AdvObj = eng::Ref<eng::SceneObject>(asset->Instantiate(&Owner()));
}
