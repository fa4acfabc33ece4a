/*
 * Turns each reported hit into one numbered text line of a scrolling list that stops growing at 31
 * lines. OnNotify_Damage takes a line from NextLine, which adds one or recycles the oldest, then
 * writes it from hero and kind texts cached for the current frame. m_Lines mirrors the grid's
 * active children in the same order and is rebuilt when its ends no longer match. Cached texts are
 * handed out by reference, so StartTextFrame has to run before they are fetched, not between two
 * fetches.
 */
#include "client/battle/screen/results/NDeckDamageLogGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/results/NDeckDamageGuiObj.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

std::string NDeckDamageLogGui::KindText(NVitalDealType vitalDealType) {
    struct Kind {
        const char* tag;
        const char* key;
    };
    const Kind kind = [vitalDealType]() -> Kind {
        switch (vitalDealType) {
            case NVitalDealType::ApDamage:
                return {"[ffcc00]", "BattleStatistic_Ap"};
            case NVitalDealType::FireDamage:
                return {"[ff0000]", "Label_Attribute_Fire"};
            case NVitalDealType::WaterDamage:
                return {"[00ffff]", "Label_Attribute_Water"};
            case NVitalDealType::WindDamage:
                return {"[00ffcc]", "Label_Attribute_Wind"};
            case NVitalDealType::EarthDamage:
                return {"[ff7f00]", "Label_Attribute_Earth"};
            case NVitalDealType::DarkDamage:
                return {"[cc00ff]", "Label_Attribute_Dark"};
            case NVitalDealType::LightDamage:
                return {"[ffcc7f]", "Label_Attribute_Light"};
            // Shares its colour with earth damage, so only the word tells the two apart.
            case NVitalDealType::CriticalDamage:
                return {"[ff7f00]", "BattleStatistic_Critical"};
            case NVitalDealType::Recover:
                return {"[00ff00]", "BuffType_Name_LifeRegen"};
            // Every kind not listed above reads as white BattleStatistic_Ad.
            default:
                return {"[ffffff]", "BattleStatistic_Ad"};
        }
    }();
    return kind.tag + NUtil::Localize(kind.key);
}

std::string NDeckDamageLogGui::AmountText(NVitalDealType vitalDealType, int dealValue) {
    // A heal reaches the log as negative damage; it reads as the life given back, as its floating number
    // does, and not as a heal of minus that much.
    if (vitalDealType == NVitalDealType::Recover && dealValue < 0) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // an int. A heal of -15 gives "+15"; a heal that arrives positive falls through and is
        // written without the plus.
        return "+" + std::to_string(-static_cast<std::int64_t>(dealValue));
    }
    return std::to_string(dealValue);
}

void NDeckDamageLogGui::OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer,
                                        int dealValue, const NSkillInstance* skillInst) {
    const Line* line = NextLine();
    if (!line) {
        return;
    }
    line->object->SetName(std::to_string(m_Order) + "DamageLog");
    if (eng::GuiLabel* log = line->log.Get()) {
        const NSkillData* skill = skillInst ? skillInst->m_SkillData.get() : nullptr;
        StartTextFrame();
        // The third line, for a 120 fire hit, reads "3:target 120 From:attacker kind-skill", with
        // the colour tag in front of the kind. Without a skill the text ends at the dash.
        log->SetText(fmt::format("{}:{} {} From:{} {}-{}", m_Order, CachedHeroName(nPlayer),
                                 AmountText(vitalDealType, dealValue), CachedHeroName(attPlayer),
                                 CachedKindText(vitalDealType),
                                 skill ? skill->GetSkillName() : std::string()));
        // Advances only when a label was written, so a hit that found no line uses up no number.
        ++m_Order;
    }
    // The grid lays its lines out once in its next update, however many hits the frame brings.
    if (eng::GuiGrid* grid = mGrid.Get()) {
        grid->SetRepositionNow(true);
    }
}

void NDeckDamageLogGui::StartTextFrame() {
    const std::int64_t frame = eng::Time::FrameCount();
    // The first hit of a frame drops the previous frame's texts. Later hits in the same frame
    // leave them alone, so references already handed out stay good.
    if (frame != m_TextFrame) {
        m_TextFrame = frame;
        m_KindTexts.clear();
        m_HeroNames.clear();
    }
}

