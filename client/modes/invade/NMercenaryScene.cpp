// The mercenary dialog's templates as the sample bundle lists them: the hire list's and the ranking's rows,
// the dialog with its four tabs (hire, lending, ranking, enhancement) and the down payment dialog.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/modes/invade/NInvadeSceneParts.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"
#include "client/modes/invade/NPanelMercenaryDownPaymentDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

namespace mercenary_scene {
namespace {

constexpr const char* kHeroListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
constexpr int kTabGroup = 31;

using invade_parts::Mark;
using invade_parts::ScrolledGrid;

eng::Ref<eng::GuiLabel> LabelAt(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 200));
}

eng::Ref<eng::GuiButton> ButtonAt(eng::SceneObject& parent, const char* name, float x, float y,
                                  eng::Component* target, const char* operation, const char* term = nullptr) {
    return eng::Ref<eng::GuiButton>(
        NMessageBoxSlots::AddButton(parent, name, x, y, target, operation, "Label", term));
}

// A mercenary's card: the hero, owner, down payment and selection mark, and the button of a hire-list row.
void BuildCard(eng::SceneObject& root, NMercenaryCardGui& card, bool selectable) {
    card.m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
        NMessageBoxSlots::AddChild(root, "CardInfo", -180.0f, 0.0f)->AddComponent<NUpdateCardInstInfo>());
    card.m_lbOwnerName = LabelAt(root, "lbOwnerName", 0.0f, 15.0f);
    card.m_lbDownPayment = LabelAt(root, "lbDownPayment", 0.0f, -15.0f);
    card.m_SelectObject = eng::Ref<eng::SceneObject>(Mark(root, "objSelect"));
    if (selectable) {
        NMessageBoxSlots::AddButton(root, "Btn_Select", 180.0f, 0.0f, &card, "OnClick_SelectMercenary", "Label");
    }
}

eng::Ref<NMercenaryCardGui> FixedCard(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* card = object->AddComponent<NMercenaryCardGui>();
    BuildCard(*object, *card, false);
    return eng::Ref<NMercenaryCardGui>(card);
}

void RegisterRows() {
    NObjectTemplate::Register(NMercenaryDeckInvenGui::kRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(460, 100);
        BuildCard(root, *root.AddComponent<NMercenaryCardGui>(), true);
    });
    NObjectTemplate::Register(NMercenaryRankInvenGui::kRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(460, 90);
        auto* row = root.AddComponent<NMercenaryRankGui>();
        eng::SceneObject* table = NMessageBoxSlots::AddChild(root, "RankTable", -200.0f, 0.0f);
        row->m_RankTable = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
        row->m_Rank = LabelAt(*table, "lbRank", 0.0f, 10.0f);
        row->m_RankDesc = LabelAt(*table, "lbRankDesc", 0.0f, -10.0f);
        row->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
            NMessageBoxSlots::AddChild(root, "CardInfo", -120.0f, 0.0f)->AddComponent<NUpdateCardInstInfo>());
        row->m_NickName = LabelAt(root, "lbNickName", 40.0f, 15.0f);
        // The row shows the owner's total hires; nothing writes a per-row hire count, so the row has no
        // label for one (it stood empty).
        row->m_TotalHireCnt = LabelAt(root, "lbTotalHireCnt", 40.0f, -15.0f);
        row->m_MyFlag = eng::Ref<eng::SceneObject>(Mark(root, "objMyFlag"));
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 190.0f, 0.0f, row, "OnClick_Visit", "Label");
    });
}

eng::SceneObject* Frame(eng::SceneObject& root, NMercenaryDlg& dialog, const char* name) {
    eng::SceneObject* frame = eng::SceneObject::Create(name, &root);
    frame->SetActive(false);
    dialog.m_FrameList.emplace_back(frame);
    return frame;
}

// The hire tab: the hire running (its card, remaining time and dismissal), the list with the choice's card,
// its detail and hire buttons, and the hire price.
void BuildHireTab(eng::SceneObject& frame, NMercenaryDlg& dialog) {
    dialog.m_MercenaryHireCurrent = FixedCard(frame, "HireCurrent", -260.0f, 220.0f);
    eng::SceneObject* remain = NMessageBoxSlots::AddChild(frame, "RemainTime", -260.0f, 150.0f);
    remain->SetActive(false);
    dialog.m_RemainTimeGroup = eng::Ref<eng::SceneObject>(remain);
    dialog.m_lbRemainHireTime = LabelAt(*remain, "lbRemainHireTime", 0.0f, 0.0f);
    dialog.m_BtnFire = ButtonAt(frame, "Btn_Fire", -60.0f, 220.0f, &dialog, "OnClick_FireMercenary");
    dialog.m_MercenaryHireSelect = FixedCard(frame, "HireSelect", 260.0f, 220.0f);
    dialog.m_BtnHireSelectDetail =
        ButtonAt(frame, "Btn_HireSelectDetail", 160.0f, 150.0f, &dialog, "OnClick_HireSelect_Detail");
    dialog.m_BtnHire = ButtonAt(frame, "Btn_Hire", 360.0f, 150.0f, &dialog, "OnClick_HireMercenary");
    dialog.m_lbHireGold = LabelAt(frame, "lbHireGold", 360.0f, 110.0f);

    eng::GuiScrollView* view = nullptr;
    eng::GuiGrid* grid = ScrolledGrid(frame, "HireList", -260.0f, 104.0f, view);
    // Below the running hire and its remaining time, so that the first row's choice button does not lie
    // over the dismissal.
    view->Owner().SetLocalPosition({-260.0f, -110.0f, 0.0f});
    auto* list = view->Owner().AddComponent<NMercenaryDeckInvenGui>();
    list->m_ScrollView = eng::Ref<eng::GuiScrollView>(view);
    list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    list->m_Prefab = NObjectTemplate::Find(NMercenaryDeckInvenGui::kRowPath);
    dialog.m_MercenaryDeckInvenGui = eng::Ref<NMercenaryDeckInvenGui>(list);
}

