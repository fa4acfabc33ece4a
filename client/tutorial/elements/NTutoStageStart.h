#pragma once

namespace tutoele {

// The stage a tutorial leads into when it finishes, started as the stage's start dialog would: the last deck
// 1, the next scene the game loading, the attempt with the stage row, the game phase and the story flag (some
// wave has a cut-scene). Only an Adventure or Event stage has a start to send: an unknown stage or any other
// mode changes nothing, or the game would load a stage that was never started. True when a start was sent.
bool StartTutorialStage(int stageIdx);

}  // namespace tutoele
