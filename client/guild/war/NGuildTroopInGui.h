#pragma once

#include "client/data/NConstants.h"
#include "engine/core/Component.h"

#include <cstdint>

// A slot marker of the gate management dialog: a tap places the hero the session selected from the guild's
// pool into this slot of the saved gate, after the refusals and the front-line question.
class NGuildTroopInGui : public eng::Component {
    ENG_CLASS(NGuildTroopInGui, eng::Component)
public:
    static constexpr const char* kPath = NConstants::NGuildTroopInGui_Path;

    std::uint8_t m_DeckSlot = 0;

    void InitTroopIn(std::uint8_t deckSlot) { m_DeckSlot = deckSlot; }
    void OnClick_GuildTroopIn();
    void _SendTroopsCardChange();
    // The refusals' OK: the gate management dialog's markers go.
    void ClearTroopInGuiList();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildTroopInGui, ENG_OP(OnClick_GuildTroopIn), ENG_OP(_SendTroopsCardChange),
               ENG_OP(ClearTroopInGuiList))
