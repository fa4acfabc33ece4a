#pragma once

#include "client/data/NCardData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <memory>

namespace eng {
class GuiSprite;
}

// One hero of a story's needed or forbidden list: the hero's picture on a tinted back.
class NStoryInfoHeroGui : public eng::Component {
    ENG_CLASS(NStoryInfoHeroGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_CardPic;
    eng::Ref<eng::GuiSprite> m_BackPic;

    const std::shared_ptr<const NCardData>& CardData() const { return m_CardData; }
    void SetCardData(std::shared_ptr<const NCardData> cardData);
    void UpdateStoryInfoHeroGui();
    void SetBackColor(const eng::Color& backColor);

private:
    std::shared_ptr<const NCardData> m_CardData;
};

ENG_OPERATIONS(NStoryInfoHeroGui)
