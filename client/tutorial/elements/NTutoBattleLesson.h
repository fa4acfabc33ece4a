#pragma once

class NGuiAttachment;
class NPlayer;
class NTacticalActionGui;
struct NSkillData;
namespace eng {
class GuiSprite;
}

// What the battle tutorial elements do alike to the live battle. Each operation does nothing when the screen,
// manager or unit it needs is absent.
namespace NTutoBattleLesson {

// The player's unit of a card group; `kept` when the player's side manager is absent (the lookup cannot run).
NPlayer* OwnUnit(int cardGroup, NPlayer* kept);
// The player's unit of a card group, else the enemy's; `kept` when neither side manager exists.
NPlayer* OwnOrEnemyUnit(int cardGroup, NPlayer* kept);
void Attach(NGuiAttachment* attachment, NPlayer* unit);
// The icon takes the action button's skill sprite.
void CopyIcon(eng::GuiSprite* icon, const NTacticalActionGui* action);
// The opening of a battle lesson: the explosions under the inner spawn root go, and the camera rises to
// height 5 over where it stands and chases from there.
void ClearFieldAndLiftCamera();
// The camera rises to height 5 over where it stands, looking where it looked, and chases from there; nothing
// without the main camera.
void LiftCamera();
// The camera chases every living unit, the player's first; an empty list without a battle.
void ChaseLivingUnits();
// The unit has no skill reserved, its AI rests and it is in no skill sync.
bool HasFinishedSkill(const NPlayer* unit);
// The unit is of the card group and the skill is the skill index.
bool IsTaughtSkill(const NPlayer* unit, const NSkillData* skill, int cardGroup, int skillIndex);
void SetTacticalToggle(bool on);
// The unit's turn with the skill row of the index (none below a row) goes to the battle's queue, which runs.
void QueueTurn(NPlayer* unit, int skillIndex, bool withSkill);
// The last element of a battle lesson: the reward dialog or the clear request, then automatic play again.
void FinishLesson();

}  // namespace NTutoBattleLesson
