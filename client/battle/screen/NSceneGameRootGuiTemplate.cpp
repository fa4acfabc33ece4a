#include "client/battle/screen/NBatteryModeGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"

namespace {

constexpr const char* kDropIconPath = "Resources/GUI/NSceneGameRootGui_DropIcon";

eng::SceneObject* Group(const char* name, eng::SceneObject& parent, eng::Ref<eng::SceneObject>& field) {
    eng::SceneObject* made = eng::SceneObject::Create(name, &parent);
    field = eng::Ref<eng::SceneObject>(made);
    return made;
}

// A button that runs the screen's operation, with an optional mark sprite that shows the option's state.
eng::SceneObject* Button(const char* name, eng::SceneObject& parent, NSceneGameRootGui& screen,
                         const char* operation, float x, float y = 320.0f) {
    // Along the screen's edges: the middle of the screen belongs to the field's touches.
    eng::GuiButton* button = NMessageBoxSlots::AddButton(parent, name, x, y, &screen, operation, "lbName");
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

void BuildRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneGameRootGui>();
    Group("GameStepGroup", root, screen->m_GameStepGroup);
    eng::SceneObject* main = Group("GameGuiGroup", root, screen->m_GameGuiGroup);
    Group("GameGuiGroupRight", root, screen->m_GameGuiGroupRight);
    Group("GameDragTacticalGroup", root, screen->m_GameDragTacticalGroup);

    screen->m_StageName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*main, "lbStageName", 300.0f));
    auto* progress = eng::SceneObject::Create("GameProgress", main);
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
    eng::SceneObject* time = Group("objTime", *main, screen->m_objTime);
    time->SetActive(false);
    screen->m_lbTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*time, "lbTime", 0.0f));

    eng::SceneObject* acc = Button("BtnAcc", *main, *screen, "OnClick_X2", -400.0f);
    screen->m_BtnAccObj = eng::Ref<eng::SceneObject>(acc);
    screen->m_SpriteAcc = eng::Ref<eng::GuiSprite>(Mark("SpriteAcc", *acc, "btn_speed_on"));
    eng::SceneObject* autoSkill = Button("BtnAuto", *main, *screen, "OnClick_AutoSkill", -220.0f);
    screen->m_BtnAutoObj = eng::Ref<eng::SceneObject>(autoSkill);
    screen->m_SpriteAutoSkill = eng::Ref<eng::GuiSprite>(Mark("SpriteAutoSkill", *autoSkill, "btn_auto_on"));
    screen->m_BtnPauseObj =
        eng::Ref<eng::SceneObject>(Button("BtnPause", *main, *screen, "OnClick_GamePause", -40.0f));
    screen->m_BtnChatObj =
        eng::Ref<eng::SceneObject>(Button("BtnChat", *main, *screen, "OpenChatDlg", 140.0f));
    eng::SceneObject* clear = Button("BtnClear", *main, *screen, "OnClick_ClearWave", 320.0f);
    screen->m_BtnClearObj = eng::Ref<eng::SceneObject>(clear);
    eng::SceneObject* ability = Button("BtnAbility", *main, *screen, "OnClick_OpenAbilityInfo", 500.0f);
    screen->m_BtnAbilityObj = eng::Ref<eng::SceneObject>(ability);
    eng::SceneObject* skip = Button("BtnUltiSkip", *main, *screen, "OnClick_UltimateSkip", 540.0f, -200.0f);
    Fade(*skip);
    screen->m_BtnUltiSkipObj = eng::Ref<eng::SceneObject>(skip);
    eng::SceneObject* repeat = Button("BtnRepeat", *main, *screen, "OnClick_Repeat", -540.0f, 200.0f);
    screen->m_BtnRepeat = eng::Ref<eng::SceneObject>(repeat);
    screen->m_lbContinueCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*repeat, "lbContinueCount", -40.0f));
    eng::SceneObject* battery =
        Button("BtnSaveBattery", *main, *screen, "OnClick_SaveBattery", -540.0f, 120.0f);
    screen->m_SpriteBattery = eng::Ref<eng::GuiSprite>(Mark("SpriteBattery", *battery, "battery_count"));
    screen->m_SpriteBattery->Owner().SetActive(false);
    eng::SceneObject* mercenary =
        Button("BtnMercenary", *main, *screen, "OnClick_MercenarySpawn", 540.0f, 120.0f);
    screen->m_BtnMercenaryObj = eng::Ref<eng::SceneObject>(mercenary);
    screen->m_SpMercenary = eng::Ref<eng::GuiSprite>(Mark("SpMercenary", *mercenary, ""));
    auto* tactical = eng::SceneObject::Create("TgTactical", main);
    tactical->SetLocalPosition({540.0f, -300.0f, 0.0f});
    auto* tacticalSprite = tactical->AddComponent<eng::GuiSprite>();
    tacticalSprite->SetDimensions(100, 60);
    tacticalSprite->SetCollider(true);
    auto* toggle = tactical->AddComponent<eng::GuiToggle>();
    toggle->onChange.emplace_back(screen, "OnToggle_Tactical");
    screen->m_TgTactical = eng::Ref<eng::GuiToggle>(toggle);

    eng::SceneObject* deck = Group("DeckInfoFrame", root, screen->m_DeckInfoGroup);
    deck->AddComponent<eng::GuiSprite>();
    Fade(*deck);
    screen->m_GridDeckInfo =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("GridDeckInfo", deck)->AddComponent<eng::GuiGrid>());
    eng::SceneObject* tacticalFrame = Group("TacticalFrame", root, screen->m_TacticalGroup);
    tacticalFrame->AddComponent<eng::GuiSprite>();
    Fade(*tacticalFrame);
    Group("TacticalToolTipPos", root, screen->m_TacticalToolTipPos);
    screen->m_Grid_DropIcon =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid_DropIcon", main)->AddComponent<eng::GuiGrid>());
    screen->m_DropIconPrefab = NObjectTemplate::Find(kDropIconPath);
    screen->m_DropIconNameList = {"icon_drop_gold", "icon_drop_highcard", "icon_drop_card",
                                  "icon_drop_highitem", "icon_drop_item"};
    screen->m_GamePauseDlgPrefab = NObjectTemplate::Find(NGamePauseDlg::kPath);
}

}  // namespace

void NSceneGameRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kDropIconPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
    });
    NObjectTemplate::Register(kPath, "UI", BuildRoot);
    NGamePauseDlg::RegisterTemplate();
    NBatteryModeGui::RegisterTemplate();
}
