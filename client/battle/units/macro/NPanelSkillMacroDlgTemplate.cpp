/*
 * Builds the object trees of two dialogs, the macro dialog and the wait dialog, and registers each
 * under its path as a builder callback. The helpers create a widget's objects, hand references to
 * them to the widget's component, and append that component to the dialog's list. Because the
 * dialog code finds heroes and positions by list index, the helpers must be called in rising slot
 * and order. Buttons are bound to a component and an operation name, so the component has to exist
 * before its buttons. Parts that depend on data start inactive.
 */
#include "client/base/NUtil.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"
#include "client/battle/units/macro/NSkillMacroCardGui.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "client/battle/units/macro/NSkillMacroTimeControlGui.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <array>
#include <string>

namespace {

// One hero widget per troop slot, as many as a troop holds.
constexpr int kHeroWidgets = 5;
// Horizontal step between hero widgets, which are centred on slot 3: slot 1 lies at (1 - 3) * 230
// = -460, slot 5 at 460.
constexpr float kHeroWidth = 230.0f;
// The macro's positions: two rows of four.
constexpr int kPositions = 8;
constexpr int kPositionsPerRow = 4;
// Horizontal step between positions. With four columns the centre falls between columns 1 and 2,
// hence the 1.5 in Position: column 0 lies at -1.5 * 280 = -420, column 3 at 420.
constexpr float kPositionWidth = 280.0f;
// Indexed by button, so entry b belongs to skill order b + 1. The names must match operations that
// NSkillMacroCardGui registers with ENG_OPERATIONS, and a larger kSkillOrders would leave null
// entries at the end.
constexpr std::array<const char*, NSkillMacroCardGui::kSkillOrders> kSkillOperations{
    "OnClick_SkillMacro1", "OnClick_SkillMacro2", "OnClick_SkillMacro3", "OnClick_SkillMacro4"};

eng::SceneObject* Hidden(const char* name, eng::SceneObject& parent) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetActive(false);
    return object;
}

eng::GuiSprite* Sprite(const char* name, eng::SceneObject& parent, int width, int height) {
    auto* sprite = eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

// A marker frame, hidden until its state shows it.
eng::SceneObject* Marker(const char* name, eng::SceneObject& parent, const char* spriteName) {
    eng::GuiSprite* frame = Sprite(name, parent, 110, 56);
    frame->SetSpriteName(spriteName);
    frame->Owner().SetActive(false);
    return &frame->Owner();
}

// A hero of the troop: name, portrait, element and its four skill buttons two by two (the actives, the
// ultimate with its lock mark, the successor skill), each captioned by its skill's name; a button shows
// only once the hero shown has that skill.
void HeroWidget(eng::SceneObject& parent, NPanelSkillMacroDlg& dialog, int slot) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(
        parent, "Hero" + std::to_string(slot), (static_cast<float>(slot) - 3.0f) * kHeroWidth, 140.0f);
    auto* card = object->AddComponent<NSkillMacroCardGui>();
    card->m_DeckSlot = static_cast<std::uint8_t>(slot);
    card->m_TxCardName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxName", 0.0f, 90.0f, 220));
    card->m_spPic = eng::Ref<eng::GuiSprite>(Sprite("spPic", *object, 80, 80));
    card->m_spPic->Owner().SetLocalPosition({-60.0f, 40.0f, 0.0f});
    card->m_spAttribute = eng::Ref<eng::GuiSprite>(Sprite("spAttribute", *object, 30, 30));
    card->m_spAttribute->Owner().SetLocalPosition({60.0f, 40.0f, 0.0f});
    // Has no sprite of its own: its active flag is the lock state, set by ShowCard and read by
    // OnClick_SkillMacro before it accepts skill 3.
    card->m_objSkillLock = eng::Ref<eng::SceneObject>(Hidden("objSkillLock", *object));
    // Each pass adds one entry to every skill list, keeping index b the same button in all of
    // them; ShowSkill and the marker methods index the lists that way.
    for (std::size_t b = 0; b < kSkillOperations.size(); ++b) {
        // Even indexes go left and the first two on top: b = 2, the ultimate, lands at -55, -80.
        const float x = b % 2 == 0 ? -55.0f : 55.0f;
        const float y = b < 2 ? -20.0f : -80.0f;
        const std::string name = "Skill" + std::to_string(b + 1);
        eng::GuiButton* button =
            NMessageBoxSlots::AddButton(*object, name.c_str(), x, y, card, kSkillOperations[b], "TxSkillName");
        button->Owner().GetComponent<eng::GuiSprite>()->SetDimensions(105, 50);
        card->m_TxSkillNameList.emplace_back(NMessageBoxSlots::FindLabel(button->Owner(), "TxSkillName"));
        // The icon must be a direct child of the button, since ShowSkill hides a missing skill by
        // switching off the icon's parent.
        card->m_IconSkillList.emplace_back(&Sprite("Icon", button->Owner(), 40, 40)->Owner());
        card->m_SkillSelectObjList.emplace_back(Marker("Select", button->Owner(), "skill_select"));
        card->m_OnPorcessSkillList.emplace_back(button->Owner().AddComponent<NOnPressSkillGui>());
        button->Owner().SetActive(false);
    }
    dialog.m_SkillMacroCardGuiList.emplace_back(card);
}

