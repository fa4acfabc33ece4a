#pragma once

#include "engine/core/Component.h"

#include <memory>

class NCardInstance;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// An owned hero's name, portrait and grade stars in a small frame.
class NCardInfoSetGui : public eng::Component {
    ENG_CLASS(NCardInfoSetGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> mLACardName;
    eng::Ref<eng::GuiGrid> mGRGrade;
    eng::Ref<eng::GuiSprite> mSPCardIllustration;
    eng::Ref<eng::GuiSprite> mSPCardIcon;

    const std::shared_ptr<NCardInstance>& CardInstance() const { return mCardInstance; }
    // Stores the hero; an active widget redraws at once.
    void SetCHARD_INST(std::shared_ptr<NCardInstance> card);
    // Name, portrait and one shown star per grade of the hero's row; blank without a hero.
    void Load_Gui();

private:
    std::shared_ptr<NCardInstance> mCardInstance;
};

ENG_OPERATIONS(NCardInfoSetGui)
