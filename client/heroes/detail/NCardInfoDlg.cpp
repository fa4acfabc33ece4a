/*
 * Shows one row of hero data as a preview dialog. Open resolves the index to a row, finds or
 * pushes the dialog and calls StartFill, which replaces a running fill with a new UpdateGuiCo
 * task. That task stores the row in m_CardData, fills the card, loads the effect, awaits
 * BuildPlayer for the figure, and then hands the figure to the skill bar and the stat list.
 * Because it waits several times, widgets are looked up through their refs again after a load. The
 * registered template builds the object tree and sets the refs that the fill reads.
 */
#include "client/heroes/detail/NCardInfoDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NPlayerFigure.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NAbilityRows.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTooltip.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiViewport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <functional>
#include <utility>

namespace {

// Shared by the dialog, the effect and the model, so that the three loads are cached under one
// policy.
constexpr GameLoad::CachingType kCardInfoCaching = GameLoad::CachingType::Mortality_LoadStep;

// Switches the object that owns the viewport, not just the component. An unset ref is skipped.
void ShowCardInfoView(const eng::Ref<eng::GuiViewport>& view, bool shown) {
    if (eng::GuiViewport* viewport = view.Get()) {
        viewport->Owner().SetActive(shown);
    }
}

}  // namespace

NCardInfoDlg* NCardInfoDlg::Open(int cardIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCardData> row = data ? std::shared_ptr<const NCardData>(data->FindCardData(cardIndex))
                                                : std::shared_ptr<const NCardData>();
    // Checked before the dialog is looked up, so an unknown index leaves a dialog that is already
    // open with its present hero.
    if (!row) {
        return nullptr;
    }
    NCardInfoDlg* dialog = sm_Instance.Get();
    if (!dialog) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made =
            manager ? manager->PushDialog(NConstants::NPanelChatCardInfoDlgGui_Path, kCardInfoCaching) : nullptr;
        // The pushed object is useful here only if it carries this component, so the null check
        // below covers both a failed push and an object without it.
        dialog = made ? made->GetComponent<NCardInfoDlg>() : nullptr;
    }
    if (!dialog) {
        return nullptr;
    }
    dialog->StartFill(std::move(row));
    return dialog;
}

void NCardInfoDlg::StartFill(std::shared_ptr<const NCardData> card_data) {
    // A fill still loading for an earlier row would build its figure over the new one, and every fill leaves
    // an effect under the anchor: the new row starts from a stopped fill and an empty anchor.
    StopTask("UpdateGuiCo");
    NUtil::DestroyChildren(m_PlayerEffSpawn.Get());
    // The name must match the one given to StopTask above, or the earlier fill would go on running
    // beside this one.
    StartTask(UpdateGuiCo(std::move(card_data)), "UpdateGuiCo");
}

void NCardInfoDlg::Awake() {
    NGuiBase::Awake();
    // Set as soon as the dialog awakes, so that a further Open finds it and refills it.
    sm_Instance = eng::Ref<NCardInfoDlg>(this);
}

void NCardInfoDlg::Start() {
    NGuiBase::Start();
    if (eng::GuiViewport* viewport = m_ViewPortCam.Get()) {
        // The viewport works between two cameras: the UI camera is fetched here at run time, while
        // the figure's own camera was already set by the template.
        viewport->SetSourceCamera(NUtil::GetUICamera());
    }
}

void NCardInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared ref only while it still names this dialog. If a second dialog has awoken
    // before this one goes, its registration stays.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NTooltip::CloseToolTip();
}

// The row is taken by value: the coroutine keeps its own share of it across the waits, after
// StartFill has returned.
eng::Task NCardInfoDlg::UpdateGuiCo(std::shared_ptr<const NCardData> card_data) {
    // Stored before the first wait because BuildPlayer has no parameter and reads the row from
    // this member.
    m_CardData = std::move(card_data);
    if (!m_CardData) {
        co_return;
    }
    co_await eng::EndOfFrame{};
    // No stale figure shows while the new one loads.
    ShowCardInfoView(m_ViewPortCam, false);
    if (NUpdateCardInstInfo* card = m_RewardCardInfo.Get()) {
        card->SetCard_Data(m_CardData);
        card->StartUpdateByCardInstCo();
    }
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (m_PlayerEffSpawn && loader) {
        std::shared_ptr<const NObjectTemplate> effect;
        // The callback writes into a local of this coroutine, which is read after the awaited load
        // has returned. If nothing was delivered it is still null and the effect is left out,
        // while the rest of the fill goes on.
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&effect](std::shared_ptr<const NObjectTemplate> loaded) { effect = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(NConstants::InGame_RewardCardPath, keep, false, true,
                                                     kCardInfoCaching);
        // Fetched after the load, not before it, because the anchor may have gone during the wait.
        eng::SceneObject* anchor = m_PlayerEffSpawn.Get();
        if (effect && anchor) {
            if (eng::SceneObject* spawned = effect->Instantiate(anchor)) {
                spawned->SetLocalPosition(eng::Vector3{0.0f});
            }
            // Done after the effect has been placed under the anchor. The layer is found by the
            // name in m_CameraLayer, so that name has to exist among the engine's layers.
            NUtil::SetLayer(anchor, eng::Layers::NameToLayer(m_CameraLayer), "");
        }
    }
    // Awaited rather than started on its own: the skill bar and the stat list below take their
    // data from the figure, which must have been built first.
    co_await BuildPlayer();
    NPlayer* figure = m_RewardPlayer.Get();
    if (NSkillInvenGui* skills = m_SkillInven.Get(); skills && figure) {
        skills->SetPlayer(figure);
    }
    if (NUpdateAbilityInfo* stats = m_Ability.Get(); stats && figure) {
        stats->SetAbility(figure->m_Ability.Get());
    }
}

