/*
 * Runs the hero detail scene: the selected hero's unit, the camera on it, the ways to other scenes
 * and the random level-up. UpdatePlayer finds the hero; if its details are out of date it requests
 * them and stops, and OnCardDetailInfo later calls it again to start UpdateSceneDetail. Camera
 * moves wait in WaitForPlayerChestLookCo until the unit has a model, then use the marks of
 * m_DetailMode. Scene changes write the target stage into the session before loading. The level-up
 * goes from the price dialog to a session request, and RandomLevelPresent shows its result.
 */
#include "client/heroes/detail/NDetailManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {

using S = NSceneStage;

// True while the session is editing or watching a guild castle; OpenRandLevel refuses to go on
// then. Without a session it is false.
bool DetailGuildBusy(const NSession* session) {
    return session && (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                       session->SessionAction() == NSessionAction::SessionAction_GuildWatch);
}

void DetailNotify(const char* key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

}  // namespace

void NDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDetailManager>(this);
}

void NDetailManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(S::SceneStage_Detail);
    // Started directly because SetDetailMode below returns early when given the current mode and
    // would start no camera task. There may be no model yet; the task waits for the one that
    // UpdatePlayer builds.
    StartTask(WaitForPlayerChestLookCo());
    // The mode is the scene's own: nothing changes, and the root screen places its panels itself.
    SetDetailMode(m_DetailMode);
    UpdatePlayer();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetCameraAutoPan(true, eng::Vector2{0.0f, 0.0f}, eng::Vector2{2.5f, 0.0f});
    }
}

void NDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A newer manager may already have registered itself, and its entry must survive the end of
    // this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// ---- the hero and its unit ----

std::shared_ptr<NCardInstance> NDetailManager::FindDetailCard() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return nullptr;
    }
    switch (session->SessionAction()) {
        // Watching a guild castle yields no hero, so UpdatePlayer stops at its null check and
        // leaves the unit as it is.
        case NSessionAction::SessionAction_GuildWatch:
            return nullptr;
        case NSessionAction::SessionAction_GuildCastleEdit: {
            const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
            // While a guild castle is edited, the selected id is looked up among the guild's
            // heroes instead of the player's own.
            return guilds ? guilds->Find_CardInst(session->SelectCardGuid()) : nullptr;
        }
        default:
            return NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
    }
}

void NDetailManager::UpdatePlayer() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    const std::shared_ptr<NCardInstance> hero = FindDetailCard();
    if (!hero) {
        return;
    }
    // Nothing is built from outdated details. The request goes out, and its answer reaches
    // OnCardDetailInfo, which clears the flag and calls this method again; the second pass then
    // gets to the build below.
    if (hero->DirtyFlag) {
        session->StartTask(session->Process_CardDetailInfo(hero->Card_Seq()), "Process_CardDetailInfo");
        return;
    }
    // A later call builds again from the start rather than after a half-done build.
    StopTask("UpdateSceneDetail");
    StartTask(UpdateSceneDetail(hero), "UpdateSceneDetail");
}

void NDetailManager::OnCardDetailInfo(std::uint64_t seq) {
    // The answer marks only the player's own hero as read; a guild castle's hero of that number would be
    // asked for again for ever.
    if (const std::shared_ptr<NCardInstance> hero = FindDetailCard(); hero && hero->Card_Seq() == seq) {
        hero->DirtyFlag = false;
    }
    // Runs whichever hero the answer was for. If the answer for hero 7 comes after the selection
    // moved to hero 9, the flag of 9 is untouched, and this call requests 9 if it is still dirty.
    UpdatePlayer();
}

// Takes the hero by value, so it stays alive over the wait even if the selection changes.
eng::Task NDetailManager::UpdateSceneDetail(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        eng::Log::Info("UpdateSceneDetail::cardInst is null");
        co_return;
    }
    // The unit gives its hero out as a raw pointer. This shared one lets ChangeToGameView pass the
    // hero on with ownership, after checking that both name the same hero.
    m_ShownCard = cardInst;
    if (NPlayer* player = m_DetailPlayer.Get()) {
        player->BuildPlayer(cardInst, false, nullptr, false);
        // The unit stands at full life and mana.
        if (NAbilityBase* ability = player->m_Ability.Get()) {
            // Set after BuildPlayer, so that the maximums read here are those of the new hero.
            ability->SetHp(ability->GetTotalLifeMax());
            ability->SetMana(ability->GetTotalManaMax());
        }
    }
    co_await eng::EndOfFrame{};
    if (NSceneDetailRootGui* root = NSceneDetailRootGui::sm_Instance.Get()) {
        // Started, not awaited: the animation and the props below do not wait for the panels to
        // fill.
        StartTask(root->UpdateGuiCo(), "UpdateGuiCo");
    }
    // Looked up again, because the unit may have gone during the wait above.
    if (NPlayer* player = m_DetailPlayer.Get()) {
        if (NAiBase* ai = player->m_Ai.Get()) {
            ai->InitAi();
            ai->AniState_Stand(1);
            ai->PlayAniState("idlestand", 0, 0.0f);
            const NConstants* constants = NConstants::sm_Instance.Get();
            ai->AniState_Social(constants ? constants->Social_Intro : 0);
        }
    }
    ShowProps(cardInst->GetJobType());
}

