/*
 * Drives the guild founding form, from the player's typing to the creation request. Names are read
 * from the on-screen labels, tested against the local rules, then sent for the duplicate check,
 * whose verdict is stored together with the name it belongs to, so that a later edit cancels it.
 * Pressing create goes through the checks in turn and opens the price dialog, which is given
 * Send_CreateGuild as its callback. The emblem is kept in the layer sprites: drawing a mark sets a
 * sprite name, and founding turns those names back into indices.
 */
#include "client/guild/lobby/NPanelGuildCreateDlg.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

namespace {

using Setting = NConstantsCS::GuildSetting;
// The price label, the price dialog and the balance check all use this one constant, so the amount
// shown and the amount tested stay equal.
constexpr std::uint32_t kPrice = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;

// Start shows this text and Introduction() compares against it, so both must build it the same
// way; otherwise the hint would be sent as the guild's introduction.
std::string IntroPlaceholder() {
    return eng::TextFormat::Format(NUtil::Localize("Label_Guild_Recruit"), Setting::Guild_Intro_Length_Max);
}

std::string LabelText(const eng::Ref<eng::GuiLabel>& label) {
    return label ? label->Text() : std::string();
}

}  // namespace

// The returned views point at string literals, so callers may keep them after the name is gone.
std::optional<std::string_view> NPanelGuildCreateDlg::NameRefusal(std::string_view name) {
    // An untouched form still shows the prompt in the name label, so that text counts as no name
    // at all.
    if (name == NUtil::Localize("Guild_Name_Enter")) {
        return "Message_Guild_Create_NemeErr0";
    }
    // The servers' rule set; the length is told before the alphabet, as the founding dialog always did.
    switch (NPlayerText::Check(NPlayerTextKind::GuildName, name, NBadWordManager::sm_Instance.Get())) {
        case NPlayerTextFault::None:
            return std::nullopt;
        case NPlayerTextFault::Empty:
            return "Message_Guild_Create_NemeErr0";
        // Check reports a single fault, so the length is tested again here: a name with both a bad
        // length and a bad character gets NemeErr1, and one with only a bad character gets
        // NemeErr3.
        case NPlayerTextFault::Character:
            return NConstants::CheckNicknameLength(name) ? "Message_Guild_Create_NemeErr3"
                                                         : "Message_Guild_Create_NemeErr1";
        case NPlayerTextFault::Length:
            return "Message_Guild_Create_NemeErr1";
        case NPlayerTextFault::BadWord:
            return "Message_Guild_Create_NemeErr4";
    }
    // Each case above returns, so just a fault value without a case gets here, and it counts as
    // accepted.
    return std::nullopt;
}

int NPanelGuildCreateDlg::RandomFrame() {
    // A whole-number draw leaves out its upper bound: one past the count, so that the last frame is drawn
    // too.
    return eng::Random::Range(1, Setting::GuildMarkFrameCount + 1);
}

// Same draw as for the frame: if the count were 10, Range(1, 11) would give 1 to 10, and never the
// 0 that Start puts on both layers.
int NPanelGuildCreateDlg::RandomSymbol() {
    return eng::Random::Range(1, Setting::GuildMarkSymbolCount + 1);
}

std::uint32_t NPanelGuildCreateDlg::BaseTroopBattlePoint() {
    // Without a session the troop data is not consulted and the founding reports 0.
    if (!NSession::Existing()) {
        return 0;
    }
    return NCardTroopInven::TroopDic().GetBsetBattlePoint(TroopType::Troop_Base);
}

// The format argument is a localization key, not the pattern itself; the pattern is looked up
// first and then filled with the value.
std::string NPanelGuildCreateDlg::ConditionText(int value, const char* format) {
    return value < 1 ? NUtil::Localize("Label_None")
                     : eng::TextFormat::Format(NUtil::Localize(format), value);
}

