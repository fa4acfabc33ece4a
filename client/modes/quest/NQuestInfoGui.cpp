/*
 * Keeps one map marker in step with its quest and reacts to taps on it. Binding a quest redraws
 * the marker, which picks the open or closed look and creates the floating name label on first
 * need. A tap passes the picking and GUI checks, then moves the camera to the marker and hands the
 * quest to the manager, which chooses the dialog. The tap subscription lasts from enable to
 * disable, while the label lives until the marker is destroyed.
 */
#include "client/modes/quest/NQuestInfoGui.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/model/modes/NQuestInstance.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/modes/quest/NQuestNameGui.h"
#include "client/modes/quest/NQuestStartDlg.h"
#include "client/modes/quest/NSceneQuestRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/gui/GuiToggle.h"
#include "engine/input/GestureRecognizer.h"

#include <utility>

void NQuestInfoGui::SetQuestInst(std::shared_ptr<NQuestInstance> questInst) {
    m_QuestInst = std::move(questInst);
    UpdateQuestInfoGui();
}

void NQuestInfoGui::OnEnable() {
    // Dropping any earlier subscription first keeps one tap from being handled twice. The handler
    // holds a Ref rather than a bare pointer and checks it on each tap.
    Unsubscribe();
    eng::Ref<NQuestInfoGui> self(this);
    m_TapSubscription =
        eng::GestureRecognizer::Subscribe(eng::GestureType::SimpleTap, [self](const eng::Gesture& gesture) {
            if (NQuestInfoGui* marker = self.Get()) {
                marker->On_SimpleTap(gesture);
            }
        });
}

void NQuestInfoGui::OnDisable() {
    Unsubscribe();
}

void NQuestInfoGui::OnDestroy() {
    Unsubscribe();
    // The label lives under the GUI, not under the marker: it goes with its marker.
    if (NQuestNameGui* label = m_QuestNameGui.Get()) {
        eng::World::Destroy(&label->Owner());
    }
}

void NQuestInfoGui::Unsubscribe() {
    // An id of 0 means not subscribed, so the disable and destroy paths can both call this without
    // unsubscribing twice.
    if (m_TapSubscription != 0) {
        eng::GestureRecognizer::Unsubscribe(m_TapSubscription);
        m_TapSubscription = 0;
    }
}

void NQuestInfoGui::On_SimpleTap(const eng::Gesture& gesture) {
    // The subscription is not tied to an object, so each marker has to pick out its own taps; a
    // tap on a point covered by the GUI is ignored even if the marker lies beneath it.
    if (gesture.pickedObject == &Owner() && !eng::GuiBlocksPoint(gesture.position, {})) {
        OnClick_OpenQuestStartDlg();
    }
}

void NQuestInfoGui::UpdateQuestInfoGui() {
    if (!m_QuestInst) {
        std::shared_ptr<const NQuestData> row;
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            row = data->FindQuestDataMap(m_QuestDataIndex);
        }
        // The row may be null here. The instance is made anyway, so m_QuestInst is valid from this
        // point on and a missing row shows as the closed look below.
        m_QuestInst = std::make_shared<NQuestInstance>(row);
    }
    const NQuestData* row = m_QuestInst->QuestData().get();
    if (!row) {
        if (m_OpenObj) {
            m_OpenObj->SetActive(false);
        }
        if (m_CloseObj) {
            m_CloseObj->SetActive(true);
        }
        return;
    }
    const bool open = NQuestInstance::IsQuestOpen(m_QuestInst.get(), row);
    if (m_OpenObj) {
        m_OpenObj->SetActive(open);
    }
    if (m_CloseObj) {
        m_CloseObj->SetActive(!open);
    }
    NQuestManager* manager = NQuestManager::sm_Instance.Get();
    if (!manager || !manager->m_QuestNamePrefab) {
        return;
    }
    // The label is made once and reused by later redraws, which only refresh its text and colour.
    if (!m_QuestNameGui) {
        eng::SceneObject* made = manager->PushDialog(manager->m_QuestNamePrefab);
        m_QuestNameGui = eng::Ref<NQuestNameGui>(made ? made->GetComponent<NQuestNameGui>() : nullptr);
    }
    NQuestNameGui* label = m_QuestNameGui.Get();
    if (!label) {
        return;
    }
    label->m_AttachObj = eng::Ref<eng::SceneObject>(&Owner());
    if (eng::GuiLabel* name = label->m_QuestName.Get()) {
        name->SetText(row->GetSubjectNS());
        name->SetColor(open ? eng::Color::White() : eng::Color::Gray());
    }
}

void NQuestInfoGui::OnClick_OpenQuestStartDlg() {
    NQuestManager* manager = NQuestManager::sm_Instance.Get();
    // While a start dialog exists, another tap neither moves the camera nor opens a second dialog.
    if (!manager || NQuestStartDlg::sm_Instance) {
        return;
    }
    ZoomQuestCrystal();
    manager->OpenQuestStartDlg(m_QuestInst);
}

void NQuestInfoGui::ZoomQuestCrystal() {
    NQuestManager* manager = NQuestManager::sm_Instance.Get();
    NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
    if (!camera) {
        return;
    }
    const eng::Vector3 at = Owner().Position();
    // The first point is where the camera goes, the second what it looks at: a marker at (4, 0, 0)
    // with an offset of (0, 10, -10) puts the camera at (4, 10, -10).
    camera->SetCameraMove(at + manager->m_ZoomOffset, at, false, 0.0f);
    NSceneQuestRootGui* root = NSceneQuestRootGui::sm_Instance.Get();
    if (root && root->m_TgZoom) {
        root->m_TgZoom->Set(false);
    }
}