eng::Task NCardInfoDlg::BuildPlayer() {
    // A local share of the row. m_CardData can be replaced while the model loads, and the model
    // and the preview hero must come from the same row.
    const std::shared_ptr<const NCardData> row = m_CardData;
    if (!row) {
        co_return;
    }
    std::shared_ptr<const NObjectTemplate> model;
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&model](std::shared_ptr<const NObjectTemplate> loaded) { model = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(row->GetModelPath(false), keep, false, false,
                                                     kCardInfoCaching);
    }
    // Without a model the view stays hidden, as UpdateGuiCo left it, and no figure is built.
    if (!model) {
        eng::Log::Warning("BuildPlayer model null");
        co_return;
    }
    // No wait lies between showing the view and building the figure, so both happen in the same
    // step of the task.
    ShowCardInfoView(m_ViewPortCam, true);
    auto preview = std::make_shared<NCardInstance>(row);
    // The level goes in before the figure is built from this hero, so that the build sees level
    // 30.
    preview->SetLevel(kPreviewLevel);
    if (NPlayer* figure = m_RewardPlayer.Get()) {
        figure->BuildPlayer(preview, false, model, false);
        NPlayerFigure::ShowAtFull(*figure);
    }
    if (eng::CutScene* cutscene = m_CutscenePlayer.Get()) {
        // Stopped first because a refill can arrive while the cutscene of the previous hero is
        // still playing.
        cutscene->Stop();
        cutscene->Play();
    }
    // Gives the new figure one frame before UpdateGuiCo passes it to the skill bar and the stat
    // list.
    co_await eng::NextFrame{};
}

// Refills this dialog with the row numbered m_TestIndex, without going through Open. An unknown
// index keeps what is shown.
void NCardInfoDlg::OnClick_Temp() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    std::shared_ptr<const NCardData> row(data->FindCardData(m_TestIndex));
    if (row) {
        StartFill(std::move(row));
    }
}

// ---- template ----

namespace {

// Creates a named child at x and y in the parent's own space, with z at 0.
eng::SceneObject* CardInfoChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

}  // namespace

// Registers a builder under the path that Open pushes; the two must stay the same constant, or
// Open finds no dialog to make. The builder captures nothing and works on the root it is given.
void NCardInfoDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelChatCardInfoDlgGui_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NCardInfoDlg>();
        // The figure stands apart from the scene, seen only by its own camera through the viewport.
        eng::SceneObject* stage = eng::SceneObject::Create("CardInfoStage", &root);
        stage->SetLocalPosition({0.0f, -12000.0f, 0.0f});
        eng::SceneObject* unit = CardInfoChild(*stage, "RewardPlayer", 0.0f, 0.0f);
        auto* ability = unit->AddComponent<NAbilityBase>();
        unit->AddComponent<eng::BoxCollider>();
        auto* player = unit->AddComponent<NPlayer>();
        // Linked by hand, because UpdateGuiCo reads the stat list's source from the figure's
        // m_Ability.
        player->m_Ability = eng::Ref<NAbilityBase>(ability);
        dialog->m_RewardPlayer = eng::Ref<NPlayer>(player);
        dialog->m_PlayerEffSpawn = eng::Ref<eng::SceneObject>(CardInfoChild(*stage, "PlayerEffSpawn", 0.0f, 0.0f));
        eng::SceneObject* eye = eng::SceneObject::Create("CardInfoCamera", stage);
        // Relative to the stage, so the camera moves along with the figure. With an unscaled root
        // at the origin its height is -12000 + 1.2 = -11998.8.
        eye->SetLocalPosition({0.0f, 1.2f, -4.0f});
        auto* camera = eye->AddComponent<eng::Camera>();
        auto* viewport = CardInfoChild(root, "ViewPort", -360.0f, 100.0f)->AddComponent<eng::GuiViewport>();
        viewport->SetDimensions(360, 360);
        viewport->SetTargetCamera(camera);
        dialog->m_ViewPortCam = eng::Ref<eng::GuiViewport>(viewport);
        eng::SceneObject* card = CardInfoChild(root, "RewardCardInfo", 0.0f, 220.0f);
        auto* widget = card->AddComponent<NUpdateCardInstInfo>();
        widget->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -80.0f));
        dialog->m_RewardCardInfo = eng::Ref<NUpdateCardInstInfo>(widget);
        dialog->m_SkillInven =
            eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*CardInfoChild(root, "SkillInven", 0.0f, -260.0f)));
        eng::SceneObject* stats = CardInfoChild(root, "AbilityInfo", 360.0f, 0.0f);
        auto* list = stats->AddComponent<NUpdateAbilityInfo>();
        static constexpr NAbilityRows::Row kCardInfoRows[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                                              NAbilityRows::Row::Defence};
        // Adds labels for the three rows listed above and fills m_RowLabels with them; a further
        // stat needs its row in that array.
        NAbilityRows::AddLabels(*stats, list->m_RowLabels, kCardInfoRows);
        dialog->m_Ability = eng::Ref<NUpdateAbilityInfo>(list);
        // The button finds its handler by this text, which has to match an entry of ENG_OPERATIONS
        // in the header.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 560.0f, 320.0f, dialog, "OnClick_Close",
                                    "Label_Common_Close");
    });
}