void NPanelGuildCreateDlg::Awake() {
    NGuiBase::Awake();
    // The condition pickers find the open form through this reference to hand their values back.
    sm_Instance = eng::Ref<NPanelGuildCreateDlg>(this);
}

void NPanelGuildCreateDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another form may have registered itself before this one is destroyed; clearing without the
    // test would drop the newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildCreateDlg::Start() {
    NGuiBase::Start();
    // Puts index 0 on the frame layer and then on the symbol layer. The literal 0 selects the int
    // overload, not the sprite name one.
    OnNotify_SelectGuildMark(0, 0);
    OnNotify_SelectGuildMark(1, 0);
    if (eng::GuiLabel* gold = m_TxGuildGold.Get()) {
        gold->SetText(NUtil::GetMoneyString(std::to_string(kPrice)));
    }
    if (eng::GuiInput* input = m_NameInput.Get()) {
        input->SetDefaultText(NUtil::Localize("Guild_Name_Enter"));
    }
    // GuildName() reads this label, so the prompt must be the exact text that the name checks
    // compare with.
    if (eng::GuiLabel* name = m_TxGuildName.Get()) {
        name->SetText(NUtil::Localize("Guild_Name_Enter"));
    }
    if (eng::GuiInput* intro = m_IntroInput.Get()) {
        // The limit and the number quoted in the placeholder come from the same setting.
        intro->SetCharacterLimit(Setting::Guild_Intro_Length_Max);
        intro->SetDefaultText(IntroPlaceholder());
    }
    if (eng::GuiLabel* intro = m_TxGuildIntro.Get()) {
        intro->SetText(IntroPlaceholder());
    }
    SymbolIndex = 0;
    FrameIndex = 0;
    // The prompt to choose an emblem stays up until SelectGuildMark hides it.
    if (eng::SceneObject* prompt = m_objSelectMark.Get()) {
        prompt->SetActive(true);
    }
    // Passing the stored values through their setters fills the two labels; the default 0 shows as
    // "Label_None".
    SetGuildJoinCondition_UserLevel(m_JoinUserLevel);
    SetGuildJoinCondition_Battle(m_JoinBattle);
    UpdateOverlapCheck();
}

std::string NPanelGuildCreateDlg::GuildName() const {
    return LabelText(m_TxGuildName);
}

// An introduction left at its placeholder comes back empty, so the hint text is neither checked
// nor sent.
std::string NPanelGuildCreateDlg::Introduction() const {
    const std::string intro = LabelText(m_TxGuildIntro);
    return intro == IntroPlaceholder() ? std::string() : intro;
}

// Despite the name, any fault that Check reports for the introduction counts here, not just a
// forbidden word.
bool NPanelGuildCreateDlg::IntroHasBadWord() const {
    return NPlayerText::Check(NPlayerTextKind::GuildIntro, Introduction(),
                              NBadWordManager::sm_Instance.Get()) != NPlayerTextFault::None;
}

void NPanelGuildCreateDlg::OnClick_OverlapCheck() {
    // A name already confirmed is not asked about again; UpdateOverlapCheck clears the flag once
    // the name changes.
    if (m_OverlabCheck) {
        return;
    }
    const std::string name = GuildName();
    // The local rules come first, so a name they refuse costs no request.
    if (const std::optional<std::string_view> refused = NameRefusal(name)) {
        NOkMessageBox::OpenNotice(*refused);
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildNameCheck(name));
    }
}

void NPanelGuildCreateDlg::RecvOverlapCheck(bool isCheck) {
    const std::string name = GuildName();
    if (name == NUtil::Localize("Guild_Name_Enter")) {
        return;
    }
    // The name must be stored before UpdateOverlapCheck runs, as that call resets the flag
    // whenever the label differs from the stored name.
    m_CheckGuildName = name;
    m_OverlabCheck = isCheck;
    UpdateOverlapCheck();
}