// The lending tab: the hero lent and the one chosen with its down payment, the player's hero list, and the
// down payment, lend and withdraw buttons with the lending price.
void BuildRegistTab(eng::SceneObject& frame, NMercenaryDlg& dialog) {
    dialog.m_MercenaryRegiCurrent = FixedCard(frame, "RegiCurrent", -260.0f, 220.0f);
    dialog.m_BtnUnRegist = ButtonAt(frame, "Btn_UnRegist", -60.0f, 220.0f, &dialog, "OnClick_UnRegistMercenary",
                                    "Label_Mercenary_UnRegist");
    dialog.m_MercenaryRegiSelect = FixedCard(frame, "RegiSelect", 260.0f, 220.0f);
    dialog.m_BtnSetDownPayment =
        ButtonAt(frame, "Btn_SetDownPayment", 160.0f, 150.0f, &dialog, "OnClick_OpenDownPayment",
                 "Label_Mercenary_DownPayment");
    dialog.m_BtnRegist = ButtonAt(frame, "Btn_Regist", 360.0f, 150.0f, &dialog, "OnClick_RegistMercenary",
                                  "Mercenary_Regist_Do");
    dialog.m_lbRegistGold = LabelAt(frame, "lbRegistGold", 360.0f, 110.0f);
    eng::SceneObject* listParent = NMessageBoxSlots::AddChild(frame, "HeroList", 0.0f, -100.0f);
    if (const std::optional<NObjectTemplate> heroes = NObjectTemplate::Find(kHeroListPath)) {
        if (eng::SceneObject* list = heroes->Instantiate(listParent)) {
            dialog.m_NHeroDeckInvenGui = eng::Ref<NHeroDeckInvenGui>(list->GetComponent<NHeroDeckInvenGui>());
        }
    }
}

// The ranking tab: the player's hire counts and profits with the settle button, and the ranking.
void BuildRankTab(eng::SceneObject& frame, NMercenaryDlg& dialog) {
    // Each figure beside its caption: the lent hero's hires in all and since, and the profits waiting.
    NMessageBoxSlots::AddCaptionAt(frame, "Label_Mercenary_TotalHireCount", -420.0f, 220.0f, 160);
    NMessageBoxSlots::AddCaptionAt(frame, "Label_Mercenary_HireCount", -420.0f, 180.0f, 160);
    NMessageBoxSlots::AddCaptionAt(frame, "Label_Mercenary_Profits", -420.0f, 140.0f, 160);
    dialog.m_lbTotlaHireCnt = LabelAt(frame, "lbTotalHireCnt", -250.0f, 220.0f);
    dialog.m_lbHireCnt = LabelAt(frame, "lbHireCnt", -250.0f, 180.0f);
    dialog.m_lbProfits = LabelAt(frame, "lbProfits", -250.0f, 140.0f);
    dialog.m_BtnCalcul =
        ButtonAt(frame, "Btn_Calcul", -400.0f, 90.0f, &dialog, "OnClick_Calcul", "Label_Mercenary_Calcul");
    eng::GuiScrollView* view = nullptr;
    eng::GuiGrid* grid = ScrolledGrid(frame, "RankList", 260.0f, 94.0f, view);
    auto* rank = view->Owner().AddComponent<NMercenaryRankInvenGui>();
    rank->m_ScrollView = eng::Ref<eng::GuiScrollView>(view);
    rank->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    rank->m_Prefab = NObjectTemplate::Find(NMercenaryRankInvenGui::kRowPath);
    dialog.m_NMercenaryRankInvenGui = eng::Ref<NMercenaryRankInvenGui>(rank);
}

