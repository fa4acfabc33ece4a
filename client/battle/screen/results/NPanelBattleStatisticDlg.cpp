/*
 * Shows a battle's figures per hero as a list of rows, with a group of toggles choosing which
 * figure is on show. Rows are built once on Start from the deck manager's player records, sorted
 * by deck slot. A toggle then stores its type in the dialog and refreshes the rows already there,
 * without rebuilding them. Figure turns a record and a type into a number, and GetMaxValue finds
 * the largest such number across the records. RegisterTemplate builds the row and dialog objects
 * in code and wires the toggles to their handlers.
 */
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
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <iterator>
#include <vector>

void NPanelBattleStatisticDlg::Awake() {
    sm_Instance = eng::Ref<NPanelBattleStatisticDlg>(this);
}

// The base class starts first, then the list is filled.
void NPanelBattleStatisticDlg::Start() {
    NAddScrollViewItem::Start();
    UpdateBattleStatisticDlg();
}

void NPanelBattleStatisticDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Another dialog's Awake may have taken over the static reference by now, so it is cleared
    // only while it still points to this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The type is stored before the refresh, so a row that reads it while updating gets the new
// choice.
void NPanelBattleStatisticDlg::SetBattleStatisticType(NBattleStatisticType type) {
    m_BattleStatisticType = type;
    UpdateBattleStatistic();
}

// Damage is the sum of the other two attack figures: m_AttAd 300 and m_AttAp 200 give 500. m_OnHit
// is not part of that sum. A type outside the listed cases yields 0.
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

// Returns 0 without a deck manager, so a caller that divides by the result must allow for zero.
std::int64_t NPanelBattleStatisticDlg::GetMaxValue(NBattleStatisticType type) {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return 0;
    }
    // The search starts from kMinMaxValue, so with a deck the result never falls below it, even
    // when the list is empty or all figures are 0. Null records are skipped; records that get no
    // row in the list still count.
    std::int64_t max = kMinMaxValue;
    for (const auto& record : deck->m_PlayerList) {
        if (record) {
            max = std::max(max, Figure(*record, type));
        }
    }
    return max;
}

// Clearing first keeps a repeated call from doubling the rows. ResetPosition runs even without a
// deck, when the list stays empty.
void NPanelBattleStatisticDlg::UpdateBattleStatisticDlg() {
    ClearScrollView();
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        // A copy of the list is sorted, so the deck manager's own order stays as it was.
        std::vector<std::shared_ptr<NPlayerStateInfo>> records = deck->m_PlayerList;
        // A null record sorts as slot 0 to keep the comparison valid, and equal slots keep their
        // list order: slots 2, null, 0, 1 become null, 0, 1, 2.
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return (a ? a->m_DeckSlot : 0) < (b ? b->m_DeckSlot : 0);
        });
        for (const auto& record : records) {
            // A summoned unit's figures are its owner's; it has no row.
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // Null records and records whose unit is gone are dropped here too.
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

// Updates existing rows in place; heroes are neither added nor re-sorted. Inactive children and
// those without the row component are passed over.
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

// Like its siblings, acts only on true. Changing the figure can also report false for the toggle
// let go, and acting on that would bring the old figure back.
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

// Does nothing when there is no battle manager to push the dialog onto.
void NPanelBattleStatisticDlg::Open() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

namespace {

// The figure toggles' own group: choosing one figure lets go of the one shown before.
constexpr int kFigureToggleGroup = 16114;

struct FigureToggle {
    const char* name;
    const char* captionTerm;
    void (NPanelBattleStatisticDlg::*handler)(bool);
};

// Order matters: the index sets each toggle's place, and the first entry starts active.
constexpr FigureToggle kFigureToggles[] = {
    {"Tg_Damage", "BattleStatistic_Damage", &NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Damage},
    {"Tg_Ad", "BattleStatistic_Ad", &NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Ad},
    {"Tg_Ap", "BattleStatistic_Ap", &NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Ap},
    {"Tg_OnHit", "BattleStatistic_OnHit", &NPanelBattleStatisticDlg::OnToggle_BattleStatistic_OnHit},
    {"Tg_Heal", "BattleStatistic_Heal", &NPanelBattleStatisticDlg::OnToggle_BattleStatistic_Heal},
};

}  // namespace

// The dialog's builder looks the row template up by kRowPath, so the row must be registered by the
// time that builder runs.
void NPanelBattleStatisticDlg::RegisterTemplate() {
    // A row: the hero's card (portrait and name), the figure's name, its bar and its number.
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NBattleStatisticObjGui>();
        eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(root, "CardInfo", -300.0f, 0.0f);
        cardObject->AddComponent<eng::GuiSprite>()->SetDimensions(70, 70);
        auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
        card->TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*cardObject, "TxName", 0.0f, -30.0f, 140));
        row->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(card);
        row->m_TxStatisticType = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxStatisticType", -120.0f, 0.0f, 180));
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "Slider", 80.0f, 0.0f);
        row->m_Slder = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        row->m_TxValue =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxValue", 280.0f, 0.0f, 120));
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelBattleStatisticDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 600);
        // The figure shown is the player's choice; total damage first.
        for (std::size_t i = 0; i < std::size(kFigureToggles); ++i) {
            const FigureToggle& figure = kFigureToggles[i];
            // Toggles stand 130 apart from -320, so the five entries land at x = -320, -190, -60,
            // 70 and 200.
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, figure.name, -320.0f + 130.0f * static_cast<float>(i),
                                            180.0f, kFigureToggleGroup, figure.captionTerm);
            toggle->SetStartsActive(i == 0);
            // The handler pointer is copied from the table, while the toggle's value is read when
            // the event fires. Both references are checked first, as either object may be gone by
            // then.
            toggle->onChange.emplace_back([dialog = eng::Ref<NPanelBattleStatisticDlg>(dialog),
                                           self = eng::Ref<eng::GuiToggle>(toggle),
                                           handler = figure.handler] {
                if (dialog && self) {
                    (dialog.Get()->*handler)(self->Value());
                }
            });
        }
        eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "Grid", 0.0f, 100.0f);
        auto* grid = list->AddComponent<eng::GuiGrid>();
        // One hero a line, under the toggles.
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellWidth(700.0f);
        // The row's portrait is 70 high, so a cell of 80 leaves 10 between neighbouring portraits.
        grid->SetCellHeight(80.0f);
        // UpdateBattleStatistic walks this grid's children and returns early if it is not set.
        dialog->mGrid = eng::Ref<eng::GuiGrid>(grid);
        dialog->mChildPrefab = NObjectTemplate::Find(kRowPath);
        // The click handler is given by name, so the string has to follow any renaming of the
        // method.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 350.0f, 250.0f, dialog, "OnClick_Close", "Label");
    });
}
