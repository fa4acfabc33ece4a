/*
 * Fills a relation chart's hero card from its card row when the component starts and then tints
 * the markers of each relation kind; without the data tables, the card component or a matching
 * row, both stay as they were.
 */
#include "client/items/books/NBookRelationCardGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

void NBookRelationCardGui::Start() {
    eng::Component::Start();
    UpdateBookRelationCardGui();
}

void NBookRelationCardGui::SetColor(eng::GuiSprite* sprite, const eng::Color& color) {
    if (!sprite) {
        return;
    }
    for (eng::GuiSprite* each : sprite->Owner().GetComponentsInChildren<eng::GuiSprite>(true)) {
        each->SetColor(color);
    }
}

void NBookRelationCardGui::UpdateBookRelationCardGui() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUpdateCardInstInfo* card = m_UpdateCardInstInfo.Get();
    if (!data || !card) {
        return;
    }
    std::shared_ptr<const NCardData> row = data->FindCardData(m_CardIndex);
    if (!row) {
        return;
    }
    card->SetCard_Data(row);
    // The marker lists are held by reference, so none is copied, and a further kind needs one more
    // row here.
    const struct {
        const std::vector<eng::Ref<eng::GuiSprite>>& markers;
        eng::Color color;
    } kinds[] = {
        {m_FamilyList, {0.6f, 0.73f, 0.34f, 1.0f}},
        {m_GoodList, {0.3f, 0.5f, 0.74f, 1.0f}},
        {m_EnemyList, {0.75f, 0.0f, 0.0f, 1.0f}},
        {m_LoveList, {0.94f, 0.77f, 0.77f, 1.0f}},
    };
    for (const auto& kind : kinds) {
        for (const auto& marker : kind.markers) {
            // SetColor skips null, so an empty entry does not stop the others.
            SetColor(marker.Get(), kind.color);
        }
    }
}
