/*
 * Draws one hero entry from its card data: the picture's atlas and sprite, and separately the tint
 * of the back.
 */
#include "client/modes/story/NStoryInfoHeroGui.h"

#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiSprite.h"

// A null card is stored, but the picture already drawn stays.
void NStoryInfoHeroGui::SetCardData(std::shared_ptr<const NCardData> cardData) {
    m_CardData = std::move(cardData);
    if (m_CardData) {
        UpdateStoryInfoHeroGui();
    }
}

void NStoryInfoHeroGui::UpdateStoryInfoHeroGui() {
    eng::GuiSprite* picture = m_CardPic.Get();
    if (!m_CardData || !picture) {
        return;
    }
    // With no atlas, the picture keeps its present one.
    if (const auto atlas = m_CardData->GetCardAtlas(false)) {
        picture->SetAtlasName(atlas->path);
    }
    picture->SetSpriteName(m_CardData->GetCardSpriteName(false));
}

void NStoryInfoHeroGui::SetBackColor(const eng::Color& backColor) {
    if (eng::GuiSprite* back = m_BackPic.Get()) {
        back->SetColor(backColor);
    }
}
