/*
 * Builds the options dialog and keeps its widgets in step with the stored settings.
 * RegisterTemplate lays out tabs, rows and buttons and fills the dialog's references; Start then
 * shows the publisher's group, fills the language list and calls InitGui, which reads the settings
 * into the widgets. A settings handler usually writes NConfigManager and then redraws from it, so
 * the stored value, not the touched toggle, decides what is shown. Graphics changes go through
 * UpdateGraphicOption, which also tells the camera. The account and help buttons start session
 * tasks, push other dialogs or open web pages.
 */
#include "client/app/NGameOptionGui.h"

#include "client/app/NApplication.h"
#include "client/app/NGameOptionCouponDlg.h"
#include "client/app/NGameOptionGui_PUBMenu.h"
#include "client/app/NMainCamera.h"
#include "client/app/NObjectVisibleToggle.h"
#include "client/app/NPanelMd5Gui.h"
#include "client/app/NPlaySound.h"
#include "client/app/NShaderConstants.h"
#include "client/app/NSoundClips.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NTermLanguage.h"
#include "client/gui/NEventDelegate.h"
#include "client/gui/NGoogleBtn.h"
#include "client/gui/NGuiClickEventGui.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NTermCaption.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/platform/Hubkit_ActivityProxy.h"
#include "client/net/platform/NEventWebpage.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/i18n/TermStore.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace {

// An https host, or a stand-in on this machine's loopback (which has no certificate to offer).
bool IsHttps(std::string_view host) {
    if ((host.starts_with("https://") && host.size() > 8) || eng::Http::IsLoopbackHttp(host)) {
        return true;
    }
    eng::Log::Error("Option web page refused: the host is not https");
    return false;
}

void SetToggle(const eng::Ref<eng::GuiToggle>& toggle, bool value) {
    if (toggle) {
        toggle->Set(value);
    }
}

// On shows the setting, Off its negation.
void SetPair(const eng::Ref<eng::GuiToggle>& on, const eng::Ref<eng::GuiToggle>& off, bool value) {
    SetToggle(on, value);
    SetToggle(off, !value);
}

// The notification pairs: On exactly at 1, Off exactly at 0, neither for any other stored value.
void SetPushPair(const eng::Ref<eng::GuiToggle>& on, const eng::Ref<eng::GuiToggle>& off, int value) {
    SetToggle(on, value == 1);
    SetToggle(off, value == 0);
}

// Turns on the chosen toggle and leaves switching off its neighbours to the radio group that
// AddChoices puts them in. An index outside the list, such as -1 or 4 for four toggles, changes
// nothing.
void SetToggleAt(const std::vector<eng::Ref<eng::GuiToggle>>& toggles, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < toggles.size()) {
        SetToggle(toggles[static_cast<std::size_t>(index)], true);
    }
}

// One row of the graphics presets: level, battle light shader, resolution, bloom, colour grading, depth of
// field, ambient occlusion.
struct GraphicPreset {
    int level;
    bool lightShader;
    int resolution;
    bool bloom;
    bool colorCollect;
    bool dof;
    bool ssao;
};
// The row is the button's position and the level inside it is what gets stored, and the two
// differ: button 1 stores level 2 and button 3 stores level 4. GraphicButtonOf is the way back and
// AddGraphicPage adds one caption for each row, so a new row needs a change in both.
constexpr GraphicPreset kGraphicPresets[] = {
    {0, false, 0, false, false, false, false},
    {2, false, 1, true, true, false, false},
    {3, true, 2, true, true, false, false},
    {4, true, 2, true, true, false, true},
};

// Works on a copy and swaps character for character, so the length stays the same: "a b c" with '
// ' and '_' gives "a_b_c".
std::string Replace(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out) {
        if (c == from) {
            c = to;
        }
    }
    return out;
}

// An empty reference is skipped, so callers can name groups that a layout does not have.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// A link button: disabled with the "linked" text once the account uses the platform, else enabled with the
// "link" text.
void SetLinkButton(const eng::Ref<eng::GuiButton>& button, const eng::Ref<eng::GuiLabel>& label, bool linked,
                   const char* linkedTerm, const char* linkTerm) {
    if (button) {
        // The label is set even if the button reference is empty; the two are independent.
        button->SetIsEnabled(!linked);
    }
    SetLabel(label, NUtil::Localize(linked ? linkedTerm : linkTerm));
}

// Signing in with a platform and linking it later count the same. The link buttons and the check
// in LinkPlatform both ask here, so a button shown as linked and a refused link agree.
bool UsesPlatform(PlatformCode code) {
    return NPlatformLoginManager::IsLoginAtPlatformCode(code) ||
           NPlatformLoginManager::IsLinkedAtPlatformCode(code);
}

// False without a session as well, so false does not prove that a player is signed in.
// UpdatePlatformLoginButtons tests the session separately for that reason.
bool AtTitle(const NSession* session) {
    return session && session->CurrentStage() == NSceneStage::SceneStage_Title;
}

}  // namespace

void NGameOptionGui::Awake() {
    // Known from the moment it is made, so a second press of the options button in the same frame opens
    // no second dialog.
    sm_Instance = this;
}

void NGameOptionGui::Start() {
    NGuiBase::Start();
    sm_Instance = this;
    // The publisher and sign-in groups start hidden. This has to run before InitGui at the end of
    // Start, because UpdatePlatformLoginButtons may show a sign-in group again from there.
    for (const auto* group : {&m_wgIOSGroup, &m_wgAOSGroup, &m_PUB_Ostrel, &m_PUB_Kelvoa, &m_PUB_Tarn}) {
        SetShown(*group, false);
    }
    if (NSession* session = NSession::sm_Session()) {
        switch (session->m_publisher) {
            case NSession::Publisher::Varento:
                SetShown(m_PUB_Ostrel, true);
                break;
            case NSession::Publisher::Kelvoa:
                SetShown(m_AccountLinkRewardObject, false);
                // This publisher offers no link reward, so the slot is emptied with a null item.
                // UpdateAccountLinkReward returns early for the same publisher, which keeps
                // InitGui from filling the slot again.
                if (NUpdateItemInfo* slot = m_AccountLinkReward.Get()) {
                    sm_OnAccountLinkRewardChanged.Run(*slot, nullptr);
                }
                SetShown(m_PUB_Kelvoa, true);
                break;
            case NSession::Publisher::Tarn:
                SetShown(m_PUB_Tarn, true);
                break;
            default:
                break;
        }
    }
    FillLanguages();
    if (m_LanguagePop) {
        // A choice of one language, or of none, is no choice, so the list is hidden. The count is
        // right only once FillLanguages has run.
        m_LanguagePop->Owner().SetActive(m_LanguagePop->Items().size() > 1);
    }
    InitGui();
}

void NGameOptionGui::OnEnable() {
    NGuiBase::OnEnable();
    // A caller asks for a page by setting sm_InitTab before the dialog is enabled. The number is a
    // position in m_Option, so 2 opens the Game page. Zero means no request and leaves the first
    // tab that AddPage switched on.
    if (sm_InitTab >= 1) {
        for (std::size_t i = 0; i < m_Option.size(); ++i) {
            SetToggle(m_Option[i], static_cast<int>(i) == sm_InitTab);
        }
        // The request counts once; without this reset the next opening would land on the same
        // page.
        sm_InitTab = 0;
    }
}

// Reads the current values into the widgets. It mostly only reads, but InitFrameToggles can store
// a new frame rate when the saved one is not on offer.
void NGameOptionGui::InitGui() {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (std::shared_ptr<const NPolicyData> policy = data->PolicyData()) {
            SetLabel(m_TxBundleVersion, std::to_string(policy->m_BundleVersion));
        }
    }
    // The account-link reward waits for the achievement store.
    const std::string key = NSession::sm_Session() ? NSession::sm_Session()->SessoinKey() : std::string();
    // Without a session, or with one that has no key yet, there is no id to show, so the caption
    // is hidden and the value cleared together.
    if (key.empty()) {
        if (m_TxUserGuidLabel) {
            m_TxUserGuidLabel->Owner().SetActive(false);
        }
        SetLabel(m_TxUserGuid, "");
    } else {
        if (m_TxUserGuidLabel) {
            m_TxUserGuidLabel->Owner().SetActive(true);
        }
        // The id is the part of the key before the first colon: "1234:abcd" shows "1234". A key
        // without a colon is taken whole, because find then returns npos.
        SetLabel(m_TxUserGuid, key.substr(0, key.find(':')));
    }
    SetLabel(m_TxGameVersion, eng::Platform::GetDevice().ApplicationVersion());
    if (m_MusicSlider) {
        m_MusicSlider->SetValue(NConfigManager::VolumeMusic());
    }
    if (m_EffectSlider) {
        m_EffectSlider->SetValue(NConfigManager::VolumeEffect());
    }
    if (m_VoiceSlider) {
        m_VoiceSlider->SetValue(NConfigManager::VolumeVoice());
    }
    RefreshMute();
    UpdateSkipUltimate();
    UpdatePushDay();
    UpdatePushNight();
    UpdatePushCrystal();
    UpdatePushDagger();
    UpdateSkipAchieve();
    UpdateSkipCombine();
    UpdateSkipCamera();
    UpdateSimpleReward();
    // The quality is stored as a level and has to be turned into a button position first, while
    // the resolution on the next line is stored as the position itself.
    SetToggleAt(m_GraphicToggles, GraphicButtonOf(NConfigManager::GragrapicQuality()));
    SetToggleAt(m_ScreenResToggles, NConfigManager::ScreenResolution());
    InitFrameToggles();
    RefreshGraphicToggles();
    SetLabel(m_DeviceName, NConfigManager::smDeviceName);
    UpdatePlatformLoginButtons();
    UpdateAccountLinkReward();
}