const std::string& NDeckDamageLogGui::CachedKindText(NVitalDealType vitalDealType) {
    for (const auto& [type, text] : m_KindTexts) {
        if (type == vitalDealType) {
            return text;
        }
    }
    return m_KindTexts.emplace_back(vitalDealType, KindText(vitalDealType)).second;
}

const std::string& NDeckDamageLogGui::CachedHeroName(const NPlayer* unit) {
    // Returned by reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row) {
        return kNone;
    }
    for (const auto& [index, name] : m_HeroNames) {
        // Keyed by card index, so units with the same card share one entry.
        if (index == row->m_CardIndex) {
            return name;
        }
    }
    return m_HeroNames.emplace_back(row->m_CardIndex, row->GetCardNameNS()).second;
}

NDeckDamageLogGui::Line NDeckDamageLogGui::LineOf(eng::SceneObject* object) {
    const auto* obj = object->GetComponent<NDeckDamageGuiObj>();
    // A row without the component still gets a Line, with an empty label: it holds its place in
    // the log, but OnNotify_Damage writes no text into it.
    return Line{eng::Ref<eng::SceneObject>(object), obj ? obj->m_Log : eng::Ref<eng::GuiLabel>()};
}

void NDeckDamageLogGui::TakeLinesFromGrid() {
    m_Lines.clear();
    const eng::SceneObject& object = mGrid->Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (eng::SceneObject* line = object.GetChild(i); line->ActiveSelf()) {
            m_Lines.push_back(LineOf(line));
        }
    }
}

const NDeckDamageLogGui::Line* NDeckDamageLogGui::NextLine() {
    if (!mGrid) {
        return nullptr;
    }
    const eng::SceneObject* grid = &mGrid->Owner();
    const auto shown = [grid](const Line& line) {
        const eng::SceneObject* object = line.object.Get();
        return object && object->Parent() == grid && object->ActiveSelf() && !object->IsDestroying();
    };
    // Testing just the two ends keeps this check's cost the same however long the log is. A
    // rebuild follows when either has left the grid, been hidden or is being destroyed.
    if (m_Lines.empty() || !shown(m_Lines.front()) || !shown(m_Lines.back())) {
        TakeLinesFromGrid();
    }
    // With 30 lines held one more is added, making 31. From then on the size is above kMaxLines
    // and lines are recycled.
    if (m_Lines.size() <= static_cast<std::size_t>(kMaxLines)) {
        eng::SceneObject* line = AddItemSelf();
        if (!line) {
            return nullptr;
        }
        m_Lines.push_back(LineOf(line));
        return &m_Lines.back();
    }
    // The oldest shown line becomes the newest. Hiding and destroying it would hand the hidden line to the
    // pool that the next line is taken from, and the new line would vanish at the end of the frame.
    Line oldest = std::move(m_Lines.front());
    m_Lines.pop_front();
    // Keeps the child order equal to the order of m_Lines, because TakeLinesFromGrid reads the
    // children as oldest first.
    oldest.object->SetAsLastSibling();
    m_Lines.push_back(std::move(oldest));
    return &m_Lines.back();
}

NDeckDamageLogGui* NDeckDamageLogGui::AddTo(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* page = eng::SceneObject::Create(name, &parent);
    auto* log = page->AddComponent<NDeckDamageLogGui>();
    log->m_TotalDamage =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*page, "TotalDamage", 0.0f, 220.0f, 420));
    // One line a deal down a clipped list: a long fight's 31 lines run past the page.
    constexpr float kWidth = 420.0f;
    constexpr float kHeight = 400.0f;
    constexpr float kLine = 40.0f;
    AddTemplateParts(*page, *log, kWidth, kHeight, kWidth, kLine, 0, NObjectTemplate::Find(kLinePath));
    // (400 - 40) / 2 puts the first line's centre at 180 and its top at 200, the page's upper
    // edge, below the total at 220.
    log->mGrid->Owner().SetLocalPosition({0.0f, (kHeight - kLine) * 0.5f, 0.0f});
    return log;
}

void NDeckDamageLogGui::RegisterTemplate() {
    NObjectTemplate::Register(kLinePath, "UI", [](eng::SceneObject& root) {
        auto* line = root.AddComponent<NDeckDamageGuiObj>();
        // LineOf finds the text label through this field, so a row built without it would stay
        // blank.
        line->m_Log = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "Log", 0.0f, 0.0f, 420));
    });
}
