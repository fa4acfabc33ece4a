/*
 * Shows one side's owner and turns the hit points of its units into a fill share between 0 and 1.
 * Init fills the labels, zeroes the total and sets the flag that lets Update work. Each update
 * then sums the living units twice, once for the maximum that may raise the total and once for the
 * current hit points, and sends the quotient to the spring and the bar.
 */
#include "client/modes/challenge/NChallengeTeamHpGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NFillSpring.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <functional>
#include <string>

namespace {

void ShowGaugeText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

void ShowTitlePicture(const eng::Ref<eng::GuiSprite>& sprite,
                      const std::shared_ptr<const NObjectTemplate>& atlas, const std::string& name) {
    if (eng::GuiSprite* picture = sprite.Get()) {
        // Without an atlas the sprite keeps its present one, and the name is looked up there.
        if (atlas) {
            picture->SetAtlasName(atlas->path);
        }
        picture->SetSpriteName(name);
    }
}

// Sums a value over the side's living units: present, not marked dead, with a unit and its ability.
std::int64_t SumLivingUnits(const NCardManager* side,
                            const std::function<std::int64_t(const NAbilityBase&)>& value) {
    std::int64_t sum = 0;
    if (!side) {
        return sum;
    }
    for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
        if (!record || record->m_Death) {
            continue;
        }
        const NPlayer* unit = record->m_Player.Get();
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        if (ability) {
            sum += value(*ability);
        }
    }
    return sum;
}

}  // namespace

// Picks the manager anew on each call, so none is held between updates. A null result makes the
// sums 0.
NCardManager* NChallengeTeamHpGui::Side() const {
    switch (m_TeamFlag) {
        case NTeamFlag::User:
            return NDeckManager::sm_Instance.Get();
        case NTeamFlag::Enemy:
            return NEnemyManager::sm_Instance.Get();
        default:
            return nullptr;
    }
}

void NChallengeTeamHpGui::Init() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Returning here leaves m_Proc as it was, so a gauge that was never started stays idle until a
    // later Init succeeds.
    if (!NSession::Existing() || !league) {
        return;
    }
    // The total can only grow during updates, so a larger one from an earlier run has to be
    // dropped here.
    m_TotalHp = 0;
    if (m_TeamFlag == NTeamFlag::Enemy) {
        if (const std::shared_ptr<NPvpEnemyInfo>& enemy = league->m_PvpEnemyInfo) {
            ShowGaugeText(m_TxPvpPoint, std::to_string(enemy->m_PvpPoint));
            // Another player's name is shown as written, never read as markup.
            ShowGaugeText(m_TxNickName, eng::GuiLabel::EscapeMarkup(enemy->m_NickName));
            const NCardInstance* title = enemy->m_MasterCardInst.get();
            if (const NCardData* row = title ? title->CardData().get() : nullptr) {
                ShowTitlePicture(m_SpTitlePic, row->GetCardAtlas(false), row->GetCardSpriteName(false));
            }
        }
    } else if (m_TeamFlag == NTeamFlag::User) {
        ShowGaugeText(m_TxPvpPoint, std::to_string(league->m_PvpInfo.PvpPoint()));
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // A user named Ann with number 42 reads "Ann(42)"; without a user instance the text is
        // "(42)".
        ShowGaugeText(
            m_TxNickName,
            eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(user ? user->m_NickName() : ""),
                                    NChallengeRankObjGui::MyUserSeq()));
        const NCardInstance* title = user ? user->MasterCardInst.get() : nullptr;
        if (title && title->CardData()) {
            ShowTitlePicture(m_SpTitlePic, title->GetCardAtlas(), title->GetCardSpriteName());
        }
    }
    // Set even when the enemy's info or the title hero was absent: the gauge runs on the units and
    // doesn't need the labels.
    m_Proc = true;
}

void NChallengeTeamHpGui::InitTotalHp() {
    const std::int64_t total =
        SumLivingUnits(Side(), [](const NAbilityBase& ability) { return ability.GetTotalLifeMax(); });
    // Units with maxima 1000 and 500 give 1500. When the second falls the sum is 1000 and the
    // total stays 1500; a newcomer with 300 makes 1300, which still doesn't raise it.
    if (total > m_TotalHp) {
        m_TotalHp = total;
    }
}

void NChallengeTeamHpGui::Update() {
    if (!m_Proc) {
        return;
    }
    InitTotalHp();
    // Until a living unit with hit points is found there is nothing to divide by, and the bar
    // keeps its last fill.
    if (m_TotalHp == 0) {
        return;
    }
    const std::int64_t hp = SumLivingUnits(Side(), [](const NAbilityBase& ability) { return ability.Hp(); });
    // Dividing as doubles keeps the fraction that integer division would lose: 750 of 1500 gives
    // 0.5. The clamp holds the fill at 1 if current hit points exceed the total.
    const auto amount =
        static_cast<float>(NUtil::Clamp(static_cast<double>(hp) / static_cast<double>(m_TotalHp), 0.0, 1.0));
    if (NFillSpring* spring = m_fillTeamHp.Get()) {
        spring->SetFillAmount(amount);
    }
    if (eng::GuiSprite* bar = m_SpTeamHp.Get()) {
        bar->SetFillAmount(amount);
    }
}
