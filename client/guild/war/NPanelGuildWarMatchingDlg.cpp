/*
 * Lets a guild master pay to enter the guild into war matching with one nation banned, or cancel a
 * matching under way. UpdateGui swaps between the two sets of controls by the guild's war state. A
 * nation toggle stores its number in m_SelectNationIndex, and the matching click sends that number
 * along. Both clicks pass through MatchingAllowed, start a session task and close the dialog
 * without waiting for the answer.
 */
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/units/effects/NParamComp.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

void MatchingNotify(const std::string& text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

// The master's checks both buttons share; true when the player may ask.
bool MatchingAllowed() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The grade is tested before the guild, so a player of another grade gets the permission
    // notice first. Without an inventory this test is skipped and the next one answers with the
    // no-guild notice.
    if (guilds && guilds->GuildGrade() != NGuildGrade::Master) {
        MatchingNotify(NUtil::Localize("ERROR_GUILD_PERMISSION"));
        return false;
    }
    if (!guilds || !guilds->MyGuildInst()) {
        MatchingNotify(NUtil::Localize("NoneGuild"));
        return false;
    }
    // True also promises that the inventory and the own guild exist: OnClick_GuildWarMatching
    // reads the guild's gold through both without testing them again.
    return true;
}

// A ban toggle's caption: none, a nation of the castle's names, or the last nation the matching offers.
const char* NationCaption(NCountry nation) {
    switch (nation) {
        case NCountry::None:
            return "Label_None";
        case NCountry::Nanuki:
            return "Label_Nanuki";
        default:
            return NPanelGuildCastleDlg::NationTerm(static_cast<std::uint8_t>(nation));
    }
}

std::string Thousands(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

}  // namespace

void NPanelGuildWarMatchingDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildWarMatchingDlg>(this);
}

void NPanelGuildWarMatchingDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelGuildWarMatchingDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves the slot alone if another dialog has taken it since.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildWarMatchingDlg::UpdateGui() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (own) {
        // The begin and cancel buttons stand on the same spot, so one must be hidden whenever the
        // other is shown; a single flag drives both sets to keep them opposite.
        const bool matching = own->War_State() == NGuildWarState::Matching;
        NGuildScreenParts::Show(m_MatchingObj, !matching);
        NGuildScreenParts::Show(m_MatchFrame, !matching);
        NGuildScreenParts::Show(m_MatchingCancleObj, matching);
        NGuildScreenParts::Show(m_MatchCancleFrame, matching);
    } else {
        // Without a guild neither button is shown; the two frames are left as they were.
        NGuildScreenParts::Show(m_MatchingObj, false);
        NGuildScreenParts::Show(m_MatchingCancleObj, false);
    }
    const bool master = guilds && guilds->GuildGrade() == NGuildGrade::Master;
    // The buttons are tinted by grade but not disabled here: a click by another grade still
    // reaches its handler, which answers with the permission notice.
    NGuildScreenParts::Tint(m_BtnMatchingBegin, master);
    NGuildScreenParts::Tint(m_BtnMatchingCancle, master);
    NGuildScreenParts::SetText(m_MatchingPrice,
                               Thousands(NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE));
}

void NPanelGuildWarMatchingDlg::OnChange_SelectNation() {
    // The callback does not say which toggle changed, so the list is searched for the first one
    // that is on. If none is on, or that one has no NParamComp, the earlier choice stands.
    for (const eng::Ref<eng::GuiToggle>& ref : m_tgSelectNations) {
        const eng::GuiToggle* toggle = ref.Get();
        if (toggle && toggle->Value()) {
            if (const auto* param = toggle->Owner().GetComponent<NParamComp>()) {
                m_SelectNationIndex = param->m_ParamA;
            }
            return;
        }
    }
}

