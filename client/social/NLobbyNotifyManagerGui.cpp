/*
 * Picks one piece of pending lobby news, shows it as a popup with a speaking portrait, and offers
 * a button to the screen it concerns. PushPopup queues the popup when there is news; Start then
 * collects notice types into m_LobbyNotifyList and plays the front one. Playing copies what the
 * button will need into members before the shared notice lists are emptied, so ShowAchieveReward
 * works from those copies and m_CurrentNotifyType rather than from the lists.
 */
#include "client/social/NLobbyNotifyManagerGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAchieveData.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/social/achievements/NAchieveDlgGui.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/post/NPostBoxGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <sstream>

namespace {

using Type = NLobbyNotifyManagerGui::NLobbyNotifyType;

constexpr const char* kSchoolPath = "bundle/gui/achievement/NPanelAdvSchoolDlgPrefab.prefab";

// The first line, then "\n" and the count line when more are pending.
std::string WithMore(std::string text, std::size_t pending, const char* moreKey) {
    // The text already names the first item, so the count covers the rest: with 3 pending the
    // added line says 2, and with 0 or 1 the text stays as it is.
    if (pending >= 2) {
        text += "\n" + eng::TextFormat::Format(NUtil::Localize(moreKey), pending - 1);
    }
    return text;
}

// The new heroes still owned; the ones sold since leave the list.
void DropHeroesNoLongerOwned() {
    // Null entries go too. CollectNotify calls this before it counts, so a hero sold since is
    // neither announced nor counted.
    auto& list = NCardTroopInven::CardNotifyList();
    std::erase_if(list, [](const auto& card) {
        return !card || !NCardTroopInven::TroopDic().FindCardInst(card->CardSeq());
    });
}

void QueuePopup(const char* path) {
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->Add_Popup(path, NSceneStage::SceneStage_Lobby, 0.2f);
        popups->PushPopup();
    }
}

}  // namespace

void NLobbyNotifyManagerGui::Awake() {
    sm_Instance = eng::Ref<NLobbyNotifyManagerGui>(this);
    m_LobbyNotifyList.clear();
}

void NLobbyNotifyManagerGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another popup may have registered itself in the meantime; its registration must survive this
    // one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Only asks whether there is news; which news is shown gets decided in CollectNotify, once the
// popup opens. Level and hero news count whatever the config says, while achievements and recipes
// need their switch enabled.
void NLobbyNotifyManagerGui::PushPopup(bool flush) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    const bool pending =
        (user && user->NotifyUserLevel()) ||
        (NConfigManager::EnableAchieve() && achieves && achieves->IsRemainNotify()) ||
        (NConfigManager::EnableCombine() && NItemInven::Instance().IsItemCombinePossibleLobbyNotify()) ||
        NCardTroopInven::IsRemainCardNotify();
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    if (!pending || !popups) {
        return;
    }
    popups->Add_Popup(kPath, NSceneStage::SceneStage_Lobby, 0.2f);
    if (flush) {
        popups->PushPopup();
    }
}

void NLobbyNotifyManagerGui::Start() {
    NGuiBase::Start();
    CollectNotify();
    PlayLobbyNotify();
}

// Ranks the news: heroes, school, achievement, level, recipe. Heroes get one entry each and end
// the search; otherwise the chain below adds at most one entry. If nothing is found the list stays
// empty, and PlayLobbyNotify closes the popup.
void NLobbyNotifyManagerGui::CollectNotify() {
    if (NCardTroopInven::IsRemainCardNotify()) {
        DropHeroesNoLongerOwned();
        for (std::size_t i = 0; i < NCardTroopInven::CardNotifyList().size(); ++i) {
            m_LobbyNotifyList.push_back(Type::NewHero);
        }
        // If all the noted heroes have been sold, no entry was added and the search goes on to the
        // other news.
        if (!m_LobbyNotifyList.empty()) {
            return;
        }
    }
    const NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const auto& recipes = NItemInven::Instance().ItemCombinePossibleList;
    // A recipe with m_LobbyNotify set has been announced before, so a single recipe without it is
    // enough to make news.
    const bool recipePending =
        std::any_of(recipes.begin(), recipes.end(), [](const auto& recipe) { return !recipe.m_LobbyNotify; });
    if (achieves && achieves->IsRemainSchoolNotify()) {
        m_LobbyNotifyList.push_back(Type::School);
    } else if (NConfigManager::EnableAchieve() && achieves && achieves->IsRemainAchieveNotify()) {
        m_LobbyNotifyList.push_back(Type::Achievement);
    } else if (user && user->NotifyUserLevel()) {
        // The level flag is spent here, at collection; the other kinds stay in their stores until
        // PlayLobbyNotify has read them.
        user->SetNotifyUserLevel(false);
        m_LobbyNotifyList.push_back(Type::UserLevelUp);
    } else if (recipePending && NConfigManager::EnableCombine()) {
        m_LobbyNotifyList.push_back(Type::ItemCombine);
    }
}