// Runs on each change of the name input. With "Wolf" confirmed, typing "Wolfs" clears the flag,
// and going back to "Wolf" does not restore it: the name has to be checked again.
void NPanelGuildCreateDlg::UpdateOverlapCheck() {
    const std::string name = GuildName();
    if (name == NUtil::Localize("Guild_Name_Enter")) {
        return;
    }
    if (name != m_CheckGuildName) {
        m_OverlabCheck = false;
    }
    if (eng::GuiToggle* toggle = m_OverlapCheck.Get()) {
        // The toggle mirrors the flag; the founding checks read the flag and not the toggle.
        toggle->Set(m_OverlabCheck);
    }
}

// Tests run in a fixed order and the first failure shows its notice and stops: duplicate check,
// name rules, introduction, emblem. Nothing is sent from here.
void NPanelGuildCreateDlg::OnClick_CreateGuild() {
    // Without the guild inventory the click does nothing and shows no notice.
    if (!NGuildInven::sm_Instance) {
        return;
    }
    const std::string name = GuildName();
    if (!m_OverlabCheck) {
        NOkMessageBox::OpenNotice("Message_Guild_Create_NameCheck");
        return;
    }
    // The flag alone is not enough: UpdateOverlapCheck leaves it unchanged while the label shows
    // the prompt, and this test is what refuses the prompt as a name.
    if (const std::optional<std::string_view> refused = NameRefusal(name)) {
        NOkMessageBox::OpenNotice(*refused);
        return;
    }
    if (IntroHasBadWord()) {
        NOkMessageBox::OpenNotice("Message_Guild_Create_NemeErr5");
        return;
    }
    if (NGuildMark* mark = m_CreateMark.Get()) {
        // Each layer's sprite name is turned back into a mark index and tested for that layer's
        // position, so what is judged is the emblem on screen. Unset layers are skipped.
        for (std::size_t i = 0; i < mark->m_GuildMarkLayerList.size(); ++i) {
            const eng::GuiSprite* layer = mark->m_GuildMarkLayerList[i].Get();
            if (layer &&
                !NGuildInven::IsGuildMarkIndex(i, NGuildInven::FindGuildMarkIndex(layer->SpriteName()))) {
                // Layer 0 is the frame and has its own message; the other layers share the second
                // one.
                NOkMessageBox::OpenNotice(i == 0 ? "Message_Guild_Create_MarkErr2"
                                                 : "Message_Guild_Create_MarkErr1");
                return;
            }
        }
    }
    // The callback is named by a string, so renaming Send_CreateGuild means changing this text,
    // the one in the exchange call and the operations list in the header together.
    NYSPriceDlg::OpenNYSPriceDlg(NUtil::Localize("Label_Common_Notify"),
                                 eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Create"), name),
                                 NUtil::Localize("Label_Create"), WealthType::Gold, static_cast<int>(kPrice),
                                 this, "Send_CreateGuild", nullptr, "");
}

void NPanelGuildCreateDlg::Send_CreateGuild() {
    // The balance is tested here, after the price dialog. When gold is short, the exchange dialog
    // gets this same method as its callback, so a retry passes the balance test again before
    // anything is sent.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, kPrice)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, kPrice, this,
                                           "Send_CreateGuild", nullptr, "");
        return;
    }
    std::vector<int> makeLayer;
    if (const NGuildMark* mark = m_CreateMark.Get()) {
        for (const eng::Ref<eng::GuiSprite>& layer : mark->m_GuildMarkLayerList) {
            // An unset layer still adds a 0, because the position in the list tells which layer an
            // index belongs to: no frame and symbol 7 gives {0, 7}, not {7}.
            makeLayer.push_back(layer ? NGuildInven::FindGuildMarkIndex(layer->SpriteName()) : 0);
        }
    }
    // Just the first toggle decides: on means public. A missing list or toggle counts as by
    // request.
    const bool publicGuild = !m_TgPublicList.empty() && m_TgPublicList[0] && m_TgPublicList[0]->Value();
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildCreate(GuildName(), Introduction(), BaseTroopBattlePoint(),
                                                        publicGuild, std::move(makeLayer), m_JoinUserLevel,
                                                        m_JoinBattle));
    }
}

