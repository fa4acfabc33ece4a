/*
 * Shows the player's mileage and exchanges it for the product of a chosen grade. A grade button
 * ends in ChangeGrade, which compares the balance with the grade's cost, looks up the product and
 * starts an ordinary shop purchase. AddGradeButtons is shared with the mileage help dialog: it
 * binds by method name, so a dialog passed to it needs the five OnClick_Grade methods.
 */
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NNotice.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetPurchaseInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPanelShopMileageChangeDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelShopMileageChangeDlg>(this);
}

void NPanelShopMileageChangeDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelShopMileageChangeDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another instance may hold the reference by now; it is then kept.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelShopMileageChangeDlg::UpdateGui() {
    if (eng::GuiLabel* label = m_TxMileage.Get()) {
        // Without a user the label shows 0 rather than staying empty.
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        label->SetText(std::to_string(user ? user->Mileage() : 0));
    }
}

void NPanelShopMileageChangeDlg::ChangeGrade(int grade) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A cost of 0 marks a grade that cannot be bought. Without this test it would pass the balance
    // check below even at a balance of 0.
    if (!user || NConstantsCS::Shop_Mileage::GradeMileage(grade) == 0) {
        return;
    }
    // Reaching the cost exactly is enough: with a cost of 300, a balance of 300 buys and 299 gets
    // the notice.
    if (user->Mileage() < NConstantsCS::Shop_Mileage::GradeMileage(grade)) {
        NNotice::OpenNotice(NUtil::Localize("ERROR_NOT_ENOUGH_MILEAGE"));
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::int32_t product = NConstantsCS::Shop_Mileage::GradeProduct(grade);
    std::shared_ptr<const NProductData> row = data ? data->FindProductData(product) : nullptr;
    if (!row) {
        return;
    }
    // The dialog neither closes nor lowers the shown mileage here; it only starts the request. The
    // row is moved into the new product instance and must not be read afterwards.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_ShopPurchase(std::make_shared<NProductInstance>(std::move(row)),
                                                         false, std::nullopt, true),
                           "Process_ShopPurchase");
    }
}

void NPanelShopMileageChangeDlg::AddGradeButtons(eng::SceneObject& root, eng::Component* dialog, float y) {
    // Each button is captioned with its grade: the player picks a grade, not a confirmation.
    const char* grades[][3] = {{"Btn_GradeB", "OnClick_GradeB", "Label_Mileage_Grade_B"},
                               {"Btn_GradeA", "OnClick_GradeA", "Label_Mileage_Grade_A"},
                               {"Btn_GradeS", "OnClick_GradeS", "Label_Mileage_Grade_S"},
                               {"Btn_GradeSS", "OnClick_GradeSS", "Label_Mileage_Grade_SS"},
                               {"Btn_GradeR", "OnClick_GradeR", "Label_Mileage_Grade_R"}};
    // Side by side, none over its neighbour, so that a touch reaches the grade it lands on.
    float x = -2.0f * kGradeButtonStep;
    // x takes the values -340, -170, 0, 170 and 340. Buttons 160 wide then leave gaps of 10 and
    // span 840, which fits the frame width of 900.
    for (const auto& grade : grades) {
        NMessageBoxSlots::AddButton(root, grade[0], x, y, dialog, grade[1], "TxGrade", grade[2]);
        x += kGradeButtonStep;
    }
}

void NPanelShopMileageChangeDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelShopMileageChangeDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, kGradeFrameWidth, 400);
        dialog->m_TxMileage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxMileage", 120.0f));
        AddGradeButtons(root, dialog, 0.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -150.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