// The enhancement tab: the level and stay now and next, the levels to add with their steppers, the price and
// the enhance button (the maximum's marker in its place at the top level).
void BuildEnhanceTab(eng::SceneObject& frame, NMercenaryDlg& dialog) {
    // The two columns' captions: the level and stay the mercenary has, and those the planned steps reach.
    NMessageBoxSlots::AddCaptionAt(frame, "Label_Mercenary_CurrentEnhance", -200.0f, 190.0f, 200);
    NMessageBoxSlots::AddCaptionAt(frame, "Label_Mercenary_NextEnhance", 200.0f, 190.0f, 200);
    dialog.m_lbCurrentEnhance = LabelAt(frame, "lbCurrentEnhance", -200.0f, 150.0f);
    dialog.m_lbCurrentSpawnTime = LabelAt(frame, "lbCurrentSpawnTime", -200.0f, 110.0f);
    dialog.m_lbNextEnhance = LabelAt(frame, "lbNextEnhance", 200.0f, 150.0f);
    dialog.m_lbNextSpawnTime = LabelAt(frame, "lbNextSpawnTime", 200.0f, 110.0f);
    NMessageBoxSlots::AddButton(frame, "Btn_Minus", -120.0f, 0.0f, &dialog, "OnClick_EnchantMinus", "Label");
    dialog.m_lbTryEnhanceCount = LabelAt(frame, "lbTryEnhanceCount", 0.0f, 0.0f);
    NMessageBoxSlots::AddButton(frame, "Btn_Plus", 120.0f, 0.0f, &dialog, "OnClick_EnchantPlus", "Label");
    NMessageBoxSlots::AddButton(frame, "Btn_Max", 290.0f, 0.0f, &dialog, "OnClick_EnchantMax", "Label");
    dialog.m_lbEnhancePrice = LabelAt(frame, "lbEnhancePrice", 0.0f, -80.0f);
    dialog.m_BtnEnhance = ButtonAt(frame, "Btn_Enhance", 0.0f, -150.0f, &dialog, "OnClick_Enhance");
    dialog.m_BtnEnhanceMax = eng::Ref<eng::SceneObject>(Mark(frame, "objEnhanceMax"));
}

void BuildMercenaryDialog(eng::SceneObject& root) {
    auto* dialog = root.AddComponent<NMercenaryDlg>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
    static constexpr const char* kTabs[] = {"TgHire", "TgRegist", "TgRank", "TgEnhance"};
    static constexpr const char* kTabOps[] = {"OnClick_TabHire", "OnClick_TabRegist", "OnClick_TabRank",
                                              "OnClick_TabEnhance"};
    static constexpr const char* kTabTerms[] = {"Label_Hire", "Mercenary_Regist_Do", "Label_Mercenary_Rank",
                                                "Label_Enhance"};
    for (int i = 0; i < 4; ++i) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
            root, kTabs[i], -420.0f + 130.0f * static_cast<float>(i), 290.0f, kTabGroup, kTabTerms[i]);
        toggle->onChange.emplace_back(dialog, kTabOps[i]);
        dialog->m_TgList.emplace_back(toggle);
    }
    BuildHireTab(*Frame(root, *dialog, "FrameHire"), *dialog);
    BuildRegistTab(*Frame(root, *dialog, "FrameRegist"), *dialog);
    BuildRankTab(*Frame(root, *dialog, "FrameRank"), *dialog);
    BuildEnhanceTab(*Frame(root, *dialog, "FrameEnhance"), *dialog);
    NMessageBoxSlots::AddButton(root, "Btn_Help", 340.0f, 290.0f, dialog, "OnClick_Help", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dialog, "OnClick_Close", "Label_Ok");
}

void BuildDownPaymentDialog(eng::SceneObject& root) {
    auto* dialog = root.AddComponent<NPanelMercenaryDownPaymentDlg>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "Slider", 0.0f, 40.0f);
    bar->AddComponent<eng::GuiSprite>()->SetDimensions(400, 30);
    auto* slider = bar->AddComponent<eng::GuiSlider>();
    slider->onChange.emplace_back(dialog, "OnChange_Payment");
    dialog->m_Slider = eng::Ref<eng::GuiSlider>(slider);
    dialog->m_lbCount = LabelAt(root, "lbCount", 0.0f, 90.0f);
    NMessageBoxSlots::AddButton(root, "Btn_Min", -240.0f, -40.0f, dialog, "OnClick_Min", "Label",
                                "Label_Min");
    NMessageBoxSlots::AddButton(root, "Btn_Dn", -80.0f, -40.0f, dialog, "OnClick_Dn", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Up", 80.0f, -40.0f, dialog, "OnClick_Up", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Max", 240.0f, -40.0f, dialog, "OnClick_Max", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Cancel", -100.0f, -120.0f, dialog, "OnClick_Cancle", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_Ok", 100.0f, -120.0f, dialog, "OnClick_OK", "Label_Ok");
}

}  // namespace
}  // namespace mercenary_scene

// The lobby pushes the dialog by its ".prefab" path, the battle's ready panel and the stage start dialog by
// the bare one: both name it.
void NMercenaryDlg::RegisterTemplates() {
    mercenary_scene::RegisterRows();
    NObjectTemplate::Register(kPath, "UI", mercenary_scene::BuildMercenaryDialog);
    NObjectTemplate::Register(kBarePath, "UI", mercenary_scene::BuildMercenaryDialog);
    NObjectTemplate::Register(NPanelMercenaryDownPaymentDlg::kPath, "UI", mercenary_scene::BuildDownPaymentDialog);
}