void NPanelGuildWarMatchingDlg::OnClick_GuildWarMatching() {
    if (!MatchingAllowed()) {
        return;
    }
    const std::int64_t price = NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE;
    // Guild gold is 64-bit: the shortfall is worked out without narrowing it.
    const auto gold = static_cast<std::int64_t>(std::min<std::uint64_t>(
        NGuildInven::sm_Instance->MyGuildInst()->Gold(), static_cast<std::uint64_t>(price)));
    // The gold was capped at the price, so a guild that can pay compares equal and passes. If the
    // price were 1000, 400 gold would be reported as 600 short, while 5000 gold would be cut to
    // 1000 and go through.
    if (gold < price) {
        MatchingNotify(eng::TextFormat::Format(NUtil::Localize("Guild_ShotGold"), Thousands(price - gold)));
        return;
    }
    // The index is a plain int taken from a toggle; a number that is no NCountry is sent as None,
    // which bans no nation.
    const auto nation = static_cast<NCountry>(m_SelectNationIndex);
    if (NSession* session = NSession::Existing()) {
        session->StartTask(
            session->Process_GuildWarMatching(eng::EnumIsDefined(nation) ? nation : NCountry::None));
    }
    // Also reached without a session, in which case nothing has been sent.
    OnClick_Close();
}

// Needs the same master check as entering, but looks at neither the gold nor the chosen nation.
void NPanelGuildWarMatchingDlg::OnClick_GuildWarMatchingCancle() {
    if (!MatchingAllowed()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildWarMatchingCancle());
    }
    OnClick_Close();
}

void NPanelGuildWarMatchingDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelGuildWarMatchingDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildWarMatchingDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 760, 480);
        auto object = [&root](const char* name, float y) {
            return eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, name, 0.0f, y));
        };
        dialog->m_MatchFrame = object("MatchFrame", 120.0f);
        dialog->m_MatchCancleFrame = object("MatchCancleFrame", 120.0f);
        dialog->m_MatchingPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "MatchingPrice", 0.0f, 60.0f, 240));
        // The nations a master may ban: none, then the six nations that field heroes.
        const NCountry nations[] = {NCountry::None,   NCountry::Akain, NCountry::Tanatos, NCountry::Urk,
                                    NCountry::Hestia, NCountry::Zen,   NCountry::Nanuki};
        // Seven toggles, 100 apart, run from x = -300 to 300 and so are centred in the frame.
        float x = -300.0f;
        for (NCountry nation : nations) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
                root, "TgNation_" + eng::EnumToString(nation), x, 0.0f, 31, NationCaption(nation));
            // This number is what OnChange_SelectNation reads back from the toggle's owner. It has
            // to sit on the same object as the toggle, or turning the toggle on would change
            // nothing.
            toggle->Owner().AddComponent<NParamComp>()->m_ParamA = static_cast<int>(nation);
            toggle->onChange.emplace_back(dialog, "OnChange_SelectNation");
            dialog->m_tgSelectNations.emplace_back(toggle);
            x += 100.0f;
        }
        eng::GuiButton* begin =
            NMessageBoxSlots::AddButton(root, "Btn_Matching", 0.0f, -120.0f, dialog,
                                        "OnClick_GuildWarMatching", "Label", "Label_GuildWar_Matching");
        // The reference is to the button's whole object, so that UpdateGui can hide it; the sprite
        // on the same object is kept apart for the tint. The cancel button below is wired the same
        // way.
        dialog->m_MatchingObj = eng::Ref<eng::SceneObject>(&begin->Owner());
        dialog->m_BtnMatchingBegin = eng::Ref<eng::GuiSprite>(begin->Owner().GetComponent<eng::GuiSprite>());
        eng::GuiButton* cancel = NMessageBoxSlots::AddButton(
            root, "Btn_MatchingCancle", 0.0f, -120.0f, dialog, "OnClick_GuildWarMatchingCancle", "Label",
            "Label_GuildWar_MatchingCancel");
        dialog->m_MatchingCancleObj = eng::Ref<eng::SceneObject>(&cancel->Owner());
        dialog->m_BtnMatchingCancle =
            eng::Ref<eng::GuiSprite>(cancel->Owner().GetComponent<eng::GuiSprite>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 340.0f, 200.0f, dialog, "OnClick_Close", "Label");
    });
}
