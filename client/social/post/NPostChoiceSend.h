#pragma once

#include "client/data/NRewardData.h"

#include <memory>
#include <string>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
struct NPostInstance;

// Sends the post box model's waiting choice post with its chosen row (both choice dialogs' send button).
// False, sending nothing, while no post waits or nothing is chosen.
bool NPostSendChoice();

// The two steps of opening a choice dialog of a choice post: the dialog pushed from its template (null
// without the stores, a manager, the template or the post's box row), then the post made the one waiting
// for the pick, nothing chosen yet, with the box's chance table that lists what may be chosen.
eng::SceneObject* NPostPushChoice(const char* path, const std::shared_ptr<const NPostInstance>& post);
NRewardData::NRewardChance NPostWaitForChoice(const std::shared_ptr<const NPostInstance>& post);

// A choice dialog's own lines: its caption (a term) over the choices and, below them, the line that names
// the choice (TxChoice), which asks for one until a choice is made.
eng::GuiLabel* NPostAddChoiceLines(eng::SceneObject& root, const char* captionTerm, float captionY,
                                   float choiceY);
// The choice line names the chosen hero or item ("Chosen: NAME").
void NPostShowChoice(eng::GuiLabel* line, const std::string& name);
