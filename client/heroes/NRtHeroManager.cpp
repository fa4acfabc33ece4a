/*
 * Stands a troop's heroes on the positions of its formation, keeps the slot widgets in step with
 * them and runs the single model of the detail view. A spawn request stops the running task,
 * clears what the troop no longer holds and starts SetSpawnDeckListCo, which drops the old
 * widgets, places the models, builds the heroes one after another and then empties the unused
 * slots. Slots count from 1 while m_PlayerList counts from 0, so slot 1 is index 0 throughout. The
 * detail mode and m_ActivePlayerSelectGui decide whether newly built widgets start visible.
 */
#include "client/heroes/NRtHeroManager.h"

#include "client/base/NConfigManager.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <utility>

void NRtHeroManager::Awake() {
    NHeroManager::Awake();
    sm_RtInstance = eng::Ref<NRtHeroManager>(this);
}

void NRtHeroManager::Start() {
    NHeroManager::Start();
    m_SelectedDetailMenuIndex = NConfigManager::SelectedDetailMenuIndex();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::CardDetail);
    }
}

void NRtHeroManager::OnDestroy() {
    NHeroManager::OnDestroy();
    // Another manager may have taken the static reference by now, so it is reset only while it
    // still points here.
    if (sm_RtInstance.Get() == this) {
        sm_RtInstance.Reset();
    }
}

void NRtHeroManager::SetSelectedDetailMenuIndex(int index) {
    m_SelectedDetailMenuIndex = index;
    NConfigManager::SetSelectedDetailMenuIndex(index);
}

// ---- spawning ----

void NRtHeroManager::SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t deck_slot_pos) {
    m_SpawnTroopsNo = troopsNo;
    const NSession* session = NSession::Existing();
    if (session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail) {
        // The scene opens on one hero's detail; going back to the deck spawns the recorded troop.
        return;
    }
    const NFormationType formation = NCardTroopInven::GetCampFormation(GetTroopType(), troopsNo, 0);
    SetSpawnDeckList(m_SpawnTroopsNo, formation, deck_slot_pos);
}

void NRtHeroManager::SetSpawnDeckList(NTroopsNo troopsNo, NFormationType formationType,
                                      std::uint8_t /*deck_slot_pos*/) {
    // The old task has to stop first: it writes to the same models and widget lists that are
    // cleared below and filled again by the new task.
    m_DeckSpawnCo.Stop();
    m_DeckSpawnCo = {};
    if (m_IsDeckSpawn) {
        // An interrupted spawn may have left any slot half rebuilt: everything shown starts again.
        m_IsDeckSpawn = false;
        for (const eng::Ref<NPlayer>& ref : m_PlayerList) {
            if (NPlayer* model = ref.Get(); model && model->ExistModel()) {
                // The widgets can stay for the moment, because the new task destroys both widget
                // lists before it builds a hero.
                ClearDeckModel(*model, false);
            }
        }
    }
    if (NSession::Existing()) {
        // A slot the troop no longer holds loses its model at once, without an effect.
        const TroopType troopType = GetTroopType();
        const NTroopDic::CardList troop = NCardTroopInven::TroopDic().GetDeckCardArray(troopType, troopsNo);
        for (std::size_t i = 0; i < m_PlayerList.size(); ++i) {
            NPlayer* model = m_PlayerList[i].Get();
            if (!model || !model->ExistModel()) {
                continue;
            }
            // The model at index 2 is kept if some hero of the troop holds slot 3. Which hero that
            // is does not matter here: the task compares the guid later and rebuilds the model
            // when the hero has changed.
            const bool held = std::any_of(troop.begin(), troop.end(), [&](const NTroopDic::CardPtr& hero) {
                return hero && hero->GetDeckSlotPos(troopType, troopsNo) == i + 1;
            });
            if (!held) {
                ClearDeckModel(*model, true);
            }
        }
    }
    // Raised before the start because the task lowers it when it ends; raised afterwards, it could
    // stay true over a task that is already done.
    m_IsDeckSpawn = true;
    m_DeckSpawnCo = StartTask(SetSpawnDeckListCo(troopsNo, formationType), "SetSpawnDeckListCo");
}

