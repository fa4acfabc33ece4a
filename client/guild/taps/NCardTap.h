#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class NCardInstance;
class NHeroDecompositionGui;
class NHeroSellInfoGui;
class NUpdateCardInstInfo;
struct NCardData;

// One tap on a hero card: the card and the hero it was about. A yes answer builds it from the hero the
// question was asked about, so the answer acts on that hero even after the card has been given another.
struct NCardTap {
    NUpdateCardInstInfo& card;
    std::shared_ptr<NCardInstance> hero;
    // The card's selection for that hero when the tap (or the question) came.
    bool selected = false;

    // The tap on what the card shows now.
    static NCardTap Now(NUpdateCardInstInfo& card);
    // The answer to the card's last question: its asked hero, taken off the card; the card as it is now when
    // nothing was asked.
    static NCardTap Answer(NUpdateCardInstInfo& card);

    // The hero's row, or the card's bare row without a hero.
    std::shared_ptr<const NCardData> Row() const;
    // The card still shows the tap's hero (or still none).
    bool OnCard() const;
    // The hero's card_seq as decimal text.
    std::string HeroGuid() const;
    // Marks the hero selected or not: on the card while it still shows the hero, else on the hero list's
    // card of that hero (never on the card's new hero).
    void Select(bool value);
    // The card that shows the hero now: this card while it still does, else the hero list's, else none.
    NUpdateCardInstInfo* ShownCard() const;
    // The flip the material handlers begin with; gives the new value.
    bool Flip();
};

// The steps every tap row shares.
namespace NCardTapSteps {
// An OK box, both keys localised, without a callback.
void Refuse(std::string_view caption, std::string_view text);
// A yes/no box whose yes runs the card's handler on this tap's hero; no runs nothing.
void Ask(NCardTap& tap, std::string_view text, std::string_view handler);
// The same with a handler for the no answer.
void Ask(NCardTap& tap, std::string_view text, std::string_view yesHandler, std::string_view noHandler);
// Dismisses the hero overlap dialog when it is open.
void Close();

// One row's busy-hero refusals: a caption and text per check (an empty text skips the check), tested in
// the order given.
enum class Busy { Leader, Guild, Training, Mercenary };
struct BusyCheck {
    Busy busy;
    std::string_view caption;
    std::string_view text;
};
// True (after the refusal) when one of the checks holds for the hero.
bool RefuseBusy(const NCardInstance& hero, std::initializer_list<BusyCheck> checks);
// The sale and decomposition choices: a chosen card's hero leaves the choice, any other joins it when the
// screen takes it. No close.
void SaleChoice(NCardTap& tap, NHeroSellInfoGui& sell);
void DecompositionChoice(NCardTap& tap, NHeroDecompositionGui& decomposition);
// A book page may open: staff accounts (QA and above by the server's user type, never a setting) see
// every page; others not a row not shown yet (silently) nor one never owned (refused).
bool MayOpenBook(const NCardData& row);
// The hero may be used: else the explanation dialog opens and false.
bool Available(NCardTap& tap);
// A hero busy in the guild (sent or training) is offered the way to its guild menu; false when it is free.
bool AskGuildMenu(NCardTap& tap);
}  // namespace NCardTapSteps

// The rows of the stages (NCardTapRows.cpp, NCardTapFeatureRows.cpp) and the selection handlers
// (NCardSelectHandlers.cpp) on a tap.
namespace NCardTapRows {
void Hero(NCardTap& tap);
void Deck(NCardTap& tap);
void Promote(NCardTap& tap);
void Enhance(NCardTap& tap);
void LevelUp(NCardTap& tap);
void Potential(NCardTap& tap);
void Transcend(NCardTap& tap);
void Successor(NCardTap& tap);
void Compose(NCardTap& tap);
void SpecialCompose(NCardTap& tap);
void RandLevel(NCardTap& tap);
void Item(NCardTap& tap);
void Rune(NCardTap& tap);
void Guild(NCardTap& tap);
void GuildSendTroop(NCardTap& tap);
void Books(NCardTap& tap);
void Daily(NCardTap& tap);
void InfiniteSelect(NCardTap& tap);
void Adventure(NCardTap& tap);
void Invade(NCardTap& tap);
void VisitHero(NCardTap& tap);
void GameView(NCardTap& tap);
void Survival(NCardTap& tap);
void Challenge(NCardTap& tap);
void Mercenary(NCardTap& tap);
void Summon(NCardTap& tap);
// Queues the daily dungeon's start dialog to reopen on the dungeon being started, when there is one.
void QueueDailyReturn();
}  // namespace NCardTapRows

namespace NCardSelect {
bool AvailableCards(const NCardInstance* hero);
bool SetTranscendCheck(const NCardTap& tap);
void EnchantSelect(NCardTap& tap);
void LevelUpSelect(NCardTap& tap);
void PotentialSelect(NCardTap& tap);
void SuccessorSelect(NCardTap& tap);
void TranscendSelect(NCardTap& tap);
void SpecialTranscendSelect(NCardTap& tap);
bool PeriodCheckDlg(NCardTap& tap);
void GuildSendDeckTroopRemove(NCardTap& tap);
void SetTraining(NCardTap& tap);
void GotoGuildMenu(int menu);
void BooksDetail(NCardTap& tap);
}  // namespace NCardSelect