// Follows the data from the achievement to its account-link step, to the step's reward and to the
// one item that stands for that reward, then passes the item to the slot. A missing link in the
// chain leaves the slot as it was.
void NGameOptionGui::UpdateAccountLinkReward() {
    NSession* session = NSession::sm_Session();
    NUpdateItemInfo* slot = m_AccountLinkReward.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if ((session && session->m_publisher == NSession::Publisher::Kelvoa) || !slot || !data) {
        return;
    }
    std::shared_ptr<const NAchieveData> achieve = data->FindAchieveDataMap(m_AccountLinkIndex);
    const NAchieveData::DetailStep* step =
        achieve ? achieve->GetDetail(NAchieveDetailType::Account_Interlock) : nullptr;
    if (!step || !step->m_RewardData) {
        return;
    }
    std::shared_ptr<const NItemData> item;
    // GetRewardRepresentative fills both variables by reference; the 1 is the starting value of
    // the count.
    int count = 1;
    NDataManager::GetRewardRepresentative(step->m_RewardData.get(), item, count);
    std::shared_ptr<NItemInstance> instance;
    // Without a representative item the instance stays null and the slot's handler still runs, as
    // it does in Start, where null empties the slot.
    if (item) {
        instance = std::make_shared<NItemInstance>(item);
        instance->BaseInfo().item_count = static_cast<std::uint32_t>(count);
    }
    sm_OnAccountLinkRewardChanged.Run(*slot, std::move(instance));
    // The table is laid out after the slot has been told its item, so that it can take account of
    // the new content.
    if (eng::GuiTable* table = m_AccountLinkTable.Get()) {
        table->Reposition();
    }
}

// Sound.

void NGameOptionGui::RefreshMute() {
    SetToggle(m_MusicMuteToggle, NConfigManager::MuteMusic());
    SetToggle(m_EffectMuteToggle, NConfigManager::MuteEffect());
    SetToggle(m_VoiceMuteToggle, NConfigManager::MuteVoice());
}

// Runs as the slider moves. The mute toggles are read again after the volume is stored, so they
// show the mute state as it stands after the setter. The effect and voice sliders work the same
// way.
void NGameOptionGui::OnChange_BGM() {
    if (m_MusicSlider) {
        NConfigManager::SetVolumeMusic(m_MusicSlider->Value());
    }
    RefreshMute();
}

void NGameOptionGui::OnChange_Effect() {
    if (m_EffectSlider) {
        NConfigManager::SetVolumeEffect(m_EffectSlider->Value());
    }
    RefreshMute();
}

void NGameOptionGui::OnChange_Voice() {
    if (m_VoiceSlider) {
        NConfigManager::SetVolumeVoice(m_VoiceSlider->Value());
    }
    RefreshMute();
}

// Negates the stored mute instead of reading the toggle, which has already flipped by the time
// this runs. The refresh then shows the stored state, so the toggle cannot drift from it.
void NGameOptionGui::OnClick_BGM() {
    NConfigManager::SetMuteMusic(!NConfigManager::MuteMusic());
    RefreshMute();
}

void NGameOptionGui::OnClick_Effect() {
    NConfigManager::SetMuteEffect(!NConfigManager::MuteEffect());
    RefreshMute();
}

void NGameOptionGui::OnClick_Voice() {
    NConfigManager::SetMuteVoice(!NConfigManager::MuteVoice());
    RefreshMute();
}

// Frame rate.

void NGameOptionGui::OnClick_Frame(int nValue) {
    // The value is a position in m_GameFrameValue, not a rate: with {30, 60} in the list, 1 stores
    // 60. The toggle is set first, so it follows the touch even when the constants are absent or
    // too short, and no rate is stored then.
    SetToggleAt(m_FrameToggles, nValue);
    NConstants* constants = NConstants::sm_Instance.Get();
    if (constants && nValue >= 0 && static_cast<std::size_t>(nValue) < constants->m_GameFrameValue.size()) {
        NConfigManager::SetRenderFrame(constants->m_GameFrameValue[static_cast<std::size_t>(nValue)]);
    }
}

// Finds the button for the stored rate. With {30, 60} in the list, a stored 60 gives position 1. A
// stored 45 is not on offer, so 30 is stored in its place and the first toggle is turned on.
void NGameOptionGui::InitFrameToggles() {
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants) {
        return;
    }
    const std::vector<int>& values = constants->m_GameFrameValue;
    auto found = std::find(values.begin(), values.end(), NConfigManager::RenderFrame());
    int index = 0;
    if (found == values.end()) {
        NConfigManager::SetRenderFrame(30);
    } else {
        index = static_cast<int>(found - values.begin());
    }
    SetToggleAt(m_FrameToggles, index);
}

// Graphics.

int NGameOptionGui::GraphicButtonOf(int level) {
    // The way back from a stored level to its button in kGraphicPresets: level 4 gives button 3.
    // Level 0 and levels without a row, such as 1, give the first button.
    switch (level) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

void NGameOptionGui::OnClick_Graphic(int nValue) {
    // The value indexes the preset table below, so anything outside it is dropped before a toggle
    // or setting changes.
    if (nValue < 0 || nValue >= static_cast<int>(std::size(kGraphicPresets))) {
        return;
    }
    SetToggleAt(m_GraphicToggles, nValue);
    const GraphicPreset& preset = kGraphicPresets[nValue];
    // Touching the level already in use does not load its preset again, so effects the player has
    // since switched by hand keep their values. The options are still checked and applied, but no
    // message appears.
    if (NConfigManager::GragrapicQuality() == preset.level) {
        UpdateGraphicOption();
        return;
    }
    NConfigManager::SetGragrapicQuality(preset.level);
    // The battle's light shader follows the level once a battle manager takes it.
    SetScreenResolution(preset.resolution);
    // A preset writes these four effects besides the level and the resolution; FXAA, sunshine,
    // cloud shadow and blur keep the player's choice. Button 3, for example, stores level 4 and
    // resolution 2, with bloom, colour grading and ambient occlusion on and depth of field off.
    NConfigManager::SetOnBloom(preset.bloom);
    NConfigManager::SetOnColorCollect(preset.colorCollect);
    NConfigManager::SetOnDof(preset.dof);
    NConfigManager::SetOnScreenAmbient(preset.ssao);
    // Comes after the setters, because it checks the stored depth of field and ambient occlusion
    // and may switch both off again before the camera takes them.
    UpdateGraphicOption();
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Option_GraphicSet_Name"),
                                  NUtil::Localize("Message_Option_GraphicSet"), nullptr, "");
}

// Stores first, then applies: UpdateScreenResolution takes no argument and so depends on the
// stored value. An unchanged value returns before either step, which keeps a repeated touch or a
// preset of equal resolution from applying it again.
void NGameOptionGui::SetScreenResolution(int nValue) {
    if (nValue == NConfigManager::ScreenResolution()) {
        return;
    }
    NConfigManager::SetScreenResolution(nValue);
    NConfigManager::UpdateScreenResolution();
    SetToggleAt(m_ScreenResToggles, nValue);
}

void NGameOptionGui::UpdateGraphicOption() {
    // The one way for an effect change to reach the screen. If ambient occlusion or depth of field
    // is on while NShaderConstants is not enabled, both are switched off and the player is told.
    // The toggles are redrawn after this correction and the camera is told last, so both see the
    // final settings.
    if ((NConfigManager::OnScreenAmbient() || NConfigManager::OnDof()) && !NShaderConstants::IsEnable()) {
        NConfigManager::SetOnScreenAmbient(false);
        NConfigManager::SetOnDof(false);
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Option_Need_DeviceErr"), nullptr, "");
    }
    RefreshGraphicToggles();
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        camera->ApplyGraphicOption();
    }
}

