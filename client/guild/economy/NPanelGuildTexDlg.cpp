/*
 * Lets a guild member pick a new tax ratio with a slider and sends it to the server. The slider
 * holds a value from 0 to 1, which RatioOf turns into a whole per cent up to kMaxRatio. On Start
 * the slider is placed at the guild's present ratio, and after that each slider change rewrites
 * the label of the chosen ratio. Apply checks the authority and that the ratio differs before it
 * starts the request. AddTaxSlider is static so that other dialogs can build the same slider.
 */
#include "client/guild/economy/NPanelGuildTexDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Serves as both the scale of the slider and the upper limit of the ratio, so a full slider always
// stands for the highest ratio.
constexpr int kMaxRatio = NConstantsCS::GuildDefine::TAX_RATIO_MAX;

std::string Percent(int ratio) {
    return eng::TextFormat::Format("{0}%", ratio);
}

const NGuildInstance* OwnGuild() {
    // Null when there is no guild inventory or when it has no guild of the player's; callers have
    // to handle both as one case.
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds ? guilds->MyGuildInst() : nullptr;
}

}  // namespace

void NPanelGuildTexDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTexDlg>(this);
}

void NPanelGuildTexDlg::Start() {
    NGuiBase::Start();
    // The order matters: this call moves the slider to the guild's ratio, and OnSlider_Tex then
    // reads the slider to write the label of the chosen ratio.
    UpdateGuildTexDlg();
    OnSlider_Tex();
}

void NPanelGuildTexDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered dialog clears the reference, so a dialog opened in the meantime stays
    // reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::uint8_t NPanelGuildTexDlg::RatioOf(float value) {
    // If the highest ratio were 10, a value of 0.37 would give 3.7 and be floored to 3. The clamp
    // comes before the narrowing cast because a negative or too large number would wrap in a
    // std::uint8_t.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::floor(value * kMaxRatio)), 0, kMaxRatio));
}

int NPanelGuildTexDlg::TaxRatio() const {
    // Without a slider the ratio reads as 0.
    return RatioOf(m_TexSlider ? m_TexSlider->Value() : 0.0f);
}

void NPanelGuildTexDlg::UpdateGuildTexDlg() {
    const NGuildInstance* own = OwnGuild();
    const int ratio = own ? own->BaseInfo().guild_taxratio : 0;
    if (eng::GuiSlider* slider = m_TexSlider.Get()) {
        // The ratio is made a float before the division, since dividing two integers would give 0
        // for every ratio below the highest. The clamp keeps the slider in range even if the
        // stored ratio is above the present limit.
        slider->SetValue(std::clamp(static_cast<float>(ratio) / kMaxRatio, 0.0f, 1.0f));
    }
    NMessageBoxSlots::WriteLabel(m_txTexCurrent, Percent(std::clamp(ratio, 0, kMaxRatio)));
    NMessageBoxSlots::WriteLabel(m_txTexMax,
                                 eng::TextFormat::Format(NUtil::Localize("Format_Guild_TaxRateMax"), kMaxRatio));
}

void NPanelGuildTexDlg::OnSlider_Tex() {
    if (eng::GuiSlider* slider = m_TexSlider.Get()) {
        const float value = std::clamp(slider->Value(), 0.0f, 1.0f);
        // Writes the value back only when the clamp changed it, so a slider already in range is
        // left alone.
        if (value != slider->Value()) {
            slider->SetValue(value);
        }
    }
    NMessageBoxSlots::WriteLabel(m_txTexChange, Percent(TaxRatio()));
}

void NPanelGuildTexDlg::OnClick_TexApply() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    const std::uint8_t ratio = static_cast<std::uint8_t>(TaxRatio());
    const NGuildInstance* own = OwnGuild();
    // A request that would change nothing is stopped here with a notice, and the dialog stays open
    // for another choice. Without a known guild there is nothing to compare with and the check is
    // passed over.
    if (own && own->BaseInfo().guild_taxratio == ratio) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION_NO_CHANGE");
        return;
    }
    // Only the ratio is filled in; the other fields of the record keep the values they were
    // created with.
    NetGuildInfo edit;
    edit.guild_taxratio = ratio;
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildInfoEdit(edit, false, false, true));
    }
    OnClick_Close();
}

void NPanelGuildTexDlg::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage("help014");
}

void NPanelGuildTexDlg::AddTaxSlider(eng::SceneObject& root, eng::Component* owner, float x, float y,
                                     eng::Ref<eng::GuiSlider>& slider, eng::Ref<eng::GuiLabel>& label,
                                     const char* operation) {
    // The slider and label references are outputs, filled in for the caller. The operation is
    // looked up by name on the owner, so the owner has to offer one of that name. The label is
    // placed 250 to the right of x: for this file's dialog, x is -40 and the label lands at 210.
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "TaxSlider", x, y);
    auto* bar = object->AddComponent<eng::GuiSprite>();
    bar->SetDimensions(400, 30);
    bar->SetCollider(true);
    slider = eng::Ref<eng::GuiSlider>(object->AddComponent<eng::GuiSlider>());
    slider->onChange.emplace_back(owner, operation);
    label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxTax", x + 250.0f, y, 100));
}

void NPanelGuildTexDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTexDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 400);
        dialog->m_txTexCurrent = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txTexCurrent", 120.0f));
        dialog->m_txTexMax = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txTexMax", 90.0f));
        AddTaxSlider(root, dialog, -40.0f, 30.0f, dialog->m_TexSlider, dialog->m_txTexChange, "OnSlider_Tex");
        NMessageBoxSlots::AddButton(root, "Btn_TaxApply", -150.0f, -120.0f, dialog, "OnClick_TexApply",
                                    "Label_Guild_Apply");
        NMessageBoxSlots::AddButton(root, "Btn_Help", 0.0f, -120.0f, dialog, "OnClick_OpenHelp", "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 150.0f, -120.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
