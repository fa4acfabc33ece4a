/*
 * Runs the screen where a player picks a hero to compose and pays for it with materials and gold.
 * A chosen row goes through SetSelectCardData to the manager's model loading; SetSelectCard then
 * puts the hero on the stage and calls UpdateGui, which fills the material slots, the price and
 * the list of item uses. The flag m_useSoulMaterial decides which recipe lists are read, both when
 * the slots are filled and when the request is sent. The compose button follows the state of the
 * slots, and a press leads through a confirmation box to SendPacketSpecialCompose.
 */
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"

#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/detail/NHeroSkillInfoDlg.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/AsciiCase.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

using COMPOSE_MAT_TYPE = NHeroSpecialComposeManager::COMPOSE_MAT_TYPE;

void ShowComposePart(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(show);
    }
}

// Looks up the recipe by the card index of the row. The result is null without a data manager or a
// row, and callers treat that as a hero with no needs. The recipe is borrowed from the data table,
// so it must not be deleted or kept for long.
const NCardSpecialRebirth* SpecialRecipeOf(const NCardData* row) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && row ? data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(row->m_CardIndex) : nullptr;
}

// The stage unit belongs to the compose manager, not to this screen, so it is fetched anew at each
// use and may be null.
NPlayer* SpecialDisplay() {
    NHeroSpecialComposeManager* manager = NHeroSpecialComposeManager::sm_Instance.Get();
    return manager ? manager->m_SelectCharacter.Get() : nullptr;
}

}  // namespace

void NSceneHeroSpecialComposeGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroSpecialComposeGui>(this);
}

void NSceneHeroSpecialComposeGui::Start() {
    NSceneRootGuiBase::Start();
    // Grade, name and attribute are hidden before Init runs, because Init can reach UpdateGui,
    // which decides their visibility. Hiding them afterwards would undo that result.
    if (eng::GuiGrid* stars = m_selectHeroGrade.Get()) {
        stars->Owner().SetActive(false);
    }
    if (eng::GuiLabel* name = m_lbSelectName.Get()) {
        name->Owner().SetActive(false);
    }
    if (eng::GuiSprite* attribute = m_spSelectAtt.Get()) {
        attribute->Owner().SetActive(false);
    }
    SetDirectionEffect(false);
    Init();
}

void NSceneHeroSpecialComposeGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // The shared pointer is cleared only if it still names this screen. If another instance has
    // registered itself in Awake by now, its entry must survive the end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroSpecialComposeGui::SetSelectCardData(std::shared_ptr<const NCardData> row) {
    m_SelectCardData = std::move(row);
    // The parameter has been moved from at this point, so the member is what must be passed on.
    LoadBundleCard(m_SelectCardData);
}

// With a row this only starts the loading; stage and panel change when SetSelectCard is called
// with that row. Without a row there is nothing to load, so the screen is emptied at once. If the
// manager is absent, neither happens.
void NSceneHeroSpecialComposeGui::LoadBundleCard(const std::shared_ptr<const NCardData>& cardData) {
    NHeroSpecialComposeManager* manager = NHeroSpecialComposeManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    if (!cardData) {
        SetSelectCard(nullptr);
        return;
    }
    manager->StartInstanceAssetModelLoading(*cardData, 0, false);
}

void NSceneHeroSpecialComposeGui::Init() {
    NSession* session = NSession::sm_Session();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (session) {
        // The stage the player came from decides the first target. From the book detail, the card
        // viewed there is mapped to its special compose card, and -1 means it has none, so the
        // current choice stays. From the lobby the choice is emptied. Any other stage keeps the
        // choice, which matters because RefreshGui also runs this method.
        if (NCardTroopInven::m_TryComposeStage == NSceneStage::SceneStage_BooksDetail && data) {
            const int key = data->GetSpecialRebirthCardIndex(session->m_SelectCardDataIndex);
            if (key != -1) {
                m_SelectCardData = data->FindCardData(key);
                LoadBundleCard(m_SelectCardData);
            }
        } else if (NCardTroopInven::m_TryComposeStage == NSceneStage::SceneStage_Lobby) {
            m_SelectCardData = nullptr;
            LoadBundleCard(nullptr);
        }
    }
    // Loading may still be under way, or may not have started at all, so the icons and the button
    // are brought in line with the current choice here and not left to UpdateGui alone.
    ShowRecipeIcon();
    UpdateComposeBtn();
}

