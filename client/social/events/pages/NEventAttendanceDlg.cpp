/*
 * Shows the attendance event's popup: it places the event's page inside itself and one
 * representative reward beside it, as a hero model or an item. Start copies the board, creates the
 * page and starts RefreshRewardCo, which picks the goods and may wait for a model to load. Two
 * flags steer that task: m_BuilReward keeps a second build from starting, and m_LoadModel holds
 * CloseCo back until the build has ended. UpdateGui and RecvReward only pass the call on to the
 * page, if one was made.
 */
#include "client/social/events/pages/NEventAttendanceDlg.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/social/attendance/NAttendanceGoods.h"
#include "client/social/events/pages/NEventAttendanceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/LodGroup.h"

void NEventAttendanceDlg::Awake() {
    sm_Instance = eng::Ref<NEventAttendanceDlg>(this);
}

void NEventAttendanceDlg::Start() {
    NGuiBase::Start();
    if (!_net) {
        _net = std::make_shared<NetAttendenceInfo>();
    }
    // Without a user or a board of type m_CheckType, CopyBoard gets null and leaves the fields of
    // _net as they are; Start carries on either way. The page takes a separate copy in its own
    // Start.
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NetAttendenceInfo* board = user ? user->FindAttendenceInfo(m_CheckType) : nullptr;
    NEventAttendanceGui::CopyBoard(*_net, _data, board);
    if (m_EventAttendanceObj && m_EventAttendanceParent) {
        if (eng::SceneObject* page =
                NGuiBase::AddChild(m_EventAttendanceParent.Get(), *m_EventAttendanceObj, true)) {
            m_NEventAttendanceGui = eng::Ref<NEventAttendanceGui>(page->GetComponent<NEventAttendanceGui>());
        }
    }
    // Cleared first because RefreshReward returns at once while the flag is set.
    m_BuilReward = false;
    RefreshReward();
}

void NEventAttendanceDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have put itself into sm_Instance in its Awake; the comparison keeps this
    // one from clearing that reference.
    if (sm_Instance.Get() == this) {
        sm_Instance = {};
    }
    NSession* session = NSession::Existing();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The tutorial is processed only when the popup goes away within the lobby, and not when the
    // session is already heading for the title stage.
    if (session && user && session->CurrentStage() == NSceneStage::SceneStage_Lobby &&
        session->ToSceneStage() != NSceneStage::SceneStage_Title) {
        user->ProcessTutorial();
    }
}

void NEventAttendanceDlg::OnClick_Close() {
    if (NPlayer* display = m_RewardPlayer.Get()) {
        display->SetFadeModel(true, 0.5f, false);
    }
    NGuiBase::OnClick_Close();
}

void NEventAttendanceDlg::UpdateGui() {
    if (NEventAttendanceGui* page = m_NEventAttendanceGui.Get()) {
        page->UpdateGui();
    }
}

void NEventAttendanceDlg::RecvReward() {
    if (NEventAttendanceGui* page = m_NEventAttendanceGui.Get()) {
        page->RecvReward();
    }
}

eng::Task NEventAttendanceDlg::CloseCo() {
    // Looks at the flag once a frame, so a running build finishes before the dialog closes; with
    // no build running it closes without waiting.
    while (m_LoadModel) {
        co_await eng::NextFrame{};
    }
    OnClick_Close();
}

void NEventAttendanceDlg::RefreshReward() {
    if (m_BuilReward) {
        return;
    }
    // Set before the task starts, so further calls are dropped until RefreshRewardCo clears it at
    // its end.
    m_BuilReward = true;
    StartTask(RefreshRewardCo(), "RefreshRewardCo");
}

bool NEventAttendanceDlg::GetRepresentativeGoods(int index, std::shared_ptr<const NCardData>& hero,
                                                 std::shared_ptr<const NItemData>& item) const {
    // Both results are emptied first, so a dialog without a row returns false and leaves the
    // caller no goods from an earlier call.
    hero = nullptr;
    item = nullptr;
    return _data && NAttendanceGoods::Pick(*_data, index, hero, item);
}

