#include "client/guild/economy/NPanelGuildTexDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

constexpr int kMaxRatio = NConstantsCS::GuildDefine::TAX_RATIO_MAX;

}  // namespace

void NPanelGuildTexDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTexDlg>(this);
}

void NPanelGuildTexDlg::Start() {
    NGuiBase::Start();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (own && m_TexSlider) {
        m_TexSlider->SetValue(
            std::clamp(static_cast<float>(own->BaseInfo().guild_taxratio) / kMaxRatio, 0.0f, 1.0f));
    }
    OnChange_TexSlider();
}

void NPanelGuildTexDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NPanelGuildTexDlg::TaxRatio() const {
    const float value = m_TexSlider ? m_TexSlider->Value() : 0.0f;
    // Rounded: a slider at a ratio's own position may read a hair below it.
    return std::clamp(static_cast<int>(std::lround(value * kMaxRatio)), 0, kMaxRatio);
}

void NPanelGuildTexDlg::OnChange_TexSlider() {
    if (eng::GuiLabel* label = m_TxTex.Get()) {
        label->SetText(eng::TextFormat::Format("{0}%", TaxRatio()));
    }
}

void NPanelGuildTexDlg::OnClick_TexApply() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    const NGuildInstance* own = guilds->MyGuildInst();
    const int ratio = TaxRatio();
    if (own && own->BaseInfo().guild_taxratio == ratio) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION_NO_CHANGE");
        return;
    }
    NetGuildInfo edit;
    edit.guild_taxratio = static_cast<std::uint8_t>(ratio);
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildInfoEdit(edit, false, false, true));
    }
}

void NPanelGuildTexDlg::AddTaxSlider(eng::SceneObject& root, eng::Component* owner, float x, float y,
                                     eng::Ref<eng::GuiSlider>& slider, eng::Ref<eng::GuiLabel>& label) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "TaxSlider", x, y);
    auto* bar = object->AddComponent<eng::GuiSprite>();
    bar->SetDimensions(400, 30);
    bar->SetCollider(true);
    slider = eng::Ref<eng::GuiSlider>(object->AddComponent<eng::GuiSlider>());
    slider->onChange.emplace_back(owner, "OnChange_TexSlider");
    label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxTax", x + 250.0f, y, 100));
}

void NPanelGuildTexDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTexDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 360);
        AddTaxSlider(root, dialog, -40.0f, 40.0f, dialog->m_TexSlider, dialog->m_TxTex);
        NMessageBoxSlots::AddButton(root, "Btn_TaxApply", -100.0f, -110.0f, dialog, "OnClick_TexApply",
                                    "Label_Guild_Apply");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
