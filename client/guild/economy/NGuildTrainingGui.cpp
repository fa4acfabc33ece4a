/*
 * Draws the training slots and the hero picker from the guild model and the player's heroes. Start
 * asks for the training records, and UpdateGuildTrainingGui then rebuilds the lists, refreshes the
 * picker and, once the laboratory data is at hand, builds the rows. A picked hero enters through
 * SetTrainning, which places it in an empty row on the screen without sending anything; the row
 * itself starts the training. m_SlotCards follows the guild's records, while m_Rows also knows
 * heroes placed but not yet sent.
 */
#include "client/guild/economy/NGuildTrainingGui.h"

#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/economy/NGuildTrainingGuiObj.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

void NGuildTrainingGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildTrainingGui>(this);
}

void NGuildTrainingGui::Start() {
    NAddScrollViewItem::Start();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // A false result means that no request went out, so no answer will come to draw the screen and
    // it is drawn at once from the data held.
    if (guilds && !guilds->Request_GuildTrainingInfo(false)) {
        UpdateGuildTrainingGui();
    }
}

void NGuildTrainingGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildTrainingGui::UpdateGuildTrainingGui() {
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    m_SlotCards.clear();
    if (guilds) {
        for (const NetGuildTrainingInfo& training : guilds->m_TrainingInfoList) {
            // An entry is added even when the hero is not found, so that positions here stay equal
            // to those in m_TrainingInfoList.
            m_SlotCards.push_back(heroes.FindCardInst(training.cardSeq));
        }
    }
    m_PickCards.clear();
    for (const NTroopDic::CardPtr& hero : heroes.GetDeckCardList()) {
        if (!hero->IsSendTraining() && !hero->IsSendTroop() && hero->IsPossibleLevelUp()) {
            m_PickCards.push_back(hero);
        }
    }
    // The picker needs no laboratory data and is refreshed before the returns below, so it appears
    // even while the rows still wait.
    UpdatePicker();
    if (!guilds) {
        return;
    }
    if (guilds->Request_GuildLabInfo(false, NGuildLaboratory::Max)) {
        return;
    }
    const NetGuildLabInfo* lab = guilds->FindGuildLabinfo(NGuildLaboratory::Training);
    // A missing laboratory record counts as level 0.
    m_OpenSlotCount = NGuildInven::GetLabAbility_Training_TrainMemberCnt(lab ? lab->labLevel : 0);
    constexpr int kMost = NConstantsCS::GuildLaboratory::ABILITY_TRAINING_SLOT_MAX;
    // One row more than the open slots is built while the maximum is not reached. With 2 open
    // slots of, say, 5, three rows appear with indexes 0 to 2, and the last draws itself locked
    // because its index is not below 2. At the maximum there is no locked row.
    BuildRows(m_OpenSlotCount < kMost ? m_OpenSlotCount + 1 : m_OpenSlotCount);
}

void NGuildTrainingGui::UpdatePicker() {
    // The picker is made once and kept; later calls only set its filters again and refresh it.
    if (!m_HeroDeckInvenGuiObj && m_HeroDeckInvenGuiParent) {
        if (const std::optional<NObjectTemplate> picker = NObjectTemplate::Find(m_HeroDeckInvenGuiPrefab)) {
            m_HeroDeckInvenGuiObj = eng::Ref<eng::SceneObject>(picker->Instantiate(m_HeroDeckInvenGuiParent.Get()));
        }
    }
    NHeroDeckInvenGui* picker =
        m_HeroDeckInvenGuiObj ? m_HeroDeckInvenGuiObj->GetComponent<NHeroDeckInvenGui>() : nullptr;
    if (!picker) {
        return;
    }
    // Any hero that can still gain levels and is free: troop members, the master hero and locked heroes too.
    picker->SetPoupList(&GameSort::SortTool::CardInvenDefault);
    picker->SetDutyFilter(kPickerDuties);
    picker->SetGroupCheck(false);
    picker->SetExceptionTroop(false);
    picker->SetExceptLockCard(false);
    picker->UpdateHeroDeckInven();
}

void NGuildTrainingGui::BuildRows(int count) {
    ClearScrollView();
    // The row references go together with the scroll items they point to, so no search can reach a
    // row of the previous build.
    m_Rows.clear();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* object = AddItem(mChildPrefab, false);
        NGuildTrainingGuiObj* row = object ? object->GetComponent<NGuildTrainingGuiObj>() : nullptr;
        if (!row) {
            continue;
        }
        object->SetActive(true);
        // The index must be set before SetGuildTrainingInfo, which redraws the row and compares
        // the index with the number of open slots.
        row->SlotIndex = i;
        std::optional<NetGuildTrainingInfo> record;
        if (guilds && static_cast<std::size_t>(i) < guilds->m_TrainingInfoList.size()) {
            record = guilds->m_TrainingInfoList[static_cast<std::size_t>(i)];
        }
        // Rows past the end of the training records get an empty record and show as free or
        // locked.
        row->SetGuildTrainingInfo(record);
        m_Rows.emplace_back(row);
    }
    RePosition(true);
}

