/*
 * Draws a guild's emblem as stacked sprites and also serves as a clickable cell when an emblem is
 * chosen. The various inputs are brought down to a sprite name per layer, and drawing starts by
 * hiding every layer, so nothing of an earlier emblem stays visible. A click passes on the first
 * layer that is switched on.
 */
#include "client/guild/lobby/NGuildMark.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildMarkSelectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

void NGuildMark::HideAll() {
    for (const eng::Ref<eng::GuiSprite>& layer : m_GuildMarkLayerList) {
        if (eng::GuiSprite* sprite = layer.Get()) {
            sprite->Owner().SetActive(false);
        }
    }
}

void NGuildMark::InitGuildMark() {
    HideAll();
}

void NGuildMark::InitGuildMark(const std::optional<std::vector<int>>& layerList) {
    if (!layerList) {
        HideAll();
        return;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < layerList->size(); ++i) {
        const int index = (*layerList)[i];
        // The position picks the table: {3, 7, 9} gives the name of frame 3, the name of symbol 7
        // and an empty string, which would leave a third layer hidden.
        names.push_back(i == 0   ? NGuildInven::GetGuildMarkFrame(index)
                        : i == 1 ? NGuildInven::GetGuildMarkSymbol(index)
                                 : std::string());
    }
    InitGuildMark(names);
}

void NGuildMark::InitGuildMark(const std::vector<std::string>& layerList) {
    HideAll();
    // Stops at the shorter list: three names on a two-layer emblem use two, and a single name
    // leaves the second layer hidden.
    for (std::size_t i = 0; i < layerList.size() && i < m_GuildMarkLayerList.size(); ++i) {
        eng::GuiSprite* sprite = m_GuildMarkLayerList[i].Get();
        if (sprite && !layerList[i].empty()) {
            sprite->Owner().SetActive(true);
            sprite->SetSpriteName(layerList[i]);
        }
    }
}

void NGuildMark::CopyGuildMark(const std::vector<eng::Ref<eng::GuiSprite>>* guildMarkLayerList) {
    if (!guildMarkLayerList) {
        HideAll();
        return;
    }
    std::vector<std::string> names;
    for (const eng::Ref<eng::GuiSprite>& layer : *guildMarkLayerList) {
        // An empty reference still adds an entry, so the names after it keep their layer numbers.
        names.push_back(layer ? layer->SpriteName() : std::string());
    }
    InitGuildMark(names);
}

void NGuildMark::InitGuildMark(const std::string& layerName) {
    InitGuildMark(0, layerName);
}

void NGuildMark::InitGuildMark(int idx, const std::string& layerName) {
    HideAll();
    // A bad index or an empty name leaves the whole emblem hidden, since HideAll has already run.
    if (idx < 0 || static_cast<std::size_t>(idx) >= m_GuildMarkLayerList.size() || layerName.empty()) {
        return;
    }
    if (eng::GuiSprite* sprite = m_GuildMarkLayerList[static_cast<std::size_t>(idx)].Get()) {
        sprite->Owner().SetActive(true);
        sprite->SetSpriteName(layerName);
    }
}

void NGuildMark::OnClick_Click() {
    NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get();
    if (!create) {
        return;
    }
    for (std::size_t i = 0; i < m_GuildMarkLayerList.size(); ++i) {
        const eng::GuiSprite* sprite = m_GuildMarkLayerList[i].Get();
        if (!sprite || !sprite->Owner().ActiveSelf()) {
            continue;
        }
        if (NPanelGuildMarkSelectGui* select = NPanelGuildMarkSelectGui::sm_Instance.Get()) {
            // The layer number tells the dialog which part was picked: 0 for a frame, 1 for a
            // symbol.
            select->OnNotify_SelectGuildMark(static_cast<int>(i), sprite->SpriteName());
        } else {
            create->OnNotify_SelectGuildMark(static_cast<int>(i), sprite->SpriteName());
        }
        return;
    }
}

NGuildMark* NGuildMark::AddTo(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* mark = object->AddComponent<NGuildMark>();
    // The order fixes the layer numbers, Frame 0 and Symbol 1, which the index form of
    // InitGuildMark relies on.
    for (const char* layer : {"Frame", "Symbol"}) {
        eng::SceneObject* child = NMessageBoxSlots::AddChild(*object, layer, 0.0f, 0.0f);
        auto* sprite = child->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(64, 64);
        mark->m_GuildMarkLayerList.emplace_back(sprite);
    }
    return mark;
}
