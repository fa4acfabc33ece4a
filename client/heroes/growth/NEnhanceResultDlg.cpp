#include "client/heroes/growth/NEnhanceResultDlg.h"

#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// "+level (points)" for the hero's grade; the points are never negative on the wire.
std::string EnhanceText(int grade, std::int32_t points) {
    const auto shown = static_cast<std::uint32_t>(std::max(points, 0));
    return eng::TextFormat::Format(
        "+{0} ({1})", NCardData::EnhancePoint2Enhance(static_cast<std::uint16_t>(grade), shown), shown);
}

}  // namespace

void NEnhanceResultDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NEnhanceResultDlg>(this);
}

void NEnhanceResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEnhanceResultDlg::UpdateGui(std::vector<std::shared_ptr<NCardInstance>> mats) {
    m_MatCards = std::move(mats);
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    const int grade = hero ? hero->GetCardGrade() : 0;
    if (eng::GuiLabel* name = m_lbName.Get()) {
        name->SetText(hero ? hero->GetCardName() : std::string());
    }
    if (eng::GuiLabel* before = m_lbBefore.Get()) {
        before->SetText(EnhanceText(grade, NEnhanceManager::sm_LastSelectEnhancePoint));
    }
    if (eng::GuiLabel* after = m_lbAfter.Get()) {
        after->SetText(EnhanceText(grade, NEnhanceManager::sm_NextSelectEnhancePoint));
    }
    if (eng::GuiLabel* materials = m_lbMaterials.Get()) {
        materials->SetText(eng::TextFormat::Format("x{0}", m_MatCards.size()));
    }
}

void NEnhanceResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NEnhanceResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 360);
        dialog->m_lbName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbName", 120.0f));
        dialog->m_lbBefore = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbBefore", 60.0f));
        dialog->m_lbAfter = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbAfter", 20.0f));
        dialog->m_lbMaterials =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbMaterials", -20.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -120.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
