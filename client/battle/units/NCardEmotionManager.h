#pragma once

#include "client/data/NCardEmotionData.h"
#include "client/data/NEmotion.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

class NPlayer;

// The heroes' emotions on battle events: checks that queue an emotion by its table chance, blocks that keep a
// hero from rolling the same emotion again for a while, and performing an emotion (its buff in battle). One
// per scene, reached through its class-level instance while it lives.
class NCardEmotionManager : public eng::Component {
    ENG_CLASS(NCardEmotionManager, eng::Component)
public:
    // A queued emotion: the speaker, its table line and whether it speaks.
    struct NCardEmotion {
        eng::Ref<NPlayer> m_Player;
        NCardEmotionData::NCardEmotion m_CardEmotion;
        bool m_WithVoice = false;
    };
    // A failed check that blocks the hero's emotion until it has aged.
    struct NCardEmotionCooling {
        eng::Ref<NPlayer> m_Player;
        NEmotion m_Emotion = NEmotion::None;
        float m_ProcTime = 0.0f;
    };

    static inline eng::Ref<NCardEmotionManager> sm_Instance;
    // How long a failed check blocks, in seconds of game time.
    static constexpr float kCoolingTime = 5.0f;

    // HP fraction at or below which fear can be felt.
    float m_FearRatio = 0.1f;
    // The icon shown over a hero that performs an emotion (scene setting); none shows no icon.
    std::optional<NObjectTemplate> m_EmotionIconPrefab;
    // Seconds of real time the queue still waits for the last voice line.
    float m_ProcTime = 0.0f;
    // The emotion performed last, while its voice line may still play.
    std::optional<NCardEmotion> m_CurCardEmotion;
    std::vector<NCardEmotion> m_CardEmotionList;
    std::vector<NCardEmotionCooling> m_CardEmotionCoolingList;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One check of one hero for one emotion; a forced check rolls 1.0. The listener has no effect.
    void CheckFeelEmotion(NPlayer* player, NEmotion emotion, bool force, NPlayer* tarPlayer, bool withVoice);
    // The speaker is tried once for every listener other than itself, or once without listeners.
    void FeelEmotion(NPlayer* player, NEmotion emotion, bool force, const std::vector<NPlayer*>* tarPlayer,
                     bool withVoice);
    void PushEmotion(NPlayer* player, const NCardEmotionData::NCardEmotion* cardEmotion, bool withVoice);
    // The hero joined its side: it is tried for the partner-in emotion toward its side's other heroes, then
    // the queue is performed.
    void SetFeelEmotion(NPlayer* nPlayer, bool withVoice);
    // Performs every queued emotion in queue order; true when there was one.
    bool FlushEmotion();
    // Performs the oldest queued emotion once the last voice line has played; true when there was one.
    bool ProcEmotion();
    // The emotion performed last is this hero's, spoke, and is this emotion.
    bool IsPlayingVoice(const NPlayer* nPlayer, NEmotion emotion) const;
    // Ages the blocks and ends the first one that is over or whose hero is gone.
    void ProcEmotionCooling();
    // Performs one emotion: its voice line, its icon and its buff.
    void DoEmotion(const NCardEmotion& cardEmotion);

private:
    // The voice line, unless something holds the voice; sets the wait for the next emotion.
    void PlayVoice(const NCardEmotion& cardEmotion, NPlayer& unit);
    void ShowIcon(const NCardEmotion& cardEmotion, NPlayer& unit) const;
    bool IsCooling(const NPlayer* player, NEmotion emotion) const;
};

ENG_OPERATIONS(NCardEmotionManager)