eng::Task NEventAttendanceDlg::RefreshRewardCo() {
    m_LoadModel = true;
    std::shared_ptr<const NCardData> hero;
    std::shared_ptr<const NItemData> item;
    // Index 0 means the end of the first week. The returned bool is not needed, as the branches
    // test hero itself; when nothing is found, the item slot is shown with a null item.
    GetRepresentativeGoods(0, hero, item);
    NPlayer* display = m_RewardPlayer.Get();
    NUpdateItemInfo* slot = m_RewardItem.Get();
    if (!hero) {
        if (slot) {
            slot->Owner().SetActive(true);
            slot->SetItem_Data(item);
        }
        if (display) {
            display->Owner().SetActive(false);
        }
    } else {
        if (slot) {
            slot->ClearItemInfo();
            slot->Owner().SetActive(false);
        }
        if (display) {
            display->ClearModel();
            display->Owner().SetActive(true);
        }
        std::shared_ptr<const NObjectTemplate> model;
        const std::string path = hero->GetModelPath(false);
        if (AssetLoader* loader = AssetLoader::sm_Instance.Get(); loader && !path.empty()) {
            // The callback writes to a local of this coroutine, whose frame stays alive while the
            // co_await below is suspended. With no loader or an empty path, model stays null and
            // BuildModel receives that null.
            std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
                [&model](std::shared_ptr<const NObjectTemplate> loaded) { model = std::move(loaded); };
            co_await loader->Load_Asset<NObjectTemplate>(path, keep, false, true,
                                                         GameLoad::CachingType::Mortality_LoadStep);
        }
        // Read again through the reference because the hero widget may have been destroyed during
        // the wait, which would leave the earlier pointer dangling.
        display = m_RewardPlayer.Get();
        if (display) {
            display->BuildModel(model, hero->m_CardIndex, false);
            display->SetUseLOD(false);
            display->SetRimColor({0.0f, 0.0f, 0.0f, 1.0f}, false);
            display->SetFadeModel(false, 0.5f, false);
            for (const eng::Ref<eng::SceneObject>& part : display->ModelObjList()) {
                if (eng::SceneObject* object = part.Get()) {
                    object->SetLocalScale({1.0f, 1.0f, 1.0f});
                    for (eng::LodGroup* lod : object->GetComponentsInChildren<eng::LodGroup>(true)) {
                        // The level is forced before the group is disabled; a disabled group could
                        // no longer be relied on to take the change.
                        lod->ForceLod(0);
                        lod->SetEnabled(false);
                    }
                }
            }
            if (NAiBase* ai = display->m_Ai.Get()) {
                ai->AniState_Stand(1);
                ai->PlayAniState("idlestand", 0, 0.0f);
            }
        }
    }
    // Both branches end here, so the item case releases CloseCo and RefreshReward as well.
    m_LoadModel = false;
    m_BuilReward = false;
}

void NEventAttendanceDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NEventAttendanceDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 640);
        dialog->m_EventAttendanceParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "EventAttendance", -100.0f, 0.0f));
        dialog->m_EventAttendanceObj = NObjectTemplate::Find(NEventAttendanceGui::kPath);
        // Item and hero share one spot, since RefreshRewardCo shows one and deactivates the other.
        // The hero starts inactive and appears once a hero has been picked.
        eng::SceneObject* item = NMessageBoxSlots::AddChild(root, "RewardItem", 450.0f, 0.0f);
        dialog->m_RewardItem = eng::Ref<NUpdateItemInfo>(item->AddComponent<NUpdateItemInfo>());
        eng::SceneObject* hero = NMessageBoxSlots::AddChild(root, "RewardPlayer", 450.0f, 0.0f);
        dialog->m_RewardPlayer = eng::Ref<NPlayer>(hero->AddComponent<NPlayer>());
        hero->SetActive(false);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -290.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
