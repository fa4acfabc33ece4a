#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

class NUpdateCardInstInfo;

namespace eng {
class GuiSprite;
}

// A hero of a relation chart: its card and the markers of its four kinds of relation, each kind in its
// own colour.
class NBookRelationCardGui : public eng::Component {
    ENG_CLASS(NBookRelationCardGui, eng::Component)
public:
    int m_CardIndex = 0;
    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInstInfo;
    std::vector<eng::Ref<eng::GuiSprite>> m_FamilyList;
    std::vector<eng::Ref<eng::GuiSprite>> m_GoodList;
    std::vector<eng::Ref<eng::GuiSprite>> m_EnemyList;
    std::vector<eng::Ref<eng::GuiSprite>> m_LoveList;

    void Start() override;
    void UpdateBookRelationCardGui();
    // Colours the sprite and every sprite beneath it.
    static void SetColor(eng::GuiSprite* sprite, const eng::Color& color);
};

ENG_OPERATIONS(NBookRelationCardGui)
