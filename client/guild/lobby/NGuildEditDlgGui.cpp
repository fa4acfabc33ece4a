/*
 * Edits the own guild's notice, introduction, join setting and tax ratio, and lets its master
 * close the guild. Start fills the controls from NGuildInven's record; OnClick_Save copies that
 * record, lays the controls' values over it and sends it with three flags that tell which parts
 * count. Closure first asks in a yes/no box, which calls back OnDestroyGuild. Without a known own
 * guild the controls are not filled, and saving only closes the dialog.
 */
#include "client/guild/lobby/NGuildEditDlgGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NGuildEditDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildEditDlgGui>(this);
}

void NGuildEditDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildEditDlgGui::Start() {
    NGuiBase::Start();
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guild ? guild->MyGuildInst() : nullptr;
    if (!own) {
        return;
    }
    const NetGuildInfo& info = own->BaseInfo();
    if (mNotice) {
        mNotice->SetValue(info.guild_notice);
    }
    if (mIntroduction) {
        mIntroduction->SetValue(info.guild_intro);
    }
    if (mPublic && info.guild_autoreg != 0) {
        mPublic->Set(true);
    } else if (mPrivate) {
        mPrivate->Set(true);
    }
    if (m_TexSlider) {
        // The record keeps whole per cents and the slider a fraction: 15 becomes 0.15. The clamp
        // holds a ratio above 100 at the slider's end.
        m_TexSlider->SetValue(std::clamp(info.guild_taxratio / 100.0f, 0.0f, 1.0f));
    }
    // Called directly so that the label shows the loaded ratio whether or not SetValue reports a
    // change.
    OnChange_TexSlider();
}

int NGuildEditDlgGui::TaxRatio() const {
    const float value = m_TexSlider ? m_TexSlider->Value() : 0.0f;
    // The cast drops the fraction: 0.257 gives 25, not 26. Label and save both come through here,
    // so the per cent sent is the one the player saw.
    return std::clamp(static_cast<int>(value * 100.0f), 0, 100);
}

void NGuildEditDlgGui::OnChange_TexSlider() {
    if (eng::GuiLabel* label = m_TxTex.Get()) {
        label->SetText(eng::TextFormat::Format("{0}%", TaxRatio()));
    }
}

void NGuildEditDlgGui::OnClick_Destroy() {
    // Only the first answer gets a handler, called by name on this dialog; the other has none, and
    // the dialog stays open.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("DestroyGuild"),
                                  this, "OnDestroyGuild", nullptr, "");
}

void NGuildEditDlgGui::OnDestroyGuild() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guild ? guild->MyGuildInst() : nullptr;
    if (own && guild->IsMaster()) {
        // The master must be the last member: with 2 members the notice opens and this dialog
        // stays, with 1 the closure request goes out.
        if (own->BaseInfo().guild_membercnt > 1) {
            NOkMessageBox::OpenNotice("Message_NotGuildClosure");
            return;
        }
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_GuildClosure());
        }
    }
    OnClick_Close();
}

void NGuildEditDlgGui::OnClick_Save() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guild ? guild->MyGuildInst() : nullptr;
    NSession* session = NSession::Existing();
    if (own && session) {
        // A copy, so fields this dialog does not edit keep their stored values and the store's
        // record stays unchanged for the comparison below.
        NetGuildInfo edited = own->BaseInfo();
        if (mNotice) {
            edited.guild_notice = mNotice->Value();
        }
        if (mIntroduction) {
            edited.guild_intro = mIntroduction->Value();
        }
        if (mPublic) {
            edited.guild_autoreg = mPublic->Value() ? 1 : 0;
        }
        edited.guild_taxratio = static_cast<std::uint8_t>(TaxRatio());
        const NetGuildInfo& before = own->BaseInfo();
        // Each part goes only when the player may change it and it did change.
        const bool condition = guild->HaveAuthority(NGuildAuthority::JoinCondition) &&
                               edited.guild_autoreg != before.guild_autoreg;
        // Notice and introduction share one authority and one flag; a change to either sets it.
        const bool notice =
            guild->HaveAuthority(NGuildAuthority::Notice) &&
            (edited.guild_notice != before.guild_notice || edited.guild_intro != before.guild_intro);
        const bool gold =
            guild->HaveAuthority(NGuildAuthority::Gold) && edited.guild_taxratio != before.guild_taxratio;
        // A player with only the notice authority who edits the introduction and moves the slider
        // sends false, true, false: the record carries the new ratio too, but its flag is off.
        // With all three off, nothing is sent.
        if (condition || notice || gold) {
            session->StartTask(session->Process_GuildInfoEdit(std::move(edited), condition, notice, gold));
        }
    }
    OnClick_Close();
}

void NGuildEditDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kEditDlg, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuildEditDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 500);
        const auto input = [&](const char* name, float y) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, y);
            auto* area = object->AddComponent<eng::GuiSprite>();
            area->SetDimensions(500, 60);
            area->SetCollider(true);
            auto* edit = object->AddComponent<eng::GuiInput>();
            edit->SetLabel(NMessageBoxSlots::AddLabelAt(*object, "Text", 0.0f, 0.0f, 480));
            return eng::Ref<eng::GuiInput>(edit);
        };
        dialog->mNotice = input("InputNotice", 150.0f);
        dialog->mIntroduction = input("InputIntro", 70.0f);
        dialog->mPublic =
            eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(root, "Tg_Public", -100.0f, 0.0f, 39035));
        dialog->mPrivate =
            eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(root, "Tg_Private", 100.0f, 0.0f, 39035));
        NPanelGuildTexDlg::AddTaxSlider(root, dialog, 0.0f, -70.0f, dialog->m_TexSlider, dialog->m_TxTex);
        NMessageBoxSlots::AddButton(root, "Btn_Destroy", -200.0f, -180.0f, dialog, "OnClick_Destroy",
                                    "Label_Guild_Closure");
        NMessageBoxSlots::AddButton(root, "Btn_Save", 200.0f, -180.0f, dialog, "OnClick_Save", "Label_Save");
    });
}
