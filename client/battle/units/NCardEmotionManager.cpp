/*
 * Turns battle events into queued emotions and performs them in order. A check that passes appends
 * a table line to the queue, and one that fails its roll appends a cooling block. The frame step
 * performs at most one queued emotion and then ages the blocks. A single wait, set from the length
 * of the last voice clip, spaces the queue out, while a flush ignores it. Heroes are held by
 * reference, so their state is tested again when the emotion is performed.
 */
#include "client/battle/units/NCardEmotionManager.h"

#include "client/app/NAudioManager.h"
#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NCardEmotionIconGui.h"
#include "client/battle/units/NModelEmotion.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <string>

namespace {

// Found by the card's group; null when the data manager or the card's row is missing, which
// callers treat as a hero without emotions.
std::shared_ptr<const NCardEmotionData> EmotionSet(const NCardInstance& card) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardData* row = card.CardData().get();
    return data && row ? data->FindCardEmotionData(row->m_CardGroup) : nullptr;
}

}  // namespace

void NCardEmotionManager::Awake() {
    sm_Instance = eng::Ref<NCardEmotionManager>(this);
}

void NCardEmotionManager::OnDestroy() {
    // Only the registered manager clears the reference, so the late end of an older one leaves its
    // successor in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCardEmotionManager::Update() {
    const bool performed = ProcEmotion();
    ProcEmotionCooling();
    // An emotion's buff changes the troop's figures: the hero screen refreshes its ability panel.
    if (performed) {
        // Also runs when the queued emotion was dropped because its hero no longer stands, as
        // ProcEmotion reports the entry taken and not its effect.
        NBattleHooks::OnHeroSceneEmotion.Run();
    }
}

void NCardEmotionManager::CheckFeelEmotion(NPlayer* player, NEmotion emotion, bool force,
                                           NPlayer* /*tarPlayer*/, bool withVoice) {
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    if (!card) {
        return;
    }
    // A forced check passes only the lines that always pass.
    const float roll = force ? 1.0f : eng::Random::Range(0.0f, 1.0f);
    // Forced checks pass this gate too, and its exit leaves no block. With a ratio of 0.1, a hero
    // at 150 of 1000 life returns here and may be tried again at once, while one at 100 goes on.
    if (emotion == NEmotion::Fear) {
        if (const NAbilityBase* ability = player->m_Ability.Get()) {
            // A unit without a life total has no share of it to fear for.
            const std::int64_t lifeMax = ability->GetTotalLifeMax(nullptr);
            if (lifeMax <= 0 ||
                static_cast<double>(ability->Hp()) / static_cast<double>(lifeMax) > m_FearRatio) {
                return;
            }
        }
    }
    const std::shared_ptr<const NCardEmotionData> set = EmotionSet(*card);
    const NCardEmotionData::NCardEmotion* line = set ? set->GetEmotion(emotion) : nullptr;
    // None of these exits adds a block, so checks made during a block do not prolong it.
    if (!line || card->Level() < line->m_Level || IsCooling(player, emotion)) {
        return;
    }
    // With a chance of 0.3, a roll of 0.25 queues the emotion and 0.4 blocks it. A forced check
    // rolls 1.0 and so needs a chance of at least 1; a chance of 0 fails even on a roll of 0.
    if (line->m_Chance > 0.0f && roll <= line->m_Chance) {
        // No block on success: the next check rolls again and may queue the emotion once more.
        PushEmotion(player, line, withVoice);
        return;
    }
    // The block is for this hero and this emotion; the hero's other emotions stay free.
    m_CardEmotionCoolingList.push_back({eng::Ref<NPlayer>(player), emotion, 0.0f});
}

void NCardEmotionManager::FeelEmotion(NPlayer* player, NEmotion emotion, bool force,
                                      const std::vector<NPlayer*>* tarPlayer, bool withVoice) {
    if (!tarPlayer || tarPlayer->empty()) {
        CheckFeelEmotion(player, emotion, force, nullptr, withVoice);
        return;
    }
    // A list holding only the speaker gives no try at all, unlike an empty list, which gives one.
    for (NPlayer* listener : *tarPlayer) {
        if (listener != player) {
            // Each listener is a new roll until one fails; that failure's block then stops the
            // remaining calls. Three listeners can therefore queue the same emotion up to three
            // times.
            CheckFeelEmotion(player, emotion, force, listener, withVoice);
        }
    }
}

void NCardEmotionManager::PushEmotion(NPlayer* player, const NCardEmotionData::NCardEmotion* cardEmotion,
                                      bool withVoice) {
    if (!player || !cardEmotion) {
        return;
    }
    // The table line is copied, so the entry stays valid after the caller lets go of the emotion
    // set.
    m_CardEmotionList.push_back({eng::Ref<NPlayer>(player), *cardEmotion, withVoice});
}

