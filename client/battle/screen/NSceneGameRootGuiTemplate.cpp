#include "client/battle/NcAutoDestruct.h"
#include "client/battle/screen/NBatteryModeGui.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/screen/NBuffTimeViewGui.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillCoolGui.h"
#include "client/battle/screen/NSkillPresentGui.h"
#include "client/battle/units/NProjectileGui.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTimeViewListGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <string>

namespace {

constexpr const char* kDropIconPath = "Resources/GUI/NSceneGameRootGui_DropIcon";
// The sparkle where a loot icon lands, gone after a moment.
constexpr const char* kDropFlashPath = "Resources/GUI/NSceneGameRootGui_DropFlash";
constexpr float kDropFlashSeconds = 0.3f;
// The account buffs' countdowns of an adventure battle, as the lobby and the map show them.
constexpr const char* kTimeViewListPath = "bundle/gui/ingame/NTimeViewListPreFab.prefab";

eng::SceneObject* Group(const char* name, eng::SceneObject& parent, eng::Ref<eng::SceneObject>& field) {
    eng::SceneObject* made = eng::SceneObject::Create(name, &parent);
    field = eng::Ref<eng::SceneObject>(made);
    return made;
}

// The height of the top row of buttons.
constexpr float kTopRowY = 320.0f;

// A button that runs the screen's operation, captioned with its term (none: its mark or count shows), with
// an optional mark sprite that shows the option's state.
eng::SceneObject* Button(const char* name, const char* term, eng::SceneObject& parent,
                         NSceneGameRootGui& screen, const char* operation, float x, float y = kTopRowY) {
    // Along the screen's edges: the middle of the screen belongs to the field's touches.
    eng::GuiButton* button =
        NMessageBoxSlots::AddButton(parent, name, x, y, &screen, operation, "lbName", term);
    return &button->Owner();
}

eng::GuiSprite* Mark(const char* name, eng::SceneObject& parent, const char* spriteName) {
    auto* sprite = eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiSprite>();
    sprite->SetSpriteName(spriteName);
    return sprite;
}

eng::GuiTweenAlpha* Fade(eng::SceneObject& object) {
    auto* tween = object.AddComponent<eng::GuiTweenAlpha>();
    tween->SetDuration(0.2f);
    tween->SetIgnoreTimeScale(true);
    tween->SetEnabled(false);
    return tween;
}

// Cards of the deck bar, one per deck slot, along the bottom edge.
constexpr int kDeckCards = 5;
constexpr float kDeckCardWidth = 250.0f;
constexpr float kDeckBarY = -260.0f;
// The skill buttons of a card: the two active skills, the ultimate and the successor skill, two by two.
constexpr std::array<const char*, 4> kSkillOperations{"OnClickSkill1", "OnClickSkill2", "OnClickSkill3",
                                                      "OnClickSkill4"};

eng::GuiSprite* Bar(const char* name, eng::SceneObject& parent, float y) {
    auto* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({0.0f, y, 0.0f});
    auto* bar = object->AddComponent<eng::GuiSprite>();
    bar->SetDimensions(200, 10);
    bar->SetSpriteType(eng::GuiSprite::Type::Filled);
    bar->SetFillAmount(1.0f);
    return bar;
}

// A gauge's frame with its HP, mana and turn bars from the top line down, its level above them and its buff
// grid.
eng::SceneObject& GaugeFrame(NVitalGauge& gauge, eng::SceneObject& parent, int width, int height, float top) {
    eng::SceneObject* frame = eng::SceneObject::Create("Frame", &parent);
    frame->AddComponent<eng::GuiSprite>()->SetDimensions(width, height);
    gauge.m_Frame = eng::Ref<eng::SceneObject>(frame);
    gauge.m_SpHp = eng::Ref<eng::GuiSprite>(Bar("HpBar", *frame, top));
    gauge.m_SpMana = eng::Ref<eng::GuiSprite>(Bar("ManaBar", *frame, top - 12.0f));
    gauge.m_ActiveBar = eng::Ref<eng::GuiSprite>(Bar("ActiveBar", *frame, top - 24.0f));
    gauge.m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*frame, "txLevel", top + 10.0f));
    gauge.AddBuffGrid(*frame, -static_cast<float>(width) * 0.5f + 15.0f, top + 36.0f);
    return *frame;
}