void NGuildTrainingGui::UpdateGuildTrainingGui(std::uint64_t cardSeq) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildTrainingGuiObj* row = FindGuildTrainingGuiObj(cardSeq);
    if (!row || !guilds) {
        return;
    }
    const NetGuildTrainingInfo* record = guilds->FindGuildTraininfo(cardSeq);
    if (record) {
        row->SetGuildTrainingInfo(*record);
    } else {
        // The hero's record is gone from the model. Setting none also removes the hero from the
        // row, which frees the slot.
        row->SetGuildTrainingInfo(std::nullopt);
    }
}

// Compares the hero a row shows, not its record, so a hero placed but not yet sent is found as
// well.
NGuildTrainingGuiObj* NGuildTrainingGui::FindGuildTrainingGuiObj(std::uint64_t cardSeq) const {
    for (const eng::Ref<NGuildTrainingGuiObj>& ref : m_Rows) {
        NGuildTrainingGuiObj* row = ref.Get();
        if (row && row->CardInst() && row->CardInst()->Card_Seq() == cardSeq) {
            return row;
        }
    }
    return nullptr;
}

// Both sources are asked: the rows hold heroes just placed, and m_SlotCards holds those of the
// guild's records even when no rows are built.
bool NGuildTrainingGui::IsSetTrainning(const NCardInstance& hero) const {
    if (FindGuildTrainingGuiObj(hero.Card_Seq())) {
        return true;
    }
    for (const NTroopDic::CardPtr& slot : m_SlotCards) {
        if (slot && slot->Card_Seq() == hero.Card_Seq()) {
            return true;
        }
    }
    return false;
}

int NGuildTrainingGui::GetEmptyTrainingSlot() const {
    if (m_Rows.empty()) {
        const int held = static_cast<int>(m_SlotCards.size());
        // Without rows the next free slot follows the held cards: 2 held of 3 open gives slot 2,
        // and 3 held of 3 gives -1.
        return held < m_OpenSlotCount ? held : -1;
    }
    for (const eng::Ref<NGuildTrainingGuiObj>& ref : m_Rows) {
        if (const NGuildTrainingGuiObj* row = ref.Get(); row && row->IsEmpty()) {
            return row->SlotIndex;
        }
    }
    return -1;
}

bool NGuildTrainingGui::SetTrainning(const std::shared_ptr<NCardInstance>& hero) {
    const int slot = GetEmptyTrainingSlot();
    if (!hero || slot < 0) {
        return false;
    }
    if (m_Rows.empty()) {
        m_SlotCards.push_back(hero);
        return true;
    }
    // The row is sought by SlotIndex and not by position, because BuildRows may skip a row that
    // could not be made, which shifts the positions in m_Rows.
    for (const eng::Ref<NGuildTrainingGuiObj>& ref : m_Rows) {
        if (NGuildTrainingGuiObj* row = ref.Get(); row && row->SlotIndex == slot) {
            // This must come before SetCardInst: clearing the record also clears the row's hero.
            row->SetGuildTrainingInfo(std::nullopt);
            row->SetCardInst(hero);
            row->UpdateGui();
            return true;
        }
    }
    return false;
}

void NGuildTrainingGui::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage("help015");
}

void NGuildTrainingGui::RegisterTemplate() {
    // The row template is registered first, since the builder below looks it up by its path for
    // mChildPrefab.
    NGuildTrainingGuiObj::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NGuildTrainingGui>();
        NMessageBoxSlots::BuildFrame(root, *screen, 1100, 640);
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "Scroll", -220.0f, 0.0f);
        screen->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 220.0f)->AddComponent<eng::GuiGrid>();
        grid->SetCellHeight(120.0f);
        screen->mGrid = eng::Ref<eng::GuiGrid>(grid);
        screen->mChildPrefab = NObjectTemplate::Find(NGuildTrainingGuiObj::kPath);
        screen->m_HeroDeckInvenGuiParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "HeroPicker", 320.0f, -20.0f));
        screen->m_HeroDeckInvenGuiPrefab = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
        NMessageBoxSlots::AddButton(root, "Btn_Help", 380.0f, 290.0f, screen, "OnClick_OpenHelp", "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 290.0f, screen, "OnClick_Close", "Label_Close");
    });
}
