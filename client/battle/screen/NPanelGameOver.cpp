/*
 * Runs the defeat panel from its opening to a paid revival. Start settles the continue offer, puts
 * the defeat tint on the main camera and shows the result buttons, and Update then blends the tint
 * in. A buy button goes through AskContinue, which checks the balance and opens the price dialog;
 * the dialog's yes calls back by operation name into SendContinue, which ends the repeat series
 * and sends the request. RecoverScreen blends the saved look back and closes the panel. The
 * operation names passed as strings must match those in the header's ENG_OPERATIONS list.
 */
#include "client/battle/screen/NPanelGameOver.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"
#include "client/battle/screen/results/NVictoryOrDefeatDirectGui.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ColorGrading.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelGameOver::Awake() {
    sm_Instance = eng::Ref<NPanelGameOver>(this);
}

void NPanelGameOver::Start() {
    NGuiBase::Start();
    OfferContinue();
    if (eng::Camera* camera = eng::Camera::Main()) {
        if (auto* grading = camera->Owner().GetComponent<eng::ColorGrading>()) {
            m_ColorGradingEffect = eng::Ref<eng::ColorGrading>(grading);
            // The camera's own texture and blend amount are read before the defeat texture
            // replaces them; RecoverScreen has no other source for the look it restores.
            m_LUT_Backup = grading->LutTexture();
            m_BlendValue = grading->BlendAmount();
            grading->SetLutTexture(m_LUT);
            m_BlendProcTime = 0.0f;
            if (m_BlendDuration > 0.0f) {
                // Flag 1 is set only for a positive duration, which keeps Update from dividing by
                // zero.
                m_BlendFlag = 1;
            }
        }
    }
    if (NGameResultButtonContainer* buttons = m_BtnContainer.Get()) {
        buttons->SetButtonActive(true);
    }
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::Lose_Game);
}

// Settles which of three states the panel shows. With the mode allowed and a continue left, the
// offer appears; with the mode allowed and none left, the note appears; in other modes neither
// does. Without a running battle it returns before touching anything.
void NPanelGameOver::OfferContinue() {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return;
    }
    m_useRetryRuby = 0;
    m_useRetryDia = 0;
    // All three start hidden, and the code below turns on at most the ruby offer or the note, so
    // the diamond offer stays off.
    for (auto* object : {m_NoMoreObj.Get(), m_ContinueObj.Get(), m_ContinueDiamond.Get()}) {
        if (object) {
            object->SetActive(false);
        }
    }
    const bool allowed = AllowsContinue(battle->GetGameMode());
    if (allowed) {
        // The ruby price is taken from the constants only in a mode that allows the continue;
        // elsewhere it keeps the 0 set above.
        m_useRetryRuby = static_cast<std::int32_t>(NConstantsCS::AdventureDefine::COMMON_CONTINUE_RUBY);
    }
    // Opening the panel uses the battle's one continue up, whether or not the player buys it.
    const bool remains = battle->m_GameContinue >= 1;
    if (remains) {
        --battle->m_GameContinue;
    }
    if (eng::SceneObject* offer = m_ContinueObj.Get()) {
        offer->SetActive(allowed && remains);
    }
    if (eng::SceneObject* note = m_NoMoreObj.Get()) {
        note->SetActive(allowed && !remains);
    }
    // The captions are written only while a continue was left, as the offer that carries them is
    // hidden otherwise.
    if (remains) {
        const std::string format = NUtil::Localize("Label_GameRetry");
        if (eng::GuiLabel* label = m_lbRetryRuby.Get()) {
            label->SetText(eng::TextFormat::Format(format, m_useRetryRuby));
        }
        if (eng::GuiLabel* label = m_lbRetryDia.Get()) {
            label->SetText(eng::TextFormat::Format(format, m_useRetryDia));
        }
    }
    // Laid out last, once it is settled which objects are active.
    if (eng::GuiGrid* grid = m_ContinueGrid.Get()) {
        grid->Reposition();
    }
}

void NPanelGameOver::Update() {
    eng::ColorGrading* grading = m_ColorGradingEffect.Get();
    if (m_BlendFlag != 1 || !grading) {
        return;
    }
    // The amount runs from 1 down to 0: with a duration of 1 s, 0.25 s in gives p = 0.25 and an
    // amount of 0.75. The clamp makes a late frame end exactly on 0, and the flag then stops the
    // work.
    const float p = std::clamp(m_BlendProcTime / m_BlendDuration, 0.0f, 1.0f);
    grading->SetBlendAmount(1.0f - p);
    if (p >= 1.0f) {
        m_BlendFlag = 0;
    }
    // Time is added after the amount is set, so the first frame starts at the full amount of 1.
    m_BlendProcTime += eng::Time::DeltaTime();
}

void NPanelGameOver::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the panel still registered clears the reference; if a newer one has taken it over in
    // Awake, the old one's end must not wipe it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// A mode has to be listed here to offer a continue; a new mode gets none until it is added.
bool NPanelGameOver::AllowsContinue(NGameMode gameMode) {
    switch (gameMode) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DailyDungeon:
        case NGameMode::Story:
            return true;
        default:
            return false;
    }
}

void NPanelGameOver::OnClick_ContinueGameByRuby() {
    AskContinue(WealthType::Ruby, m_useRetryRuby, "Message_Common_NotEnoughtJewelCount",
                "OnNotify_ContinueGameByRuby");
}

void NPanelGameOver::OnClick_ContinueGameByDia() {
    AskContinue(WealthType::Diamond, m_useRetryDia, "Message_Common_NotEnoughtDiamondCount",
                "OnNotify_ContinueGameByDia");
}

