/*
 * Plays a two-card draw between two sides as a small state machine and keeps the winner. Start
 * hides the cards and arms step 1; each Update then either waits on the shared timer or deals one
 * card to both sides, until the totals are compared. The number lists filled while dealing are
 * what the scoring and the debug text read, so Start has to run before Update can deal.
 */
#include "client/battle/ability/presentation/NBuffBakara.h"

#include "client/gui/NAttachParent.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <numeric>
#include <string>

namespace {

// Waits of steps 1, 3 and 5. The timer restarts from zero at each step, so a result takes at least
// 3.2 seconds of Update time.
constexpr float kDealSeconds = 0.5f;
constexpr float kSecondCardSeconds = 0.7f;
constexpr float kRevealSeconds = 2.0f;

void HideAll(const std::vector<eng::Ref<eng::SceneObject>>& cards) {
    for (const auto& card : cards) {
        if (eng::SceneObject* object = card.Get()) {
            object->SetActive(false);
        }
    }
}

}  // namespace

void NBuffBakara::InitBakara(eng::SceneObject* myObj, eng::SceneObject* enemyObj) {
    if (NAttachParent* mine = m_MyAttach.Get()) {
        mine->SetAttachObj(myObj);
    }
    if (NAttachParent* theirs = m_EnemyAttach.Get()) {
        theirs->SetAttachObj(enemyObj);
    }
}

void NBuffBakara::Start() {
    HideAll(m_MyCardList);
    HideAll(m_EnemyCardList);
    // The zeros give DrawCard its slots: a side without card objects gets none here.
    if (!m_MyCardList.empty()) {
        m_MyNumList.assign(m_MyCardList.size(), 0);
    }
    if (!m_EnemyCardList.empty()) {
        m_EnemyNumList.assign(m_EnemyCardList.size(), 0);
    }
    m_ProcTime = 0.0f;
    m_Step = 1;
}

bool NBuffBakara::AttachLost() const {
    const NAttachParent* mine = m_MyAttach.Get();
    const NAttachParent* theirs = m_EnemyAttach.Get();
    return mine == nullptr || theirs == nullptr || !mine->m_AttachObj || !theirs->m_AttachObj;
}

// Only the last digit of the sum counts: 7 and 8 make 15 and score 5, which loses to 2 and 4
// scoring 6.
int NBuffBakara::Score(const std::vector<int>& numbers) {
    const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
    return sum >= 1 ? sum % 10 : sum;
}

// Deals one slot for one side. The number is stored even when the label or card object is gone, so
// the score does not depend on what can be shown.
void NBuffBakara::DrawCard(std::size_t slot, std::vector<int>& numbers,
                           const std::vector<eng::Ref<eng::SceneObject>>& cards,
                           const std::vector<eng::Ref<eng::GuiLabel>>& labels, bool cardNeedsLabel) {
    if (slot >= numbers.size()) {
        return;
    }
    numbers[slot] = eng::Random::Range(1, 10);
    eng::GuiLabel* label = slot < labels.size() ? labels[slot].Get() : nullptr;
    if (label != nullptr) {
        label->SetText(std::to_string(numbers[slot]));
    }
    eng::SceneObject* card = slot < cards.size() ? cards[slot].Get() : nullptr;
    // With cardNeedsLabel set, a card whose label is missing stays hidden rather than appearing
    // without its number.
    if (card != nullptr && (label != nullptr || !cardNeedsLabel)) {
        card->SetActive(true);
    }
}

void NBuffBakara::Update() {
    // The decided step still passes this check, so losing an attached object after the result also
    // turns the state to aborted.
    if (m_Step < 1 || m_Step > kStepDecided) {
        return;
    }
    if (AttachLost()) {
        m_Step = kStepAborted;
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    switch (m_Step) {
        case 1:
            if (m_ProcTime >= kDealSeconds) {
                m_ProcTime = 0.0f;
                m_Step = 2;
            }
            break;
        case 2:
            // Both sides draw in the same update, and only the first side's card depends on its
            // label.
            DrawCard(0, m_MyNumList, m_MyCardList, m_MyLabelList, true);
            DrawCard(0, m_EnemyNumList, m_EnemyCardList, m_EnemyLabelList, false);
            m_ProcTime = 0.0f;
            m_Step = 3;
            break;
        case 3:
            if (m_ProcTime >= kSecondCardSeconds) {
                m_ProcTime = 0.0f;
                m_Step = 4;
            }
            break;
        case 4:
            DrawCard(1, m_MyNumList, m_MyCardList, m_MyLabelList, true);
            DrawCard(1, m_EnemyNumList, m_EnemyCardList, m_EnemyLabelList, false);
            m_ProcTime = 0.0f;
            m_Step = 5;
            break;
        case 5:
            if (m_ProcTime >= kRevealSeconds) {
                // Ties go to the enemy's side.
                m_Winner = Score(m_MyNumList) > Score(m_EnemyNumList) ? 1 : 2;
                m_ProcTime = 0.0f;
                m_Step = kStepDecided;
            }
            break;
        default:
            break;
    }
}

namespace {

// Joins the numbers with commas, or gives "-" for an empty list; a slot not yet dealt shows as 0.
std::string Cards(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    return text.empty() ? "-" : text;
}

}  // namespace

// Numbers 3 and 9 print as "3,9 (2)". The aborted state is tested first, ahead of any winner.
void NBuffBakara::DumpFields(std::string& out) const {
    out += " mine=" + Cards(m_MyNumList) + " (" + std::to_string(Score(m_MyNumList)) + ")";
    out += " theirs=" + Cards(m_EnemyNumList) + " (" + std::to_string(Score(m_EnemyNumList)) + ")";
    if (IsAborted()) {
        out += " aborted";
    } else if (EndOfBakara()) {
        out += m_Winner == 1 ? " won by mine" : " won by theirs";
    } else {
        out += " dealing";
    }
}
