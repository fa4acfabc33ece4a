#include "client/guild/records/NGuildLogGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/records/NGuildLogObjGui.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>

namespace {

// A row's height in the list, its 70-pixel area and a gap.
constexpr float kRowHeight = 74.0f;

}  // namespace

void NGuildLogGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildLogGui>(this);
}

void NGuildLogGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildLogGui::Start() {
    NGuiBase::Start();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->Request_GuildHistory(false)) {
        UpdateGuildLogGui();
    }
}

void NGuildLogGui::OnEnable() {
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->onDragFinished.emplace_back(this, "OnDragFinished");
    }
}

void NGuildLogGui::OnDisable() {
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        std::erase_if(view->onDragFinished, [this](const eng::GuiCallback& c) {
            return c.target == this && c.operation == "OnDragFinished";
        });
    }
}

void NGuildLogGui::OnDragFinished() {
    eng::GuiScrollView* view = m_UIScrollView.Get();
    eng::GuiProgressBar* bar = view ? view->VerticalScrollBar() : nullptr;
    if (!bar || bar->Value() <= 0.9f) {
        return;
    }
    mLastScrollVertical = bar->Value();
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->Request_GuildHistory(false);
    }
}

NGuildLogObjGui* NGuildLogGui::FindGuildLogObjGui(const NetGuildHistory* history) const {
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (!grid || !history) {
        return nullptr;
    }
    eng::SceneObject& owner = grid->Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        eng::SceneObject* row = owner.GetChild(i);
        NGuildLogObjGui* log = row && row->ActiveSelf() ? row->GetComponent<NGuildLogObjGui>() : nullptr;
        if (log && log->ShownEntry() == history) {
            return log;
        }
    }
    return nullptr;
}

void NGuildLogGui::UpdateGuildLogGui() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (!guilds || !grid) {
        return;
    }
    // The rows show the store's entries in its order, newest first (a stable order for entries of one
    // time), each kind with words of its own. A page of older entries lands after the rows shown, so the
    // rows before it keep their entries and are not drawn again. The log's entries are distinct records, so
    // no row of this pass already shows the entry at hand.
    eng::SceneObject& rows = grid->Owner();
    int at = 0;
    if (const auto& list = guilds->GuildHistoryList()) {
        for (const NetGuildHistory& entry : *list) {
            eng::SceneObject* row = at < rows.ChildCount() ? rows.GetChild(at) : nullptr;
            if (!row && m_Template) {
                // A new row takes the list's width once.
                if ((row = AddChild(&rows, *m_Template, false))) {
                    NGuildRankFrameGui::FitRowWidth(*row, m_UIScrollView.Get());
                }
            }
            NGuildLogObjGui* log = row ? row->GetComponent<NGuildLogObjGui>() : nullptr;
            if (!log) {
                break;
            }
            log->SetGuildHistory(&entry);
            // A kind the news has no words for takes no row (it would be a row of nothing to tap): the
            // next entry takes this one.
            if (!log->ShowsText()) {
                continue;
            }
            ++at;
            if (!row->ActiveSelf()) {
                row->SetActive(true);
            }
        }
    }
    for (int i = at; i < rows.ChildCount(); ++i) {
        if (eng::SceneObject* row = rows.GetChild(i); row->ActiveSelf()) {
            row->SetActive(false);
        }
    }
    grid->Reposition();
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
        if (eng::GuiProgressBar* bar = view->VerticalScrollBar()) {
            bar->SetValue(mLastScrollVertical);
        }
    }
}

void NGuildLogGui::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildLogObjGui>();
        auto* area = root.AddComponent<eng::GuiWidget>();
        area->SetDimensions(560, 70);
        // The whole row is the button that shows the entry in a box.
        area->SetCollider(true);
        row->m_TxLog = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxLog", 0.0f, 0.0f, 560));
        auto* button = root.AddComponent<eng::GuiButton>();
        button->onClick.emplace_back(row, "OnClick_LogDetail");
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* log = root.AddComponent<NGuildLogGui>();
        NMessageBoxSlots::BuildFrame(root, *log, 620, 560);
        // The list lies over the dialog's own frame, so that a row takes the touch that falls on it.
        eng::GuiScrollView* view = nullptr;
        eng::SceneObject* lines =
            NMessageBoxSlots::AddScrollList(root, "Scroll", 0.0f, 0.0f, 580.0f, 460.0f, &view);
        log->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view);
        auto* bar = eng::SceneObject::Create("ScrollBar", &root)->AddComponent<eng::GuiProgressBar>();
        view->SetVerticalScrollBar(bar);
        auto* grid = NMessageBoxSlots::AddChild(*lines, "Grid", 0.0f, -kRowHeight * 0.5f)
                         ->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellHeight(kRowHeight);
        log->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        log->m_Template = NObjectTemplate::Find(kRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 280.0f, 250.0f, log, "OnClick_Close", "Tag_Close");
    });
}
