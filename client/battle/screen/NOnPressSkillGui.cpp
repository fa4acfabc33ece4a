/*
 * Turns a press on a skill button into a timed hold. A press starts the timer and wakes the frame
 * steps, Update counts to the limit, and HoldAction finds the unit and skill, opens the tooltip
 * and, where the mode has it, the lock switch. Drags then add up on that switch until it flips,
 * and a release closes whatever the hold opened.
 */
#include "client/battle/screen/NOnPressSkillGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillLockGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NDataManager.h"
#include "client/wire/NGameMode.h"
#include "client/data/NSkillData.h"
#include "client/gui/NTooltip.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Goes from the skill index to its data row and from the row to the unit's own instance. The
// result is null when the unit, its inventory, the data or the skill is missing, and HoldAction
// then opens nothing.
std::shared_ptr<NSkillInstance> FindInstance(const NPlayer* unit, int skillIndex) {
    const NSkillInven* inven = unit ? unit->m_SkillInven.Get() : nullptr;
    if (!inven || !NDataManager::sm_Instance) {
        return nullptr;
    }
    const auto row = NDataManager::sm_Instance->FindSkillData(skillIndex);
    return row ? inven->FindSkillInst(row.get()) : nullptr;
}

}  // namespace

void NOnPressSkillGui::OnPress(bool isPressed) {
    if (isPressed) {
        m_Press = true;
        m_ProcTime = 0.0f;
        eng::World::Get().WakeFrameSteps(*this);
        return;
    }
    // The release cleans up whether or not the hold ran its full time, so a short tap just stops
    // the timer.
    m_Press = false;
    NTooltip::CloseToolTip();
    ClearSkillLockGui();
}

void NOnPressSkillGui::OnDrag(const eng::Vector2& delta) {
    NSkillLockGui* lock = m_SkillLockGui.Get();
    if (!lock) {
        return;
    }
    // The distance is kept on the switch and is signed, so moving back takes some away: drags of
    // 12, -4 and 12 add up to 20, which reaches the limit and flips.
    lock->m_DragVal += delta.y;
    if (lock->m_DragVal < kLockDrag) {
        return;
    }
    // One flip per switch: the switch is no longer ours once it has flipped.
    lock->SwitchSkillLock(0.5f);
    m_SkillLockGui.Reset();
    if (NDeckInfoGui* card = m_ParentDeckInfoGui.Get()) {
        card->UpdateSkillLockList();
    }
}

void NOnPressSkillGui::Update() {
    // Only a hold is timed: a button nobody presses leaves the frame steps until the next press.
    if (!m_Press) {
        eng::World::Get().RestFrameSteps(*this, kUpdate);
        return;
    }
    // Real time: a paused or slowed battle does not lengthen the hold.
    m_ProcTime += NUtil::UnscaledDeltaTime();
    if (m_ProcTime <= kHoldSeconds) {
        return;
    }
    // Cleared before acting, so one press acts once; the next Update finds no press and rests the
    // frame steps.
    m_Press = false;
    HoldAction();
}

void NOnPressSkillGui::HoldAction() {
    NPlayer* unit = nullptr;
    std::shared_ptr<NSkillInstance> instance;
    // The first source that is set decides alone: a card without a matching skill does not fall
    // back to the list entry or the explicit pair.
    if (const NDeckInfoGui* card = m_ParentDeckInfoGui.Get()) {
        unit = card->AttachPlayer();
        instance = FindInstance(unit, m_SkillIndex);
    } else if (const NSkillInvenGui* entry = m_SkillInvenGui.Get()) {
        if (m_SkillIndex >= 1) {
            unit = sm_SkillInvenUnitQuery ? sm_SkillInvenUnitQuery(*entry) : nullptr;
            instance = FindInstance(unit, m_SkillIndex);
        }
    } else {
        unit = m_Player.Get();
        instance = m_SkillInstance;
    }
    if (!unit || !instance) {
        return;
    }
    const std::string text = instance->GetSkillToolTip(unit->m_Ability.Get());
    if (m_bTacticalCommand) {
        const NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
        if (eng::SceneObject* anchor = root ? root->m_TacticalToolTipPos.Get() : nullptr) {
            NTooltip::OpenToolTip(text, anchor, eng::Vector3{0.0f}, false);
        }
        // The command ring gets the tooltip only; returning here keeps the lock switch from being
        // made for it.
        return;
    }
    NTooltip::OpenToolTip(text, &Owner(), eng::Vector3{0.0f, 150.0f, 0.0f}, false);
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (manager && manager->GetGameMode() != NGameMode::Challenge &&
        manager->GetGameMode() != NGameMode::PvPFriend) {
        CreateSkillLockGui(unit, instance);
    }
}

void NOnPressSkillGui::CreateSkillLockGui(NPlayer* nPlayer,
                                          const std::shared_ptr<NSkillInstance>& skillInst) {
    // An earlier switch is dismissed first, since only one reference is kept and a replaced one
    // could no longer be closed from here.
    ClearSkillLockGui();
    const std::optional<NObjectTemplate> lockTemplate = NObjectTemplate::Find(NSkillLockGui::kPath);
    eng::SceneObject* object = lockTemplate ? lockTemplate->Instantiate(&Owner()) : nullptr;
    NSkillLockGui* lock = object ? object->GetComponent<NSkillLockGui>() : nullptr;
    if (!lock) {
        return;
    }
    m_SkillLockGui = eng::Ref<NSkillLockGui>(lock);
    const NDeckInfoGui* card = m_ParentDeckInfoGui.Get();
    // Without a parent card there is no slot to look up, so the switch is set up with slot 0.
    const int slot = card && skillInst ? card->GetSkillSlotIdx(skillInst->m_SkillData.get()) : 0;
    lock->InitSkillLockGui(nPlayer, skillInst, slot, eng::Vector3{0.0f, 100.0f, 0.0f});
}

void NOnPressSkillGui::ClearSkillLockGui() {
    if (NSkillLockGui* lock = m_SkillLockGui.Get()) {
        lock->DestroyTime(0.5f);
    }
    // Dropped at once rather than when the timed destroy ends, so later drags no longer reach the
    // old switch.
    m_SkillLockGui.Reset();
}