// Only shows what is stored and writes nothing, so handlers can also call it to take back a touch
// that has not been accepted yet.
void NGameOptionGui::RefreshGraphicToggles() {
    SetToggle(m_ColorCollectToggle, NConfigManager::OnColorCollect());
    SetToggle(m_FXAAToggle, NConfigManager::OnFXAA());
    SetToggle(m_SunShineToggle, NConfigManager::OnSunshine());
    SetToggle(m_CloudShadowToggle, NConfigManager::OnCloudShadow());
    SetPair(m_DOFToggleOn, m_DOFToggleOff, NConfigManager::OnDof());
    SetPair(m_SSAOToggleOn, m_SSAOToggleOff, NConfigManager::OnScreenAmbient());
    SetPair(m_BlurToggleOn, m_BlurToggleOff, NConfigManager::OnBlur());
    SetPair(m_BloomToggleOn, m_BloomToggleOff, NConfigManager::OnBloom());
}

// Like the three handlers after it, this flips the stored setting, not the toggle's value, and
// lets UpdateGraphicOption redraw the toggle and tell the camera.
void NGameOptionGui::OnClick_ColorCollect() {
    NConfigManager::SetOnColorCollect(!NConfigManager::OnColorCollect());
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_FXAA() {
    NConfigManager::SetOnFXAA(!NConfigManager::OnFXAA());
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_Sunshine() {
    NConfigManager::SetOnSunshine(!NConfigManager::OnSunshine());
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_CloudShadow() {
    NConfigManager::SetOnCloudShadow(!NConfigManager::OnCloudShadow());
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_Blur_On() {
    // Touching On while blur is already on does nothing. Off has no such test: it stores false and
    // applies the options again each time. The bloom pair behaves the same way.
    if (!NConfigManager::OnBlur()) {
        NConfigManager::SetOnBlur(true);
        UpdateGraphicOption();
    }
}

void NGameOptionGui::OnClick_Blur_Off() {
    NConfigManager::SetOnBlur(false);
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_Bloom_On() {
    if (!NConfigManager::OnBloom()) {
        NConfigManager::SetOnBloom(true);
        UpdateGraphicOption();
    }
}

void NGameOptionGui::OnClick_Bloom_Off() {
    NConfigManager::SetOnBloom(false);
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_DOF_On() {
    if (!NConfigManager::OnDof()) {
        // The touched On stays off until the question is answered yes: the pair shows the setting.
        RefreshGraphicToggles();
        // Nothing is stored yet. The yes answer runs TurnOnDOF, found by its name, so renaming
        // that method means changing this text too. No record is given for the other answer, so
        // the setting then stays off.
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Option_Need_VeryHighDevice"),
                                              NMessageBoxSlots::MakeRecord(this, "TurnOnDOF"), std::nullopt);
    }
}

void NGameOptionGui::OnClick_DOF_Off() {
    // Switching off needs no question, since the warning is about what the effect asks of the
    // device.
    NConfigManager::SetOnDof(false);
    UpdateGraphicOption();
}

void NGameOptionGui::OnClick_SSAO_On() {
    if (!NConfigManager::OnScreenAmbient()) {
        // Shows the stored Off again while the question is open, as for depth of field.
        RefreshGraphicToggles();
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Option_Need_HighDevice"),
                                              NMessageBoxSlots::MakeRecord(this, "TurnOnSSAO"), std::nullopt);
    }
}

void NGameOptionGui::OnClick_SSAO_Off() {
    NConfigManager::SetOnScreenAmbient(false);
    UpdateGraphicOption();
}

// Reached through the yes answer by name. A yes is not the last word: UpdateGraphicOption still
// switches the effect off when the shaders are not enabled.
void NGameOptionGui::TurnOnDOF() {
    NConfigManager::SetOnDof(true);
    UpdateGraphicOption();
}

void NGameOptionGui::TurnOnSSAO() {
    NConfigManager::SetOnScreenAmbient(true);
    UpdateGraphicOption();
}

// Notifications.

void NGameOptionGui::UpdatePushDay() {
    SetPushPair(m_PushDayToggleOn, m_PushDayToggleOff, NConfigManager::pushDay());
}

void NGameOptionGui::UpdatePushNight() {
    SetPushPair(m_PushNightToggleOn, m_PushNightToggleOff, NConfigManager::pushNight());
}

// Stores a day or night choice and passes it on, but only if it is a change. A touch is ignored
// while a notice is open or when the value is already stored; the pair is redrawn, and neither the
// application nor the server hears of it.
void NGameOptionGui::SetServerPush(bool day, int value) {
    const bool ignored =
        NNotice::sm_Instance || (day ? NConfigManager::pushDay() : NConfigManager::pushNight()) == value;
    if (!ignored) {
        day ? NConfigManager::SetpushDay(value) : NConfigManager::SetpushNight(value);
    }
    // An ignored touch shows the stored value again: the toggle flipped before its handler ran.
    day ? UpdatePushDay() : UpdatePushNight();
    if (ignored) {
        return;
    }
    // The application is told after the value has been stored, because PushOption takes no
    // argument and so gets no new value from here.
    if (NApplication* application = NApplication::sm_Instance.Get()) {
        application->PushOption();
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PushOption(value));
    }
}

void NGameOptionGui::UpdatePushCrystal() {
    SetPushPair(m_PushCrystalToggleOn, m_PushCrystalToggleOff, NConfigManager::pushCrystal());
}

void NGameOptionGui::UpdatePushDagger() {
    SetPushPair(m_PushDaggerToggleOn, m_PushDaggerToggleOff, NConfigManager::pushdagger());
}

// The crystal and dagger notices are settled on the device: unlike SetServerPush this starts no
// session task. It also has no test for an unchanged value, so a repeated touch stores the value
// and tells the application again.
void NGameOptionGui::SetLocalPush(bool crystal, int value) {
    if (crystal) {
        NConfigManager::SetpushCrystal(value);
        UpdatePushCrystal();
    } else {
        NConfigManager::Setpushdagger(value);
        UpdatePushDagger();
    }
    if (NApplication* application = NApplication::sm_Instance.Get()) {
        application->PushOption();
    }
}

// Battle presentation and lobby notices.

void NGameOptionGui::UpdateSkipUltimate() {
    // On means that the ultimate is skipped, so the setting is shown as it is stored.
    SetPair(m_SkipUltimateToggleOn, m_SkipUltimateToggleOff, NConfigManager::OnSkipUltimate());
}

void NGameOptionGui::UpdateSkipAchieve() {
    // Despite the method's name, On means that achievement notices are enabled, not skipped.
    // UpdateSkipCombine reads the same way for the combine notices.
    SetPair(m_PushAchieveToggleOn, m_PushAchieveToggleOff, NConfigManager::EnableAchieve());
}

void NGameOptionGui::UpdateSkipCombine() {
    SetPair(m_PushCombineToggleOn, m_PushCombineToggleOff, NConfigManager::EnableCombine());
}

void NGameOptionGui::UpdateSkipCamera() {
    // On means that the camera focuses on skills; the setting is not negated, whatever the
    // method's name suggests.
    SetPair(m_SkipCameraToggleOn, m_SkipCameraToggleOff, NConfigManager::SkillFocusCamera());
}

void NGameOptionGui::UpdateSimpleReward() {
    SetPair(m_SimpleRewardToggleOn, m_SimpleRewardToggleOff, NConfigManager::SimpleReward());
}

// From here on each handler stores a fixed value and redraws its own pair. Touching the side
// already chosen stores the same value again, and the camera and the server are not told.
void NGameOptionGui::OnClick_SkipUltimateOn() {
    NConfigManager::SetOnSkipUltimate(true);
    UpdateSkipUltimate();
}

void NGameOptionGui::OnClick_SkipUltimateOff() {
    NConfigManager::SetOnSkipUltimate(false);
    UpdateSkipUltimate();
}

void NGameOptionGui::OnClick_SkillFocusCameraOn() {
    NConfigManager::SetSkillFocusCamera(true);
    UpdateSkipCamera();
}

void NGameOptionGui::OnClick_SkillFocusCameraOff() {
    NConfigManager::SetSkillFocusCamera(false);
    UpdateSkipCamera();
}

void NGameOptionGui::OnClick_SimpleRewardOn() {
    NConfigManager::SetSimpleReward(true);
    UpdateSimpleReward();
}

void NGameOptionGui::OnClick_SimpleRewardOff() {
    NConfigManager::SetSimpleReward(false);
    UpdateSimpleReward();
}

void NGameOptionGui::OnClick_PushAchieveOn() {
    NConfigManager::SetEnableAchieve(true);
    UpdateSkipAchieve();
}

void NGameOptionGui::OnClick_PushAchieveOff() {
    NConfigManager::SetEnableAchieve(false);
    UpdateSkipAchieve();
}

void NGameOptionGui::OnClick_PushCombineOn() {
    NConfigManager::SetEnableCombine(true);
    UpdateSkipCombine();
}

void NGameOptionGui::OnClick_PushCombineOff() {
    NConfigManager::SetEnableCombine(false);
    UpdateSkipCombine();
}

// Account linking.

void NGameOptionGui::UpdatePlatformLoginButtons() {
    // Three cases meet here. A session with a publisher that uses the link buttons gets their
    // state and visibility worked out, no session hides them, and otherwise, as for the excluded
    // publisher or without a login manager, the buttons stay as Start left them.
    NSession* session = NSession::sm_Session();
    const bool title = AtTitle(session);
    if (session && session->m_publisher != NSession::Publisher::Kelvoa &&
        NPlatformLoginManager::sm_Instance) {
        SetLinkButton(m_btnGameCenter, m_lbGameCenterBtn, UsesPlatform(PlatformCode::IOS),
                      "Label_Login_GameCenter_Linked", "Label_Login_GameCenter_Link");
        SetLinkButton(m_btnGooglePlay, m_lbGooglePlayBtn, UsesPlatform(PlatformCode::AOS),
                      "Label_Login_Google_Linked", "Label_Login_Google_Link");
        // One link state serves both Facebook buttons and, further down, decides whether the link
        // reward is still on offer.
        const bool social = UsesPlatform(PlatformCode::FaceBook);
        SetLinkButton(m_btnFaceBookForGameCenter, m_lbFaceBookForGameCenterBtn, social,
                      "Label_Login_FaceBook_Linked", "Label_Login_FaceBook_Link");
        SetLinkButton(m_btnFaceBookForGooglePlay, m_lbFaceBookForGooglePlayBtn, social,
                      "Label_Login_FaceBook_Linked", "Label_Login_FaceBook_Link");
        // Without an achievement store the link reward counts as not taken yet.
        SetShown(m_AccountLinkRewardObject, !social);
        const eng::Ref<eng::GuiButton>* buttons[] = {
            &m_btnGameCenter, &m_btnGooglePlay, &m_btnFaceBookForGameCenter, &m_btnFaceBookForGooglePlay};
        // Used at the title once the player is authenticated: there is nothing left to sign in to,
        // so the buttons go along with their groups.
        auto hideButtons = [&buttons] {
            for (const auto* button : buttons) {
                if (*button) {
                    (*button)->Owner().SetActive(false);
                }
            }
        };
        // At the title the groups are only ever hidden here, never shown, and the link reward is
        // hidden in any case. Away from the title the group with the Google button is shown, and
        // it holds a usable or an already linked button.
        if (title) {
            if (NPlatformLoginManager::authenticated()) {
                SetShown(m_wgIOSGroup, false);
                SetShown(m_wgAOSGroup, false);
                hideButtons();
            }
            // Overrides the visibility that the link state gave the reward above, so this has to
            // come after it.
            SetShown(m_AccountLinkRewardObject, false);
        } else {
            SetShown(m_wgAOSGroup, true);
        }
        // Moves both buttons to the origin of their own groups; where they stand on the dialog is
        // decided by the group's place in the template.
        for (const auto* button : {&m_btnGameCenter, &m_btnGooglePlay}) {
            if (*button) {
                (*button)->Owner().SetLocalPosition(eng::Vector3(0.0f));
            }
        }
        // The Facebook buttons end up hidden whenever this branch runs, even though their text and
        // enabled state were set above.
        for (const auto* button : {&m_btnFaceBookForGameCenter, &m_btnFaceBookForGooglePlay}) {
            if (*button) {
                (*button)->Owner().SetActive(false);
            }
        }
    } else if (!session && NPlatformLoginManager::sm_Instance) {
        // Without a session there is no account to link, so the groups, the buttons and the reward
        // are all hidden.
        SetShown(m_wgIOSGroup, false);
        SetShown(m_wgAOSGroup, false);
        for (const auto* button :
             {&m_btnGameCenter, &m_btnGooglePlay, &m_btnFaceBookForGameCenter, &m_btnFaceBookForGooglePlay}) {
            if (*button) {
                (*button)->Owner().SetActive(false);
            }
        }
        SetShown(m_AccountLinkRewardObject, false);
    }
    // Runs for every case above. The hint and the server's notification switches are opposites: at
    // the title the hint stands in for them.
    SetShown(m_LoginPlz, title);
    SetShown(m_ServerPushGroup, !title);
}

void NGameOptionGui::LinkPlatform(PlatformCode code) {
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    if (!login) {
        return;
    }
    // The button is normally disabled by then, but the link may have been made since it was last
    // drawn, so the state is checked again before signing in.
    if (UsesPlatform(code)) {
        NNotice::OpenNotice(NUtil::Localize("Label_Login_Already_Linked"));
        return;
    }
    // The second argument is false at the title and true away from it, the one difference between
    // the two kinds of call made here.
    login->SignIn(code, !AtTitle(NSession::sm_Session()), 0.0f);
}

void NGameOptionGui::FillLanguages() {
    eng::GuiPopupList* popup = m_LanguagePop.Get();
    if (!popup) {
        return;
    }
    const eng::TermStore& terms = eng::TermStore::Get();
    // Cleared first, so that filling the list a second time does not double its entries.
    popup->ClearItems();
    // The languages of the loaded term sources; before any loads, those of the built-in fallback table.
    if (terms.HasSources()) {
        for (std::string& language : terms.Languages()) {
            popup->AddItem(std::move(language));
        }
    } else {
        for (std::string_view language : NTermLanguage::Names()) {
            popup->AddItem(std::string(language));
        }
    }
    // An empty setting reads as Japanese, the table's rule for a store that has chosen none.
    const std::string current = terms.CurrentLanguage();
    popup->SetValue(current.empty() ? "日本語" : current);
}

void NGameOptionGui::ChooseLanguage() {
    const eng::GuiPopupList* popup = m_LanguagePop.Get();
    // Guards the store against calls that change nothing: an empty value, and the language in use,
    // which is what FillLanguages normally puts into the list.
    if (popup && !popup->Value().empty() && popup->Value() != eng::TermStore::Get().CurrentLanguage()) {
        eng::TermStore::Get().SetCurrentLanguage(popup->Value());
    }
}

// The captions made with NTermCaption are not handled here. The link buttons hold plain text that
// SetLinkButton looked up once, so they keep the old language until they are set again.
void NGameOptionGui::ChangeLanguage() {
    StartTask(UpdateLoginButtonLanguage(), "UpdateLoginButtonLanguage");
}

eng::Task NGameOptionGui::UpdateLoginButtonLanguage() {
    // Waits out the frame in which the language was chosen, so the texts are looked up after the
    // change handlers of that frame have run.
    co_await eng::EndOfFrame{};
    UpdatePlatformLoginButtons();
}

void NGameOptionGui::OnClick_Md5() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The panel opens for user types above 4: type 5 passes, type 4 does not. Without a manager or
    // a user nothing happens.
    if (!manager || !user || static_cast<int>(user->m_UserType) <= 4) {
        return;
    }
    manager->PushDialog(kMd5PrefabPath, GameLoad::CachingType::Mortality_LoadStep);
}

// Account actions.

void NGameOptionGui::OnClick_Logout() {
    // The logout itself happens in UserLogout, which the yes answer runs by name.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Option_LogOut"),
                                          NMessageBoxSlots::MakeRecord(this, "UserLogout"), std::nullopt);
}

void NGameOptionGui::UserLogout() {
    if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
        login->UserLogout();
    }
}

