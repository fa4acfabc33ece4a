/*
 * Presents a finished compose. It prepares a card widget on waking, keeps its frame hidden until
 * it is handed the unit that carries the new hero, then offers a way out or a paid retry. The
 * retry checks balance and hero, asks for confirmation, checks both again and only then starts the
 * request on the session. The retry finds the hero through the session's selected guid, so that
 * selection has to stay in place while the dialog is open.
 */
#include "client/heroes/grade/NComposeResultDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// The balance check's own box tells a shortfall.
constexpr int kComposeRetryShortfallBox = 1;

// Gives null without a session and when the collection has no hero under the selected guid, so
// callers have to test the result.
NTroopDic::CardPtr ComposeResultHero() {
    const NSession* session = NSession::sm_Session();
    return session ? NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid()) : nullptr;
}

void SetComposeResultNumber(const eng::Ref<eng::GuiLabel>& label, std::int64_t value) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::to_string(value));
    }
}

}  // namespace

void NComposeResultDlg::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NComposeResultDlg>(this);
    // A card widget that is already wired is kept; one is made only if the layout has a place for
    // it.
    if (eng::SceneObject* base = m_wgtCard.Get(); base && !m_CardInfo) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made = manager ? manager->PushDialog(NConstants::Hero_CardInfoSmall_Path, base,
                                                               GameLoad::CachingType::Mortality_LoadStep)
                                         : nullptr;
        NUpdateCardInstInfo* card = made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr;
        // With no manager, or when the pushed object has no such component, a bare widget on a new
        // child takes its place, so m_CardInfo is set on either path.
        if (!card) {
            card = eng::SceneObject::Create("Card", base)->AddComponent<NUpdateCardInstInfo>();
        }
        card->SetLeader(false);
        m_CardInfo = eng::Ref<NUpdateCardInstInfo>(card);
    }
    // Hidden until UpdateComposeResultCard has a hero to show, so the unfilled labels are not
    // seen.
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(false);
    }
    // The condition groups as (session and grade-6 flag), so a missing session gives the ordinary
    // price. The price is read once here, which keeps the label, both balance checks and the
    // confirmation text on the same figure.
    const NSession* session = NSession::sm_Session();
    m_RetryConst = session && session->m_IsCompose6Grade ? NDataManager::GetPrice6GradeComposeRetry()
                                                         : NDataManager::GetPriceComposeRetry();
}

void NComposeResultDlg::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NComposeResultDlg::UpdateComposeResultCard(NPlayer* composePlayer) {
    const NCardInstance* hero = composePlayer ? composePlayer->CardInst() : nullptr;
    // Returning here leaves the frame as it was, which is hidden if no hero has been shown yet.
    if (!hero) {
        eng::Log::Info("UpdateComposeResultCard::wrong param");
        return;
    }
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(true);
    }
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        // The widget is given the collection's own entry for this guid, not the pointer taken from
        // the unit.
        card->SetCard_Inst(NCardTroopInven::TroopDic().FindCardInst(hero->CardGuid()));
    }
    if (eng::GuiLabel* name = m_lbCardName.Get()) {
        name->SetText(hero->GetCardDesignation() + " " + hero->GetCardName());
    }
    // A unit without stats shows 0 in all six labels, so no placeholder text from the layout stays
    // visible.
    const NAbilityBase* stats = composePlayer->m_Ability.Get();
    SetComposeResultNumber(m_lbLife, stats ? stats->GetLifeMax() : 0);
    SetComposeResultNumber(m_lbMana, stats ? stats->GetManaMax() : 0);
    SetComposeResultNumber(m_lbAd, stats ? stats->GetAdMax() : 0);
    SetComposeResultNumber(m_lbAp, stats ? stats->GetApMax() : 0);
    SetComposeResultNumber(m_lbAdDefance, stats ? stats->GetArmorMax() : 0);
    SetComposeResultNumber(m_lbApRegist, stats ? stats->GetResistMax() : 0);
    if (eng::GuiLabel* cost = m_lbRetryCost.Get()) {
        // A price of 100 reads "x100".
        cost->SetText(eng::TextFormat::Format("x{0}", m_RetryConst));
    }
}

void NComposeResultDlg::OnClick_ChangeToPreSceneStage() {
    NSession* session = NSession::sm_Session();
    // Tested before the manager changes stage, because that call pops the stage stack this check
    // reads. With a hero stage on the stack the guid is kept, as that is the stage the player goes
    // back to; otherwise the selection is dropped.
    if (session && !session->ExistSceneStage(NSceneStage::SceneStage_Hero)) {
        session->SetSelectCardGuid("");
    }
    if (NHeroComposeDirectionManager* manager = NHeroComposeDirectionManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NComposeResultDlg::OnClick_ComposeReTry() {
    // The check opens its own shortfall box, so a failure needs no further message here.
    if (!NUserInstance::CheckWealthBalance(WealthType::Diamond, m_RetryConst, kComposeRetryShortfallBox)) {
        return;
    }
    if (!ComposeResultHero()) {
        eng::Log::Info("Error_CardInst");
        return;
    }
    // Confirming runs OnClick_ComposeReTryExec on this dialog by name; the other answer is given
    // no operation.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("Message_Hero_Compose_0002"), m_RetryConst),
        NMessageBoxSlots::MakeRecord(this, "OnClick_ComposeReTryExec"), std::nullopt);
}

// Repeats the checks of OnClick_ComposeReTry, because the balance and the collection can change
// while the confirmation box is open.
void NComposeResultDlg::OnClick_ComposeReTryExec() {
    if (!NUserInstance::CheckWealthBalance(WealthType::Diamond, m_RetryConst, kComposeRetryShortfallBox)) {
        return;
    }
    NSession* session = NSession::sm_Session();
    const NTroopDic::CardPtr hero = ComposeResultHero();
    if (!session || !hero) {
        eng::Log::Info("Error_CardInst");
        return;
    }
    // Started on the session and not on this dialog, so the request is not tied to the dialog's
    // lifetime.
    session->StartTask(session->Process_CardComposeRetry(hero), "Process_CardComposeRetry");
}

void NComposeResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NComposeResultDlg>();
        // The card, labels and buttons all hang from this frame, not from the root, so one
        // SetActive call shows or hides them together.
        eng::SceneObject* frame = eng::SceneObject::Create("guiFrame", &root);
        dialog->m_guiFrame = eng::Ref<eng::SceneObject>(frame);
        dialog->m_wgtCard = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("wgtCard", frame));
        const auto label = [&](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*frame, name, y));
        };
        dialog->m_lbCardName = label("lbCardName", 160.0f);
        dialog->m_lbLife = label("lbLife", 100.0f);
        dialog->m_lbMana = label("lbMana", 70.0f);
        dialog->m_lbAd = label("lbAd", 40.0f);
        dialog->m_lbAp = label("lbAp", 10.0f);
        dialog->m_lbAdDefance = label("lbAdDefance", -20.0f);
        dialog->m_lbApRegist = label("lbApRegist", -50.0f);
        dialog->m_lbRetryCost = label("lbRetryCost", -100.0f);
        NMessageBoxSlots::AddButton(*frame, "Btn_ReTry", -150.0f, -160.0f, dialog, "OnClick_ComposeReTry",
                                    "Label_ReTry");
        NMessageBoxSlots::AddButton(*frame, "Btn_Ok", 150.0f, -160.0f, dialog,
                                    "OnClick_ChangeToPreSceneStage", "Label_Ok");
    });
}
