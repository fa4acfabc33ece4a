#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiSprite;
}

// A guild's emblem: layer 0 the frame, layer 1 the symbol, drawn on top of each other. Every screen that
// shows a guild draws its emblem through it; a cell of the emblem selection grids shows one layer.
class NGuildMark : public eng::Component {
    ENG_CLASS(NGuildMark, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiSprite>> m_GuildMarkLayerList;

    // Hides every layer.
    void InitGuildMark();
    // Frame and symbol indexes (frame first); none hides the emblem, further entries get no sprite.
    void InitGuildMark(const std::optional<std::vector<int>>& layerList);
    // A sprite name per layer; an empty name leaves its layer hidden.
    void InitGuildMark(const std::vector<std::string>& layerList);
    // Draws what the other emblem's layers show.
    void CopyGuildMark(const std::vector<eng::Ref<eng::GuiSprite>>* guildMarkLayerList);
    // Only layer 0, with that sprite.
    void InitGuildMark(const std::string& layerName);
    // Only layer idx, with that sprite.
    void InitGuildMark(int idx, const std::string& layerName);
    // The cell's click in the emblem selection: its shown layer goes to the selection dialog when open,
    // else to the creation dialog (only while the creation dialog is open).
    void OnClick_Click();

    // A two-layer emblem under the parent, for the screens' templates.
    static NGuildMark* AddTo(eng::SceneObject& parent, const char* name, float x, float y);

private:
    void HideAll();
};

ENG_OPERATIONS(NGuildMark, ENG_OP(OnClick_Click))
