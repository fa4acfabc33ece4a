/*
 * Covers a running battle with a power-saving screen that lowers the frame rate, skips sounds and
 * switches the current camera off, leaving the troop's life and a state text to see. Open creates
 * the screen from the registered template, Start applies the savings, and Update keeps the camera
 * off and the display current. A slide to the end or a battle past its reward state leads to
 * StopBatteryModeGui, which brings back cameras and frame rate and closes; OnDestroy turns the
 * sound on again. The slide also clears the repeat run's BatteryMode flag, which the end of the
 * battle leaves set.
 */
#include "client/battle/screen/NBatteryModeGui.h"

#include "client/app/NAudioManager.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NBatteryStatusGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Color.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>

namespace {

// Tells the battery screen when the slide-to-leave thumb is held, so that a held thumb does not slide back,
// and moves the slider with the finger that holds it: the thumb takes the touches (the bar has no collider),
// so the bar would never hear the drag that is meant to reach its end.
class NBatteryThumbPress : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NBatteryThumbPress, eng::Component)
public:
    // Set by Start right after the component is added. Without a target, presses and drags are
    // ignored.
    eng::Ref<NBatteryModeGui> m_Target;
    void OnPress(bool pressed) override {
        if (NBatteryModeGui* target = m_Target.Get()) {
            target->OnPressForeground(&Owner(), pressed);
        }
        if (eng::GuiSlider* slider = Slider()) {
            slider->OnPress(pressed);
        }
    }
    void OnDrag(const eng::Vector2& delta) override {
        if (eng::GuiSlider* slider = Slider()) {
            slider->OnDrag(delta);
        }
    }

private:
    eng::GuiSlider* Slider() const {
        NBatteryModeGui* target = m_Target.Get();
        return target ? target->m_STUSlider.Get() : nullptr;
    }
};

// Labels the screen was built without are passed over.
void ShowLabel(const eng::Ref<eng::GuiLabel>& label, bool show) {
    if (label) {
        label->Owner().SetActive(show);
    }
}

}  // namespace

ENG_OPERATIONS(NBatteryThumbPress)

void NBatteryModeGui::Open(bool bShowWarring) {
    // One screen at a time: a second request while one is open changes nothing, not even the
    // repeat run's flag.
    if (sm_Instance) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Stage 10 must be cleared first; with no user instance at all the condition is waived.
    if (!user || user->IsClearStage(10)) {
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            if (eng::SceneObject* made =
                    battle->CreateGui(kPath, nullptr, GameLoad::CachingType::Mortality_LoadStep)) {
                // Stored here as well as in Start, so the guard above holds whether or not Start
                // has run yet.
                sm_Instance = eng::Ref<NBatteryModeGui>(made->GetComponent<NBatteryModeGui>());
            }
        }
        // The flag records the wish for battery mode and is set even if no battle was there to
        // create the screen.
        if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
            repeat->BatteryMode = true;
        }
        return;
    }
    // Reached only while the mode is still locked; callers that pass false get no message and no
    // screen.
    if (bShowWarring) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Usage_BatteryMode"), nullptr, "");
    }
}

void NBatteryModeGui::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NBatteryModeGui>(this);
    if (m_STUSlider && m_STUSlider->Thumb()) {
        m_STUSlider->Thumb()->AddComponent<NBatteryThumbPress>()->m_Target = eng::Ref<NBatteryModeGui>(this);
    }
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
        audio->SetSkipSound(true);
    }
    // The saving rate is a target for this screen only: the saved frame rate stays the player's, so a run
    // that ends while the screen is open does not start at 15 frames next time.
    m_PreFrame = NConfigManager::RenderFrame();
    eng::Application::SetTargetFrameRate(kSavingFrameRate);
    // Fills the bar and the state now, so that they are right before the first Update.
    UpdateDeckHp();
}