void NCardEmotionManager::SetFeelEmotion(NPlayer* nPlayer, bool withVoice) {
    const NCardInstance* card = nPlayer ? nPlayer->CardInst() : nullptr;
    const NSession* session = NSession::Existing();
    if (!nPlayer || !session) {
        return;
    }
    const NSceneStage stage = session->CurrentStage();
    const bool inBattle = stage == NSceneStage::SceneStage_Game || stage == NSceneStage::SceneStage_GameView;
    // At most one source of heroes is set: the unit's side in battle, the hook's list in the hero
    // stage. In other stages both stay null and only the flush below runs.
    const NCardManager* side = inBattle ? nPlayer->GetCardManager() : nullptr;
    const std::vector<eng::Ref<NPlayer>>* heroes =
        stage == NSceneStage::SceneStage_Hero ? NBattleHooks::HeroSceneUnits() : nullptr;
    if (card && EmotionSet(*card) && (side || heroes)) {
        std::vector<NPlayer*> listeners;
        for (const eng::Ref<NPlayer>& unit : side ? side->GetPlayerList(nullptr) : *heroes) {
            const NCardInstance* other = unit ? unit->CardInst() : nullptr;
            // Compared by card and not by pointer, so another unit carrying the same card is left
            // out as well.
            if (other && other->CardSeq() != card->CardSeq()) {
                listeners.push_back(unit.Get());
            }
        }
        if (!listeners.empty()) {
            FeelEmotion(nPlayer, NEmotion::PartnerIn, true, &listeners, withVoice);
        }
    }
    // Runs even when no emotion was added, so entries queued earlier by other events are performed
    // now too.
    FlushEmotion();
}

bool NCardEmotionManager::FlushEmotion() {
    // All at once, without waiting for the voice lines; the last one's wait holds the queue afterwards.
    bool any = false;
    while (!m_CardEmotionList.empty()) {
        // Copied and erased first: DoEmotion takes a reference, which must not point into the list
        // while its front is removed.
        const NCardEmotion next = m_CardEmotionList.front();
        m_CardEmotionList.erase(m_CardEmotionList.begin());
        DoEmotion(next);
        any = true;
    }
    return any;
}

bool NCardEmotionManager::ProcEmotion() {
    if (m_ProcTime > 0.0f) {
        m_ProcTime -= eng::Time::UnscaledDeltaTime();
        // With 0.02 seconds left and a frame of 0.03, the wait ends here and the next emotion is
        // performed in the same frame.
        if (m_ProcTime > 0.0f) {
            return false;
        }
        m_ProcTime = 0.0f;
    } else {
        // Reached only in a frame that begins without a wait, so after a voice line the last
        // emotion is forgotten one frame after the wait ends.
        m_CurCardEmotion.reset();
    }
    if (m_CardEmotionList.empty()) {
        return false;
    }
    const NCardEmotion next = m_CardEmotionList.front();
    m_CardEmotionList.erase(m_CardEmotionList.begin());
    DoEmotion(next);
    return true;
}

bool NCardEmotionManager::IsPlayingVoice(const NPlayer* nPlayer, NEmotion emotion) const {
    // Asks about the emotion performed last and not about the audio, so it also holds for one
    // whose line had no clip, until ProcEmotion clears or replaces it.
    return m_CurCardEmotion && m_CurCardEmotion->m_Player.Get() == nPlayer && m_CurCardEmotion->m_WithVoice &&
           m_CurCardEmotion->m_CardEmotion.m_Emotion == emotion;
}

void NCardEmotionManager::ProcEmotionCooling() {
    // Blocks age in game time, while the queue's wait runs on unscaled time.
    const float delta = NUtil::GameDeltaTime();
    for (NCardEmotionCooling& block : m_CardEmotionCoolingList) {
        block.m_ProcTime += delta;
    }
    // One block ends a frame.
    const auto over = std::find_if(
        m_CardEmotionCoolingList.begin(), m_CardEmotionCoolingList.end(),
        [](const NCardEmotionCooling& block) { return !block.m_Player || block.m_ProcTime >= kCoolingTime; });
    // Blocks are appended, so the oldest goes first. If two end in the same frame, the second
    // still blocks until the next one.
    if (over != m_CardEmotionCoolingList.end()) {
        m_CardEmotionCoolingList.erase(over);
    }
}