void NSceneHeroSpecialComposeGui::ShowRecipeIcon() {
    for (std::size_t i = 0; i < m_SelectRecipeIcon.size(); ++i) {
        // The flag serves as an index: souls give 1, so icon 1 is shown and icon 0 hidden; the
        // normal form gives the reverse.
        ShowComposePart(m_SelectRecipeIcon[i], static_cast<std::size_t>(m_useSoulMaterial ? 1 : 0) == i);
    }
    ShowComposePart(m_btnSkillInfo, static_cast<bool>(m_SelectCardData));
}

void NSceneHeroSpecialComposeGui::SetSelectCard(const std::shared_ptr<const NCardData>& cardData) {
    // A local copy, so that a refused row can be dropped below without touching the caller's
    // pointer.
    std::shared_ptr<const NCardData> row = cardData;
    NHeroSpecialComposeInvenGui* list = NHeroSpecialComposeInvenGui::sm_Instance.Get();
    if (row && list) {
        // A row the list does not accept is handled from here on like no row: the stage is cleared
        // and the panel emptied.
        if (!list->CheckComposeInst(row->m_CardIndex)) {
            row = nullptr;
        } else {
            if (NUpdateCardInstInfo* widget = m_selectCardInfo.Get()) {
                widget->SetCard_Data(row);
            }
            if (NPlayer* display = SpecialDisplay()) {
                // The former model is removed before the new one is built. The unit needs a card
                // instance, so a fresh one is made from the table row; it is no hero the player
                // owns.
                display->ClearModel();
                display->BuildPlayer(std::make_shared<NCardInstance>(row), false, nullptr, false);
                if (NAbilityBase* ability = display->m_Ability.Get()) {
                    // Done after BuildPlayer, since the totals are read from the ability of the
                    // unit just built.
                    ability->SetHp(ability->GetTotalLifeMax());
                    ability->SetMana(ability->GetTotalManaMax());
                }
                if (NAiBase* ai = display->m_Ai.Get()) {
                    ai->AniState_Stand(1);
                    ai->PlayAniState("idlestand", 0, 0.0f);
                    const NConstants* constants = NConstants::sm_Instance.Get();
                    // If the constants are not available, the social state falls back to number 0.
                    ai->AniState_Social(constants ? constants->Social_Intro : 0);
                }
            }
        }
    }
    // Covers both an empty choice and a refused row, so that the previous hero does not stay on
    // the stage beside an empty panel.
    if (!row) {
        if (NPlayer* display = SpecialDisplay()) {
            display->ClearModel();
        }
    }
    UpdateGui(row);
}

// Flattens the recipe into one ordered list and deals it out to the slots by position. With two
// cards, one item, one goods entry and five slots, slots 0 and 1 take the cards, 2 the item, 3 the
// goods and 4 becomes CMT_NONE. In the soul form only the soul list is used. Without a recipe,
// every slot becomes CMT_NONE.
void NSceneHeroSpecialComposeGui::FillSlots(const NCardSpecialRebirth* recipe) {
    // Holds pointers into the recipe's own lists, so it must not outlive this call.
    std::vector<std::pair<const NCardSpecialRebirth::ComposeMatInfo*, COMPOSE_MAT_TYPE>> needs;
    if (recipe) {
        const auto add = [&](const std::vector<NCardSpecialRebirth::ComposeMatInfo>& list, COMPOSE_MAT_TYPE type) {
            for (const auto& mat : list) {
                needs.emplace_back(&mat, type);
            }
        };
        if (m_useSoulMaterial) {
            add(recipe->m_MatSoulList, COMPOSE_MAT_TYPE::CMT_SOUL);
        } else {
            add(recipe->m_MatCardList, COMPOSE_MAT_TYPE::CMT_CARD);
            add(recipe->m_MatItemList, COMPOSE_MAT_TYPE::CMT_ITEM);
            add(recipe->m_MatGoodsList, COMPOSE_MAT_TYPE::CMT_WEALTH);
        }
    }
    for (std::size_t i = 0; i < m_matInfos.size(); ++i) {
        NUpdateSpecialComposeInfo* slot = m_matInfos[i].Get();
        if (!slot) {
            continue;
        }
        if (i < needs.size()) {
            slot->Init(needs[i].first->index, needs[i].first->count, needs[i].second);
        } else {
            // Surplus slots are reset explicitly; otherwise they would still show a need of the
            // previous recipe, and MatCompleteCheck would count it.
            slot->Init(0, 0, COMPOSE_MAT_TYPE::CMT_NONE);
        }
    }
}