void NBatteryModeGui::Update() {
    if (!m_WillClose) {
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        // Relies on the order of the game states: each one after GameItemReward closes the screen.
        // Without a game manager the screen stays open.
        if (battle && battle->GetGameState() > NGameState::NGameState_GameItemReward) {
            StopBatteryModeGui();
        }
        // Tested again because the stop above may have begun the close, and UpdateTurnOffCamera
        // would switch off the camera it has just switched on.
        if (!m_WillClose) {
            UpdateTurnOffCamera();
            UpdateDeckHp();
        }
    }
    // A released thumb slides back in unscaled time, so it moves even when the game's time is
    // stopped. At a speed of 0.5, a thumb let go at 0.6 is back at 0 after 1.2 s.
    if (!m_IsDrag && m_STUSlider) {
        m_STUSlider->SetValue(
            std::clamp(m_STUSlider->Value() - m_MoveSpeed * eng::Time::UnscaledDeltaTime(), 0.0f, 1.0f));
    }
    // Must follow UpdateDeckHp, which writes Ing or Stop; an open pause dialog then overrides
    // that.
    UpdateText();
}

void NBatteryModeGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only if it still points here, so a newer screen would keep its entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Repeated from StopBatteryModeGui, because the screen can also be destroyed without passing
    // through it.
    NConfigManager::UpdateRenderFrame();
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
        audio->SetSkipSound(false);
    }
}

void NBatteryModeGui::UpdateDeckHp() {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    // With no deck the bar, its colour and the state keep their last values.
    if (!deck || deck->m_PlayerList.empty()) {
        return;
    }
    std::int64_t hp = 0;
    std::int64_t hpMax = 0;
    for (const NCardManager::RecordPtr& record : deck->m_PlayerList) {
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        // Only slots 1 to Troop_Member_Max count toward the troop's life; records in other slots,
        // or without a unit or ability, are skipped.
        if (!ability || record->m_DeckSlot < 1 ||
            record->m_DeckSlot > static_cast<int>(NConstantsCS::Troops::Troop_Member_Max)) {
            continue;
        }
        hp += ability->Hp();
        hpMax += ability->GetTotalLifeMax();
    }
    float ratio = 0.0f;
    eng::Color mark{1.0f, 0.0f, 0.0f, 1.0f};
    // Also keeps the division below from a zero maximum; the bar then stays at 0 and the mark is
    // full red.
    if (hp <= 0 || hpMax <= 0) {
        m_State = State::Stop;
    } else {
        m_State = State::Ing;
        // A troop with 3000 of 6000 life gives 0.5 and the colour (1, 0.5, 0.5). From 0.7 up the
        // mark is plain white.
        ratio = static_cast<float>(static_cast<double>(hp) / static_cast<double>(hpMax));
        // From white toward red as the troop weakens below 70 %.
        mark = ratio >= 0.7f ? eng::Color::White() : eng::Color{1.0f, ratio, ratio, 1.0f};
    }
    if (m_SpMark) {
        m_SpMark->SetColor(mark);
    }
    if (m_SlHp) {
        m_SlHp->SetValue(ratio);
    }
}

void NBatteryModeGui::UpdateText() {
    // Not reset here: once the dialog is gone, the next UpdateDeckHp over a filled deck replaces
    // Pause.
    if (NGamePauseDlg::sm_Instance) {
        m_State = State::Pause;
    }
    ShowLabel(m_TxGame, m_State == State::Ing);
    ShowLabel(m_TxStopGame, m_State == State::Stop);
    ShowLabel(m_lbPause, m_State == State::Pause);
}

void NBatteryModeGui::UpdateTurnOffCamera() {
    if (eng::Camera* camera = NUtil::GetCurrentCamera(); camera && camera->Enabled()) {
        camera->SetEnabled(false);
    }
}

void NBatteryModeGui::OnNotify_Slider() {
    // Called on slider changes, so every value short of the full 1.0 is ignored.
    if (!m_STUSlider || m_STUSlider->Value() < 1.0f) {
        return;
    }
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->BatteryMode = false;
    }
    StopBatteryModeGui();
}

void NBatteryModeGui::OnPressForeground(eng::SceneObject* /*go*/, bool isPressed) {
    m_IsDrag = isPressed;
}

