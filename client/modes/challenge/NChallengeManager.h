#pragma once

#include "client/gui/NManagerBase.h"

// The league scene's manager: the stage pushed for the way back, the league record kept fresh while the
// scene is open, and the scene changes the league screens ask for.
class NChallengeManager : public NManagerBase {
    ENG_CLASS(NChallengeManager, NManagerBase)
public:
    static inline eng::Ref<NChallengeManager> sm_Instance;

    void Awake() override;
    // The stage pushed for the way back, the popups queued for this scene and the tutorial step.
    void Start() override;
    // The league store decides every frame whether the record is due (at most every refresh interval).
    void Update() override;
    void OnDestroy() override;

    // To the battle's loading stage.
    void EnterToGame();
    // Back to the stage the player came from (the lobby when the back stack is empty); nothing while the
    // screen fades.
    void ChangeToPreStage();
    void ChangeToChallengeDeck();
    // The hero detail stage for the hero the league screen selected (it sets the session action first).
    void ChangeToDetail();
    // Takes the finished season's rewards.
    void ReqPvpSeasonReward();
    // The league's scenes and their screens' templates.
    static void RegisterScene();
};

ENG_OPERATIONS(NChallengeManager, ENG_OP(EnterToGame), ENG_OP(ChangeToPreStage),
               ENG_OP(ChangeToChallengeDeck), ENG_OP(ChangeToDetail), ENG_OP(ReqPvpSeasonReward))