void NLobbyNotifyManagerGui::ShowTalk(const char* speakerKey, const std::string& text) {
    NTutoTalkFrameGui* talk = m_TutoTalkFrameGui.Get();
    if (!talk) {
        return;
    }
    // Words at every space; a line break stays inside its word.
    std::vector<std::string> words;
    std::string word;
    // Two spaces in a row give an empty word between them: "a", space, space, "b" becomes three
    // words, the middle one empty. Text without a space, even empty text, gives exactly one word.
    for (char c : text) {
        if (c == ' ') {
            // The exchange hands over the finished word and leaves an empty one to collect the
            // next.
            words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    // No space follows the last word, so the loop has not stored it yet.
    words.push_back(word);
    talk->SetTalkWordList(std::move(words), true);
    talk->SetTalkName(NUtil::Localize(speakerKey));
}

void NLobbyNotifyManagerGui::ShowCard(const std::shared_ptr<NCardInstance>& card) {
    const auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(kCardNotifyPath, true,
                                                                GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        return;
    }
    // The earlier card goes only once the new template has loaded; after a failed load it stays on
    // screen.
    if (eng::SceneObject* shown = m_CardNotiObj.Get()) {
        eng::World::Destroy(shown);
    }
    eng::SceneObject* made = AddChild(m_FrameObj.Get(), *loaded, false);
    m_CardNotiObj = eng::Ref<eng::SceneObject>(made);
    if (NUpdateCardInstInfo* widget =
            made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr) {
        widget->SetCard_Inst(card);
    }
}

// Shows one notice per popup. With three new heroes the list holds three entries, but only the
// first hero is announced: the list is emptied at the end, so OnClick_Ok comes back here, finds it
// empty and closes.
void NLobbyNotifyManagerGui::PlayLobbyNotify() {
    if (m_LobbyNotifyList.empty()) {
        OnClick_Close();
        return;
    }
    m_CurrentNotifyType = m_LobbyNotifyList.front();
    NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a talk frame the portrait still appears, but the cases skip their text and keep no
    // copy for the shortcut button.
    const bool talk = static_cast<bool>(m_TutoTalkFrameGui);
    switch (m_CurrentNotifyType) {
        case Type::UserLevelUp:
            Push3DLive(0);
            if (talk) {
                ShowTalk("Card_NS_92", eng::TextFormat::Format(NUtil::Localize("Lobby_Notify_LevelUp"),
                                                               user ? user->UserLevel() : 0));
            }
            break;
        case Type::Achievement:
            Push3DLive(1);
            // The lookup can come back empty, and so can the notify list; the portrait is then
            // shown without text.
            if (const NAchieveInven::AchieveInstance* found =
                    talk && achieves && !achieves->m_AchieveNotifyList.empty()
                        ? achieves->FindAchieveInstances(achieves->m_AchieveNotifyList.front())
                        : nullptr) {
                const NAchieveInven::AchieveInstance& first = *found;
                const std::string target =
                    first.m_Data ? first.m_Data->GetAchieveTarget(first.Step()) : std::string();
                ShowTalk(
                    "Card_NS_151",
                    WithMore(eng::TextFormat::Format(NUtil::Localize("Lobby_Notify_Achievement"), target),
                             achieves->m_AchieveNotifyList.size(), "Fomat_Achievement_Notice_Add"));
                // This copy outlives the list cleared next. ShowAchieveReward reads the
                // achievement type from it to choose the screen.
                m_achievementNotify = first;
                achieves->m_AchieveNotifyList.clear();
            }
            break;
        case Type::School:
            Push3DLive(1);
            if (const NAchieveInven::AchieveInstance* found =
                    talk && achieves && !achieves->m_SchoolNotifyList.empty()
                        ? achieves->FindAchieveInstances(achieves->m_SchoolNotifyList.front())
                        : nullptr) {
                const NAchieveInven::AchieveInstance& first = *found;
                const std::string desc =
                    first.m_Data ? first.m_Data->GetAchieveDesc(first.Step()) : std::string();
                ShowTalk("Card_NS_151",
                         WithMore(eng::TextFormat::Format(NUtil::Localize("Lobby_Notify_School"), desc),
                                  achieves->m_SchoolNotifyList.size(), "Fomat_School_Notice_Add"));
                // No copy is kept here, because the shortcut opens the school dialog whichever
                // mission was named.
                achieves->m_SchoolNotifyList.clear();
            }
            break;
        case Type::NewHero: {
            Push3DLive(1);
            auto& heroes = NCardTroopInven::CardNotifyList();
            if (talk && !heroes.empty()) {
                // The shared pointer is copied, not referenced: the erase below removes the list's
                // own pointer, and ShowCard still needs the hero after that.
                const std::shared_ptr<NCardInstance> hero = heroes.front();
                ShowTalk("Card_NS_151",
                         eng::TextFormat::Format(NUtil::Localize("Lobby_Notify_Achievement_GetHero"),
                                                 hero ? hero->GetCardName() : std::string()));
                heroes.erase(heroes.begin());
                ShowCard(hero);
            }
            break;
        }
        case Type::ItemCombine: {
            // Recipe news leads to item making rather than to a reward, so the reward button gets
            // another label.
            if (eng::GuiLabel* confirm = m_lbRewardConfirm.Get()) {
                confirm->SetText(NUtil::Localize("Label_Making"));
            }
            Push3DLive(2);
            auto& recipes = NItemInven::Instance().ItemCombinePossibleList;
            if (!talk) {
                break;
            }
            // The first unseen recipe is kept for the text and the shortcut, and the same pass
            // marks each unseen one as seen. A recipe already held in m_itemCombineNotify is not
            // replaced.
            for (auto& recipe : recipes) {
                if (!recipe.m_LobbyNotify) {
                    if (!m_itemCombineNotify) {
                        m_itemCombineNotify = recipe;
                    }
                    recipe.m_LobbyNotify = true;
                }
            }
            // Either the recipe or its data may be absent; the item name in the text is then
            // empty.
            const std::shared_ptr<const NItemData> item =
                m_itemCombineNotify && m_itemCombineNotify->m_ItemCombine
                    ? m_itemCombineNotify->m_ItemCombine->m_ItemData
                    : nullptr;
            ShowTalk("Card_NS_11",
                     WithMore(eng::TextFormat::Format(NUtil::Localize("Lobby_Notify_ItemCombine"),
                                                      item ? item->GetItemNameNS() : std::string()),
                              recipes.size(), "Fomat_ItemCombine_Notice_Add"));
            break;
        }
        case Type::None:
            break;
    }
    // This has to follow the switch: clearing first would leave the cases nothing to read.
    ClearLobbyNotify();
    m_LobbyNotifyList.clear();
}

void NLobbyNotifyManagerGui::ClearLobbyNotify() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetNotifyUserLevel(false);
    }
    if (NAchieveInven* achieves = NAchieveInven::sm_Instance.Get()) {
        achieves->m_AchieveNotifyList.clear();
        achieves->m_SchoolNotifyList.clear();
    }
    NCardTroopInven::CardNotifyList().clear();
    // Recipes stay in their list and are only flagged, whereas the achievement, school and hero
    // lists are emptied.
    for (auto& recipe : NItemInven::Instance().ItemCombinePossibleList) {
        recipe.m_LobbyNotify = true;
    }
}