// Shows the prop that belongs to the hero's job and hides the others. The list starts at job 1:
// job 1 shows entry 0 and job 3 shows entry 2. Job 0, or a job beyond the list, hides them all.
void NDetailManager::ShowProps(NJobType jobType) {
    for (std::size_t i = 0; i < m_PropList.size(); ++i) {
        if (eng::SceneObject* prop = m_PropList[i].Get()) {
            prop->SetActive(static_cast<int>(jobType) == static_cast<int>(i) + 1);
        }
    }
}

// ---- detail mode and camera ----

void NDetailManager::SetDetailMode(DetailMode detailMode) {
    if (detailMode == m_DetailMode) {
        return;
    }
    // Stored before the camera task starts, since that task picks its marks by m_DetailMode.
    m_DetailMode = detailMode;
    StartTask(WaitForPlayerChestLookCo());
    if (NSceneDetailRootGui* root = NSceneDetailRootGui::sm_Instance.Get()) {
        root->SetDetailMode(detailMode);
    }
}

void NDetailManager::SetDetailCamera(DetailMode /*detailMode*/) {
    StartTask(WaitForPlayerChestLookCo());
}

// The check that has to come before CameraPos and CameraTarget, which index the lists and follow
// the refs without testing them. The mode must lie inside both lists and both of its marks must be
// set: with two entries per list, mode 2 gives false.
bool NDetailManager::MarkersUsable() const {
    const auto index = static_cast<std::size_t>(m_DetailMode);
    return static_cast<int>(m_DetailMode) >= 0 && index < m_CameraPosList.size() &&
           index < m_CameraTarList.size() && m_CameraPosList[index] && m_CameraTarList[index];
}

eng::Vector3 NDetailManager::CameraPos() const {
    return m_CameraPosList[static_cast<std::size_t>(m_DetailMode)]->Position();
}

// Aims between two heights on the unit: ratio 1 gives the hit position, ratio 0 the view position.
// With a hit height of 1.0, a view height of 1.6 and ratio 0.25, y is 0.25 + 1.2 = 1.45. The x
// stays that of the mark, so the unit's sideways position does not shift the aim. Without a unit
// the mark itself is the target.
eng::Vector3 NDetailManager::CameraTarget(float ratio) const {
    const eng::Vector3 target = m_CameraTarList[static_cast<std::size_t>(m_DetailMode)]->Position();
    const NPlayer* player = m_DetailPlayer.Get();
    if (!player) {
        return target;
    }
    const eng::Vector3 look = player->GetHitPosition() * ratio + player->GetViewPosition() * (1.0f - ratio);
    return {target.x, look.y, look.z};
}

// Measures how far the camera stands from its closest point, as a share of the distance between
// the two marks. With the target at z 0, the camera mark at z -5 and m_ZoomDistMin 2, the closest
// point is z -2; a camera at z -4 is 2 away, giving 2 / 5 = 0.4.
float NDetailManager::GetMainCameraZoomRatio() const {
    if (!MarkersUsable()) {
        return 1.0f;
    }
    const eng::Vector3 target = m_CameraTarList[static_cast<std::size_t>(m_DetailMode)]->Position();
    const float full = eng::Distance(CameraPos(), target);
    const NMainCamera* camera = m_MainCamera.Get();
    // Coinciding marks give no length to measure by: the closest zoom, rather than a ratio that is no number.
    if (!camera || !(full > 0.0f)) {
        return 0.0f;
    }
    const eng::Vector3 closest{target.x, target.y, target.z - camera->m_ZoomDistMin};
    // The clamp keeps the blend in CameraTarget between its two positions, even when the camera
    // stands further out than the marks' distance.
    return std::clamp(eng::Distance(closest, camera->CamPos()) / full, 0.0f, 1.0f);
}

