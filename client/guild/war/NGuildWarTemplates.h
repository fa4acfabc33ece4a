#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng
class NUpdateCardInstInfo;

// The templates of the guild war's screens (castle, gates, formations, lending, attack, matching, war status,
// rankings, results and rewards), the guild dungeon's and the guild invasion's panels, and the hero card the
// castle screens share.
namespace NGuildWarTemplates {

inline constexpr const char* kCardPath = "bundle/gui/guild/NGuildWarCard.prefab";

void Register();
// A hero card at (x, y) of the parent: name, level and owner labels, and the card's tap.
NUpdateCardInstInfo* AddCard(eng::SceneObject& parent, const std::string& name, float x, float y);

}  // namespace NGuildWarTemplates
