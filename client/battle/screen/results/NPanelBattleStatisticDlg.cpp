#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/results/NBattleStatisticObjGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <vector>

void NPanelBattleStatisticDlg::Awake() {
    sm_Instance = eng::Ref<NPanelBattleStatisticDlg>(this);
}

void NPanelBattleStatisticDlg::Start() {
    NAddScrollViewItem::Start();
    UpdateBattleStatisticDlg();
}

void NPanelBattleStatisticDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelBattleStatisticDlg::SetBattleStatisticType(NBattleStatisticType type) {
    m_BattleStatisticType = type;
    UpdateBattleStatistic();
}

std::int64_t NPanelBattleStatisticDlg::Figure(const NPlayerStateInfo& record, NBattleStatisticType type) {
    switch (type) {
        case NBattleStatisticType::Damage:
            return record.m_AttAd + record.m_AttAp;
        case NBattleStatisticType::Ad:
            return record.m_AttAd;
        case NBattleStatisticType::Ap:
            return record.m_AttAp;
        case NBattleStatisticType::OnHit:
            return record.m_OnHit;
        case NBattleStatisticType::Heal:
            return record.m_Heal;
    }
    return 0;
}

std::int64_t NPanelBattleStatisticDlg::GetMaxValue(NBattleStatisticType type) {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return 0;
    }
    std::int64_t max = kMinMaxValue;
    for (const auto& record : deck->m_PlayerList) {
        if (record) {
            max = std::max(max, Figure(*record, type));
        }
    }
    return max;
}

void NPanelBattleStatisticDlg::UpdateBattleStatisticDlg() {
    ClearScrollView();
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        std::vector<std::shared_ptr<NPlayerStateInfo>> records = deck->m_PlayerList;
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return (a ? a->m_DeckSlot : 0) < (b ? b->m_DeckSlot : 0);
        });
        for (const auto& record : records) {
            // A summoned unit's figures are its owner's; it has no row.
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (!unit || unit->m_OwnerPlayer) {
                continue;
            }
            if (auto* row = AddItemSelf<NBattleStatisticObjGui>()) {
                row->SetPlayerStateInfo(record);
            }
        }
    }
    ResetPosition();
}

void NPanelBattleStatisticDlg::UpdateBattleStatistic() {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return;
    }
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = grid->Owner().GetChild(i);
        auto* row = child && child->ActiveSelf() ? child->GetComponent<NBattleStatisticObjGui>() : nullptr;
        if (row) {
            row->UpdateBattleStatisticObjGui();
        }
    }
}

void NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Damage(bool tg) {
    if (tg) {
        SetBattleStatisticType(NBattleStatisticType::Damage);
    }
}

void NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Ad(bool tg) {
    if (tg) {
        SetBattleStatisticType(NBattleStatisticType::Ad);
    }
}

void NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Ap(bool tg) {
    if (tg) {
        SetBattleStatisticType(NBattleStatisticType::Ap);
    }
}

void NPanelBattleStatisticDlg::OnToggle_BattleStatistic_OnHit(bool tg) {
    if (tg) {
        SetBattleStatisticType(NBattleStatisticType::OnHit);
    }
}

void NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Heal(bool tg) {
    if (tg) {
        SetBattleStatisticType(NBattleStatisticType::Heal);
    }
}

void NPanelBattleStatisticDlg::Open() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelBattleStatisticDlg::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NBattleStatisticObjGui>();
        row->m_TxStatisticType =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxStatisticType", 20.0f));
        eng::SceneObject* bar = eng::SceneObject::Create("Slider", &root);
        row->m_Slder = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        row->m_TxValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxValue", -20.0f));
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelBattleStatisticDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 600);
        eng::SceneObject* list = eng::SceneObject::Create("Grid", &root);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(list->AddComponent<eng::GuiGrid>());
        dialog->mChildPrefab = NObjectTemplate::Find(kRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 350.0f, 250.0f, dialog, "OnClick_Close", "Label");
    });
}
