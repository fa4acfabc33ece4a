/*
 * Fills the two labels with a localized coin kind and a count, then drifts the popup by its
 * velocity, scaled by frame time so that the speed does not depend on frame rate.
 */
#include "client/social/coindozer/NCoinScoreGui.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NCoinScoreGui::Start() {
    NGuiBase::Start();
}

void NCoinScoreGui::SetCoinInfo(NCoinDozerManager::NCoinType coinType, int count) {
    if (eng::GuiLabel* name = m_TxCoinName.Get()) {
        name->SetText(NUtil::Localize(eng::EnumToString(coinType)));
    }
    if (eng::GuiLabel* shown = m_TxCoinCount.Get()) {
        // A count below 1 blanks the label.
        shown->SetText(count >= 1 ? std::to_string(count) : std::string());
    }
}

void NCoinScoreGui::Update() {
    Owner().SetLocalPosition(Owner().LocalPosition() + m_Velocity * eng::Time::DeltaTime());
}