void NSceneHeroSpecialComposeGui::UpdateGui(const std::shared_ptr<const NCardData>& cardData) {
    ShowRecipeIcon();
    // ShowRecipeIcon has just set this button from the stored choice. The row being shown can
    // differ from it, for instance when it was refused, so the row has the last word.
    ShowComposePart(m_btnSkillInfo, static_cast<bool>(cardData));
    const NCardSpecialRebirth* recipe = SpecialRecipeOf(cardData.get());
    const int grade = cardData ? cardData->m_InitGrade : 0;
    if (eng::GuiGrid* stars = m_selectHeroGrade.Get()) {
        for (int i = 0; i < stars->Owner().ChildCount(); ++i) {
            // Grade 3 with five child stars turns on children 0 to 2 and turns off 3 and 4.
            stars->Owner().GetChild(i)->SetActive(i < grade);
        }
        stars->Owner().SetActive(grade > 0);
        // Runs after the stars are switched, so that the layout is computed from the final set.
        stars->Reposition();
    }
    if (eng::GuiLabel* name = m_lbSelectName.Get()) {
        name->Owner().SetActive(static_cast<bool>(cardData));
        name->SetText(cardData ? cardData->GetCardNameNS() : "");
    }
    if (eng::GuiSprite* attribute = m_spSelectAtt.Get()) {
        attribute->Owner().SetActive(static_cast<bool>(cardData));
        if (cardData) {
            // The sprite name is built from the enum name in lower case, so Super becomes
            // "flag_super". A new attribute needs a sprite named by this pattern.
            attribute->SetSpriteName(
                eng::AsciiLower("flag_" + std::string(eng::EnumName(cardData->m_Attribute))));
        }
    }
    FillSlots(recipe);
    // Emptied on each update, so that uses from another target or from the other form are not sent
    // with the next request.
    netUseRebornMaterialList.clear();
    if (recipe) {
        const NItemInven& items = NItemInven::Instance();
        const auto append = [&](const NCardSpecialRebirth::ComposeMatInfo& mat) {
            // A need for which the inventory returns no uses adds nothing to the list.
            if (auto uses = items.GetNetUseMaterials(mat.index, mat.count)) {
                netUseRebornMaterialList.insert(netUseRebornMaterialList.end(), uses->begin(), uses->end());
            }
        };
        if (m_useSoulMaterial) {
            for (const auto& soul : recipe->m_MatSoulList) {
                append(soul);
            }
        } else if (!recipe->m_MatGoodsList.empty()) {
            // In the normal form only the first goods entry becomes item uses. Cards and items are
            // collected from the slots when the request is sent.
            append(recipe->m_MatGoodsList.front());
        }
    }
    if (eng::GuiLabel* gold = m_lbComposeGold.Get()) {
        const int price = cardData ? NDataManager::GetPriceSpecialCardComposeGold(grade) : 0;
        // The pattern #,### demands no digit, so zero would come out as empty text and is written
        // by hand. A price of 12500 reads "12,500".
        gold->SetText(price == 0 ? "0" : eng::TextFormat::Format("{0:#,###}", price));
    }
    UpdateComposeBtn();
}

// Slots of type CMT_NONE and empty references do not count. One unfinished slot is enough for
// false, and even with all slots complete the answer is false until a target is stored.
bool NSceneHeroSpecialComposeGui::MatCompleteCheck() const {
    for (const eng::Ref<NUpdateSpecialComposeInfo>& ref : m_matInfos) {
        const NUpdateSpecialComposeInfo* slot = ref.Get();
        if (slot && slot->m_ComposeType != COMPOSE_MAT_TYPE::CMT_NONE && !slot->MatComplete()) {
            return false;
        }
    }
    return static_cast<bool>(m_SelectCardData);
}

void NSceneHeroSpecialComposeGui::UpdateComposeBtn() {
    const bool complete = MatCompleteCheck();
    if (eng::GuiButton* button = m_btnCompose.Get()) {
        button->SetIsEnabled(complete);
    }
    // The shader is touched only with a target chosen: the hero stands gray while materials are
    // lacking and regains its colours once they are complete.
    if (m_SelectCardData) {
        SetShader(complete);
    }
}

void NSceneHeroSpecialComposeGui::SetShader(bool isRecover) {
    if (NPlayer* display = SpecialDisplay()) {
        if (isRecover) {
            display->RecoverShader();
        } else {
            display->SetGrayShader();
        }
    }
}

