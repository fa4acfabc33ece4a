/*
 * Shows the two agreement pages and lets the player go on only after ticking both boxes. Each
 * toggle change runs OnClick_TermCheck, which switches the OK button through OkButtonEnable. OK
 * stores the acceptance, closes the dialog and, on Android and iPhone, hands control back to the
 * title manager for the sign-in that its Start held back. RegisterTemplate builds the whole dialog
 * in code and wires these methods by name.
 */
#include "client/app/NUserTermsDlg.h"

#include "client/base/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/net/platform/NGreeWebview.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void NUserTermsDlg::Awake() {
    sm_Instance = eng::Ref<NUserTermsDlg>(this);
}

void NUserTermsDlg::Start() {
    NGuiBase::Start();
    // No box counts as ticked yet, so OK starts disabled and waits for OnClick_TermCheck.
    OkButtonEnable(false);
}

void NUserTermsDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NUserTermsDlg::OkButtonEnable(bool btn) {
    eng::GuiButton* ok = m_BtnOk.Get();
    // Stops the fade from restarting when nothing changes: with one box ticked OK is already
    // disabled, so the call ends here. Without a button this test is passed over and the fade
    // still runs.
    if (ok && ok->IsEnabled() == btn) {
        return;
    }
    if (eng::GuiTweenAlpha* tween = m_TwAlphaBtnOk.Get()) {
        // Disabling starts above full alpha, as the dialog always has.
        tween->SetFrom(btn ? 0.3f : 1.5f);
        tween->SetTo(btn ? 1.0f : 0.3f);
        // The new range must be set before the rewind, so that the fade plays from its start: 0.3
        // to 1.0 when enabling, 1.5 to 0.3 when disabling.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (ok) {
        ok->SetIsEnabled(btn);
    }
}

void NUserTermsDlg::OnClick_TermCheck() {
    const eng::GuiToggle* first = m_TermToggle1.Get();
    const eng::GuiToggle* second = m_TermToggle2.Get();
    // If either toggle is missing the button keeps its state, so a dialog without both boxes
    // cannot enable OK this way.
    if (first && second) {
        OkButtonEnable(first->Value() && second->Value());
    }
}

void NUserTermsDlg::SetURL(std::string_view viewurl1, std::string_view viewurl2) {
    NGreeWebview* first = m_view1.Get();
    NGreeWebview* second = m_view2.Get();
    // Both addresses are set or neither: one missing view leaves the other untouched too.
    if (first && second) {
        first->SetURL(viewurl1, true);
        second->SetURL(viewurl2, true);
    }
}

void NUserTermsDlg::OnClick_Ok() {
    // Saved before the platform test, so on every platform the next title screen skips the terms.
    NConfigManager::SetUserTerms(1);
    const eng::RuntimePlatform platform = eng::Platform::GetDevice().Platform();
    // Other platforms only close the dialog here; the sign-in then starts at the next title
    // screen, where the stored terms let Start go on.
    if (platform != eng::RuntimePlatform::Android && platform != eng::RuntimePlatform::IPhonePlayer) {
        OnClick_Close();
        return;
    }
    NGreeWebview* first = m_view1.Get();
    NGreeWebview* second = m_view2.Get();
    if (first && second) {
        // The pages are hidden before the dialog that holds them is closed.
        first->SetVisibility(false);
        second->SetVisibility(false);
    }
    OnClick_Close();
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        title->StartPlatformSignIn();
    }
}

void NUserTermsDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NUserTermsDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 800, 600);
        // The order fixes which address goes where: SetURL gives its first address to the Terms
        // view and its second to the Privacy view.
        for (auto [name, slot] : {std::pair{"Terms", &dlg->m_view1}, std::pair{"Privacy", &dlg->m_view2}}) {
            *slot =
                eng::Ref<NGreeWebview>(eng::SceneObject::Create(name, &root)->AddComponent<NGreeWebview>());
        }
        struct Agreement {
            const char* name;
            eng::Ref<eng::GuiToggle>* slot;
            const char* caption;
        };
        for (auto [name, slot, caption] : {Agreement{"Toggle_Terms", &dlg->m_TermToggle1, "Label_Terms_AgreeService"},
                                           Agreement{"Toggle_Privacy", &dlg->m_TermToggle2,
                                                     "Label_Terms_AgreePrivacy"}}) {
            eng::SceneObject* object = eng::SceneObject::Create(name, &root);
            // A box the finger can tick, one row per agreement above OK.
            object->SetLocalPosition({0.0f, slot == &dlg->m_TermToggle1 ? -100.0f : -170.0f, 0.0f});
            auto* box = object->AddComponent<eng::GuiSprite>();
            // Boxes 60 high with centres at -100 and -170 are 70 apart, which leaves a gap of 10
            // between the rows.
            box->SetDimensions(60, 60);
            box->SetDepth(1);
            box->SetCollider(true);
            auto* toggle = object->AddComponent<eng::GuiToggle>();
            // The handler is bound by name, so the string must follow any renaming of
            // OnClick_TermCheck; the same holds for OnClick_Ok below.
            toggle->onChange.emplace_back(dlg, "OnClick_TermCheck");
            *slot = eng::Ref<eng::GuiToggle>(toggle);
            // What is agreed to, beside the box.
            eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*object, caption, 260.0f, 0.0f, 440);
            label->Owner().AddComponent<NTermCaption>()->Show(caption);
        }
        eng::GuiButton* ok =
            NMessageBoxSlots::AddButton(root, "Btn_Accept", 0.0f, -250.0f, dlg, "OnClick_Ok", "Label_Ok");
        dlg->m_BtnOk = eng::Ref<eng::GuiButton>(ok);
        // The fade sits on the button's own object, so it dims OK and leaves the rest of the
        // dialog alone.
        dlg->m_TwAlphaBtnOk = eng::Ref<eng::GuiTweenAlpha>(ok->Owner().AddComponent<eng::GuiTweenAlpha>());
    });
}