void NCardEmotionManager::DoEmotion(const NCardEmotion& cardEmotion) {
    NPlayer* unit = cardEmotion.m_Player.Get();
    // A dropped emotion changes neither the wait nor the current emotion.
    if (!unit || !unit->CardInst() || unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return;
    }
    // Must come before the current emotion is stored: PlayVoice asks IsPlayingVoice about the
    // previous one, and a voiced emotion stored first would find itself already playing and stay
    // silent.
    PlayVoice(cardEmotion, *unit);
    m_CurCardEmotion = cardEmotion;
    ShowIcon(cardEmotion, *unit);
    // The emotion's buff is a battle effect; elsewhere the hero only shows it.
    NAbilityBase* ability = unit->m_Ability.Get();
    if (cardEmotion.m_CardEmotion.m_Buff && NGameManager::sm_GameManager && ability) {
        ability->AddBuffInstance(unit, nullptr, cardEmotion.m_CardEmotion.m_Buff, nullptr, nullptr,
                                 eng::Vector3{0.0f, 0.0f, 0.0f}, false, true);
    }
}

void NCardEmotionManager::PlayVoice(const NCardEmotion& cardEmotion, NPlayer& unit) {
    const NEmotion emotion = cardEmotion.m_CardEmotion.m_Emotion;
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    // A league battle speaks only while it is fought.
    const bool league = battle && (battle->GetGameMode() == NGameMode::Challenge ||
                                   battle->GetGameMode() == NGameMode::PvPFriend);
    const bool held = NBattleHooks::TutorialPlaying() || NBattleHooks::CutScenePlaying() ||
                      (league && battle->GetGameState() != NGameState::NGameState_BattleBegin) ||
                      IsPlayingVoice(&unit, emotion) || !cardEmotion.m_WithVoice ||
                      unit.ModelObjList().empty();
    if (held) {
        // Also drops a wait left by an earlier line of the same flush, so the next queued emotion
        // can follow in the next frame.
        m_ProcTime = 0.0f;
        return;
    }
    eng::SceneObject* model = unit.ModelObjList().front().Get();
    const NModelEmotion* voices = model ? model->GetComponent<NModelEmotion>() : nullptr;
    std::shared_ptr<eng::AudioClip> clip = voices ? voices->GetEmotionVoiceClip(emotion) : nullptr;
    if (!clip) {
        // The wait is left as it was; in a flush, one set by an earlier line still stands.
        return;
    }
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
        audio->Play(clip, &unit.Owner(), Owner().Name(), NAudioManager::AudioKind::voice);
    }
    // Set even without an audio manager, so the queue keeps the same pace when nothing is heard.
    m_ProcTime = clip->Length();
}

void NCardEmotionManager::ShowIcon(const NCardEmotion& cardEmotion, NPlayer& unit) const {
    if (!m_EmotionIconPrefab) {
        return;
    }
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        using S = NGameState;
        const S state = battle->GetGameState();
        const bool shownState = state == S::NGameState_WaveCutScene ||
                                state == S::NGameState_WaveClearCutScene || state == S::NGameState_CutScene ||
                                state == S::NGameState_BattleBegin || state == S::NGameState_BattleEnd ||
                                state == S::NGameState_SpawnTroop;
        const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
        // A missing screen does not hide the icon; only a present one with its game GUI off does.
        // Outside battle neither test applies.
        if (!shownState || (screen && !screen->ShowGameGui())) {
            return;
        }
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object = manager ? manager->PushDialog(m_EmotionIconPrefab) : nullptr;
    NCardEmotionIconGui* icon = object ? object->GetComponent<NCardEmotionIconGui>() : nullptr;
    if (!icon) {
        return;
    }
    // The icon needs both references: its own update destroys it without a standing hero, and its
    // attachment step destroys it without an object to follow.
    icon->m_Player = eng::Ref<NPlayer>(&unit);
    icon->m_AttachObj = eng::Ref<eng::SceneObject>(&unit.Owner());
    if (eng::GuiSprite* sprite = icon->m_spEmotion.Get()) {
        const NEmotion emotion = cardEmotion.m_CardEmotion.m_Emotion;
        if (emotion == NEmotion::None) {
            sprite->SetEnabled(false);
        } else {
            // The name is built from the enumerator, such as emo_Fear for Fear, so renaming an
            // enumerator changes the sprite that is looked for.
            sprite->SetSpriteName("emo_" + std::string(eng::EnumName(emotion)));
        }
    }
}

bool NCardEmotionManager::IsCooling(const NPlayer* player, NEmotion emotion) const {
    // Being listed is the whole test; the age is not compared, so a block counts until
    // ProcEmotionCooling removes it.
    return std::any_of(m_CardEmotionCoolingList.begin(), m_CardEmotionCoolingList.end(),
                       [&](const NCardEmotionCooling& block) {
                           return block.m_Player.Get() == player && block.m_Emotion == emotion;
                       });
}