// Shared by both wealths. The two buttons differ only in the balance they check, the shortfall
// text and the operation that the dialog's yes calls on this panel.
void NPanelGameOver::AskContinue(WealthType wealth, std::int32_t price, const char* shortTerm,
                                 const char* yesOperation) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // With no user loaded the balance counts as 0, so a positive price leads to the shortfall box.
    const std::int64_t owned = !user ? 0 : wealth == WealthType::Diamond ? user->Diamond() : user->Ruby();
    // A balance equal to the price is enough. With a price of 30 and 10 owned, the box names the
    // missing 20; the price is widened first so the subtraction is done in 64 bits.
    if (price > owned) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize(shortTerm), static_cast<std::int64_t>(price) - owned),
            nullptr, "");
        return;
    }
    std::string text = NUtil::Localize("Message_InGame_Revival");
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (battle && NRepeatGameInven::Repeating(battle->GetGameMode())) {
        // Buying the continue ends the series of repeat battles, and the player is told so first.
        text = eng::TextFormat::Format("{0}\n{1}", text, NUtil::Localize("Message_InGame_CancleAutoRepeat"));
    }
    NYSPriceDlg::OpenNYSPriceDlg(NUtil::Localize("Label_Common_Notify"), text,
                                 NUtil::Localize("Label_InGame_Revival"), wealth, price, this, yesOperation,
                                 nullptr, "");
}

void NPanelGameOver::OnNotify_ContinueGameByRuby() {
    SendContinue(WealthType::Ruby);
}

void NPanelGameOver::OnNotify_ContinueGameByDia() {
    SendContinue(WealthType::Diamond);
}

// Ends the repeat series first and only then refreshes the screen's repeat display, so that the
// refresh comes after the stop. Both happen even when no battle or session is there to send the
// request with.
void NPanelGameOver::SendContinue(WealthType wealth) {
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->UpdateAutoRepeat();
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    NSession* session = NSession::sm_Session();
    if (!battle || !session) {
        return;
    }
    session->StartTask(session->Process_AdventureContinue(battle->GetGameMode(), wealth));
}

void NPanelGameOver::RecoverScreen() {
    // The colours blend back on the camera's effect itself and the panel closes at once: waiting for the
    // blend to end before closing left the panel over the revived troop wherever no blend could run.
    if (eng::ColorGrading* grading = m_ColorGradingEffect.Get()) {
        // With any flag but 1, Update leaves the blend amount alone, so it cannot overwrite the
        // blend that the effect now runs by itself.
        m_BlendProcTime = 0.0f;
        m_BlendFlag = m_BlendDuration > 0.0f ? 2 : 0;
        grading->BlendTo(1.0f, m_BlendDuration, eng::ColorGrading::Look{m_LUT_Backup, m_BlendValue});
    }
    if (eng::GuiTweenAlpha* frame = m_TwFrame.Get()) {
        frame->ResetToBeginning();
        frame->PlayForward();
    }
    OnNotify_Close();
}

void NPanelGameOver::OnClick_ShowStatistic() {
    NPanelBattleStatisticDlg::Open();
}

// Registers the builder that makes the panel in code: the frame, both offers, the statistics
// button, the note, the victory or defeat display and the row of result buttons. The references
// set here are the ones the methods above test before use.
void NPanelGameOver::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGameOver>();
        NMessageBoxSlots::BuildFrame(root, *panel, 700, 420);
        panel->m_LUT = kDefeatLut;
        // One offer per wealth: its object, its price caption and its buy button, above the row of the
        // result's buttons (at the row's height the Repeat button took the revival's touch).
        constexpr float kOfferY = 110.0f;
        // Both offers are placed at the same spot, which works because OfferContinue never shows
        // them together. The operation is passed as text and is looked up on the panel when the
        // button is clicked.
        auto offer = [&](const char* name, eng::Ref<eng::SceneObject>& object, eng::Ref<eng::GuiLabel>& price,
                         const char* priceName, const char* buttonName, const char* operation) {
            eng::SceneObject* made = NMessageBoxSlots::AddChild(root, name, 0.0f, kOfferY);
            object = eng::Ref<eng::SceneObject>(made);
            price = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*made, priceName, 60.0f));
            NMessageBoxSlots::AddButton(*made, buttonName, 0.0f, 0.0f, panel, operation,
                                        "Label_InGame_Revival");
        };
        offer("ContinueObj", panel->m_ContinueObj, panel->m_lbRetryRuby, "lbRetryRuby", "Btn_ContinueRuby",
              "OnClick_ContinueGameByRuby");
        offer("ContinueDiamond", panel->m_ContinueDiamond, panel->m_lbRetryDia, "lbRetryDia",
              "Btn_ContinueDia", "OnClick_ContinueGameByDia");
        NMessageBoxSlots::AddButton(root, "Btn_Statistic", 0.0f, -150.0f, panel, "OnClick_ShowStatistic",
                                    "Label", "Label_Statistic");
        eng::SceneObject* noMore = NMessageBoxSlots::AddChild(root, "NoMoreObj", 0.0f, kOfferY);
        panel->m_NoMoreObj = eng::Ref<eng::SceneObject>(noMore);
        // The note says why no revival is offered: it stood empty where the offer was.
        NMessageBoxSlots::AddLabel(*noMore, "lbNoMore", 0.0f)->Owner().AddComponent<NLocalize>()->key =
            "Label_InGame_NoMoreRevival";
        NVictoryOrDefeatDirectGui::AddTo(root);
        // The button row comes from its own template. If that is not registered when this builder
        // runs, the reference stays unset and Start skips the buttons.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            panel->m_BtnContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
    });
}
