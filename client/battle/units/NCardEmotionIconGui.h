#pragma once

#include "client/gui/NGuiAttachment.h"

namespace eng {
class GuiSprite;
}
class NPlayer;

// The emotion icon over a hero: it follows the hero's object and goes once the hero is gone, has no card
// or no longer stands.
class NCardEmotionIconGui : public NGuiAttachment {
    ENG_CLASS(NCardEmotionIconGui, NGuiAttachment)
public:
    // Its late step also watches for the hero's object to go.
    NCardEmotionIconGui() { m_RestWhenIdle = false; }

    eng::Ref<eng::GuiSprite> m_spEmotion;
    eng::Ref<NPlayer> m_Player;

    void Update() override;
    void UpdateGuiAttachment() override;

private:
    bool HeroStands() const;
};

ENG_OPERATIONS(NCardEmotionIconGui)
