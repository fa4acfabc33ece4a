/*
 * Carries a fallen unit's drop to the icon row. The coroutine waits, adds a hidden icon to the row
 * and launches a flight that holds a reference to it; ShowDropIcon then lights that icon, or the
 * first unlit one of the kind when none is given. A sprite's enabled flag is the only record of
 * which icons are lit.
 */
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NProjectileGui.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>

namespace {

// The name-list index of a drop kind: kind - 1, kept within 0..kind.
std::size_t DropIndex(NPlayerStateInfo::NDeathSpawnType kind) {
    const int value = static_cast<int>(kind);
    // Kind 3 gives 2, while kinds 1 and 0 both give 0. The inner max keeps the upper bound from
    // falling below the lower one for a negative kind, which std::clamp requires.
    return static_cast<std::size_t>(std::clamp(value - 1, 0, std::max(value, 0)));
}

}  // namespace

eng::Task NSceneGameRootGui::SpawnDropGuiCo(float waitTime, eng::SceneObject* spawnObj,
                                            NPlayerStateInfo::NDeathSpawnType deathSpawnType) {
    // The drop may be gone by the time the flight starts.
    const eng::Ref<eng::SceneObject> drop(spawnObj);
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // Fetched after the wait, since the battle may have ended meanwhile.
    NManagerBase* manager = NGameManager::sm_GameManager.Get();
    eng::SceneObject* camera = manager ? manager->UI_Cam() : nullptr;
    const int kind = static_cast<int>(deathSpawnType);
    std::shared_ptr<const NObjectTemplate> flight;
    if (kind >= 1 && kind <= 5) {
        flight = AssetLoader::LoadAsset<NObjectTemplate>(kDropFlightPath, true,
                                                         GameLoad::CachingType::Mortality_LoadStep);
    }
    // Tested before the row is touched, so no hidden icon is left there without a flight to light
    // it.
    if (!flight || !camera) {
        co_return;
    }
    eng::SceneObject* icon = nullptr;
    const std::size_t index = DropIndex(deathSpawnType);
    if (m_Grid_DropIcon && m_DropIconPrefab && index < m_DropIconNameList.size()) {
        icon = NGuiBase::AddChild(&m_Grid_DropIcon->Owner(), *m_DropIconPrefab, false);
        if (eng::GuiSprite* sprite = icon ? icon->GetComponent<eng::GuiSprite>() : nullptr) {
            // The icon takes its place in the row, unseen until its flight lands.
            sprite->SetSpriteName(m_DropIconNameList[index]);
            sprite->SetEnabled(false);
        }
        // The row is laid out before the launch, which reads the icon's position as its target.
        m_Grid_DropIcon->Reposition();
    }
    if (!icon) {
        co_return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(camera, *flight, false);
    if (NProjectileGui* projectile = made ? made->GetComponent<NProjectileGui>() : nullptr) {
        const eng::Vector3 start =
            drop ? NUtil::GetWorldToSceenPos(drop.Get(), Owner().Layer()) : icon->Position();
        projectile->m_DropIcon = eng::Ref<eng::SceneObject>(icon);
        projectile->Launch(start, icon->Position(), deathSpawnType);
    }
    co_await eng::NextFrame();
}

void NSceneGameRootGui::ShowDropIcon(NPlayerStateInfo::NDeathSpawnType deathSpawnType, bool /*show*/,
                                     eng::SceneObject* icon) {
    if (!m_Grid_DropIcon) {
        return;
    }
    const std::size_t index = DropIndex(deathSpawnType);
    if (index >= m_DropIconNameList.size()) {
        return;
    }
    const std::string& name = m_DropIconNameList[index];
    // Only the landing flight's own icon lights: two flights of a kind in the air light one icon each.
    const eng::SceneObject& row = m_Grid_DropIcon->Owner();
    for (int at = 0; at < row.ChildCount(); ++at) {
        eng::SceneObject* child = row.GetChild(at);
        eng::GuiSprite* sprite = child ? child->GetComponent<eng::GuiSprite>() : nullptr;
        // With two unlit icons of one name and no icon given, the first call lights the first and
        // the next call the second. A given icon that is already lit changes nothing.
        if (!sprite || sprite->Enabled() || sprite->SpriteName() != name || (icon && child != icon)) {
            continue;
        }
        sprite->SetEnabled(true);
        return;
    }
}