// A hero's card: its gauge (HP, mana, turn), level, buffs, portrait, element and skill buttons. A tap on a
// button asks the hero for that skill; a hold opens its tooltip.
NDeckInfoGui& DeckCard(eng::SceneObject& grid, int slot) {
    eng::SceneObject* object = eng::SceneObject::Create("DeckInfo" + std::to_string(slot), &grid);
    auto* card = object->AddComponent<NDeckInfoGui>();
    card->m_DeckSlot = static_cast<std::uint8_t>(slot);
    GaugeFrame(*card, *object, 230, 200, 90.0f);
    card->m_spPic = eng::Ref<eng::GuiSprite>(Mark("spPic", *object, ""));
    card->m_spAttribute = eng::Ref<eng::GuiSprite>(Mark("spAttribute", *object, ""));
    eng::SceneObject* select = eng::SceneObject::Create("SelectFrame", object);
    select->SetActive(false);
    card->m_SelectFrame = eng::Ref<eng::SceneObject>(select);
    eng::SceneObject* lock = eng::SceneObject::Create("objSkillLock", object);
    lock->SetActive(false);
    card->m_objSkillLock = eng::Ref<eng::SceneObject>(lock);
    for (std::size_t b = 0; b < kSkillOperations.size(); ++b) {
        const float x = b % 2 == 0 ? -55.0f : 55.0f;
        const float y = b < 2 ? 20.0f : -40.0f;
        const std::string name = "Skill" + std::to_string(b + 1);
        eng::GuiButton* button =
            NMessageBoxSlots::AddButton(*object, name.c_str(), x, y, card, kSkillOperations[b], "lbName");
        button->Owner().GetComponent<eng::GuiSprite>()->SetDimensions(100, 50);
        // The skill's icon is the button's face: the caption the kit gives every button stays off.
        if (eng::SceneObject* caption = button->Owner().FindChild("lbName")) {
            caption->SetActive(false);
        }
        card->m_IconSkillList.emplace_back(&Mark("Icon", button->Owner(), "")->Owner());
        // The lock mark of a skill the player has locked against the auto battle (a hold and a drag up).
        eng::GuiSprite* locked = Mark("spLock", button->Owner(), "icon_Lock");
        locked->SetDimensions(24, 24);
        locked->Owner().SetLocalPosition({38.0f, 13.0f, 0.0f});
        locked->Owner().SetActive(false);
        card->m_SkillLockList.emplace_back(&locked->Owner());
        auto* press = button->Owner().AddComponent<NOnPressSkillGui>();
        press->m_ParentDeckInfoGui = eng::Ref<NDeckInfoGui>(card);
        card->m_OnPorcessSkillList.emplace_back(press);
    }
    card->m_SkillCoolGuiPrefab = NObjectTemplate::Find(NSkillCoolGui::kTemplatePath);
    object->SetActive(false);
    return *card;
}

