/*
 * Shows the outcome of a hero promotion as a comparison of two cards and six stats. Start creates
 * the two small cards and hides the result frame; UpdatePromotePresentRootGuiForCard later shows
 * the frame and fills it from the promoted unit. The values before the promotion are worked out by
 * building the manager's material unit from the lower row, so that unit's former card data is
 * replaced. While the presentation runs, the skip button speeds up the session's time.
 */
#include "client/heroes/grade/NScenePromotePresentRootGui.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NGuiMaker.h"
#include "client/heroes/grade/NPromotePresentManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/GameLoad.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <array>
#include <memory>

namespace {

// The six stats of the panel, as one unit's ability gives them (0 without a unit).
std::array<std::int64_t, 6> PresentStats(const NPlayer* player) {
    const NAbilityBase* ability = player ? player->m_Ability.Get() : nullptr;
    if (!ability) {
        return {};
    }
    // The order ties the numbers to the three label arrays further down: index 0 is life, 4 is
    // armor for the AdDefance labels and 5 is resist for the ApRegist labels. A change here must
    // be made there as well.
    return {ability->GetLifeMax(), ability->GetManaMax(),  ability->GetAdMax(),
            ability->GetApMax(),   ability->GetArmorMax(), ability->GetResistMax()};
}

// Lets the callers fill a panel in which some labels are not assigned; those are passed over.
void SetPresentText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

void NScenePromotePresentRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NScenePromotePresentRootGui>(this);
}

void NScenePromotePresentRootGui::Start() {
    NSceneRootGuiBase::Start();
    for (std::size_t i = 0; i < m_wgtCard.size(); ++i) {
        // A slot without an object gives no card and is skipped, but it keeps its index, so slot 1
        // is still the after card when slot 0 is empty.
        eng::SceneObject* made = m_wgtCard[i]
                                     ? NGuiMaker::AddChildByPath(kCardPath, m_wgtCard[i].Get(),
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                     : nullptr;
        NUpdateCardInstInfo* card = made ? made->GetComponent<NUpdateCardInstInfo>() : nullptr;
        if (!card) {
            continue;
        }
        // Set before the card receives a hero, so that the first fill already works with the
        // leader mark switched off.
        card->m_bShowLeader = false;
        // The position in m_wgtCard gives the role: 0 is before, 1 is after. Cards in further
        // slots are created but not remembered.
        if (i == 0) {
            m_BeforeCardInfo = eng::Ref<NUpdateCardInstInfo>(card);
        } else if (i == 1) {
            m_AfterCardInfo = eng::Ref<NUpdateCardInstInfo>(card);
        }
    }
    // The frame stays hidden during the presentation and is turned on when the result is filled
    // in.
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(false);
    }
}

void NScenePromotePresentRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Guards against clearing the entry of another instance that has registered itself since.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NScenePromotePresentRootGui::GainText(std::int64_t gain) {
    // Zero counts as a gain and reads "+0". Negative numbers bring their own minus, so no sign is
    // added to them.
    return gain < 0 ? std::to_string(gain) : "+" + std::to_string(gain);
}

void NScenePromotePresentRootGui::UpdatePromotePresentRootGuiForCard(NPlayer* promotePlayer) {
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(true);
    }
    const NCardInstance* shown = promotePlayer ? promotePlayer->CardInst() : nullptr;
    if (!shown) {
        eng::Log::Error("UpdatePromotePresentRootGuiForCard::wrong param");
        return;
    }
    // The card widget gets a copy of its own, because the unit only lends a raw pointer to its
    // instance. The card on the panel then does not depend on how long the unit keeps it.
    const auto promoted = std::make_shared<NCardInstance>(*shown);
    if (NUpdateCardInstInfo* after = m_AfterCardInfo.Get()) {
        after->SetCard_Inst(promoted);
    }
    SetPresentText(m_PromoteCardName, promoted->GetCardDesignation() + " " + promoted->GetCardName());
    // The before values are those of a fresh hero of the row before, not of the player's hero before the
    // promotion (that copy only stood on the stage): both columns then compare rows alike.
    const std::shared_ptr<const NCardData> row =
        promoted->CardData()
            ? NCardInstance::FindCardRow(static_cast<std::uint32_t>(promoted->CardData()->m_DemoteIdx))
            : nullptr;
    // Stays null when there is no lower row or no manager. The before column then reads 0 and the
    // gain equals the full new value, for example 0, 1200 and "+1200".
    NPlayer* before = nullptr;
    if (row) {
        const auto demoted = std::make_shared<NCardInstance>(row);
        if (NUpdateCardInstInfo* card = m_BeforeCardInfo.Get()) {
            card->SetCard_Inst(demoted);
        }
        if (NPromotePresentManager* manager = NPromotePresentManager::sm_Instance.Get()) {
            before = manager->m_MaterialPlayer.Get();
            if (before) {
                // Only the stats are needed, so the unit is built without a model. This must come
                // before PresentStats reads it below, or the numbers would be those of whatever
                // card the unit held earlier.
                before->BuildPlayerNoModel(demoted);
            }
        }
    }
    const std::array<std::int64_t, 6> was = PresentStats(before);
    const std::array<std::int64_t, 6> now = PresentStats(promotePlayer);
    // The arrays hold pointers to the label members, so no references are copied. All three follow
    // the index order of PresentStats.
    const std::array<const eng::Ref<eng::GuiLabel>*, 6> beforeLabels = {
        &m_lbBeforeLife, &m_lbBeforeMana,      &m_lbBeforeAd,
        &m_lbBeforeAp,   &m_lbBeforeAdDefance, &m_lbBeforeApRegist};
    const std::array<const eng::Ref<eng::GuiLabel>*, 6> afterLabels = {
        &m_lbAfterLife, &m_lbAfterMana, &m_lbAfterAd, &m_lbAfterAp, &m_lbAfterAdDefance, &m_lbAfterApRegist};
    const std::array<const eng::Ref<eng::GuiLabel>*, 6> gainLabels = {
        &m_lbAfterLifeAdd, &m_lbAfterManaAdd,      &m_lbAfterAdAdd,
        &m_lbAfterApAdd,   &m_lbAfterAdDefanceAdd, &m_lbAfterApRegistAdd};
    for (std::size_t i = 0; i < was.size(); ++i) {
        SetPresentText(*beforeLabels[i], std::to_string(was[i]));
        SetPresentText(*afterLabels[i], std::to_string(now[i]));
        // With 1000 before and 1250 after, the row reads "1000", "1250" and "+250".
        SetPresentText(*gainLabels[i], GainText(now[i] - was[i]));
    }
}

void NScenePromotePresentRootGui::SetActiveSkipButton(bool active) {
    if (eng::SceneObject* skip = m_SkipButton.Get()) {
        skip->SetActive(active);
    }
}

void NScenePromotePresentRootGui::OnClick_Skip() {
    // Skipping does not end the presentation here; it makes time run at the skip scale. The button
    // is hidden at once, since a second press would have nothing to add.
    NSession::SetTimeScale(NPromotePresentManager::kSkipTimeScale);
    SetActiveSkipButton(false);
}

void NScenePromotePresentRootGui::OnClick_ChangeToPreStage() {
    if (NPromotePresentManager* manager = NPromotePresentManager::sm_Instance.Get()) {
        // The way back is the manager's decision; this screen only passes the press on.
        manager->ChangeToPreStage();
    }
}
