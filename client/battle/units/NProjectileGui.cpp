/*
 * Flies an icon across the screen on the projectile's speed, turning and drift code, but without
 * rays or hits. Launch sets start, destination and speed; Update moves the icon until Arrive
 * lights the drop icon and plays the effect. Arrive then uses the shared m_WillDestroy wait before
 * the object is removed.
 */
#include "client/battle/units/NProjectileGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

void NProjectileGui::Launch(const eng::Vector3& screenPos, const eng::Vector3& tarScreenPos,
                            NPlayerStateInfo::NDeathSpawnType deathSpawnType) {
    Owner().SetPosition({screenPos.x, screenPos.y, 0.0f});
    m_TarPos = tarScreenPos;
    m_DeathSpawnType = deathSpawnType;
    // The loot icon is the screen's: without a speed spread it takes no draw, so the fight's own draws do
    // not move for it.
    InitFlight(false);
}

// SetWillDestroy restarts the clock, so the icon rests on its destination for m_DestroyTime before
// it is removed. The effect needs both a template and the UI camera it is attached to; without
// either, only the drop icon is shown.
void NProjectileGui::Arrive() {
    Owner().SetPosition(m_TarPos);
    SetWillDestroy();
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        if (m_DropIcon) {
            root->ShowDropIcon(m_DeathSpawnType, true, m_DropIcon.Get());
        } else {
            root->ShowDropIcon(m_DeathSpawnType, true);
        }
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* camera = manager ? manager->UI_Cam() : nullptr;
    if (m_FlashGui && camera) {
        if (eng::SceneObject* flash = NGuiBase::AddChild(camera, *m_FlashGui, false)) {
            flash->SetPosition(m_TarPos);
        }
    }
}

void NProjectileGui::Update() {
    // An attached updater switches the flight to unscaled time, so it is not slowed with the game.
    const float dt = m_ZeroTimeUpdater ? NUtil::UnscaledGameDeltaTime() : NUtil::GameDeltaTime();
    m_ProcTime += dt;
    eng::SceneObject& self = Owner();
    if (m_WillDestroy) {
        if (m_ProcTime < m_DestroyTime) {
            return;
        }
        if (m_ProcReturn || !m_ReturnChase) {
            eng::World::Destroy(&self);
            return;
        }
        m_ProcReturn = true;
        m_WillDestroy = false;
        m_OnHitList.clear();
        m_Target = m_OwnerPlayer;
        m_Chase = true;
        return;
    }
    if (m_ProcTime >= m_LifeTime) {
        SetWillDestroy();
    }
    if (m_Accelerate != 0.0f) {
        m_CurSpeed = ClampSpeed(m_CurSpeed + dt * m_Accelerate);
    }
    const float step = dt * m_CurSpeed;
    if (m_Chase) {
        const eng::Vector3 d = m_TarPos - self.Position();
        // The last step lands exactly on the icon.
        if (d == eng::Vector3{0.0f} || eng::Magnitude(d) <= step) {
            Arrive();
            return;
        }
        TurnTowards(d, dt);
    }
    self.SetPosition(self.Position() + self.Forward() * step);
    Drift(dt);
}
