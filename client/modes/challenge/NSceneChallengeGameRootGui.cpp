/*
 * Adapts the battle screen to a league match: both sides' emblems and health gauges, no tactical
 * toggle, auto skill locked behind a notice, and a clock that counts down. Start prepares the
 * league's own widgets before it runs the base screen's Start. SetTime receives the elapsed time
 * and turns it into the time left.
 */
#include "client/modes/challenge/NSceneChallengeGameRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NChallengeTeamHpGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <fmt/format.h>

#include <cmath>

void NSceneChallengeGameRootGui::ShowEmblem(std::uint32_t points, const eng::Ref<eng::GuiSprite>& emblem,
                                            const eng::Ref<eng::GuiLabel>& number) {
    const Tier tier = NDataManager::FindPvpTierByLP(points);
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(points);
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    if (eng::GuiSprite* sprite = emblem.Get()) {
        sprite->SetSpriteName(groupSprite);
    }
    if (eng::GuiLabel* label = number.Get()) {
        const std::int32_t step = NPvpInfo::ConvertTierNum(tier);
        // A tier without a number gives 0, and the label is hidden instead of showing it.
        label->Owner().SetActive(step != 0);
        label->SetText(std::to_string(step));
    }
}

void NSceneChallengeGameRootGui::Start() {
    for (const eng::Ref<NChallengeTeamHpGui>& gauge : {m_PvpTeamHpGui_L, m_PvpTeamHpGui_R}) {
        if (NChallengeTeamHpGui* shown = gauge.Get()) {
            shown->Init();
        }
    }
    if (const NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        if (NUserInstance::sm_Instance.Get()) {
            ShowEmblem(league->m_PvpInfo.PvpPoint(), m_MyChallengeEmblem, m_MyChallengeTierNum);
        }
        // There may be no opponent info; the opponent's emblem then stays as it was.
        if (const std::shared_ptr<NPvpEnemyInfo>& enemy = league->m_PvpEnemyInfo) {
            ShowEmblem(enemy->m_PvpPoint, m_EnemyChallengeEmblem, m_EnemyChallengeTierNum);
        }
    }
    if (eng::GuiToggle* tactical = m_TgTactical.Get()) {
        tactical->Owner().SetActive(false);
    }
    NSceneGameRootGui::Start();
}

void NSceneChallengeGameRootGui::OnClick_AutoSkill() {
    // Only the notice opens; the base handler is not called, so the click switches nothing here.
    NOkMessageBox::OpenNotice("Message_Challange_BtnAuto");
}

void NSceneChallengeGameRootGui::UpdateAutoToggle() {
    if (eng::GuiSprite* autoSkill = m_SpriteAutoSkill.Get()) {
        // The sprite is kept visible whatever the auto setting is, as this override does not read
        // it.
        autoSkill->Owner().SetActive(true);
    }
}

std::string NSceneChallengeGameRootGui::RemainTextOf(float fTime) {
    const double limit = NConstantsCS::Pvp::PVP_GAME_LIMIT_TIME;
    // Not a number, or past the limit: nothing left.
    const double remain = fTime <= limit ? std::max(limit - fTime, 0.0) : 0.0;
    // Rounded down to whole seconds: with a limit of 180, an elapsed 54.5 leaves 125.5, cut to 125
    // and shown as "02:05". The clock therefore reads "00:00" during the last fraction of a
    // second.
    const auto seconds = static_cast<long long>(std::floor(remain));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void NSceneChallengeGameRootGui::SetTime(float fTime) {
    if (eng::GuiLabel* label = m_TimeLabel.Get()) {
        label->SetText(RemainTextOf(fTime));
    }
}
