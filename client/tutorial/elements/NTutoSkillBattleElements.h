#pragma once

#include "client/tutorial/NTutoElementGui.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace eng {
class GuiSprite;
}
class NDeckInfoGui;
class NPlayer;
struct NSkillData;

// The battle holds itself while a tutorial plays; these lessons move it where they need: listed units think
// for themselves, the taught skill fires as a touch on the deck bar would fire it, and the element waits until
// the unit has finished it.
namespace NTutoSkillLesson {

// How far the skill focus pulls the camera toward the unit: the camera comes to 2 short of the unit, at most to
// the minimum zoom distance, and never moves when already that close.
float FocusPull(float distance, float zoomMin);
// The camera's new position, or none when it stays (no pull, or the unit stands on the camera).
std::optional<eng::Vector3> FocusPosition(const eng::Vector3& camPos, const eng::Vector3& unitPos, float zoomMin);

// Clears the skill's cool-down on the unit, presses it on the unit's deck-bar widget and queues it in the
// battle. Without a widget or a skill row nothing fires.
void FireSkill(NPlayer* unit, NDeckInfoGui* deckInfo, const NSkillData* skill);
// The auto-skill option off and the auto button hidden; false without the battle's options.
void SwitchAutoSkillOff();
void ShowDeckInfo(bool show);
void ShowDeckUltimateSkill(bool show);
// The reported unit has finished its skill: nothing reserved, no state, no sync.
bool SkillEnded(const NPlayer& unit);

}  // namespace NTutoSkillLesson

// An active skill in elements 0 to 6.
class NTutoEle_SkillBattle1 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_SkillBattle1, NTutoElementGui)
public:
    int m_SkillCardGroup = 0;
    int m_SkillId = 0;
    std::vector<int> m_BaseCardGroupList;
    eng::Ref<eng::GuiSprite> m_SkillIcon;
    eng::Ref<eng::GuiSprite> m_SkillSprite;
    eng::Ref<NPlayer> m_TutoPlayer;
    eng::Ref<NDeckInfoGui> m_DeckInfoGui;
    int m_BaseSkillUseCount = 0;
    int m_UseCount = 0;
    bool m_PreAutoSkill = false;
    // Only the object that began element 0 holds the option as it stood before the lesson.
    bool m_RememberedAutoSkill = false;

    void Start() override;
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
    void OnFinishTutorial() override;
    void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) override;

private:
    void FocusOnSkill();
};

ENG_OPERATIONS(NTutoEle_SkillBattle1)

// An ultimate skill in elements 0 to 4.
class NTutoEle_UltiSkillBattle10 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_UltiSkillBattle10, NTutoElementGui)
public:
    int m_BaseSkillCardGroup = 0;
    int m_BaseSkillId = 0;
    eng::Ref<eng::GuiSprite> m_UltimateIcon;
    eng::Ref<eng::GuiSprite> m_UltimateSprite;
    eng::Ref<NPlayer> m_TutoPlayer;
    eng::Ref<NDeckInfoGui> m_DeckInfoGui;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
    void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) override;
};

ENG_OPERATIONS(NTutoEle_UltiSkillBattle10)