// Relies on m_CurrentNotifyType still naming the notice last played. OnClick_Ok resets it to None,
// for which nothing opens.
void NLobbyNotifyManagerGui::ShowAchieveReward() {
    switch (m_CurrentNotifyType) {
        case Type::UserLevelUp:
            // The post box opens on its gifts.
            NPostBoxGui::TRY_GROUP = NPostBoxGui::NPOST_TAB_GROUP::GIFT;
            QueuePopup(NPostBoxGui::kPath);
            break;
        case Type::Achievement: {
            if (!m_achievementNotify || !m_achievementNotify->m_Data) {
                break;
            }
            const NAchieveType type = m_achievementNotify->m_Data->m_AchieveType;
            if (type == NAchieveType::System) {
                QueuePopup(NPostBoxGui::kPath);
                break;
            }
            // The wanted page is stored before the dialog is queued, so it is in place when the
            // dialog opens. A type without a tab leaves the stored page alone, and the dialog is
            // queued all the same.
            if (const auto tab = AchieveTabOf(type); tab && NAchieveInven::sm_Instance) {
                NAchieveInven::sm_Instance->TryAchievePage = *tab;
            }
            QueuePopup(NAchieveDlgGui::kPath);
            break;
        }
        case Type::School:
            // If a school dialog is already registered, no second one is added; the queue is only
            // pushed on.
            if (!NAdventureSchoolDlgGui::sm_Instance) {
                QueuePopup(kSchoolPath);
            } else if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
                popups->PushPopup();
            }
            break;
        case Type::NewHero:
            // Calling an empty std::function throws, so the hook is tested first.
            if (sm_ChangeToHero) {
                sm_ChangeToHero();
            }
            break;
        case Type::ItemCombine: {
            const auto recipe = m_itemCombineNotify ? m_itemCombineNotify->m_ItemCombine : nullptr;
            // Without a kept recipe and its result item there is no page to choose, and the screen
            // does not change either.
            if (!recipe || !recipe->m_ItemData) {
                break;
            }
            NItemInven& items = NItemInven::Instance();
            // The lottery boxes' tab is not one the shortcut opens on.
            if (const auto page = NItemInven::ResultCategory(recipe->m_ItemData->m_ItemType);
                page && *page != NCombineCategory::Etc) {
                items.SetTryCombinePage(*page);
            }
            // Set even when no page was chosen above. Both requests come before the screen change,
            // so the item-make screen finds them waiting.
            items.SetTryCombineFilter(NCombineFilter::Possible);
            if (sm_ChangeToItemMake) {
                sm_ChangeToItemMake();
            }
            break;
        }
        case Type::None:
            break;
    }
}