// A macro position: its order, the button that takes the picked skill (or clears the placed one), the
// placed skill's icon and name, the set marker of placing mode and the wait button.
void Position(eng::SceneObject& parent, NPanelSkillMacroDlg& dialog, int order) {
    // Orders count from 1: order 6 gives row 5 / 4 = 1 and column 5 % 4 = 1, so x = -0.5 * 280 =
    // -140 and y = -70 - 110 = -180.
    const int row = (order - 1) / kPositionsPerRow;
    const int column = (order - 1) % kPositionsPerRow;
    eng::SceneObject* object = NMessageBoxSlots::AddChild(
        parent, "Macro" + std::to_string(order), (static_cast<float>(column) - 1.5f) * kPositionWidth,
        -70.0f - 110.0f * static_cast<float>(row));
    auto* position = object->AddComponent<NSkillMacroGui>();
    NMessageBoxSlots::AddTextButton(*object, "Btn_Skill", -90.0f, 0.0f, position, "OnClick_Skill",
                                    std::to_string(order))
        ->Owner()
        .GetComponent<eng::GuiSprite>()
        ->SetDimensions(60, 60);
    position->m_SelectObj = eng::Ref<eng::SceneObject>(Marker("SelectObj", *object, "macro_select"));
    position->m_SetObj = eng::Ref<eng::SceneObject>(Marker("SetObj", *object, "macro_set"));
    eng::GuiSprite* icon = Sprite("SpSkill", *object, 40, 40);
    icon->Owner().SetLocalPosition({-20.0f, 0.0f, 0.0f});
    position->m_SpSkill = eng::Ref<eng::GuiSprite>(icon);
    // The name hangs under the icon, so it is hidden and shown together with it.
    position->m_TxSkillName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(icon->Owner(), "TxSkillName", 80.0f, 0.0f, 160));
    eng::GuiButton* wait =
        NMessageBoxSlots::AddButton(*object, "Btn_Wait", 40.0f, -40.0f, position, "OnClick_SkillWait", "TxWaitTime");
    position->m_WaitTimeObj = eng::Ref<eng::SceneObject>(&wait->Owner());
    position->m_TxWaitTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(wait->Owner(), "TxWaitTime"));
    // A position starts without a skill, so its icon, the name under it and the wait button start
    // hidden.
    icon->Owner().SetActive(false);
    wait->Owner().SetActive(false);
    dialog.m_SkillMacroGuiList.emplace_back(position);
}

// Makes one step button of the wait dialog. The operation handles a click, while up picks the
// caption and the direction kept in m_IsUp; the two must agree, or holding the button would step
// the other way from clicking it.
eng::GuiButton* Control(eng::SceneObject& root, const char* name, float x, NPanelSkillMacroTimeDlg& dialog,
                        const char* operation, bool up) {
    eng::GuiButton* button =
        NMessageBoxSlots::AddTextButton(root, name, x, 40.0f, &dialog, operation, up ? "+" : "-");
    // Held, the control repeats its step.
    button->Owner().AddComponent<NSkillMacroTimeControlGui>()->m_IsUp = up;
    return button;
}

}  // namespace

void NPanelSkillMacroDlg::RegisterTemplate() {
    const auto build = [](eng::SceneObject& root) {
        // Comes first, because the frame, the widgets and the buttons below are all given this
        // component.
        auto* dialog = root.AddComponent<NPanelSkillMacroDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1200, 680);
        NMessageBoxSlots::AddLabel(root, "Lb_Caption", 300.0f)->SetText(NUtil::Localize("Label_SkillMacro"));
        for (int slot = 1; slot <= kHeroWidgets; ++slot) {
            HeroWidget(root, *dialog, slot);
        }
        for (int order = 1; order <= kPositions; ++order) {
            Position(root, *dialog, order);
        }
        NMessageBoxSlots::AddButton(root, "Btn_SetMacro", -360.0f, -290.0f, dialog, "OnClick_SetMacro",
                                    "Label", "Label_Save");
        NMessageBoxSlots::AddButton(root, "Btn_Reset", -120.0f, -290.0f, dialog, "OnClick_Reset", "Label",
                                    "Label_SkillMacro_Reset");
        NMessageBoxSlots::AddButton(root, "Btn_Help", 120.0f, -290.0f, dialog, "OnClick_Help", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 360.0f, -290.0f, dialog, "OnClick_Close", "Label");
    };
    NObjectTemplate::Register(NConstants::NPanelSkillMacroDlg_Path, "UI", build);
    // Captures nothing, like the builder above, so neither depends on locals of this call once it
    // has returned.
    NObjectTemplate::Register(NConstants::NPanelSkillMacroTimeDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelSkillMacroTimeDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        NMessageBoxSlots::AddLabel(root, "Lb_Caption", 150.0f)->SetText(NUtil::Localize("Label_Wait"));
        dialog->m_TxSkillWaitTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxSkillWaitTime", 0.0f, 40.0f, 160));
        Control(root, "Btn_TimeDn", -180.0f, *dialog, "OnClick_TimeDn", false);
        Control(root, "Btn_TimeUp", 180.0f, *dialog, "OnClick_TimeUp", true);
        NMessageBoxSlots::AddButton(root, "Btn_Def", -100.0f, -40.0f, dialog, "OnClick_Def", "Label",
                                    "Label_SkillMacro_Default");
        NMessageBoxSlots::AddButton(root, "Btn_TimeMax", 100.0f, -40.0f, dialog, "OnClick_TimeMax", "Label",
                                    "Label_Max");
        // OnClick_Apply treats a missing toggle as off, so leaving this reference unset would
        // silently confine the wait to one position.
        dialog->m_TgAllApply = eng::Ref<eng::GuiToggle>(
            NMessageBoxSlots::AddToggle(root, "Tg_AllApply", 0.0f, -100.0f, 0, "Label_SkillMacro_AllApply"));
        NMessageBoxSlots::AddButton(root, "Btn_Apply", -100.0f, -160.0f, dialog, "OnClick_Apply", "Label",
                                    "Label_Confirm");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close", "Label");
    });
}
