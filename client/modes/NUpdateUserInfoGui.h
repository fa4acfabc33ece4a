#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
}  // namespace eng

// The account widget of the lobby: the title hero's picture, the level bar and its percentage.
class NUpdateUserInfoGui : public eng::Component {
    ENG_CLASS(NUpdateUserInfoGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiLabel> m_TxLevel;
    eng::Ref<eng::GuiSlider> m_SliderCastlePoint;
    eng::Ref<eng::GuiLabel> m_TxCastleLevel;
    eng::Ref<eng::GuiSlider> m_SliderUserLevel;
    eng::Ref<eng::GuiLabel> m_LabelUserExpPercent;
    eng::Ref<eng::GuiSprite> m_MasterCard;
    eng::Ref<eng::GuiLabel> m_TxUserExp;
    eng::Ref<eng::SceneObject> mUserExpPos;
    eng::Ref<eng::SceneObject> mUserExpPosNoArchive;

    void SetUserNickName(std::string_view text);
    void SetUserLevel(std::string_view text);

    void Start() override;
    void UpdateGui();

    // The part of the level done: experience past the level's start over the level's span; 0 below one
    // point past the start.
    static double LevelFraction(int level, std::int64_t exp);
    // The fraction as the label shows it: hundredths of a percent truncated, then "%".
    static std::string PercentText(double fraction);
};

ENG_OPERATIONS(NUpdateUserInfoGui)
