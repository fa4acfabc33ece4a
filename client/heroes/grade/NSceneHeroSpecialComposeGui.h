#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>

struct NCardData;
namespace eng {
class GuiButton;
}

// The special compose stage's root screen: the chosen recipe and its compose button. The recipe's
// material slots, the price and the request come with the special compose screen's own work.
class NSceneHeroSpecialComposeGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroSpecialComposeGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroSpecialComposeGui> sm_Instance;

    eng::Ref<eng::GuiButton> m_ComposeBtn;
    // The chosen recipe's index; 0 when none is chosen.
    int m_SelectRecipeIndex = 0;

    void Awake() override;
    void OnDestroy() override;

    // The button takes touches only while a chosen recipe's materials are held.
    void UpdateComposeBtn();

    // The hero row chosen to compose, or none (needed by the card taps).
    const std::shared_ptr<const NCardData>& SelectCardData() const { return m_SelectCardData; }
    void SetSelectCardData(std::shared_ptr<const NCardData> row) { m_SelectCardData = std::move(row); }

private:
    std::shared_ptr<const NCardData> m_SelectCardData;
};

ENG_OPERATIONS(NSceneHeroSpecialComposeGui)
