#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>

namespace eng {
class GuiGrid;
class GuiSprite;
}  // namespace eng
class NCardInstance;

// A hero icon with one star per grade and a selection cover.
class NGuildCardObjectGui : public eng::Component {
    ENG_CLASS(NGuildCardObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiGrid> mGrid;
    eng::Ref<eng::GuiSprite> mIconSprite;
    eng::Ref<eng::GuiSprite> mSelectCorver;

    bool SELECT() const { return mSelect; }
    void SetSELECT(bool select) {
        mSelect = select;
        UpdateSelect();
    }
    // Draws the hero at once when the icon is active, else when it is next enabled.
    void SetCHARD_INST(std::shared_ptr<NCardInstance> hero);

    void OnEnable() override;
    void UpdateSelect();
    eng::Task Load_Gui();
    // The template's buttons: no behaviour of their own.
    void OnClick_RemoveDefenceLine() {}
    void OnClick_AddDefenceLine() {}
    void OnClick_BuildSelectToggle() {}
    void OnClick_SelectSendTroop() {}

private:
    void Draw();
    bool mSelect = false;
    std::shared_ptr<NCardInstance> mCardInst;
};

ENG_OPERATIONS(NGuildCardObjectGui, ENG_OP(OnClick_RemoveDefenceLine), ENG_OP(OnClick_AddDefenceLine),
               ENG_OP(OnClick_BuildSelectToggle), ENG_OP(OnClick_SelectSendTroop))
