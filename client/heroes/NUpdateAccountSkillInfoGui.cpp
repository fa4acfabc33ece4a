/*
 * Draws one account skill entry and starts the learning of its step. Set stores the row and skill
 * type and redraws; UpdateGui first has ReState work out the entry's state from the row and the
 * user's progress, and the colours, cover, border and learn look all follow from it. The click
 * handlers read that stored state too, so they act on what was last drawn. A Possible step is sent
 * at once, while a ShortageLevel step goes through a balance check and a question before
 * SendLearn.
 */
#include "client/heroes/NUpdateAccountSkillInfoGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NPanelAccountSkillInfoGui.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <utility>

namespace {

// The balance check's popup form that offers the shop.
constexpr int kShortBalancePopup = 2;

using State = NUpdateAccountSkillInfoGui::AccountSkillState;

// Active and Impossible are told apart here too: a learned step takes the default white, a step
// out of reach is red.
eng::Color StateColor(State state) {
    switch (state) {
        case State::Impossible:
            return eng::Color::Red();
        case State::ShortageLevel:
            return {1, 0, 1, 1};  // magenta
        case State::Possible:
            return eng::Color::Green();
        default:
            return eng::Color::White();
    }
}

// Shows exactly the object at `chosen` (none for -1).
void ShowOnly(const std::vector<eng::Ref<eng::SceneObject>>& objects, int chosen) {
    // Every object is switched on or off, so the one chosen by an earlier draw is hidden again; an
    // index past the end hides them all.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (eng::SceneObject* object = objects[i].Get()) {
            object->SetActive(static_cast<int>(i) == chosen);
        }
    }
}

void ShowSkillPart(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* o = object.Get()) {
        o->SetActive(show);
    }
}

void SetSkillText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* l = label.Get()) {
        l->SetText(text);
    }
}

}  // namespace

// Steps are learned in order, and `learned` is the last one done. With 4 learned, index 4 is
// Active, index 5 is the next step and becomes Possible or ShortageLevel, and index 6 is
// Impossible.
State NUpdateAccountSkillInfoGui::StateOf(int index, int skillType, std::uint32_t learned, int accountLevel,
                                          int requiredLevel) {
    // Signed and wide: an index of 0 or below is never learned, and learned + 1 cannot wrap.
    const std::int64_t id = index;
    const std::int64_t done = learned;
    if (done >= id) {
        return State::Active;
    }
    if (id != done + 1) {
        return State::Impossible;
    }
    // Only type 0 can be Possible: with level 12 against a required 10 it is. The next step of
    // another type is ShortageLevel at any account level, so its click leads to the trophy
    // question.
    if (skillType == 0 && accountLevel >= requiredLevel) {
        return State::Possible;
    }
    return State::ShortageLevel;
}

// The result is a position in m_Learns, so the order of the scene's objects there must match these
// numbers; 0 is the look of an Impossible step.
int NUpdateAccountSkillInfoGui::LearnLook(State state) {
    switch (state) {
        case State::ShortageLevel:
            return 3;
        case State::Possible:
            return 2;
        case State::Active:
            return 1;
        default:
            return 0;
    }
}

int NUpdateAccountSkillInfoGui::LeftLine(int index, State state) {
    // The first entry of a page has no line to its left. Counting from 1, that is entry 1 and then
    // the one a full page later, both leaving remainder 1.
    if (index % NPanelAccountSkillListGui::AccountSkillMaxInPage == 1) {
        return -1;
    }
    return state == State::Active ? 1 : 0;
}

// An empty row is allowed and draws a blank entry. The row is shared, so it stays alive as long as
// this entry holds it.
void NUpdateAccountSkillInfoGui::Set(std::shared_ptr<const NAccountSkillData> data, std::uint8_t skill_type) {
    m_ASData = std::move(data);
    m_SkillType = skill_type;
    UpdateGui();
}

void NUpdateAccountSkillInfoGui::ReState() {
    // Set before the early return, so without a row or a user the entry is drawn covered and
    // neither click does anything.
    m_ASState = State::Impossible;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!m_ASData || !user) {
        return;
    }
    // Type 1 has its own progress counter; any other type is measured against the ordinary one.
    const std::uint32_t learned = m_SkillType == 1 ? user->SpecialSkillIndex() : user->SkillIndex();
    m_ASState = StateOf(m_ASData->m_Index, m_SkillType, learned, user->UserLevel(),
                        m_ASData->RequestLevel(m_SkillType));
}

