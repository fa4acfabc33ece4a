// The hero screen's scene changes: back to the lobby, to the item screen and to the battle preview.
#include "client/heroes/NHeroManager.h"

#include "client/data/NCardData.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"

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

void NHeroManager::ChangeToCostume() {
    ChangeStage(NSceneStage::SceneStage_Costume);
}

void NHeroManager::ChangeToShowcase() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    NSession* session = NSession::Existing();
    if (hero && hero->CardData() && session) {
        session->m_SelectCardDataIndex = hero->CardData()->m_CardIndex;
    }
    ChangeStage(NSceneStage::SceneStage_ShowcaseLoading);
}