// First of three steps to leave the game. The session asks for the linked platforms, RecvLeveGame
// takes such a list and asks the player, and a yes runs SendLeveGame, which starts the request to
// leave. Nothing is given up before that last step.
void NGameOptionGui::CheckLeaveGame() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GetLinkedPlatform());
    }
}

void NGameOptionGui::RecvLeveGame(const std::vector<PlatformCode>& code) {
    std::string player;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // Gives a text such as "Lv.12 Mira". The name is the player's own text, so it is escaped
        // to keep its characters from being read as label markup. Without a user the text stays
        // empty and the question is still asked.
        player = eng::TextFormat::Format("Lv.{0} {1}", user->UserLevel(),
                                         eng::GuiLabel::EscapeMarkup(user->BaseInfo().nick_name));
    }
    // More than one linked platform picks the longer-reaching warning; one platform or an empty
    // list gets the plain one.
    std::string term = NUtil::Localize(code.size() > 1 ? "MEMBER_LEAVE_MOREDEVICE_MSG" : "MEMBER_LEAVE_MSG");
    NMessageBoxYesNo::OpenMessageBoxYesNo(eng::TextFormat::Format(term, player),
                                          NMessageBoxSlots::MakeRecord(this, "SendLeveGame"), std::nullopt);
}

void NGameOptionGui::SendLeveGame() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_LeaveGame());
    }
}

