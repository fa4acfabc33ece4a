#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>

class NCardInstance;
class NPlayer;
namespace eng {
class SceneObject;
}  // namespace eng

// Poses the player's representative hero on a result panel: standing in its intro pose after a win,
// stunned and turned aside after a loss. It runs only in the modes whose result panels show a hero, and in
// the death temple's scene.
class NVictoryOrDefeatDirectGui : public eng::Component {
    ENG_CLASS(NVictoryOrDefeatDirectGui, eng::Component)
public:
    // The display unit placed in the panel; it receives the built hero.
    eng::Ref<NPlayer> m_GuiPlayer;
    // The one-time render fix-up has been done (never cleared: it follows only the first build).
    bool m_MyModelRenderer = false;

    void OnEnable() override;
    void Update() override;

    // Picks the hero and starts building it.
    void SetPlayer();
    eng::Task BuildPlayer(std::shared_ptr<NCardInstance> card_instance);

    // Adds the presentation with its display unit under the panel's object (the result panels' templates).
    static NVictoryOrDefeatDirectGui* AddTo(eng::SceneObject& panel);
};

ENG_OPERATIONS(NVictoryOrDefeatDirectGui)
