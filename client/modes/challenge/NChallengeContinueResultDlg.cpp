/*
 * Shows how a repeated league run went, one slot per battle plus totals. UpdateGui takes the
 * results from NRepeatGameInven, fills or hides each slot while counting wins and losses, then
 * writes the sums and the winning rate. Without an inventory the list is empty, so all slots are
 * hidden and the counts are 0.
 */
#include "client/modes/challenge/NChallengeContinueResultDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// Answers null for an index past the list as well as for an empty reference, so the widget lists
// may be shorter than the number of slots.
template <class W>
W* SlotOf(const std::vector<eng::Ref<W>>& list, std::size_t at) {
    return at < list.size() ? list[at].Get() : nullptr;
}

void ShowSlotObject(const std::vector<eng::Ref<eng::SceneObject>>& list, std::size_t at, bool shown) {
    if (eng::SceneObject* object = SlotOf(list, at)) {
        object->SetActive(shown);
    }
}

void ShowCount(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

std::string NChallengeContinueResultDlg::WinningRateText(std::size_t wins, std::size_t total) {
    // The cast makes this a floating-point division: 7 wins of 10 give 0.7, where whole numbers
    // would give 0. No battles count as rate 0, which avoids dividing by zero.
    const double rate = total == 0 ? 0.0 : NUtil::Clamp(static_cast<double>(wins) / total, 0.0, 1.0);
    return eng::TextFormat::Format("{0:0%}", rate);
}

void NChallengeContinueResultDlg::UpdateGui() {
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const std::vector<NRepeatGameInven::RepeatPvpResult> results =
        repeat ? repeat->PvpResults() : std::vector<NRepeatGameInven::RepeatPvpResult>{};
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::size_t wins = 0;
    std::size_t losses = 0;
    // Runs over all possible slots, not just the results, so that unused ones get hidden: with 3
    // results, slots 0 to 2 are filled and the rest switched off. NChallengeContinueDlg limits a
    // run with the same constant.
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(NConstants::CHALLENGE_REPEAT_COUNT_MAX);
         ++slot) {
        const bool filled = slot < results.size();
        ShowSlotObject(m_Objects, slot, filled);
        if (!filled) {
            continue;
        }
        const NRepeatGameInven::RepeatPvpResult& result = results[slot];
        if (eng::GuiSprite* picture = SlotOf(m_Pictures, slot); picture && data) {
            // A card the data does not know leaves the picture as it was.
            if (const auto card = data->FindCardData(result.master_card)) {
                // The atlas is optional: without one the sprite name is still set, against the
                // atlas the picture already has.
                if (const auto atlas = card->GetCardAtlas(false)) {
                    picture->SetAtlasName(atlas->path);
                }
                picture->SetSpriteName(card->GetCardSpriteName(false));
            }
        }
        if (eng::GuiLabel* name = SlotOf(m_Names, slot)) {
            // Another player's name is shown as written, never read as markup.
            name->SetText(eng::GuiLabel::EscapeMarkup(result.nick_name));
        }
        // Any result other than WIN counts as a loss, so each filled slot shows one of the two
        // marks and adds to one of the two sums.
        const bool won = result.result == NGameResult::WIN;
        ShowSlotObject(m_Wins, slot, won);
        ShowSlotObject(m_Loses, slot, !won);
        won ? ++wins : ++losses;
    }
    // The rate is taken over all results, and the wins were counted in the loop above, so this has
    // to come after it.
    ShowCount(m_WinningRate, WinningRateText(wins, results.size()));
    ShowCount(m_TotalCount, eng::TextFormat::Format("{0}", results.size()));
    ShowCount(m_WinCount, eng::TextFormat::Format("{0}", wins));
    ShowCount(m_LoseCount, eng::TextFormat::Format("{0}", losses));
}