void BuildOn(eng::SceneObject& root, NSceneGameRootGui* screen) {
    Group("GameStepGroup", root, screen->m_GameStepGroup);
    eng::SceneObject* main = Group("GameGuiGroup", root, screen->m_GameGuiGroup);
    Group("GameGuiGroupRight", root, screen->m_GameGuiGroupRight);
    Group("GameDragTacticalGroup", root, screen->m_GameDragTacticalGroup);

    // The stage's name and the wave bar stand under the top row of buttons (centred at kTopRowY), clear of
    // them and of the field's middle.
    screen->m_StageName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*main, "lbStageName", kTopRowY - 58.0f));
    auto* progress = eng::SceneObject::Create("GameProgress", main);
    progress->SetLocalPosition({0.0f, kTopRowY - 95.0f, 0.0f});
    progress->AddComponent<eng::GuiSprite>()->SetDimensions(424, 16);
    screen->m_GameProgress = eng::Ref<eng::GuiSlider>(progress->AddComponent<eng::GuiSlider>());
    auto* points = eng::SceneObject::Create("GameProgressGrid", progress);
    screen->m_GameProgressGrid = eng::Ref<eng::GuiGrid>(points->AddComponent<eng::GuiGrid>());
    for (int at = 0; at < 5; ++at) {
        eng::SceneObject* point = eng::SceneObject::Create("Point" + std::to_string(at + 1), points);
        point->AddComponent<eng::GuiSprite>()->SetSpriteName("wave_point");
        point->SetActive(false);
        screen->m_GameProgressPoint.emplace_back(point);
    }
    // The account buffs' countdowns stand down the left edge, between the side buttons and the deck bar.
    eng::SceneObject* timeViews = Group("TimeViewParent", *main, screen->m_objTimeViewParent);
    timeViews->SetLocalPosition({-540.0f, 60.0f, 0.0f});
    screen->m_objTimeViewList = NObjectTemplate::Find(kTimeViewListPath);
    eng::SceneObject* time = Group("objTime", *main, screen->m_objTime);
    time->SetActive(false);
    screen->m_lbTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*time, "lbTime", 0.0f));

    eng::SceneObject* acc = Button("BtnAcc", "Label_Acc", *main, *screen, "OnClick_X2", -400.0f);
    screen->m_BtnAccObj = eng::Ref<eng::SceneObject>(acc);
    screen->m_SpriteAcc = eng::Ref<eng::GuiSprite>(Mark("SpriteAcc", *acc, "btn_speed_on"));
    eng::SceneObject* autoSkill =
        Button("BtnAuto", "Label_Auto", *main, *screen, "OnClick_AutoSkill", -220.0f);
    screen->m_BtnAutoObj = eng::Ref<eng::SceneObject>(autoSkill);
    screen->m_SpriteAutoSkill = eng::Ref<eng::GuiSprite>(Mark("SpriteAutoSkill", *autoSkill, "btn_auto_on"));
    screen->m_BtnPauseObj = eng::Ref<eng::SceneObject>(
        Button("BtnPause", "Label_Pause", *main, *screen, "OnClick_GamePause", -40.0f));
    screen->m_BtnChatObj =
        eng::Ref<eng::SceneObject>(Button("BtnChat", "Label_Chat", *main, *screen, "OpenChatDlg", 140.0f));
    eng::SceneObject* clear = Button("BtnClear", nullptr, *main, *screen, "OnClick_ClearWave", 320.0f);
    screen->m_BtnClearObj = eng::Ref<eng::SceneObject>(clear);
    eng::SceneObject* ability =
        Button("BtnAbility", "Label_Ability", *main, *screen, "OnClick_OpenAbilityInfo", 500.0f);
    screen->m_BtnAbilityObj = eng::Ref<eng::SceneObject>(ability);
    eng::SceneObject* skip =
        Button("BtnUltiSkip", "Tag_Skip", *main, *screen, "OnClick_UltimateSkip", 540.0f, -200.0f);
    Fade(*skip);
    screen->m_BtnUltiSkipObj = eng::Ref<eng::SceneObject>(skip);
    eng::SceneObject* repeat =
        Button("BtnRepeat", "Label_InGame_Repeat", *main, *screen, "OnClick_Repeat", -540.0f, 200.0f);
    screen->m_BtnRepeat = eng::Ref<eng::SceneObject>(repeat);
    screen->m_lbContinueCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*repeat, "lbContinueCount", -40.0f));
    eng::SceneObject* battery =
        Button("BtnSaveBattery", "Label_SaveBattery", *main, *screen, "OnClick_SaveBattery", -540.0f, 120.0f);
    screen->m_SpriteBattery = eng::Ref<eng::GuiSprite>(Mark("SpriteBattery", *battery, "battery_count"));
    screen->m_SpriteBattery->Owner().SetActive(false);
    eng::SceneObject* mercenary =
        Button("BtnMercenary", nullptr, *main, *screen, "OnClick_MercenarySpawn", 540.0f, 120.0f);
    screen->m_BtnMercenaryObj = eng::Ref<eng::SceneObject>(mercenary);
    screen->m_SpMercenary = eng::Ref<eng::GuiSprite>(Mark("SpMercenary", *mercenary, ""));
    eng::GuiToggle* toggle =
        NMessageBoxSlots::AddToggle(*main, "TgTactical", 540.0f, -300.0f, 0, "Label_Tactical");
    toggle->onChange.emplace_back(screen, "OnToggle_Tactical");
    screen->m_TgTactical = eng::Ref<eng::GuiToggle>(toggle);

    eng::SceneObject* deck = Group("DeckInfoFrame", root, screen->m_DeckInfoGroup);
    deck->AddComponent<eng::GuiSprite>();
    Fade(*deck);
    deck->SetLocalPosition({-kDeckCardWidth * (kDeckCards - 1) / 2.0f, kDeckBarY, 0.0f});
    auto* cards = eng::SceneObject::Create("GridDeckInfo", deck)->AddComponent<eng::GuiGrid>();
    cards->SetCellWidth(kDeckCardWidth);
    screen->m_GridDeckInfo = eng::Ref<eng::GuiGrid>(cards);
    for (int slot = 1; slot <= kDeckCards; ++slot) {
        screen->m_DeckInfoGuiList.emplace_back(&DeckCard(cards->Owner(), slot));
    }
    eng::SceneObject* tacticalFrame = Group("TacticalFrame", root, screen->m_TacticalGroup);
    tacticalFrame->AddComponent<eng::GuiSprite>();
    Fade(*tacticalFrame);
    Group("TacticalToolTipPos", root, screen->m_TacticalToolTipPos);
    // The drops won line up along the left edge under the top row, clear of the field's middle.
    eng::SceneObject* drops = eng::SceneObject::Create("Grid_DropIcon", main);
    drops->SetLocalPosition({-600.0f, 240.0f, 0.0f});
    screen->m_Grid_DropIcon = eng::Ref<eng::GuiGrid>(drops->AddComponent<eng::GuiGrid>());
    screen->m_Grid_DropIcon->SetCellWidth(44.0f);
    screen->m_Grid_DropIcon->SetCellHeight(44.0f);
    screen->m_DropIconPrefab = NObjectTemplate::Find(kDropIconPath);
    screen->m_DropIconNameList = {"icon_drop_gold", "icon_drop_highcard", "icon_drop_card",
                                  "icon_drop_highitem", "icon_drop_item"};
    screen->m_GamePauseDlgPrefab = NObjectTemplate::Find(NGamePauseDlg::kPath);
    screen->m_SkillPresentDlgPrefab = NObjectTemplate::Find(NSkillPresentGui::kPath);
}

