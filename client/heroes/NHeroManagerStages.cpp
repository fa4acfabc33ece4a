// The hero screen's scene changes: back to the lobby, to the item screen and to the battle preview.
#include "client/heroes/NHeroManager.h"

void NHeroManager::ChangeToPreStage() {
    ChangeStage(NSceneStage::SceneStage_Lobby);
}

void NHeroManager::ChangeToItem() {
    ChangeStage(NSceneStage::SceneStage_HeroItem);
}

void NHeroManager::ChangeToItemEnhance() {
    ChangeStage(NSceneStage::SceneStage_ItemEnhance);
}

void NHeroManager::ChangeToGameView() {
    ChangeStage(NSceneStage::SceneStage_GameView);
}