void NGameOptionGui::OnClick_Coupon() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        // The path is the key under which NGameOptionCouponDlg registered its template, so
        // RegisterTemplate must have run before this can find it.
        manager->PushDialog(kCouponPrefabPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NGameOptionGui::OnClick_WebPageCafe() {
    // A refused address is logged by IsHttps and the touch has no other effect.
    if (IsHttps(sm_CafePageUrl)) {
        eng::Platform::GetDevice().OpenUrl(sm_CafePageUrl);
    }
}

void NGameOptionGui::OnClick_WebPageServiceCenter() {
    if (IsHttps(sm_ServiceCenterSiteUrl)) {
        eng::Platform::GetDevice().OpenUrl(sm_ServiceCenterSiteUrl);
    }
}

void NGameOptionGui::OpenWebPage(const std::string& url, const std::string& title, bool bBackButton) {
    NWebPage::OpenWebPage(url, title, bBackButton);
}

void NGameOptionGui::OpenWebPageCoupon() {
    NSession* session = NSession::sm_Session();
    // Only the LIVE server counts as live; without a session the test page is used.
    const bool live = session && session->SLVSelecteServer == NSession::SLVServerList::LIVE;
    OpenWebPage(CouponPageUrl(live, Hubkit_ActivityProxy::GetAccount(), NConfigManager::LastSessionKey()), "",
                false);
}

void NGameOptionGui::OpenWebPageFAQ_Vosko() {
    NWebPage::OpenFaqPage(NUtil::Localize("Label_Quorvane_FAQ"));
}

void NGameOptionGui::OnClick_ShowUserInfo() {
    Hubkit_ActivityProxy::ShowUserIfo();
}

void NGameOptionGui::OnClick_KelvoaFacebook() {
    Hubkit_ActivityProxy::FbShareLink();
}

void NGameOptionGui::OnClick_QueryServiceCenter() {
    // Builds the help page's address and first requests it in the background; the page is shown
    // only if that request succeeds. WaitForSERVICE_CENTER calls this again after a failure, so
    // each try collects the player and device data afresh.
    NSession* session = NSession::sm_Session();
    const bool live = session && session->SLVSelecteServer == NSession::SLVServerList::LIVE;
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants) {
        return;
    }
    std::string userId;
    if (session) {
        const std::string& key = session->SessoinKey();
        // A session without a key stops the whole query, whereas no session at all goes on with an
        // empty id.
        if (key.empty()) {
            eng::Log::Info("SessoinKey is Null");
            return;
        }
        // The same cut as in InitGui: the part before the first colon is the id.
        userId = key.substr(0, key.find(':'));
    }
    std::string nickname;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        nickname = user->BaseInfo().nick_name;
    }
    const eng::Device& device = eng::Platform::GetDevice();
    // Spaces in the device model and system version become underscores here. The nickname goes in
    // as it is, because QueryServiceCenterUrl encodes the values itself.
    std::string url = QueryServiceCenterUrl(
        live, constants->SLV_ssn, userId, nickname, Replace(device.DeviceModel(), ' ', '_'),
        device.ApplicationVersion(), Replace(NApplication::OSVersion(), ' ', '_'),
        static_cast<int>(NApplication::GetMarketType()));
    // Empty means that the host was refused and already logged, so no request is sent.
    if (url.empty()) {
        return;
    }
    eng::HttpRequest request;
    // The request takes a copy, so the string itself can be moved into the task in the same call
    // that sends the request, whichever argument is evaluated first.
    request.url = url;
    StartTask(WaitForSERVICE_CENTER(eng::Http::Client().Send(request), std::move(url)),
              "WaitForSERVICE_CENTER");
}

// Waits for the trial request and opens the page or tries again. Only whether the request
// succeeded matters; the body it brought back is not used.
eng::Task NGameOptionGui::WaitForSERVICE_CENTER(std::shared_ptr<eng::HttpTransfer> www, std::string url) {
    float elapsed = 0.0f;
    // Counts failed tries. Three failures take the count from 0 to 3, and the task of the fourth
    // query then ends here with the network message, without waiting for its own request. The
    // reset lets the player start over with the next touch.
    if (m_TryCountServiceCenter > 2) {
        NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                        NUtil::Localize("Message_System_Check_Network_Connect"), nullptr, "");
        m_TryCountServiceCenter = 0;
        co_return;
    }
    // The limit is in seconds, and 3 stands in until the constants are there.
    const float limit = NConstants::sm_Instance ? NConstants::sm_Instance->SLV_TimeOUT : 3.0f;
    while (www && !www->IsDone() && elapsed < limit) {
        // Unscaled time keeps the limit running in real seconds even if the game's time is slowed
        // or stopped.
        elapsed += eng::Time::UnscaledDeltaTime();
        co_await eng::EndOfFrame{};
    }
    // Reaching the limit counts as a failure even if the request finished in that same frame. A
    // missing transfer skips the loop and lands here at once.
    if (!www || !www->Succeeded() || elapsed >= limit) {
        ++m_TryCountServiceCenter;
        // Starts a new query with a new task, so this one has to end here; otherwise it would go
        // on to open the page for the failed request.
        OnClick_QueryServiceCenter();
        co_return;
    }
    OpenServiceCenterWebPage(url);
}

void NGameOptionGui::OpenServiceCenterWebPage(const std::string& url) {
    // The reference is looked up when the template is built; if no event page was registered by
    // then, there is nothing to copy.
    if (!m_ServiceCenterWebPage) {
        return;
    }
    // The page hangs under the object with exactly this name in the world, not under the dialog,
    // so closing the options does not take it away through its parent.
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Error("not exist UI Camera.");
        return;
    }
    eng::SceneObject* copy = NGuiBase::AddChild(camera, *m_ServiceCenterWebPage, false);
    // A failed copy and a copy without the component are treated alike: logged, and no title or
    // address is set.
    NEventWebpage* page = copy ? copy->GetComponent<NEventWebpage>() : nullptr;
    if (!page) {
        eng::Log::Error("NEventWebpage NULL");
        return;
    }
    page->SetTITLE(NUtil::Localize("Label_Option_Customer_Center"));
    page->SetURL(url);
}

