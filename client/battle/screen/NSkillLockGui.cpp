/*
 * Shows and flips the saved lock of one skill, then removes its own object. InitSkillLockGui has
 * to run first, since it stores the player and button index from which GetSkillLock and
 * SwitchSkillLock look up an NSkillLockSlot on each call. The lock itself is not kept here; it is
 * read from and written to that slot. A switch ends in DestroyTime, whose fade calls DestroySelf
 * when it finishes.
 */
#include "client/battle/screen/NSkillLockGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/NSkillLockSlot.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenScale.h"

#include <optional>

// A null player still sets the position and the stored fields but leaves the word untouched;
// GetSkillLock then reports false.
void NSkillLockGui::InitSkillLockGui(NPlayer* nPlayer, const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                     int skillSlot, const eng::Vector3& offset) {
    Owner().SetLocalPosition(offset);
    m_SkillSlot = skillSlot;
    m_Player = eng::Ref<NPlayer>(nPlayer);
    if (!nPlayer) {
        return;
    }
    ShowLockWord(GetSkillLock());
}

// The word names the action: "UnLock" for a locked skill, "Lock" for a free one, in the player's language
// where the texts have the word.
void NSkillLockGui::ShowLockWord(bool locked) {
    if (eng::GuiLabel* label = m_TxLockDesc.Get()) {
        const char* word = locked ? "UnLock" : "Lock";
        const std::string text = NUtil::Localize(word);
        label->SetText(text.empty() ? std::string(word) : text);
    }
}

// A skill with no slot counts as unlocked.
bool NSkillLockGui::GetSkillLock() const {
    const std::optional<NSkillLockSlot> slot = NSkillLockSlot::Of(m_Player.Get(), m_SkillSlot);
    return slot && slot->Get();
}

bool NSkillLockGui::SwitchSkillLock(float waitTime) {
    const std::optional<NSkillLockSlot> slot = NSkillLockSlot::Of(m_Player.Get(), m_SkillSlot);
    // Without a slot nothing is flipped and no fade is started, so the object stays until
    // DestroyTime or DestroySelf is called.
    if (!slot) {
        return false;
    }
    const bool wasLocked = slot->Get();
    // Set returns the state read back after the write. From unlocked, a stored lock gives true !=
    // false, a change; a refused one gives false != false, no change.
    const bool changed = slot->Set(!wasLocked) != wasLocked;
    if (changed) {
        // After a flip the word names what was just done.
        ShowLockWord(wasLocked);
        if (eng::GuiTweener* pop = m_TwScale.Get()) {
            pop->ResetToBeginning();
            pop->PlayForward();
        }
    }
    DestroyTime(waitTime);
    return changed;
}

// Fades after the wait and leaves the destruction to the end of the fade. With no fade tween the
// object is destroyed at once and the wait is ignored.
void NSkillLockGui::DestroyTime(float waitTime) {
    eng::GuiTweener* fade = m_TwAlpha.Get();
    if (!fade) {
        eng::World::Destroy(&Owner());
        return;
    }
    fade->SetDelay(waitTime);
    fade->ResetToBeginning();
    fade->PlayForward();
}

void NSkillLockGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}

void NSkillLockGui::RegisterTemplates() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* lock = root.AddComponent<NSkillLockGui>();
        lock->m_TxLockDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txLockDesc", 0.0f));
        auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->SetDuration(0.2f);
        // Disabled until DestroyTime plays it, because the end of this fade destroys the object.
        fade->SetEnabled(false);
        fade->onFinished.push_back(eng::GuiCallback(lock, "DestroySelf"));
        lock->m_TwAlpha = eng::Ref<eng::GuiTweener>(fade);
        auto* pop = root.AddComponent<eng::GuiTweenScale>();
        // The pop starts at 1.3 times the size and settles at normal size.
        pop->SetFrom(eng::Vector3{1.3f, 1.3f, 1.3f});
        pop->SetTo(eng::Vector3{1.0f, 1.0f, 1.0f});
        pop->SetDuration(0.2f);
        pop->SetEnabled(false);
        lock->m_TwScale = eng::Ref<eng::GuiTweener>(pop);
    });
}
