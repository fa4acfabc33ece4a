#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiTweener;
}  // namespace eng
class NPlayer;
class NSkillInstance;

// The lock switch over a held skill button: it names what a drag would do, flips the saved lock and fades.
class NSkillLockGui : public eng::Component {
    ENG_CLASS(NSkillLockGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NSkillLockGui.prefab";

    float m_DragVal = 0.0f;
    eng::Ref<eng::GuiLabel> m_TxLockDesc;
    eng::Ref<eng::GuiTweener> m_TwAlpha;
    eng::Ref<eng::GuiTweener> m_TwScale;
    // The button on the deck card (0 to 3).
    int m_SkillSlot = 0;
    eng::Ref<NPlayer> m_Player;

    void InitSkillLockGui(NPlayer* nPlayer, const std::shared_ptr<NSkillInstance>& skillInst, int skillSlot,
                          const eng::Vector3& offset);
    bool GetSkillLock() const;
    // Flips the saved lock and fades out after the wait; true when the saved lock changed. A key the store
    // refuses (a hero outside the troop) changes nothing, and the switch then neither pops nor renames.
    bool SwitchSkillLock(float waitTime);
    void DestroyTime(float waitTime);
    void DestroySelf();

    static void RegisterTemplates();

private:
    void ShowLockWord(bool locked);
};

ENG_OPERATIONS(NSkillLockGui, ENG_OP(DestroySelf))
