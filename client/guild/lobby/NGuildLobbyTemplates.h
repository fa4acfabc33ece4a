#pragma once

class NAddScrollViewItem;
namespace eng {
class SceneObject;
}

// The templates of the guild scene's screens for players without a guild and of the guild lobby.
namespace NGuildLobbyTemplates {
void Register();
// A scrolling list's view and grid under the root at (x, y), its rows made from the row template.
void AddRows(eng::SceneObject& root, NAddScrollViewItem& list, const char* rowPath, float cellHeight, float x,
             float y);
}  // namespace NGuildLobbyTemplates
