/*
 * Draws the order of action of both sides as two rows of icons. UpdateOrder empties both grids and
 * calls BuildRow once per row with a pointer to the AI getter that row is about. BuildRow passes
 * the getter to Ordered for the sorted units and uses it again for the number on each icon, so the
 * sorting and the shown number come from the same value.
 */
#include "client/modes/challenge/NChallengeOrderGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/modes/challenge/NChallengeOrderIcon.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Color.h"

#include <algorithm>
#include <string>

namespace {

// Gives null for a null unit, for one without an AI and for one whose AI is of another class, so
// one test covers all three cases.
const NBattleBehaviourAi* BattleAiOf(const NPlayer* unit) {
    return unit ? dynamic_cast<const NBattleBehaviourAi*>(unit->m_Ai.Get()) : nullptr;
}

}  // namespace

std::vector<const NPlayer*> NChallengeOrderGui::Ordered(int (NBattleBehaviourAi::*order)() const) {
    std::vector<const NPlayer*> units;
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const eng::Ref<NPlayer>& unit : side->GetPlayerList(nullptr)) {
            // A unit without a battle AI has no place: kept in the list it would compare equal to every
            // other and leave the sort without a consistent order.
            if (BattleAiOf(unit.Get())) {
                units.push_back(unit.Get());
            }
        }
    }
    // The stable sort keeps the deck manager's units ahead on a tie: deck units with orders 2 and
    // 5 and enemy units with 2 and 3 come out as deck 2, enemy 2, enemy 3, deck 5. The comparison
    // needs no null test because the loop above lets in only units with a battle AI.
    std::stable_sort(units.begin(), units.end(), [order](const NPlayer* a, const NPlayer* b) {
        return (BattleAiOf(a)->*order)() < (BattleAiOf(b)->*order)();
    });
    return units;
}

void NChallengeOrderGui::BuildRow(const eng::Ref<eng::GuiGrid>& grid,
                                  int (NBattleBehaviourAi::*order)() const) const {
    eng::GuiGrid* row = grid.Get();
    if (!row || !m_ChallengeOrderIconPrefab) {
        return;
    }
    for (const NPlayer* unit : Ordered(order)) {
        eng::SceneObject* made = NGuiBase::AddChild(&row->Owner(), *m_ChallengeOrderIconPrefab, false);
        NChallengeOrderIcon* icon = made ? made->GetComponent<NChallengeOrderIcon>() : nullptr;
        if (!icon) {
            continue;
        }
        const NCardInstance* hero = unit->CardInst();
        const NCardData* card = hero ? hero->CardData().get() : nullptr;
        if (eng::GuiSprite* picture = icon->m_SpPic.Get(); picture && card) {
            if (const auto atlas = card->GetCardAtlas(false)) {
                picture->SetAtlasName(atlas->path);
            }
            picture->SetSpriteName(card->GetCardSpriteName(false));
        }
        if (eng::GuiLabel* number = icon->m_TxOrder.Get()) {
            // Shows the raw order value and not the position in the row, so tied units carry the
            // same number.
            number->SetText(std::to_string((BattleAiOf(unit)->*order)()));
        }
        if (eng::GuiSprite* frame = icon->m_SpFrame.Get()) {
            frame->SetColor(unit->TeamFlag() == NTeamFlag::User ? eng::Color::Blue() : eng::Color::Red());
        }
    }
    row->Reposition();
}

void NChallengeOrderGui::UpdateOrder() {
    // BuildRow only adds icons, so the old ones must go first or a second call would show both
    // sets.
    for (const eng::Ref<eng::GuiGrid>& grid : {m_GridSkillOrder, m_GridUltiOrder}) {
        if (eng::GuiGrid* row = grid.Get()) {
            NUtil::DestroyChildren(&row->Owner());
        }
    }
    BuildRow(m_GridSkillOrder, &NBattleBehaviourAi::SkillOrder);
    BuildRow(m_GridUltiOrder, &NBattleBehaviourAi::UltiOrder);
}