void NBatteryModeGui::StopBatteryModeGui() {
    // The slide and the end of the battle can both ask for the close; the second request does
    // nothing.
    if (m_WillClose) {
        return;
    }
    eng::Camera* main = NUtil::GetMainCamera();
    if (main) {
        main->SetEnabled(true);
    }
    // The current camera is the one Update switched off and may differ from the main one, so both
    // are enabled.
    if (eng::Camera* current = NUtil::GetCurrentCamera(); current && current != main) {
        current->SetEnabled(true);
    }
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        root->m_AutoBatteryTime = 0.0f;
    }
    NConfigManager::UpdateRenderFrame();
    OnClick_Close();
}

void NBatteryModeGui::RegisterTemplate() {
    // Runs when an object is made from kPath, the path Open hands to CreateGui. It builds the
    // children and fills the references that the methods above test before use.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NBatteryModeGui>();
        NMessageBoxSlots::BuildFrame(root, *screen, 1280, 720);
        screen->m_SpMark = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("SpMark", &root)->AddComponent<eng::GuiSprite>());
        // One of the three states reads over the troop's life bar; each label shows its term.
        const auto stateLabel = [&root](const char* name, const char* term) {
            eng::GuiLabel* label = NMessageBoxSlots::AddLabel(root, name, 120.0f);
            label->Owner().AddComponent<NLocalize>()->key = term;
            return eng::Ref<eng::GuiLabel>(label);
        };
        screen->m_TxGame = stateLabel("TxGame", "Label_BatteryMode_Game");
        screen->m_TxStopGame = stateLabel("TxStopGame", "Label_BatteryMode_Stop");
        screen->m_lbPause = stateLabel("lbPause", "Label_BatteryMode_Pause");
        auto slider = [&root](const char* name, float y) {
            eng::SceneObject* object = eng::SceneObject::Create(name, &root);
            object->SetLocalPosition({0.0f, y, 0.0f});
            object->AddComponent<eng::GuiSprite>()->SetDimensions(400, 30);
            return object->AddComponent<eng::GuiSlider>();
        };
        NMessageBoxSlots::AddCaptionAt(root, "Label_BatteryMode_Hp", -330.0f, 40.0f, 240);
        screen->m_SlHp = eng::Ref<eng::GuiSlider>(slider("SlHp", 40.0f));
        NMessageBoxSlots::AddCaptionAt(root, "Label_BatteryMode_Slide", 0.0f, -160.0f, 500);
        eng::GuiSlider* leave = slider("STUSlider", -120.0f);
        eng::SceneObject* thumb = eng::SceneObject::Create("Thumb", &leave->Owner());
        // The collider lets the thumb receive the touches that NBatteryThumbPress passes on to the
        // slider.
        thumb->AddComponent<eng::GuiSprite>()->SetCollider(true);
        leave->SetThumb(thumb);
        // The thumb rests at the start; a let-go thumb slides back there.
        leave->SetValue(0.0f);
        // Past the track's end, where the thumb is drawn to leave.
        eng::SceneObject* end = eng::SceneObject::Create("SpEnd", &leave->Owner());
        // With centred sprites the 400 wide track ends at 200, and this 30 wide mark covers 200 to
        // 230.
        end->SetLocalPosition({215.0f, 0.0f, 0.0f});
        end->AddComponent<eng::GuiSprite>()->SetDimensions(30, 30);
        // Bound by name, so the string has to change together with the method. It is added after
        // the starting value is set, which therefore does not call it.
        leave->onChange.emplace_back(screen, "OnNotify_Slider");
        screen->m_STUSlider = eng::Ref<eng::GuiSlider>(leave);
        eng::SceneObject* status = eng::SceneObject::Create("NBatteryStatusGui", &root);
        status->SetLocalPosition({500.0f, 300.0f, 0.0f});
        auto* battery = status->AddComponent<NBatteryStatusGui>();
        battery->m_UISlider = eng::Ref<eng::GuiSlider>(status->AddComponent<eng::GuiSlider>());
        battery->m_BatteryPer =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*status, "BatteryPer", 0.0f));
        // The marks enter m_BatteryState in this order, so reordering the names changes which mark
        // an index yields. All start hidden.
        for (const char* name : {"Unknown", "Charging", "Discharging", "NotCharging", "Full"}) {
            eng::SceneObject* mark = eng::SceneObject::Create(name, status);
            mark->SetActive(false);
            battery->m_BatteryState.emplace_back(mark);
        }
    });
}
