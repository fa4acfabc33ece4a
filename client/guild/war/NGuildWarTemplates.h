#pragma once

// The guild war's screen templates: the attack, matching, war status, ranking, result and reward screens,
// the guild dungeon's and the guild invasion's panels.
namespace NGuildWarTemplates {
void Register();
}  // namespace NGuildWarTemplates
