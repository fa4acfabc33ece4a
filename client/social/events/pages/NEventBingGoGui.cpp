/*
 * Runs the bingo event's page, which shows the period, marks a completion still waiting and opens
 * the board as a separate dialog. It also registers the templates of both: the page's button leads
 * to OnClick_Shotcut, which pushes the board by the path registered here.
 */
#include "client/social/events/pages/NEventBingGoGui.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/achievements/NAchieveBinggoObjGui.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NEventBingGoGui::Start() {
    m_EventInfo = RunningEvent(NEventType::BingoGame);
    if (eng::GuiLabel* label = m_TxEventTime.Get(); label && m_EventInfo) {
        label->SetText(PeriodWithHours(*m_EventInfo));
    }
}

void NEventBingGoGui::Update() {
    NEventPage::Update();
    if (eng::SceneObject* mark = m_NewMark.Get()) {
        const NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
        // Asked anew each frame, so the mark follows the achievement inventory without any notice
        // from the board; with no inventory it is hidden.
        mark->SetActive(achieve && achieve->IsRemainBingGoComplete());
    }
}

void NEventBingGoGui::OnClick_Shotcut() {
    // The board sets sm_Instance in its Awake and clears it in OnDestroy, so the button works
    // again once the board is gone.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // One board at a time.
    if (NEventBingGoDlg::sm_Instance || !manager) {
        return;
    }
    manager->PushDialog(NEventBingGoDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
}

void NEventBingGoGui::RegisterTemplates() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventBingGoGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Shotcut", 0.0f, -150.0f, page, "OnClick_Shotcut",
                                    "Label_Event_BingGo_Open");
        eng::SceneObject* mark = NMessageBoxSlots::AddChild(root, "NewMark", 80.0f, -130.0f);
        mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
        page->m_NewMark = eng::Ref<eng::SceneObject>(mark);
    });
    NObjectTemplate::Register(NEventBingGoDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* board = root.AddComponent<NEventBingGoDlg>();
        NMessageBoxSlots::BuildFrame(root, *board, 700, 640);
        board->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 280.0f));
        eng::SceneObject* cells = NMessageBoxSlots::AddChild(root, "Board", 0.0f, 0.0f);
        for (int i = 0; i < NEventBingGoDlg::kCells; ++i) {
            // The column is i % 3 and the row i / 3, filled left to right and top to bottom. For i
            // = 5 that is column 2, row 1: x = 200, y = 0, cell number 6 and achievement 9106.
            const float x = -200.0f + 200.0f * static_cast<float>(i % 3);
            const float y = 160.0f - 160.0f * static_cast<float>(i / 3);
            // Cells are added in board order, the order in which UpdateBinggos redraws them.
            board->m_BinggoObjs.emplace_back(
                NAchieveBinggoObjGui::Create(*cells, i + 1, NEventBingGoDlg::kFirstCell + i, x, y));
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -290.0f, board, "OnClick_Close", "Tag_Close");
    });
}