void BuildRoot(eng::SceneObject& root) {
    BuildOn(root, root.AddComponent<NSceneGameRootGui>());
}

}  // namespace

void NSceneGameRootGui::BuildScreen(eng::SceneObject& root, NSceneGameRootGui& screen) {
    BuildOn(root, &screen);
}

void NSceneGameRootGui::BuildBossGauge(eng::SceneObject& root, NVitalGauge& gauge) {
    GaugeFrame(gauge, root, 424, 48, 10.0f);
}

void NSceneGameRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kDropIconPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
    });
    NObjectTemplate::Register(kPath, "UI", BuildRoot);
    // The loot icon's flight: straight at its icon at a steady speed, so it draws nothing from the battle's
    // generator; it goes when it lands or after its life.
    NObjectTemplate::Register(kDropFlightPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(32, 32);
        root.GetComponent<eng::GuiSprite>()->SetSpriteName("icon_drop_gold");
        auto* flight = root.AddComponent<NProjectileGui>();
        flight->m_StartSpeed = 1200.0f;
        flight->m_SpeedMin = 1200.0f;
        flight->m_SpeedMax = 1200.0f;
        flight->m_Chase = true;
        flight->m_HeadingDegree = 3600.0f;
        flight->m_LifeTime = 3.0f;
        flight->m_FlashGui = NObjectTemplate::Find(kDropFlashPath);
    });
    // One countdown a kind of account buff, shown while the account holds it (the list hides the others);
    // a touch opens the buff's text in the tooltip, a second one closes it.
    NObjectTemplate::Register(kTimeViewListPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NTimeViewListGui>();
        list->m_Offset = eng::Vector3(120.0f, 0.0f, 0.0f);
        float y = 0.0f;
        for (NBuffType kind : NNetBuffInven::kShownKinds) {
            const std::string name = eng::EnumToString(kind);
            eng::SceneObject* object = eng::SceneObject::Create("Buff_" + name, &root);
            object->SetLocalPosition({0.0f, y, 0.0f});
            y -= 45.0f;
            auto* icon = object->AddComponent<eng::GuiSprite>();
            icon->SetSpriteName("icon_potential_crystal");
            icon->SetDimensions(40, 40);
            icon->SetCollider(true);
            auto* view = object->AddComponent<NBuffTimeViewGui>();
            view->m_BuffTypeString = name;
            view->m_lbTimer =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "lbTimer", 90.0f, 0.0f, 100));
            object->AddComponent<eng::GuiButton>()->onClick.emplace_back(
                [held = eng::Ref<NTimeViewListGui>(list), shown = eng::Ref<NTimeViewGui>(view)] {
                    if (NTimeViewListGui* self = held.Get()) {
                        self->OnClick_Detail(shown.Get());
                    }
                });
        }
    });
    NObjectTemplate::Register(kDropFlashPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(64, 64);
        root.GetComponent<eng::GuiSprite>()->SetSpriteName("eff_drop_flash");
        root.AddComponent<NcAutoDestruct>()->m_fLifeTime = kDropFlashSeconds;
    });
    // The boss's gauge across the top edge, where the stage name and the wave bar stood; the screen binds it
    // to the boss (CreateBossVitalGauge).
    NObjectTemplate::Register(NConstants::InGame_BossVitalGauge_Path, "UI", [](eng::SceneObject& root) {
        root.SetLocalPosition({0.0f, 300.0f, 0.0f});
        GaugeFrame(*root.AddComponent<NDeckInfoGui>(), root, 424, 48, 10.0f);
    });
    // A player's unit's gauge over its head: the deck card's frame, small, with the portrait and element.
    NObjectTemplate::Register(NVitalGauge::kUserPath, "UI", [](eng::SceneObject& root) {
        auto* gauge = root.AddComponent<NVitalGauge>();
        eng::SceneObject& frame = GaugeFrame(*gauge, root, 220, 48, 10.0f);
        gauge->m_Pic = eng::Ref<eng::GuiSprite>(Mark("spPic", frame, ""));
        gauge->m_Element = eng::Ref<eng::GuiSprite>(Mark("spElement", frame, ""));
    });
    NGamePauseDlg::RegisterTemplate();
    NBatteryModeGui::RegisterTemplate();
    NSkillPresentGui::RegisterTemplate();
}