namespace {
namespace option_pages {

// The options pages. Each group number is the dialog's own, apart from every other screen's radio groups.
constexpr int kTabGroup = 1220;
// Toggles with the same number switch each other off, so each row of choices needs a number of its
// own.
constexpr int kGraphicGroup = 1221;
constexpr int kFrameGroup = 1222;
constexpr int kResolutionGroup = 1223;
// The On/Off pairs take one group each from here on.
constexpr int kFirstPairGroup = 1230;
constexpr float kPageTop = 210.0f;
// Rows count down from the top: row 0 stands at 210, row 1 at 150 and row 4 at -30.
constexpr float kRowPitch = 60.0f;

// A handler of the dialog by its operation name, as its buttons are bound: it runs while the dialog stands.
using Operation = const char*;

// The name is matched as text when it is used, so a misspelt one is not caught by the compiler.
NEventDelegate::Callback Call(NGameOptionGui* dialog, Operation operation) {
    return NEventDelegate::Callback(dialog, operation);
}

// A row's name on the left of its controls, in the language of the moment.
eng::GuiLabel* AddRowCaption(eng::SceneObject& page, const char* name, float x, float y, const char* term) {
    eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(page, name, x, y, 160);
    label->Owner().AddComponent<NTermCaption>()->Show(term);
    return label;
}

// A toggle whose touch runs the dialog's handler once the toggle itself has flipped (the handler stores the
// setting and shows it again), so that a value the dialog sets from the settings runs no handler.
eng::Ref<eng::GuiToggle> AddOptionToggle(eng::SceneObject& page, const std::string& name, float x, float y,
                                         int group, const char* caption, NEventDelegate::Callback onTouch) {
    // Group 0 is what the pages pass for a toggle that stands alone, such as a mute; other numbers
    // tie it to its row or pair.
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(page, name, x, y, group, caption);
    auto* touch = toggle->Owner().AddComponent<NGuiClickEventGui>();
    touch->m_UpEvent = std::make_shared<NEventDelegate>(std::move(onTouch));
    return eng::Ref<eng::GuiToggle>(toggle);
}

// A setting shown as an On and an Off toggle, one of them on.
struct PairRow {
    // The toggles are given as pointers to members, so one table row says both what to build and
    // which field of the dialog receives it.
    const char* name;
    const char* term;
    Operation on;
    Operation off;
    eng::Ref<eng::GuiToggle> NGameOptionGui::*onToggle;
    eng::Ref<eng::GuiToggle> NGameOptionGui::*offToggle;
};

// Two pairs a row: the left column, then the right.
void AddPairs(eng::SceneObject& page, NGameOptionGui& dialog, const PairRow* rows, std::size_t count,
              float top, int& group) {
    for (std::size_t i = 0; i < count; ++i) {
        const PairRow& row = rows[i];
        // Even positions go left and odd ones right, and the halved index gives the row: entry 3
        // stands at x 40, one pitch below the top. Its On toggle is then at 210 and its Off toggle
        // at 340.
        const float x = i % 2 == 0 ? -430.0f : 40.0f;
        const float y = top - kRowPitch * static_cast<float>(i / 2);
        AddRowCaption(page, row.name, x, y, row.term);
        const std::string name(row.name);
        dialog.*row.onToggle = AddOptionToggle(page, name + "_On", x + 170.0f, y, group, "Label_Option_On",
                                               Call(&dialog, row.on));
        dialog.*row.offToggle = AddOptionToggle(page, name + "_Off", x + 300.0f, y, group, "Label_Option_Off",
                                                Call(&dialog, row.off));
        // The counter belongs to the caller, so a second call carries on with unused numbers and
        // no two pairs switch each other off.
        ++group;
    }
}

// A tab toggle and the page it shows; the first tab's page shows at the start.
eng::SceneObject* AddPage(eng::SceneObject& root, NGameOptionGui& dialog, const char* name,
                          const char* term) {
    // Read before the tab is added, so it is the new tab's own position. It sets the place in the
    // tab row, from -480 for the first to -90 for the fourth, and it is the number that sm_InitTab
    // asks for.
    const std::size_t index = dialog.m_Option.size();
    eng::SceneObject* page = eng::SceneObject::Create(std::string("Page_") + name, &root);
    eng::GuiToggle* tab =
        NMessageBoxSlots::AddToggle(root, std::string("Tab_") + name,
                                    -480.0f + 130.0f * static_cast<float>(index), 290.0f, kTabGroup, term);
    auto* shows = tab->Owner().AddComponent<NObjectVisibleToggle>();
    shows->m_Targets.emplace_back(page);
    // Tabs react to each change of value, not only to touches as the option toggles do, so a tab
    // that OnEnable sets from code also shows its page. The captured references are checked
    // because either object may be gone by then.
    tab->onChange.emplace_back(
        [shows = eng::Ref<NObjectVisibleToggle>(shows), tab = eng::Ref<eng::GuiToggle>(tab)] {
            if (shows && tab) {
                shows->SetVisible(tab->Value());
            }
        });
    // The tab's starting state and the page's visibility are set from the same test, so they agree
    // before any change has been reported.
    tab->SetStartsActive(index == 0);
    page->SetActive(index == 0);
    dialog.m_Option.emplace_back(tab);
    return page;
}

void AddSoundPage(eng::SceneObject& page, NGameOptionGui& dialog) {
    struct Row {
        const char* name;
        const char* term;
        Operation change;
        Operation mute;
        eng::Ref<eng::GuiSlider> NGameOptionGui::*slider;
        eng::Ref<eng::GuiToggle> NGameOptionGui::*muteToggle;
    };
    // A further sound setting needs one more row here, plus its two handlers and its two fields in
    // the dialog.
    const Row rows[] = {
        {"Music", "Label_Option_Music", "OnChange_BGM", "OnClick_BGM", &NGameOptionGui::m_MusicSlider,
         &NGameOptionGui::m_MusicMuteToggle},
        {"Effect", "Label_Option_Effect", "OnChange_Effect", "OnClick_Effect",
         &NGameOptionGui::m_EffectSlider, &NGameOptionGui::m_EffectMuteToggle},
        {"Voice", "Label_Option_Voice", "OnChange_Voice", "OnClick_Voice", &NGameOptionGui::m_VoiceSlider,
         &NGameOptionGui::m_VoiceMuteToggle},
    };
    float y = kPageTop;
    for (const Row& row : rows) {
        const std::string name(row.name);
        AddRowCaption(page, row.name, -430.0f, y, row.term);
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(page, name + "Slider", -60.0f, y);
        auto* track = bar->AddComponent<eng::GuiSprite>();
        track->SetDimensions(400, 30);
        track->SetCollider(true);
        auto* slider = bar->AddComponent<eng::GuiSlider>();
        // Bound to the change of value, so the volume follows the finger during a drag instead of
        // waiting for its end.
        slider->onChange.emplace_back([call = Call(&dialog, row.change)] { call.Invoke(); });
        dialog.*row.slider = eng::Ref<eng::GuiSlider>(slider);
        dialog.*row.muteToggle =
            AddOptionToggle(page, name + "Mute", 260.0f, y, 0, "Label_Option_Mute", Call(&dialog, row.mute));
        y -= kRowPitch;
    }
}

// A row of choices in one group, the handler of each told its position.
void AddChoices(eng::SceneObject& page, NGameOptionGui& dialog, const char* name, const char* term, float y,
                int group, const std::vector<const char*>& captions, void (*choose)(NGameOptionGui&, int),
                std::vector<eng::Ref<eng::GuiToggle>>& toggles) {
    AddRowCaption(page, name, -430.0f, y, term);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int value = static_cast<int>(i);
        // Holds a reference that is checked at the touch, so a choice made after the dialog is
        // gone does nothing. The position is captured by value, which gives each toggle its own
        // number.
        NEventDelegate::Callback pick([dialog = eng::Ref<NGameOptionGui>(&dialog), choose, value] {
            if (NGameOptionGui* open = dialog.Get()) {
                choose(*open, value);
            }
        });
        // The order of adding is the index that SetToggleAt uses later. The toggles stand 130
        // apart from -260, so the fourth is at 130.
        toggles.push_back(AddOptionToggle(page, std::string(name) + "_" + std::to_string(i),
                                          -260.0f + 130.0f * static_cast<float>(i), y, group, captions[i],
                                          std::move(pick)));
    }
}

void AddGraphicPage(eng::SceneObject& page, NGameOptionGui& dialog) {
    using G = NGameOptionGui;
    AddChoices(
        page, dialog, "Graphic", "Label_Option_Graphic", kPageTop, kGraphicGroup,
        {"Label_Option_Graphic_0", "Label_Option_Graphic_1", "Label_Option_Graphic_2",
         "Label_Option_Graphic_3"},
        // The level's preset, which applies and redraws the page itself.
        [](G& open, int button) { open.OnClick_Graphic(button); }, dialog.m_GraphicToggles);
    // The two captions stand for the first two entries of m_GameFrameValue, so their order has to
    // match that list.
    AddChoices(
        page, dialog, "Frame", "Label_Option_Frame", kPageTop - kRowPitch, kFrameGroup,
        {"Label_Option_Frame_0", "Label_Option_Frame_1"},
        [](G& open, int choice) { open.OnClick_Frame(choice); }, dialog.m_FrameToggles);
    // The position is passed on unchanged as the resolution value.
    AddChoices(
        page, dialog, "Resolution", "Label_Option_Resolution", kPageTop - 2.0f * kRowPitch, kResolutionGroup,
        {"Label_Option_Resolution_0", "Label_Option_Resolution_1", "Label_Option_Resolution_2",
         "Label_Option_Resolution_3"},
        [](G& open, int choice) { open.OnClick_ScreenResolution(choice); }, dialog.m_ScreenResToggles);
    const float effects = kPageTop - 3.0f * kRowPitch;
    AddRowCaption(page, "Effects", -430.0f, effects, "Label_Option_Effects");
    struct Switch {
        const char* name;
        const char* term;
        Operation click;
        eng::Ref<eng::GuiToggle> G::*toggle;
    };
    // These switches are independent of each other, so they get group 0 and a single handler that
    // flips, instead of an On and an Off handler.
    const Switch switches[] = {
        {"ColorCollect", "Label_Option_ColorCollect", "OnClick_ColorCollect", &G::m_ColorCollectToggle},
        {"FXAA", "Label_Option_FXAA", "OnClick_FXAA", &G::m_FXAAToggle},
        {"Sunshine", "Label_Option_Sunshine", "OnClick_Sunshine", &G::m_SunShineToggle},
        {"CloudShadow", "Label_Option_CloudShadow", "OnClick_CloudShadow", &G::m_CloudShadowToggle},
    };
    float x = -260.0f;
    for (const Switch& item : switches) {
        dialog.*item.toggle =
            AddOptionToggle(page, item.name, x, effects, 0, item.term, Call(&dialog, item.click));
        x += 130.0f;
    }
    const PairRow pairs[] = {
        {"DOF", "Label_Option_DOF", "OnClick_DOF_On", "OnClick_DOF_Off", &G::m_DOFToggleOn,
         &G::m_DOFToggleOff},
        {"SSAO", "Label_Option_SSAO", "OnClick_SSAO_On", "OnClick_SSAO_Off", &G::m_SSAOToggleOn,
         &G::m_SSAOToggleOff},
        {"Blur", "Label_Option_Blur", "OnClick_Blur_On", "OnClick_Blur_Off", &G::m_BlurToggleOn,
         &G::m_BlurToggleOff},
        {"Bloom", "Label_Option_Bloom", "OnClick_Bloom_On", "OnClick_Bloom_Off", &G::m_BloomToggleOn,
         &G::m_BloomToggleOff},
    };
    // The four pairs take the numbers 1230 to 1233 and stand in two rows, at -30 and -90.
    int group = kFirstPairGroup;
    AddPairs(page, dialog, pairs, std::size(pairs), kPageTop - 4.0f * kRowPitch, group);
}

void AddGamePage(eng::SceneObject& page, NGameOptionGui& dialog) {
    using G = NGameOptionGui;
    const PairRow pairs[] = {
        {"SkipUltimate", "Label_Option_SkipUltimate", "OnClick_SkipUltimateOn", "OnClick_SkipUltimateOff",
         &G::m_SkipUltimateToggleOn, &G::m_SkipUltimateToggleOff},
        {"SkillCamera", "Label_Option_SkillCamera", "OnClick_SkillFocusCameraOn",
         "OnClick_SkillFocusCameraOff", &G::m_SkipCameraToggleOn, &G::m_SkipCameraToggleOff},
        {"SimpleReward", "Label_Option_SimpleReward", "OnClick_SimpleRewardOn", "OnClick_SimpleRewardOff",
         &G::m_SimpleRewardToggleOn, &G::m_SimpleRewardToggleOff},
        {"PushAchieve", "Label_Option_PushAchieve", "OnClick_PushAchieveOn", "OnClick_PushAchieveOff",
         &G::m_PushAchieveToggleOn, &G::m_PushAchieveToggleOff},
        {"PushCombine", "Label_Option_PushCombine", "OnClick_PushCombineOn", "OnClick_PushCombineOff",
         &G::m_PushCombineToggleOn, &G::m_PushCombineToggleOff},
        {"PushCrystal", "Label_Option_PushCrystal", "OnClick_PushCrystalOn", "OnClick_PushCrystalOff",
         &G::m_PushCrystalToggleOn, &G::m_PushCrystalToggleOff},
        {"PushDagger", "Label_Option_PushDagger", "OnClick_PushDaggerOn", "OnClick_PushDaggerOff",
         &G::m_PushDaggerToggleOn, &G::m_PushDaggerToggleOff},
    };
    // Starts at 1240, clear of the numbers the graphics page uses. The seven pairs here take 1240
    // to 1246 and the two below 1247 and 1248. More than ten pairs on the graphics page would run
    // into these.
    int group = kFirstPairGroup + 10;
    AddPairs(page, dialog, pairs, std::size(pairs), kPageTop, group);
    // The day and night notifications are the server's: hidden at the title, where no account is signed in.
    eng::SceneObject* server = eng::SceneObject::Create("ServerPushGroup", &page);
    dialog.m_ServerPushGroup = eng::Ref<eng::SceneObject>(server);
    const PairRow serverPairs[] = {
        {"PushDay", "Label_Option_PushDay", "OnClick_PushDayOn", "OnClick_PushDayOff", &G::m_PushDayToggleOn,
         &G::m_PushDayToggleOff},
        {"PushNight", "Label_Option_PushNight", "OnClick_PushNightOn", "OnClick_PushNightOff",
         &G::m_PushNightToggleOn, &G::m_PushNightToggleOff},
    };
    // Seven pairs fill rows 0 to 3, the last one alone on the left, so the server's pairs start in
    // row 4. An eighth pair above would still fit, but a ninth would lie over them.
    AddPairs(*server, dialog, serverPairs, std::size(serverPairs), kPageTop - 4.0f * kRowPitch, group);
}

void AddAccountPage(eng::SceneObject& page, NGameOptionGui& dialog) {
    struct Row {
        const char* name;
        const char* term;
        eng::Ref<eng::GuiLabel> NGameOptionGui::*value;
    };
    const Row rows[] = {
        {"UserGuid", "Label_Option_UserGuid", &NGameOptionGui::m_TxUserGuid},
        {"GameVersion", "Label_Option_GameVersion", &NGameOptionGui::m_TxGameVersion},
        {"BundleVersion", "Label_Option_BundleVersion", &NGameOptionGui::m_TxBundleVersion},
        {"DeviceName", "Label_Option_DeviceName", &NGameOptionGui::m_DeviceName},
    };
    float y = kPageTop;
    for (const Row& row : rows) {
        const std::string name(row.name);
        eng::GuiLabel* caption = AddRowCaption(page, ("Caption" + name).c_str(), -430.0f, y, row.term);
        // The user id's caption hides with the id when there is no session key.
        if (row.value == &NGameOptionGui::m_TxUserGuid) {
            dialog.m_TxUserGuidLabel = eng::Ref<eng::GuiLabel>(caption);
        }
        // The value label gets its text later from InitGui; here only the reference is kept, in
        // the field that the row names.
        dialog.*row.value = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(page, ("Tx" + name).c_str(), -150.0f, y, 400));
        y -= kRowPitch;
    }
    // The language choice beside the account's facts: each language by its own name, the list dropping over
    // nothing else.
    AddRowCaption(page, "CaptionLanguage", 160.0f, kPageTop, "Label_Option_Language");
    // Stands in the same line as the user id, to the right of its value.
    eng::SceneObject* choice = NMessageBoxSlots::AddChild(page, "LanguagePop", 350.0f, kPageTop);
    auto* face = choice->AddComponent<eng::GuiSprite>();
    face->SetDimensions(200, 40);
    // Above the dialog's own face, as its buttons are: at an equal depth the touch went to whichever was
    // registered last, the dialog when it opened straight on this page.
    face->SetDepth(1);
    face->SetCollider(true);
    auto* popup = choice->AddComponent<eng::GuiPopupList>();
    popup->SetLabel(NMessageBoxSlots::AddLabelAt(*choice, "Value", 0.0f, 0.0f, 200));
    // The term store takes the choice first; then the dialog's own handler redraws what it names.
    popup->onChange.emplace_back(&dialog, "ChooseLanguage");
    popup->onChange.emplace_back(&dialog, "ChangeLanguage");
    dialog.m_LanguagePop = eng::Ref<eng::GuiPopupList>(popup);
}

}  // namespace option_pages
}  // namespace

