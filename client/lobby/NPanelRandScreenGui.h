#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <vector>

namespace eng {
class GuiSprite;
class GuiWidget;
}  // namespace eng

// A panel with a picture drawn at random and its button put at a random horizontal place.
class NPanelRandScreenGui : public NGuiBase {
    ENG_CLASS(NPanelRandScreenGui, NGuiBase)
public:
    eng::Ref<eng::GuiWidget> m_AbleRandRect;
    eng::Ref<eng::SceneObject> m_Button;
    eng::Ref<eng::GuiSprite> m_Adv;
    std::vector<std::string> m_AdvList;
    bool m_InitRand = false;

    void Start() override;
    void Update() override;
    void RandPosition();
    static void OpenRandom() {}
};

ENG_OPERATIONS(NPanelRandScreenGui, ENG_OP(RandPosition))