void NUpdateAccountSkillInfoGui::UpdateGui() {
    ReState();
    // May be null: the icon, names, description and price are then cleared rather than left from
    // an earlier skill, and the level shown falls to 0.
    const NAccountSkillData* row = m_ASData.get();
    if (eng::GuiSprite* icon = m_Icon.Get()) {
        icon->SetAtlasName(row ? row->IconAtlasPath(m_SkillType) : std::string());
        icon->SetSpriteName(row ? row->IconName(m_SkillType) : std::string());
    }
    if (eng::GuiLabel* req = m_SkillReqLevel.Get()) {
        // Type 1 entries show their step number here, the others the account level they ask for.
        if (m_SkillType == 1) {
            req->SetText(
                row ? eng::TextFormat::Format(NUtil::Localize("Label_AccountSkill_Step"), row->m_Index)
                    : std::string());
        } else {
            req->SetText(eng::TextFormat::Format(NUtil::Localize("Label_AccountSkill_ReqLevel"),
                                                 row ? row->RequestLevel(m_SkillType) : 0));
        }
        req->SetColor(StateColor(m_ASState));
    }
    const std::string name = row ? NUtil::Localize(row->NameNS(m_SkillType)) : std::string();
    SetSkillText(m_SkillName, name);
    // A row asking for level 10 reads "Lv.10" followed by the skill's name.
    SetSkillText(m_SkillLvName,
                 eng::TextFormat::Format("Lv.{0} {1}", row ? row->RequestLevel(m_SkillType) : 0, name));
    SetSkillText(m_SkillDesc, row ? row->GetSkillDesc(m_SkillType) : std::string());
    ShowOnly(m_LeftLines, row ? LeftLine(row->m_Index, m_ASState) : -1);
    // The border marks the next step to learn, whichever of its two states it has. With the cover
    // below, a ShortageLevel step shows both, a Possible one the border alone, an Active one
    // neither.
    ShowSkillPart(m_Border, m_ASState == State::ShortageLevel || m_ASState == State::Possible);
    ShowSkillPart(m_Cover, m_ASState == State::Impossible || m_ASState == State::ShortageLevel);
    ShowOnly(m_Learns, LearnLook(m_ASState));
    SetSkillText(m_LearnPrice,
                 row ? eng::TextFormat::Format("x{0}", row->ActivePrice(m_SkillType)) : std::string());
}

void NUpdateAccountSkillInfoGui::OnClick_OpenAccountSkillDetail() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // A detail dialog that is already open blocks another, so repeated clicks do not stack them. A
    // step out of reach has no detail to open.
    if (!m_ASData || m_ASState == State::Impossible || NPanelAccountSkillInfoGui::sm_Instance || !manager) {
        return;
    }
    eng::SceneObject* object = manager->PushDialog(kDetailDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    if (auto* dialog = object ? object->GetComponent<NPanelAccountSkillInfoGui>() : nullptr) {
        dialog->Set(m_ASData, m_SkillType);
    }
}

void NUpdateAccountSkillInfoGui::OnClick_SkillActive() {
    if (!m_ASData) {
        return;
    }
    // A step short of its requirement can still be learned for trophies: the balance is checked
    // first, then the player is asked with the price. The yes handler is bound by its name as
    // text, so renaming the method means changing that string too; the no gets an empty record.
    if (m_ASState == State::ShortageLevel) {
        const int price = m_ASData->ActivePrice(m_SkillType);
        // The balance check shows its own box when the trophies fall short.
        if (!NUserInstance::CheckWealthBalance(WealthType::Trophy, price, kShortBalancePopup)) {
            return;
        }
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            eng::TextFormat::Format(NUtil::Localize("Message_AcountSkill_LearnChkr"), price),
            NMessageBoxSlots::MakeRecord(this, "UserSkillLearnByRuby"), NMessageBoxSlots::Record{});
        return;
    }
    // Only the next step is learned; a learned step would be sent again for nothing.
    if (m_ASState == State::Possible) {
        SendLearn(false);
    }
}

// Runs on the yes of that question and sets the trophy flag, in line with the balance checked
// before it.
void NUpdateAccountSkillInfoGui::UserSkillLearnByRuby() {
    SendLearn(true);
}

// Only the flag and the skill type go out, not the row's index, so this entry does not name the
// step to learn. The call returns before the task has finished and does not redraw the entry,
// whose state stays as it was until the next UpdateGui.
void NUpdateAccountSkillInfoGui::SendLearn(bool byTrophy) {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_UserSkillLearn(byTrophy, m_SkillType), "Process_UserSkillLearn");
    }
}