void NGameOptionGui::RegisterTemplate() {
    // The coupon and checksum dialogs are registered along with this one, because its buttons open
    // them by their template paths.
    NGameOptionCouponDlg::RegisterTemplate();
    NPanelMd5Gui::RegisterTemplate();
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        using namespace option_pages;
        auto* dialog = root.AddComponent<NGameOptionGui>();
        // The pop-up's own sounds as it opens and closes (the effect volume, so its mute silences them).
        dialog->m_OpenSound = eng::AudioClip::Find(NSoundClips::kPopupOpen);
        dialog->m_CloseSound = eng::AudioClip::Find(NSoundClips::kPopupClose);
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 680);
        eng::GuiButton* close = NMessageBoxSlots::AddButton(root, "Btn_Close", 480.0f, 290.0f, dialog,
                                                            "OnClick_Close", "Label_Close");
        // The button's own click, beside the pop-up's closing sound.
        if (auto click = eng::AudioClip::Find(NSoundClips::kButtonClick); click && close) {
            close->Owner().AddComponent<NPlaySound>()->audioClipRandom = {std::move(click)};
        }
        // The customer-service FAQ: checked first, then opened in an event page.
        dialog->m_ServiceCenterWebPage = NObjectTemplate::Find(NEventWebpage::kPath);
        NMessageBoxSlots::AddButton(root, "Btn_CustomerCenter", 300.0f, 290.0f, dialog,
                                    "OnClick_QueryServiceCenter", "Label_Option_Customer_Center");
        // The publisher's own help: its FAQ opens in the game, beside the customer centre.
        eng::SceneObject* ostrel = NMessageBoxSlots::AddChild(root, "PUB_Ostrel", 0.0f, 0.0f);
        // Placed inside the publisher's group, so it is visible only when Start shows that group.
        NMessageBoxSlots::AddButton(*ostrel, "Btn_FAQ", 120.0f, 290.0f, dialog, "OpenWebPageFAQ_Vosko",
                                    "Label_Quorvane_FAQ");
        dialog->m_PUB_Ostrel = eng::Ref<eng::SceneObject>(ostrel);
        // The settings, a page a tab; the account's actions stand below every page.
        AddSoundPage(*AddPage(root, *dialog, "Sound", "Label_Option_Tab_Sound"), *dialog);
        // The order of these four calls fixes the tab numbers: Sound 0, Graphic 1, Game 2, Account
        // 3. Moving a page changes what an sm_InitTab set elsewhere opens.
        AddGraphicPage(*AddPage(root, *dialog, "Graphic", "Label_Option_Tab_Graphic"), *dialog);
        AddGamePage(*AddPage(root, *dialog, "Game", "Label_Option_Tab_Game"), *dialog);
        AddAccountPage(*AddPage(root, *dialog, "Account", "Label_Option_Tab_Account"), *dialog);
        struct LinkGroup {
            const char* group;
            const char* button;
            const char* operation;
            eng::Ref<eng::SceneObject> NGameOptionGui::*groupRef;
            eng::Ref<eng::GuiButton> NGameOptionGui::*buttonRef;
            eng::Ref<eng::GuiLabel> NGameOptionGui::*labelRef;
        };
        // Each row ties a group to its button and to the dialog's fields for both;
        // UpdatePlatformLoginButtons later works through these fields.
        const LinkGroup groups[] = {
            {"wgAOSGroup", "Btn_GooglePlay", "OnClick_GoogleLink", &NGameOptionGui::m_wgAOSGroup,
             &NGameOptionGui::m_btnGooglePlay, &NGameOptionGui::m_lbGooglePlayBtn},
            {"wgIOSGroup", "Btn_GameCenter", "OnClick_GameCenterLink", &NGameOptionGui::m_wgIOSGroup,
             &NGameOptionGui::m_btnGameCenter, &NGameOptionGui::m_lbGameCenterBtn},
        };
        for (const LinkGroup& link : groups) {
            // The dialog places each button at its group's origin, below every page.
            eng::SceneObject* group = NMessageBoxSlots::AddChild(root, link.group, -200.0f, -200.0f);
            eng::GuiButton* button =
                NMessageBoxSlots::AddButton(*group, link.button, 0.0f, 0.0f, dialog, link.operation, "Label");
            dialog->*link.groupRef = eng::Ref<eng::SceneObject>(group);
            dialog->*link.buttonRef = eng::Ref<eng::GuiButton>(button);
            // Kept apart from the button because SetLinkButton replaces the "Label" text with the
            // linked or link text.
            dialog->*link.labelRef =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(button->Owner(), "Label"));
        }
        // The phone platform's sign-in button: its icon, its frame and its label laid out together.
        if (eng::GuiButton* google = dialog->m_btnGooglePlay.Get()) {
            // Needs the loop above to have filled the group, button and label references, as the
            // layout component takes its parts from them.
            auto* layout = dialog->m_wgAOSGroup->AddComponent<NGoogleBtn>();
            eng::SceneObject* icon = eng::SceneObject::Create("GoogleIcon", dialog->m_wgAOSGroup.Get());
            layout->m_GoogleIcon = eng::Ref<eng::GuiSprite>(icon->AddComponent<eng::GuiSprite>());
            layout->m_Btn = eng::Ref<eng::GuiSprite>(google->Owner().GetComponent<eng::GuiSprite>());
            layout->m_label = dialog->m_lbGooglePlayBtn;
        }
        // At the title: what the account's controls wait for.
        eng::GuiLabel* hint = NMessageBoxSlots::AddLabel(root, "LoginPlz", -280.0f);
        hint->Owner().AddComponent<NTermCaption>()->Show("Label_Option_LoginPlz");
        dialog->m_LoginPlz = eng::Ref<eng::SceneObject>(&hint->Owner());
        // The coupon, leave-game and logout buttons sit in the publisher groups, whose menu offers them only
        // where a signed-in player can use them (never at the title or without a session).
        eng::SceneObject* pub = eng::SceneObject::Create("PUBMenu", &root);
        // The menu component receives the objects to show or hide, while the buttons themselves
        // call the dialog.
        auto* menu = pub->AddComponent<NGameOptionGui_PUBMenu>();
        struct PubGroup {
            const char* name;
            eng::Ref<eng::SceneObject> NGameOptionGui_PUBMenu::*group;
            eng::Ref<eng::SceneObject> NGameOptionGui_PUBMenu::*coupon;
            eng::Ref<eng::SceneObject> NGameOptionGui_PUBMenu::*leave;
            eng::Ref<eng::SceneObject> NGameOptionGui_PUBMenu::*logout;
        };
        // Both groups are built with the same three buttons in the same places, -200, 0 and 200,
        // so they are meant as alternatives and not to be shown together.
        const PubGroup pubGroups[] = {
            {"AOS_Group", &NGameOptionGui_PUBMenu::m_AOS_Group, &NGameOptionGui_PUBMenu::m_AOS_Cupon,
             &NGameOptionGui_PUBMenu::m_AOS_GameLeaveBtn, &NGameOptionGui_PUBMenu::m_AOS_LogOutBtn},
            {"IOS_Group", &NGameOptionGui_PUBMenu::m_IOS_Group, &NGameOptionGui_PUBMenu::m_IOS_Cupon,
             &NGameOptionGui_PUBMenu::m_IOS_GameLeaveBtn, &NGameOptionGui_PUBMenu::m_IOS_LogOutBtn},
        };
        for (const PubGroup& group : pubGroups) {
            eng::SceneObject* object = eng::SceneObject::Create(group.name, pub);
            menu->*group.group = eng::Ref<eng::SceneObject>(object);
            const auto add = [&](const char* name, float x, const char* operation, const char* label) {
                return eng::Ref<eng::SceneObject>(
                    &NMessageBoxSlots::AddButton(*object, name, x, -280.0f, dialog, operation, label)
                         ->Owner());
            };
            // The operation names are handlers of the dialog, so the menu needs no click code of
            // its own.
            menu->*group.leave = add("Btn_GameLeave", -200.0f, "CheckLeaveGame", "Label_GameLeave");
            menu->*group.logout = add("Btn_Logout", 0.0f, "OnClick_Logout", "Label_Logout");
            menu->*group.coupon = add("Btn_Coupon", 200.0f, "OnClick_Coupon", "Label_Coupon");
        }
    });
}

void NGameOptionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Awake registers the newest dialog, so an older one destroyed after that must not clear the
    // newer one's entry.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
}

// Percent-encodes one value for a query string, byte by byte, so text in UTF-8 comes out right
// too: a space becomes "%20" and "é", the bytes C3 A9, becomes "%C3%A9". It is for single values;
// a whole address would lose its slashes and question mark.
std::string NGameOptionGui::EncodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value) {
        // The conversion matters for bytes from 0x80 up: as a signed char they would be negative,
        // and the shift below would give a negative index into the digits.
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // The upper four bits give the first digit and the lower four the second: '&' is 0x26
            // and becomes "%26".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string NGameOptionGui::QueryServiceCenterUrl(bool live, int ssn, std::string_view userId,
                                                  std::string_view nickname, std::string_view device,
                                                  std::string_view version, std::string_view os, int market) {
    // The live flag chooses the host, and an empty result tells the caller that this host was
    // refused.
    const std::string& host = live ? sm_ServiceCenterLiveHost : sm_ServiceCenterTestHost;
    if (!IsHttps(host)) {
        return {};
    }
    const std::string base = host + "/Ostrel/faq/topFaq.jsp";
    // Field 0 is the page's address and goes in as it is; the others are values and are encoded. A
    // nickname such as "A&B" would otherwise end its field at the "&" and start a new one.
    constexpr std::string_view form =
        "{0}?game_name={1}&user_app_id={2}&user_nickname={3}&device_info={4}&game_ver={5}&os_ver={6}&"
        "platform={7}";
    // A lambda, because the address is built twice from the same form: once for the log and once
    // for use. Its three parameters are the parts that differ between the two.
    auto build = [&](std::string_view id, std::string_view nick, std::string_view dev) {
        return fmt::format(form, base, EncodeQueryValue(std::to_string(ssn)), EncodeQueryValue(id),
                           EncodeQueryValue(nick), EncodeQueryValue(dev), EncodeQueryValue(version),
                           EncodeQueryValue(Replace(os, ' ', '_')), EncodeQueryValue(std::to_string(market)));
    };
    // The logged address carries dashes in place of the id, nickname and device, so compare only
    // the other fields when reading it.
    eng::Log::Info("QueryServiceCenter={}", build("-", "-", "-"));
    // A device name whose spaces are already underscores passes through unchanged, so callers may
    // prepare it or not.
    return build(userId, nickname, Replace(device, ' ', '_'));
}

std::string NGameOptionGui::CouponPageUrl(bool live, std::string_view accountId,
                                          std::string_view sessionKey) {
    // The live and test hosts keep the page under different paths, so host and path are chosen
    // together. The check below looks at the host alone.
    const std::string page = live ? sm_GiftLiveHost + "/gamegift" : sm_GiftTestHost + "/eventm/gamegift";
    if (!IsHttps(live ? sm_GiftLiveHost : sm_GiftTestHost)) {
        return {};
    }
    eng::Log::Info("uid = {}", accountId);
    // The account id and the session key are encoded, so separators inside them cannot split the
    // query.
    return fmt::format("{0}?game={1}&uid={2}&roleid={3}&&wtype=m", page, EncodeQueryValue(sm_PublisherGameNo),
                       EncodeQueryValue(accountId), EncodeQueryValue(sessionKey));
}

std::string NGameOptionGui::FaqPageUrl(std::string_view sessionKey) {
    // As in the other address builders, a refused host gives an empty string and not an error, so
    // callers have to test for it.
    if (!IsHttps(sm_HelpHost)) {
        return {};
    }
    return sm_HelpHost + "/faq/?pid=" + EncodeQueryValue(sessionKey);
}