// Looks once per frame whether the unit has a model, then moves the camera and ends. It can be
// started several times in a row: the mode is read when the move is made, so a task started under
// an earlier mode also uses the current marks.
eng::Task NDetailManager::WaitForPlayerChestLookCo() {
    if (!m_DetailPlayer || !m_MainCamera) {
        co_return;
    }
    while (true) {
        NPlayer* player = m_DetailPlayer.Get();
        NMainCamera* camera = m_MainCamera.Get();
        // Both are fetched anew on each pass, and the loop ends when one is gone, rather than
        // waiting for a model that cannot come.
        if (!player || !camera) {
            co_return;
        }
        if (!player->ModelObjList().empty()) {
            // Unusable marks leave the camera where it is. The task still ends, so marks set later
            // need a new start.
            if (MarkersUsable()) {
                camera->SetCameraMove(CameraPos(), CameraTarget(GetMainCameraZoomRatio()), false, 0.0f);
            }
            co_await eng::NextFrame{};
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void NDetailManager::OnNotify_CameraZoom() {
    if (NMainCamera* camera = m_MainCamera.Get(); camera && MarkersUsable()) {
        // Moves just the point looked at, not the camera, so the zoom the player has chosen is
        // kept while the aim slides between the view and hit positions.
        camera->SetCamTarPos(CameraTarget(GetMainCameraZoomRatio()));
    }
}

// ---- scene changes ----

void NDetailManager::ChangeTo(NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        // Written first because LoadToSceneStage is given no stage of its own.
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

void NDetailManager::ChangeToPreSceneStage() {
    // A fade means a change is already under way. Without this test a second tap would take
    // another entry off the stage history and skip a screen.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // An empty history keeps the hero screen as the way back.
        session->SetToSceneStage(session->PopSceneStageOr(S::SceneStage_Hero));
    }
    LoadToSceneStage();
}

void NDetailManager::ChangeToLobby() {
    ChangeTo(S::SceneStage_Lobby);
}
void NDetailManager::ChangeToRandLevel() {
    ChangeTo(S::SceneStage_RandLevel);
}
void NDetailManager::ChangeToRandLevelPresent() {
    if (NSession* session = NSession::sm_Session()) {
        // Set before ChangeTo starts the load, so that the action is already in the session when
        // the next scene comes up.
        session->SetSessionAction(NSessionAction::SessionAction_RandLevel);
    }
    ChangeTo(S::SceneStage_RandLevelPresent);
}
void NDetailManager::ChangeToHeroItem() {
    ChangeTo(S::SceneStage_HeroItem);
}
void NDetailManager::ChangeToEnhance() {
    ChangeTo(S::SceneStage_Enhance);
}
void NDetailManager::ChangeToCompose() {
    ChangeTo(S::SceneStage_Compose);
}
void NDetailManager::ChangeToSpecialCompose() {
    ChangeTo(S::SceneStage_SpecialCompose);
}
void NDetailManager::ChangeToSkillEnhance() {
    ChangeTo(S::SceneStage_SkillEnhance);
}
void NDetailManager::ChangeToStructCastle() {
    ChangeTo(S::SceneStage_StructCastle);
}
void NDetailManager::ChangeToHeroSeal() {
    ChangeTo(S::SceneStage_SealPresent);
}
void NDetailManager::ChangeToHeroEvolution() {
    ChangeTo(S::SceneStage_Promote);
}
void NDetailManager::ChangeToItemCombine() {
    ChangeTo(S::SceneStage_ItemCombine);
}
void NDetailManager::ChangeToTranscend() {
    ChangeTo(S::SceneStage_Transcend);
}
void NDetailManager::ChangeToDevilCrystal() {
    ChangeTo(S::SceneStage_DevilCrystal);
}
void NDetailManager::ChangeToDevilCrystalEnhance() {
    ChangeTo(S::SceneStage_DevilCrystalEnhance);
}
void NDetailManager::ChangeToItemEnhance() {
    ChangeTo(S::SceneStage_ItemEnhance);
}

void NDetailManager::ChangeToGameView() {
    if (NSession* session = NSession::sm_Session()) {
        // Emptied first so that an earlier selection does not take part. If the unit does not
        // stand for m_ShownCard, the list stays empty, yet the start is still sent.
        session->m_SelectCardInstList.clear();
        const NPlayer* player = m_DetailPlayer.Get();
        if (player && player->CardInst() && player->CardInst() == m_ShownCard.get()) {
            session->m_SelectCardInstList.push_back(m_ShownCard);
        }
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartGameView();
    }
}

// Leaves the chosen troop action in the session and returns to the previous screen. The order
// matters, since the action has to be in place before the load begins.
void NDetailManager::TroopAction(NSessionAction action) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetSessionAction(action);
    }
    ChangeToPreSceneStage();
}

void NDetailManager::CurrentCardTroopIn() {
    TroopAction(NSessionAction::SessionAction_TroopIn);
}
void NDetailManager::CurrentCardTroopOut() {
    TroopAction(NSessionAction::SessionAction_TroopOut);
}
void NDetailManager::CurrentCardTroopMove() {
    TroopAction(NSessionAction::SessionAction_TroopMove);
}

// ---- random level-up ----

void NDetailManager::OpenRandLevel() {
    const NPlayer* player = m_DetailPlayer.Get();
    if (!player || !player->CardInst()) {
        eng::Log::Info("DetailManager::m_DetailPlayer is null");
        return;
    }
    // The hero's own cap: transcendence raises it above the plain top level.
    if (!player->CardInst()->IsPossibleLevelUp()) {
        DetailNotify("Message_RandomLevel_0003");
        return;
    }
    if (DetailGuildBusy(NSession::sm_Session())) {
        DetailNotify("Message_GuildTroop_0002");
        return;
    }
    constexpr int kPrice = NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_RUBY_FACTOR;
    // The last check before the dialog opens. No rubies are spent here; the request goes out when
    // the player confirms.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, kPrice, 2)) {
        return;
    }
    eng::SceneObject* shown =
        PushDialog(NConstants::NOkPriceDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    NOkPriceDlg* dialog = shown ? shown->GetComponent<NOkPriceDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // The confirm handler is found by name, so this text must follow any renaming of
    // SendRandLevelUp.
    dialog->SetEvent(this, "SendRandLevelUp");
    dialog->m_strCaption = NUtil::Localize("Message_Hero_RandomLUChkr_Name");
    dialog->m_strBtnDesc = NUtil::Localize("Label_RandomLevel");
    dialog->m_strContent = NUtil::Localize("Message_Hero_RandomLUChkr");
    dialog->AddPrice(WealthType::Ruby, kPrice);
}

void NDetailManager::SendRandLevelUp() {
    if (NSession* session = NSession::sm_Session()) {
        // Uses the hero selected at the moment of confirming. The task belongs to the session, not
        // to this scene's manager.
        session->StartTask(session->Process_CardRandLevel(session->SelectCardGuid()));
    }
}

// Mind the order of the two numbers: this method takes afterExp first, whereas
// UpdateRandomLevelResultDlg takes beforeExp first. Both are plain ints, so swapping them would
// compile without complaint.
eng::Task NDetailManager::RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp,
                                             int beforeExp) {
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    // The blocker goes also when the task is stopped half way (the scene left during the cinematic).
    struct DetailCoverGuard {
        ~DetailCoverGuard() { NPopupNoTouchBox::ClosePopupNoTouchBox(); }
    } cover;
    // Stays 0 when there is no unit, no cinematic name, or no cutscene on the object played; the
    // result dialog then opens without a wait.
    float cineSeconds = 0.0f;
    if (NPlayer* player = m_DetailPlayer.Get(); player && !m_cineRandomLevelUp.empty()) {
        NCinemaHandle* handle = player->m_CineHandle.Get();
        eng::SceneObject* cine =
            handle ? handle->PlayCine(m_cineRandomLevelUp, eng::Vector3{1.0f}, 1.0f, false, false) : nullptr;
        if (const eng::CutScene* cut = cine ? cine->GetComponent<eng::CutScene>() : nullptr) {
            cineSeconds = cut->Duration();
        }
    }
    if (cineSeconds > 0.0f) {
        // The cinematic plays on real time.
        co_await eng::RealSeconds(cineSeconds);
    }
    // Fetched after the wait, so the dialog goes to the manager that is current by then.
    NManagerBase* live = NManagerBase::sm_BaseInstance.Get();
    if (eng::SceneObject* shown =
            live && !m_RandLevelDlgPath.empty()
                ? live->PushDialog(m_RandLevelDlgPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr) {
        if (auto* result = shown->GetComponent<NRandomLevelResultDlg>()) {
            result->UpdateRandomLevelResultDlg(cardInst, beforeExp, afterExp);
        }
    }
    // The unit's stats follow the hero's new level.
    if (NPlayer* player = m_DetailPlayer.Get(); player && cardInst && player->CardInst() == cardInst.get()) {
        // Reached only if the unit still stands for the hero that levelled up; another hero may
        // have been built during the cinematic, and its stats are left alone.
        player->BuildPlayerAbility();
    }
    if (NSceneDetailRootGui* root = NSceneDetailRootGui::sm_Instance.Get()) {
        if (NUpdateCardInstInfo* card = root->m_CardGui.Get()) {
            card->StartUpdateByCardInstCo();
            root->UpdateGui();
            root->UpdateLocalButton();
        }
    }
}

void NDetailManager::OnClick_YesStructCastle() {
    if (!m_DetailPlayer) {
        eng::Log::Info("OnClick_YesStructCastle::m_DetailPlayer is null");
    }
}