// Nothing is returned from the push; the picker later calls SetGuildJoinCondition_UserLevel on the
// registered form.
void NPanelGuildCreateDlg::OnClick_OpenGuildJoinUserLevelDlg() {
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->PushDialog(NGuildGuiPaths::kLevelConditionDlg, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildCreateDlg::OnClick_OpenGuildJoinBattleDlg() {
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->PushDialog(NGuildGuiPaths::kBattleConditionDlg, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// The value is stored even when the label is missing, since the founding request sends the field
// and not the text.
void NPanelGuildCreateDlg::SetGuildJoinCondition_UserLevel(int joinUserLevel) {
    m_JoinUserLevel = joinUserLevel;
    if (eng::GuiLabel* label = m_TxJoinUserLevel.Get()) {
        label->SetText(ConditionText(joinUserLevel, "Format_Guild_LevelCondition"));
    }
}

void NPanelGuildCreateDlg::SetGuildJoinCondition_Battle(int joinBattle) {
    m_JoinBattle = joinBattle;
    if (eng::GuiLabel* label = m_TxJoinBattle.Get()) {
        label->SetText(ConditionText(joinBattle, "Format_Guild_TroopCondition"));
    }
}

// Uses the base manager instance, whereas the two condition pickers are pushed through
// NGuildManager.
void NPanelGuildCreateDlg::OnClick_PushMarkSelectDlg() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager && !m_SelectMarkDlg.empty()) {
        manager->PushDialog(m_SelectMarkDlg, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// Draws both layers anew and then hides the prompt, as an emblem now exists.
void NPanelGuildCreateDlg::OnClick_RandGuildMark() {
    OnNotify_SelectGuildMark(0, RandomFrame());
    OnNotify_SelectGuildMark(1, RandomSymbol());
    SelectGuildMark();
}

void NPanelGuildCreateDlg::SelectGuildMark() {
    if (eng::SceneObject* prompt = m_objSelectMark.Get()) {
        prompt->SetActive(false);
    }
}

// Index 0 is the frame and any other i is handled as the symbol. The chosen index is recorded
// first, so it is kept even when there is no emblem or layer to draw on.
void NPanelGuildCreateDlg::OnNotify_SelectGuildMark(int i, int sprite_index) {
    std::string sprite;
    if (i != 0) {
        SymbolIndex = sprite_index;
        sprite = NGuildInven::GetGuildMarkSymbol(sprite_index);
    } else {
        FrameIndex = sprite_index;
        sprite = NGuildInven::GetGuildMarkFrame(sprite_index);
    }
    NGuildMark* mark = m_CreateMark.Get();
    if (mark && i >= 0 && static_cast<std::size_t>(i) < mark->m_GuildMarkLayerList.size()) {
        if (eng::GuiSprite* layer = mark->m_GuildMarkLayerList[static_cast<std::size_t>(i)].Get()) {
            // The layer's object is switched on as well, so a layer that was hidden shows its new
            // sprite.
            layer->Owner().SetActive(true);
            layer->SetSpriteName(sprite);
        }
    }
}

// Resolves the sprite name to an index and passes it to the int overload; without the inventory it
// falls back to 0, the index the form starts with.
void NPanelGuildCreateDlg::OnNotify_SelectGuildMark(int i, const std::string& spriteName) {
    OnNotify_SelectGuildMark(i, NGuildInven::sm_Instance ? NGuildInven::FindGuildMarkIndex(spriteName) : 0);
}

void NPanelGuildCreateDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kCreateDlg, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildCreateDlg>();
        dialog->m_CreateMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "CreateMark", -400.0f, 150.0f));
        eng::SceneObject* prompt = NMessageBoxSlots::AddChild(root, "SelectMark", -400.0f, 80.0f);
        NMessageBoxSlots::AddLabelAt(*prompt, "TxSelectMark", 0.0f, 0.0f, 200)
            ->SetText(NUtil::Localize("Plz_GuildMarkSelect"));
        dialog->m_objSelectMark = eng::Ref<eng::SceneObject>(prompt);
        // Builds one text row: a sprite with a collider as its area, the input on the same object
        // and a label inside it. Input and label are both stored in the dialog, because the text
        // is later read from the label.
        const auto input = [&](const char* name, float y, eng::Ref<eng::GuiInput>& field,
                               eng::Ref<eng::GuiLabel>& text) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, y);
            auto* area = object->AddComponent<eng::GuiSprite>();
            area->SetDimensions(400, 60);
            area->SetCollider(true);
            auto* edit = object->AddComponent<eng::GuiInput>();
            eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*object, "Text", 0.0f, 0.0f, 380);
            edit->SetLabel(label);
            field = eng::Ref<eng::GuiInput>(edit);
            text = eng::Ref<eng::GuiLabel>(label);
            return edit;
        };
        eng::GuiInput* name = input("InputName", 200.0f, dialog->m_NameInput, dialog->m_TxGuildName);
        // This hook is what withdraws a confirmed name when the player edits it; the introduction
        // needs none, as it is checked when create is pressed.
        name->onChange.emplace_back(dialog, "UpdateOverlapCheck");
        input("InputIntro", 120.0f, dialog->m_IntroInput, dialog->m_TxGuildIntro);
        dialog->m_OverlapCheck =
            eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(root, "OverlapChecked", 400.0f, 200.0f, 0,
                                                                 "Label_Guild_NameChecked"));
        // The toggle is there to display the verdict, so it is disabled for input and set from
        // code.
        dialog->m_OverlapCheck->SetIsEnabled(false);
        NMessageBoxSlots::AddButton(root, "Btn_NameCheck", 280.0f, 200.0f, dialog, "OnClick_OverlapCheck",
                                    "Label_Guild_NameCheck");
        // Order matters: Send_CreateGuild reads element 0 as the public choice, so the public
        // toggle must be added first.
        dialog->m_TgPublicList.emplace_back(
            NMessageBoxSlots::AddToggle(root, "Tg_Public", -100.0f, 40.0f, 39033, "Label_Guild_AutoRegOn"));
        dialog->m_TgPublicList.emplace_back(
            NMessageBoxSlots::AddToggle(root, "Tg_Request", 100.0f, 40.0f, 39033, "Label_Guild_AutoRegOff"));
        // A new form therefore starts out as a public guild.
        dialog->m_TgPublicList[0]->SetStartsActive(true);
        dialog->m_TxJoinUserLevel = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxJoinUserLevel", -100.0f, -30.0f, 200));
        dialog->m_TxJoinBattle =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxJoinBattle", -100.0f, -80.0f, 200));
        NMessageBoxSlots::AddButton(root, "Btn_JoinLevel", 150.0f, -30.0f, dialog,
                                    "OnClick_OpenGuildJoinUserLevelDlg", "Label_Select");
        NMessageBoxSlots::AddButton(root, "Btn_JoinBattle", 150.0f, -80.0f, dialog,
                                    "OnClick_OpenGuildJoinBattleDlg", "Label_Select");
        NMessageBoxSlots::AddButton(root, "Btn_RandMark", -400.0f, 20.0f, dialog, "OnClick_RandGuildMark",
                                    "Label_Guild_RandMark");
        NMessageBoxSlots::AddButton(root, "Btn_SelectMark", -400.0f, -40.0f, dialog,
                                    "OnClick_PushMarkSelectDlg", "Label_Guild_SelectMark");
        dialog->m_TxGuildGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildGold", 0.0f, -160.0f, 200));
        dialog->m_CreateButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Create", 200.0f, -160.0f, dialog, "OnClick_CreateGuild", "Label_Create"));
        dialog->m_SelectMarkDlg = NGuildGuiPaths::kMarkSelectDlg;
    });
}