// Taking the hero off matters as much as removing the model: the end of the spawn task treats a
// model without a CardInst as an empty slot, hides it and gives the slot a target on its stand
// position.
void NRtHeroManager::ClearDeckModel(NPlayer& model, bool destroyWidgets) {
    model.SetCardInst(nullptr);
    model.ClearModel();
    if (NAbilityBase* ability = model.m_Ability.Get()) {
        ability->ClearAblilityEff();
    }
    if (destroyWidgets) {
        DestroyPlayerGui(&model.Owner());
    }
}

void NRtHeroManager::BuildShownHero(NPlayer& model, const std::shared_ptr<NCardInstance>& hero) {
    // The model loads in the background: ExistModel turns true once it has arrived.
    model.BuildPlayer(hero, false, nullptr, false);
    if (NAbilityBase* ability = model.m_Ability.Get()) {
        // The shown hero stands with full life and mana, so both are filled up to the totals of
        // the ability.
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    // The collider is sized again on each build, since a slot's model object is reused for one
    // hero after another.
    model.SetColliderSize(model.GetRadius(), model.GetHeight());
    if (NAiBase* ai = model.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

eng::Task NRtHeroManager::SetSpawnDeckListCo(NTroopsNo troopsNo, NFormationType formationType) {
    // A spawn that ends before its first hero leaves no slot half rebuilt: the next one may reuse them.
    if (m_PlayerList.empty() || m_CampTypeList.empty()) {
        m_IsDeckSpawn = false;
        co_return;
    }
    // Both widget lists are emptied before the hero loop. BuildHeroGui returns early when a target
    // already follows the model, so a leftover target would keep its old hero and slot number.
    for (const eng::Ref<NPlayerHeadUpGui>& label : m_PlayerHeadUpCampGuiList) {
        if (NPlayerHeadUpGui* live = label.Get()) {
            eng::World::Destroy(&live->Owner());
        }
    }
    m_PlayerHeadUpCampGuiList.clear();
    for (const eng::Ref<NPlayerSelectGui>& target : m_PlayerSelectGuiList) {
        if (NPlayerSelectGui* live = target.Get()) {
            eng::World::Destroy(&live->Owner());
        }
    }
    m_PlayerSelectGuiList.clear();
    if (!NSession::Existing()) {
        m_IsDeckSpawn = false;
        co_return;
    }
    const TroopType troopType = GetTroopType();
    // Read once, ahead of the waits: the heroes built, the models cleared and the stale check at
    // the end all go by this same list.
    const NTroopDic::CardList troop = NCardTroopInven::TroopDic().GetDeckCardArray(troopType, troopsNo);
    // Without this fallback ShowCampType would hide every layout for FormationType_None, and
    // GetCampTypeObj would find no stand position for the empty slots.
    if (formationType == NFormationType::FormationType_None) {
        formationType = NFormationType::FormationType_32;
    }
    ShowCampType(formationType);
    const std::vector<eng::Ref<eng::SceneObject>>* found = GetCampObjList(formationType);
    if (!found || found->empty()) {
        m_IsDeckSpawn = false;
        co_return;
    }
    const std::vector<eng::Ref<eng::SceneObject>>& positions = *found;
    // The shorter list sets the limit: with six models and five positions, the sixth model is
    // neither moved nor activated here.
    for (std::size_t i = 0; i < m_PlayerList.size() && i < positions.size(); ++i) {
        NPlayer* model = m_PlayerList[i].Get();
        const eng::SceneObject* stand = positions[i].Get();
        if (!model || !stand) {
            continue;
        }
        model->Owner().SetPosition(stand->Position());
        model->Owner().SetRotation(stand->Rotation());
        // This also brings back models that an earlier spawn switched off as empty slots; those
        // still without a hero are switched off again after the hero loop.
        model->Owner().SetActive(true);
    }

    for (const NTroopDic::CardPtr& hero : troop) {
        if (!hero) {
            continue;
        }
        // Slot 0 and slots beyond the model list have no model to stand on. With five models, slot
        // 5 uses index 4 and slot 6 is skipped.
        const int slot = hero->GetDeckSlotPos(troopType, troopsNo);
        if (slot == 0 || slot > static_cast<int>(m_PlayerList.size())) {
            continue;
        }
        NPlayer* model = m_PlayerList[static_cast<std::size_t>(slot - 1)].Get();
        if (!model) {
            continue;
        }
        // Worked out anew for each hero, because the detail mode or the widget switch can change
        // during the wait between two heroes.
        const bool shown = !IsDetailMode() && m_ActivePlayerSelectGui;
        // A model already showing this hero is kept, without a spawn effect or a wait. Its widgets
        // are still made again, because the lists were emptied above. A model whose loading has
        // not finished fails ExistModel and is built once more.
        if (model->ExistModel() && model->CardInst() && model->CardInst()->CardGuid() == hero->CardGuid()) {
            BuildHeroGui(model, shown, slot);
            continue;
        }
        BuildShownHero(*model, hero);
        if (!m_SkipSpawnEff) {
            CreateSpawnEff(model->Owner().Position());
        }
        BuildHeroGui(model, shown, slot);
        const NSession* session = NSession::Existing();
        // While the detail view is open or about to open, the hero is built but faded out within
        // zero seconds, so the troop is in place for the return to the deck without showing now.
        if (IsDetailMode() ||
            (session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail)) {
            model->SetFadeModel(true, 0.0f, false);
        }
        // Only rebuilt heroes wait, the last one included: three rebuilt heroes delay the clean-up
        // below by 0.6 seconds, a fully reused troop by nothing.
        co_await eng::Seconds(kSpawnInterval);
    }

    // Clears models whose hero is not in the list, which the loop above leaves untouched. The
    // comparison goes by Card_Seq rather than by pointer, as the model may hold its own copy of
    // the hero.
    for (const eng::Ref<NPlayer>& ref : m_PlayerList) {
        NPlayer* model = ref.Get();
        if (!model || !model->CardInst()) {
            continue;
        }
        const std::uint64_t seq = model->CardInst()->Card_Seq();
        const bool inTroop = std::any_of(troop.begin(), troop.end(), [seq](const NTroopDic::CardPtr& hero) {
            return hero && hero->Card_Seq() == seq;
        });
        if (!inTroop) {
            ClearDeckModel(*model, true);
        }
    }
    // Has to follow the clearing above, which turns abandoned models into empty ones. An empty
    // model at index 2 is hidden, and slot 3 gets a drop target with no model behind it.
    for (std::size_t i = 0; i < m_PlayerList.size(); ++i) {
        NPlayer* model = m_PlayerList[i].Get();
        if (model && !model->CardInst()) {
            model->Owner().SetActive(false);
            BuildHeroGui(nullptr, !IsDetailMode() && m_ActivePlayerSelectGui, static_cast<int>(i) + 1);
        }
    }
    if (NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live()) {
        if (NHeroDeckAbilityGui* ability = root->m_HeroDeckAbilityGui.Get()) {
            ability->UpdateHeroDeckAbilityGui(troopType, false);
        }
    }
    // Skipping the effect holds for one completed spawn; the next one shows it again unless the
    // flag is set anew.
    m_SkipSpawnEff = false;
    // One flagged hero is enough for a request, and a single request covers the whole troop. It
    // runs as a task of the session, so stopping the deck spawn does not stop it.
    const bool stale = std::any_of(troop.begin(), troop.end(),
                                   [](const NTroopDic::CardPtr& hero) { return hero && hero->DirtyFlag; });
    if (NSession* session = NSession::Existing(); session && stale) {
        session->StartTask(session->Process_TroopsDetailInfo(troopType, troopsNo));
    }
    // The early exits lower only m_IsDeckSpawn, so that flag, not the handle, tells whether a
    // spawn is running.
    m_DeckSpawnCo = {};
    m_IsDeckSpawn = false;
}

// The CardInst of each model is left in place. The next spawn still rebuilds such a hero, because
// reuse also asks for ExistModel, which no longer holds once the model is cleared.
void NRtHeroManager::RemovePlayerList() {
    for (const eng::Ref<NPlayer>& ref : m_PlayerList) {
        NPlayer* model = ref.Get();
        if (!model) {
            continue;
        }
        // Tested before ClearModel, since afterwards there would be no model left to show the
        // effect for.
        if (model->ExistModel()) {
            CreateUnSpawnEff(model->Owner().Position());
        }
        model->ClearModel();
        if (NAbilityBase* ability = model->m_Ability.Get()) {
            ability->ClearAblilityEff();
        }
    }
}

// ---- layouts and slot widgets ----

void NRtHeroManager::ShowCampType(NFormationType campType) {
    // The layout at index i belongs to the formation with the value i + 1: value 2 activates index
    // 1 and deactivates the others. FormationType_None deactivates them all.
    for (std::size_t i = 0; i < m_CampTypeList.size(); ++i) {
        if (eng::SceneObject* layout = m_CampTypeList[i].Get()) {
            layout->SetActive(campType != NFormationType::FormationType_None &&
                              static_cast<int>(i) + 1 == static_cast<int>(campType));
        }
    }
}

eng::SceneObject* NRtHeroManager::GetCampTypeObj(int deckSlot) const {
    if (deckSlot < 1) {
        return nullptr;
    }
    // Only an active layout counts, so ShowCampType has to run first. Slot 3 reads index 2; a slot
    // beyond the positions of the active layout ends in null.
    for (const eng::Ref<eng::SceneObject>& ref : m_CampTypeList) {
        const eng::SceneObject* layout = ref.Get();
        const NGameObjList* positions =
            layout && layout->ActiveSelf() ? layout->GetComponent<NGameObjList>() : nullptr;
        if (positions && static_cast<int>(positions->m_GameObjs.size()) > deckSlot - 1) {
            return positions->m_GameObjs[static_cast<std::size_t>(deckSlot - 1)].Get();
        }
    }
    return nullptr;
}

void NRtHeroManager::BuildHeroGui(NPlayer* nPlayer, bool initActive, int deckSlot) {
    if (nPlayer) {
        // One target per model: a match skips the label as well, since the two are built together.
        // Empty slots have no such check and rely on the spawn task having emptied the lists.
        for (const eng::Ref<NPlayerSelectGui>& target : m_PlayerSelectGuiList) {
            if (target && target->m_AttachObj.Get() == &nPlayer->Owner()) {
                return;
            }
        }
    }
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    // An empty slot gets no label, as there is no hero to describe.
    if (nPlayer && m_PlayerHeadUpCampGuiPrefab) {
        if (eng::SceneObject* object = manager->PushDialog(m_PlayerHeadUpCampGuiPrefab)) {
            if (auto* label = object->GetComponent<NPlayerHeadUpGui>()) {
                label->UpdatePlayerHeadUpGui(nPlayer);
                m_PlayerHeadUpCampGuiList.emplace_back(label);
            }
            object->SetActive(initActive);
        }
    }
    if (m_PlayerSelectGuiPrefab) {
        if (eng::SceneObject* object = manager->PushDialog(m_PlayerSelectGuiPrefab)) {
            if (auto* target = object->GetComponent<NPlayerSelectGui>()) {
                target->SetDeckSlot(deckSlot);
                if (nPlayer) {
                    // This link is also the key by which the check above and DestroyPlayerGui find
                    // the target of a model.
                    target->m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
                    // The target hands the collection's hero on, never the model's copy.
                    const NCardInstance* shown = nPlayer->CardInst();
                    target->SetSendCardInst(
                        shown ? NCardTroopInven::TroopDic().FindCardInst(shown->Card_Seq()) : nullptr);
                } else {
                    // The target follows the stand position because the model of an empty slot is
                    // inactive. The result is null when the shown layout has no such position.
                    target->m_AttachObj = eng::Ref<eng::SceneObject>(GetCampTypeObj(deckSlot));
                }
                m_PlayerSelectGuiList.emplace_back(target);
            }
            object->SetActive(initActive);
        }
    }
}

void NRtHeroManager::DestroyPlayerGui(const eng::SceneObject* obj) {
    // One generic lambda serves both lists, as both widget types carry m_AttachObj. It removes the
    // first match only, and destroys the object before the erase, which invalidates the iterator.
    const auto destroyFirst = [obj](auto& list) {
        const auto found = std::find_if(list.begin(), list.end(), [obj](const auto& widget) {
            return widget && widget->m_AttachObj.Get() == obj;
        });
        if (found != list.end()) {
            eng::World::Destroy(&(*found)->Owner());
            list.erase(found);
        }
    };
    destroyFirst(m_PlayerHeadUpCampGuiList);
    destroyFirst(m_PlayerSelectGuiList);
}

// Builds the target on a new object under the manager instead of from the prefab. Adding it to the
// shared list lets SetActivePlayerSelectGui switch it and the next spawn destroy it.
NPlayerSelectGui* NRtHeroManager::CreatePlayerSelectGui(int deckSlot, std::shared_ptr<NCardInstance> hero,
                                                        eng::SceneObject* followed) {
    auto* target = eng::SceneObject::Create("PlayerSelectGui", &Owner())->AddComponent<NPlayerSelectGui>();
    target->SetDeckSlot(deckSlot);
    target->SetSendCardInst(std::move(hero));
    target->m_AttachObj = eng::Ref<eng::SceneObject>(followed);
    m_PlayerSelectGuiList.emplace_back(target);
    return target;
}

void NRtHeroManager::CreateSpawnEff(const eng::Vector3& pos) {
    CreateEffect(m_SpawnEffPath, pos);
}

void NRtHeroManager::CreateUnSpawnEff(const eng::Vector3& pos) {
    CreateEffect(m_UnSpawnEffPath, pos);
}

void NRtHeroManager::CreateEffect(const std::string& path, const eng::Vector3& pos) {
    // Spawns go on behind an open detail view, so their effects are held back here for both the
    // spawn and the unspawn path.
    if (RootShowsDetail() || path.empty()) {
        return;
    }
    const std::shared_ptr<const NObjectTemplate> effect =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!effect) {
        eng::Log::Info("not exist " + path);
        return;
    }
    // The effect removes itself when it ends; nothing here holds it.
    if (eng::SceneObject* object = effect->Instantiate()) {
        object->SetPosition(pos);
    }
}

// ---- fading and taps ----

void NRtHeroManager::FadeDeckModel(bool fade, float fadeTime) {
    for (const eng::Ref<NPlayer>& ref : m_PlayerList) {
        if (NPlayer* model = ref.Get()) {
            model->SetFadeModel(fade, fadeTime, false);
        }
    }
    // Widgets and layouts switch at once while the models take fadeTime. The value is inverted:
    // fading out (true) means the widgets become inactive.
    SetActivePlayerSelectGui(!fade);
    if (eng::SceneObject* group = m_CampGroupObj.Get()) {
        group->SetActive(!fade);
    }
}

void NRtHeroManager::SetActivePlayerSelectGui(bool active) {
    // Kept besides the loops below because a spawn still running reads it for the widgets of its
    // remaining heroes.
    m_ActivePlayerSelectGui = active;
    for (const eng::Ref<NPlayerSelectGui>& target : m_PlayerSelectGuiList) {
        if (NPlayerSelectGui* gui = target.Get()) {
            gui->Owner().SetActive(active);
        }
    }
    for (const eng::Ref<NPlayerHeadUpGui>& label : m_PlayerHeadUpCampGuiList) {
        if (NPlayerHeadUpGui* gui = label.Get()) {
            gui->Owner().SetActive(active);
        }
    }
}

void NRtHeroManager::SetHeroDeckCollision(bool collision) {
    for (const eng::Ref<NPlayer>& ref : m_PlayerList) {
        if (NPlayer* model = ref.Get()) {
            if (auto* box = model->Owner().GetComponent<eng::BoxCollider>()) {
                box->SetEnabled(collision);
            }
        }
    }
}

// ---- the detail hero ----

void NRtHeroManager::SpawnPlayerDetail(std::shared_ptr<NCardInstance> cardInst) {
    // The old model fades out and removes itself, so it may overlap the new one: it takes 0.5
    // seconds to go while its successor fades in within 0.3.
    if (NPlayer* shown = m_PlayerDetail.Get()) {
        shown->SetFadeModel(true, kDetailFadeOut, true);
    }
    m_PlayerDetail.Reset();
    eng::SceneObject* parent = m_PlayerDetailObj.Get();
    // A null hero ends here, after the old model was sent away, which makes it the way to remove
    // the detail hero.
    if (!cardInst || !parent) {
        return;
    }
    eng::SceneObject* object = NCardData::CreatePlayer();
    if (!object) {
        return;
    }
    object->SetParent(parent, false);
    // The local offset and rotation are zeroed so that the hero stands exactly where its parent
    // does.
    object->SetLocalPosition(eng::Vector3{0.0f});
    object->SetLocalRotation(eng::Quaternion::Identity());
    NPlayer* player = object->GetComponent<NPlayer>();
    if (!player) {
        // Nothing refers to the new object yet; without this it would stay under the detail parent
        // with no one to remove it.
        eng::World::Destroy(object);
        return;
    }
    m_PlayerDetail = eng::Ref<NPlayer>(player);
    player->SetTeamFlag(NTeamFlag::User);
    BuildShownHero(*player, cardInst);
    player->SetFadeModel(false, kDetailFadeIn, false);
    player->SetUseLOD(false);
    // Replaces the idle stand that BuildShownHero has just started. Without the constants the
    // value 0 is passed.
    if (NAiBase* ai = player->m_Ai.Get()) {
        const NConstants* constants = NConstants::sm_Instance.Get();
        ai->AniState_Social(constants ? constants->Social_Intro : 0);
    }
    NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
    // Only a hero holding a deck slot for the current troop type gets the emotion; slot 0 means it
    // holds none.
    if (emotions && cardInst->GetDeckSlotPos(GetTroopType()) != 0) {
        emotions->SetFeelEmotion(player, false);
    }
}

bool NRtHeroManager::IsDetailMode() const {
    const NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    return root && root->HeroDetailMode() == NHeroDetailMode::Detail;
}

void NRtHeroManager::UpdateDetailPlayer() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    if (!root) {
        return;
    }
    // The camera follows the rebuild and is given the mode as it stands afterwards.
    root->BuildDetailGui();
    SetHeroDetailCamera(root->HeroDetailMode() == NHeroDetailMode::Detail, true);
}

void NRtHeroManager::ChangeToDetail() {
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    if (!root) {
        NHeroManager::ChangeToDetail();
        return;
    }
    // Counted before the branch, so a tap that opens the deck edit dialog counts like one that
    // opens the detail.
    CountDetailRequest();
    if (m_DeckEditMode) {
        root->OpenDeckEditdlg();
    } else {
        root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    }
}

void NRtHeroManager::SetDeckEditMode(bool deckEdit) {
    // ChangeToDetail reads this flag to choose between the deck edit dialog and the detail mode.
    m_DeckEditMode = deckEdit;
    if (NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live()) {
        root->ShowDeckEdit(deckEdit);
    }
    // The deck panel's slot widgets belong to the edit mode, with or without the hero root.
    if (!deckEdit) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->ClearTroopInGuiList();
        }
    }
}