void NSceneHeroSpecialComposeGui::SetDirectionEffect(bool bShow) {
    ShowComposePart(m_objEffect, bShow);
}

// Puts the slots into the same state FillSlots gives to surplus ones. The target and the gathered
// item uses stay as they are.
void NSceneHeroSpecialComposeGui::InitMaterial() {
    for (const eng::Ref<NUpdateSpecialComposeInfo>& ref : m_matInfos) {
        if (NUpdateSpecialComposeInfo* slot = ref.Get()) {
            slot->Init(0, 0, COMPOSE_MAT_TYPE::CMT_NONE);
        }
    }
    UpdateComposeBtn();
}

void NSceneHeroSpecialComposeGui::OnClick_PreSceneStage() {
    if (NHeroSpecialComposeManager* manager = NHeroSpecialComposeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneHeroSpecialComposeGui::OnClick_CardCompose() {
    if (!m_SelectCardData || m_matInfos.empty()) {
        return;
    }
    // The box calls back by method name. The string must match the method and its entry in
    // ENG_OPERATIONS, so a rename has to change all of them.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_RebornSpecial"),
                                  NUtil::Localize("Message_RebornSpecial_Chk"), this, "SendPacketSpecialCompose",
                                  nullptr, "");
}

void NSceneHeroSpecialComposeGui::SendPacketSpecialCompose() {
    NSession* session = NSession::sm_Session();
    // Checked again because this runs later, from a dialog, when the choice or the session may
    // have changed.
    if (!m_SelectCardData || m_matInfos.empty() || !session) {
        return;
    }
    const int price = NDataManager::GetPriceSpecialCardComposeGold(m_SelectCardData->m_InitGrade);
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        // Short of gold, the player is offered an exchange of rubies. The dialog gets this same
        // method as its callback, so the send starts again from the top and the balance is tested
        // once more. The amount passed is the full price, not the difference.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(price),
                                           this, "SendPacketSpecialCompose", nullptr, "");
        return;
    }
    // In the soul form both stay without a value. In the normal form both hold a list, even if it
    // is empty, so the request can tell "not used" from "none chosen".
    std::optional<std::vector<std::uint64_t>> heroes;
    std::optional<std::vector<std::uint64_t>> items;
    if (!m_useSoulMaterial) {
        heroes.emplace();
        items.emplace();
        for (const eng::Ref<NUpdateSpecialComposeInfo>& ref : m_matInfos) {
            const NUpdateSpecialComposeInfo* slot = ref.Get();
            if (!slot) {
                continue;
            }
            // Heroes come straight from the slot's selection, while item slots first turn their
            // chosen stacks into piece numbers. Wealth slots add nothing here, as their uses are
            // already in netUseRebornMaterialList.
            if (slot->m_ComposeType == COMPOSE_MAT_TYPE::CMT_CARD) {
                heroes->insert(heroes->end(), slot->m_SelectMaterial.begin(), slot->m_SelectMaterial.end());
            } else if (slot->m_ComposeType == COMPOSE_MAT_TYPE::CMT_ITEM) {
                // One number for every piece the chosen stacks pay.
                const std::vector<std::uint64_t> pieces = slot->ChosenItemSeqs();
                items->insert(items->end(), pieces.begin(), pieces.end());
            }
        }
    }
    // The item uses are those gathered by the latest UpdateGui; they are not computed again here.
    session->StartTask(session->Process_CardSpecialCompose(m_useSoulMaterial,
                                                           static_cast<std::uint32_t>(m_SelectCardData->m_CardIndex),
                                                           std::move(heroes), std::move(items),
                                                           netUseRebornMaterialList),
                       "Process_CardSpecialCompose");
}

void NSceneHeroSpecialComposeGui::OnClick_SkillInfo() {
    NHeroSpecialComposeManager* manager = NHeroSpecialComposeManager::sm_Instance.Get();
    if (!m_SelectCardData || !manager) {
        return;
    }
    manager->PushDialog(NHeroSkillInfoDlg::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep);
}

// Flips the form first and then rebuilds the panel for the same target, since slots, icons and
// item uses all depend on the flag. The model is not loaded again.
void NSceneHeroSpecialComposeGui::OnClick_ChangeMaterial() {
    m_useSoulMaterial = !m_useSoulMaterial;
    UpdateGui(m_SelectCardData);
}