void NLobbyNotifyManagerGui::Push3DLive(int idx) {
    // The old portrait plays its own fade-out. Dropping the reference lets later calls reach only
    // the new portrait.
    if (NTutoLive3DGui* shown = m_TutoLive3DGui.Get()) {
        shown->CloseLive3DGui();
        m_TutoLive3DGui.Reset();
    }
    eng::SceneObject* frame = m_FrameObj.Get();
    // Any index outside 0 to 2, or an empty path, ends here with the old portrait already closing,
    // so the popup is left without one. The range test must stay ahead of the array access in the
    // same condition.
    if (!frame || idx < 0 || idx >= static_cast<int>(m_3DLivePathList.size()) ||
        m_3DLivePathList[static_cast<std::size_t>(idx)].empty()) {
        return;
    }
    const auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(
        m_3DLivePathList[static_cast<std::size_t>(idx)], true, GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        return;
    }
    eng::SceneObject* portrait = loaded->Instantiate();
    portrait->SetParent(frame);
    // Scale 1 and position 0 are relative to the frame, so the portrait sits at the frame's
    // origin.
    portrait->SetLocalScale(eng::Vector3(1.0f));
    portrait->SetLocalPosition(eng::Vector3(0.0f));
    m_TutoLive3DGui = eng::Ref<NTutoLive3DGui>(portrait->GetComponent<NTutoLive3DGui>());
}

void NLobbyNotifyManagerGui::OnClick_Ok() {
    m_CurrentNotifyType = Type::None;
    PlayLobbyNotify();
}

// The shortcut goes first, as it reads the current notice type and the kept copies. PushPopup then
// queues this popup again only if there is news once more, and does not start the queue itself.
void NLobbyNotifyManagerGui::OnClick_GetPost() {
    ShowAchieveReward();
    PushPopup(false);
    OnClick_Close();
}

void NLobbyNotifyManagerGui::OnClick_Close() {
    if (NTutoLive3DGui* shown = m_TutoLive3DGui.Get()) {
        shown->CloseLive3DGui();
    }
    // With the reference gone, a second close cannot restart the portrait's fade-out.
    m_TutoLive3DGui.Reset();
    NGuiBase::OnClick_Close();
}

void NLobbyNotifyManagerGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NLobbyNotifyManagerGui>();
        NMessageBoxSlots::BuildFrame(root, *popup, 700, 400);
        // Push3DLive picks portraits by position, so the order must match its callers: 0 level-up,
        // 1 news, 2 item making. std::copy does not check the destination's size; both arrays hold
        // three entries and must grow together.
        std::copy(NTutoLive3DGui::kLobbyPortraitPaths.begin(), NTutoLive3DGui::kLobbyPortraitPaths.end(),
                  popup->m_3DLivePathList.begin());
        popup->m_FrameObj =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Frame", -220.0f, 40.0f));
        eng::SceneObject* talkObject = NMessageBoxSlots::AddChild(root, "TalkFrame", 100.0f, 60.0f);
        auto* talk = talkObject->AddComponent<NTutoTalkFrameGui>();
        talk->m_txTalkName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*talkObject, "lbName", 80.0f));
        talk->m_txTalkBalloon =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*talkObject, "lbTalk", 0.0f));
        popup->m_TutoTalkFrameGui = eng::Ref<NTutoTalkFrameGui>(talk);
        // The buttons name their handlers by string, matching the ENG_OP entries in the header;
        // renaming a handler means changing both.
        auto* confirm = NMessageBoxSlots::AddButton(root, "Btn_GetPost", -120.0f, -150.0f, popup,
                                                    "OnClick_GetPost", "Label_Confirm_Reward");
        // Kept so that PlayLobbyNotify can relabel the button for recipe news.
        popup->m_lbRewardConfirm =
            eng::Ref<eng::GuiLabel>(confirm->Owner().GetComponentInChildren<eng::GuiLabel>(true));
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 120.0f, -150.0f, popup, "OnClick_Ok", "Tag_Confirm");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 320.0f, 170.0f, popup, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kCardNotifyPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
}
