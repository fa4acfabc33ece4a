/*
 * Picks a random sprite for the picture in Start and a random horizontal place for the button in
 * the first Update. Both draws count on Range leaving out its upper bound, as the result is used
 * as an index.
 */
#include "client/lobby/NPanelRandScreenGui.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"

void NPanelRandScreenGui::Start() {
    NGuiBase::Start();
    if (eng::GuiSprite* picture = m_Adv.Get(); picture && !m_AdvList.empty()) {
        picture->SetSpriteName(
            m_AdvList[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(m_AdvList.size())))]);
    }
}

void NPanelRandScreenGui::Update() {
    if (!m_InitRand) {
        m_InitRand = true;
        RandPosition();
    }
}

void NPanelRandScreenGui::RandPosition() {
    eng::SceneObject* button = m_Button.Get();
    if (!button) {
        return;
    }
    eng::Vector3 position = button->LocalPosition();
    if (const eng::GuiWidget* rect = m_AbleRandRect.Get()) {
        const int width = rect->Width();
        // Centred on zero: a width of 200 gives -100 to 99, and a width of 0 gives 0 without a
        // draw.
        position.x = static_cast<float>((width > 0 ? eng::Random::Range(0, width) : 0) - width / 2);
    } else {
        constexpr float kPlaces[] = {-400.0f, 0.0f, 400.0f};
        position.x = kPlaces[eng::Random::Range(0, 3)];
    }
    button->SetLocalPosition(position);
}
