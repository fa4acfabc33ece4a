/*
 * Fills the account widget from the user instance, leaving out any part whose widget reference is
 * unset. Start hides the experience label and then runs UpdateGui, which can be called again
 * whenever the account changes. The level bar and its percentage come from one fraction, so they
 * always agree.
 */
#include "client/modes/NUpdateUserInfoGui.h"

#include "client/battle/NLobbyGate.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NUpdateUserInfoGui::SetUserNickName(std::string_view text) {
    if (eng::GuiLabel* label = m_TxNickName.Get()) {
        label->SetText(std::string(text));
    }
}

void NUpdateUserInfoGui::SetUserLevel(std::string_view text) {
    if (eng::GuiLabel* label = m_TxLevel.Get()) {
        label->SetText(std::string(text));
    }
}

void NUpdateUserInfoGui::Start() {
    if (eng::GuiLabel* exp = m_TxUserExp.Get()) {
        // Hidden before UpdateGui runs, because UpdateGui shows the label again for staff; the
        // other order would hide it from them too.
        exp->Owner().SetActive(false);
        if (const eng::SceneObject* pos = mUserExpPos.Get()) {
            exp->Owner().SetPosition(pos->Position());
        }
    }
    UpdateGui();
}

double NUpdateUserInfoGui::LevelFraction(int level, std::int64_t exp) {
    // Levels below 2 start at 0 experience without a table lookup. If a level starts at 100 and
    // the next at 300, 150 experience gives 50 / 200 = 0.25.
    const std::int64_t from = level < 2 ? 0 : NDataManager::GetUserLevelExp(level);
    const std::int64_t to = NDataManager::GetUserLevelExp(level + 1);
    // The second test also prevents a division by zero when the two thresholds are equal.
    if (exp - from < 1 || to <= from) {
        return 0.0;
    }
    return static_cast<double>(exp - from) / static_cast<double>(to - from);
}

std::string NUpdateUserInfoGui::PercentText(double fraction) {
    // Cutting instead of rounding keeps an unfinished level below 100: 0.99999 becomes 9999
    // hundredths and so 99.99.
    const auto hundredths = static_cast<std::int64_t>(fraction * 10000.0);
    const double percent = static_cast<double>(hundredths) / 100.0;
    return eng::TextFormat::Format("{0}", percent) + "%";
}

void NUpdateUserInfoGui::UpdateGui() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (eng::GuiSprite* picture = m_MasterCard.Get()) {
        const NCardInstance* master = user ? user->MasterCardInst.get() : nullptr;
        if (master && master->CardData()) {
            picture->SetSpriteName(master->GetCardSpriteName());
        }
    }
    if (eng::GuiSlider* castle = m_SliderCastlePoint.Get()) {
        castle->SetValue(0.0f);
    }
    if (eng::GuiSlider* bar = m_SliderUserLevel.Get()) {
        // With no user, level and experience both count as 0, for which LevelFraction returns 0.
        const int level = user ? user->UserLevel() : 0;
        eng::GuiLabel* percent = m_LabelUserExpPercent.Get();
        if (level < static_cast<int>(NConstantsCS::Restriction::MaxUserLevel)) {
            const double fraction = LevelFraction(level, user ? user->UserExp() : 0);
            bar->SetValue(static_cast<float>(fraction));
            if (percent) {
                percent->SetText(PercentText(fraction));
            }
        } else {
            // At the maximum level the bar is simply full, and no threshold for a further level is
            // looked up.
            bar->SetValue(1.0f);
            if (percent) {
                percent->SetText(NUtil::Localize("LevelMax"));
            }
        }
    }
    if (eng::GuiLabel* castleLevel = m_TxCastleLevel.Get()) {
        castleLevel->SetText("1");
    }
    if (eng::GuiLabel* exp = m_TxUserExp.Get(); exp && user && NLobbyGate::IsStaff()) {
        exp->Owner().SetActive(true);
        exp->SetText(
            eng::TextFormat::Format("Exp : {0}", NUtil::GetMoneyString(std::to_string(user->UserExp()))));
    }
}
