/*
 * Runs the dialog of the seven-day ruby package, which is a frame around one attendance page. The
 * builder given to RegisterTemplate creates the page as a child, Start binds it to the package's
 * product and draws it, and UpdatePage redraws it later. Without a page the dialog still opens,
 * and both of these do nothing to it.
 */
#include "client/shop/packages/sevenday/NPackage7DayRubyDlg.h"

#include "client/data/NAttendanceData.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/NPackageAttendanceGui.h"
#include "engine/core/SceneObject.h"

void NPackage7DayRubyDlg::Awake() {
    sm_Instance = eng::Ref<NPackage7DayRubyDlg>(this);
}

void NPackage7DayRubyDlg::OnDestroy() {
    // Only the registered dialog clears the reference, so an old one destroyed late does not
    // unregister a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPackage7DayRubyDlg::Start() {
    NGuiBase::Start();
    NPackageAttendanceGui* page = m_PackageAttendance.Get();
    if (!page) {
        return;
    }
    const auto product =
        NShopPackageInven::GetProductDataFromAttenceType(NAttendanceData::NAttendanceType::PackageDay7);
    // Init comes before UpdateGui so that the page knows its product when it draws. If no product
    // matches the attendance type, index 0 is passed.
    page->Init(product ? product->m_ProductIndex : 0);
    page->UpdateGui();
}

void NPackage7DayRubyDlg::UpdatePage() {
    if (NPackageAttendanceGui* page = m_PackageAttendance.Get()) {
        page->UpdateGui();
    }
}

void NPackage7DayRubyDlg::OnClick_Policy() {
    NShopInven::OpenWebPagePolicy();
}

void NPackage7DayRubyDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPackage7DayRubyDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        // The page's template is looked up when the dialog is built, not when it is registered, so
        // it has to be registered by then.
        if (const auto page = NObjectTemplate::Find(NPackageAttendanceGui::kPath)) {
            eng::SceneObject* made = NGuiBase::AddChild(&root, *page, false);
            dialog->m_PackageAttendance =
                eng::Ref<NPackageAttendanceGui>(made ? made->GetComponent<NPackageAttendanceGui>() : nullptr);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Policy", -420.0f, -290.0f, dialog, "OnClick_Policy",
                                    "Label_Shop_Policy");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 420.0f, 290.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
