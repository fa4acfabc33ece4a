/*
 * Reveals the heroes and items that NShopInven holds for presentation. Start launches CoPresent,
 * which moves m_SummonState from 0 to 1, waits in game time between reveals and ends at 2, the
 * state that again and ok wait for. Skip only raises the global time scale, so the same steps run
 * sooner. The ten-draw screen shares the layout and the task, but reveals one result at a time and
 * ignores a skip after the end.
 */
#include "client/shop/lottery/NSceneLotteryRootGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/shop/lottery/NLotteryManager.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NSceneLotteryRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneLotteryRootGui>(this);
}

void NSceneLotteryRootGui::Start() {
    NGuiBase::Start();
    StartTask(CoPresent(), "CoPresent");
}

void NSceneLotteryRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::vector<std::shared_ptr<NCardInstance>> NSceneLotteryRootGui::PresentedHeroes() {
    std::vector<std::shared_ptr<NCardInstance>> heroes;
    for (const auto& hero : NShopInven::Instance().m_TryShopCards) {
        // Empty slots are dropped, so a position in this list may differ from the position in the
        // store.
        if (hero) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

std::vector<std::string> NSceneLotteryRootGui::PresentedNames() {
    const NShopInven& shop = NShopInven::Instance();
    std::vector<std::string> names;
    // Heroes have to come first and in this order: ShowResults uses one index for both the name
    // and the hero card of a line.
    for (const auto& hero : PresentedHeroes()) {
        names.push_back(hero->GetCardName());
    }
    for (const auto& item : shop.m_TryShopItems) {
        if (item) {
            // A count of 3 adds " x3" to the name; a single item shows its name alone.
            names.push_back(item->ItemCount() > 1 ? eng::TextFormat::Format("{0} x{1}", item->GetItemName(),
                                                                             item->ItemCount())
                                                  : item->GetItemName());
        }
    }
    return names;
}

void NSceneLotteryRootGui::ShowResults(std::size_t count) {
    const std::vector<std::string> names = PresentedNames();
    for (std::size_t i = 0; i < m_TxResults.size(); ++i) {
        if (eng::GuiLabel* label = m_TxResults[i].Get()) {
            // Lines beyond the count or the list are emptied, not skipped, so no old text stays on
            // them.
            label->SetText(i < count && i < names.size() ? names[i] : std::string());
        }
    }
    const std::vector<std::shared_ptr<NCardInstance>> heroes = PresentedHeroes();
    for (std::size_t i = 0; i < m_CardResults.size(); ++i) {
        NUpdateCardInstInfo* card = m_CardResults[i].Get();
        if (!card) {
            continue;
        }
        const bool shown = i < count && i < heroes.size();
        card->Owner().SetActive(shown);
        if (shown) {
            card->SetCard_Inst(heroes[i]);
        }
    }
}

eng::Task NSceneLotteryRootGui::CoPresent() {
    NLotteryManager* manager = NLotteryManager::sm_Instance.Get();
    if (manager) {
        manager->SetPresentCut(true);
    }
    m_SummonState = 1;
    if (eng::GuiLabel* label = m_TxState.Get()) {
        label->SetText("Summoning");
    }
    // The total is taken once, while ShowResults reads the store anew at each step and therefore
    // checks its own bounds.
    const std::size_t total = PresentedNames().size();
    // The reveal runs on game time, so a raised time scale hurries it.
    if (m_RevealOneByOne) {
        // Starts at 1 because the value is how many results show, not an index. Ten results take
        // ten seconds at normal speed and two and a half at scale 4; with none there is no wait.
        for (std::size_t shown = 1; shown <= total; ++shown) {
            co_await eng::Seconds(kRevealSeconds);
            ShowResults(shown);
        }
    } else {
        co_await eng::Seconds(kRevealSeconds);
    }
    // For the all-at-once screen this is the first drawing of the results; after the one-by-one
    // loop it repeats the last step.
    ShowResults(total);
    m_SummonState = 2;
    NShopPackageInven::Instance().Show_CRM_From_Lottery();
    // Undoes a skip once the reveal is over, since the time scale applies to the whole game and
    // not just to this screen.
    eng::Time::SetTimeScale(1.0f);
    if (eng::GuiLabel* label = m_TxState.Get()) {
        label->SetText("Done");
    }
    // Fetched again because the manager may have been destroyed during the waits, which would
    // leave the earlier pointer dangling.
    if ((manager = NLotteryManager::sm_Instance.Get())) {
        manager->SetPresentCut(false);
    }
}

void NSceneLotteryRootGui::OnClick_Skip() {
    eng::Time::SetTimeScale(kSkipTimeScale);
}

void NSceneLotteryRootGui::OnClick_Again() {
    const NShopInven& shop = NShopInven::Instance();
    // Only a summon bought in the summon shop can be repeated, once the presentation has ended.
    if (m_SummonState < 2 || shop.LotteryFrom != InLotteryForm::Shop || !shop.m_TryShopProductInst) {
        return;
    }
    // Passes on the product and the serial-sale flag that the store kept from the summon just
    // shown.
    NPanelProductPurchaseGui::GlobalShopPurchanse(shop.m_TryShopProductInst, shop.m_TrySerialSale, nullptr);
}

void NSceneLotteryRootGui::OnClick_Ok() {
    // Ok cannot cut the reveal short; it leads back only once all results show.
    if (m_SummonState < 2) {
        return;
    }
    if (NLotteryManager* manager = NLotteryManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

namespace {

// A result line's hero card: the hero's picture takes the touch, and a tap on it is the card's tap. Hidden
// until the line reveals a hero.
NUpdateCardInstInfo* AddResultCard(eng::SceneObject& root, const std::string& name, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, -290.0f, y);
    auto* picture = object->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(36, 36);
    picture->SetCollider(true);
    auto* card = object->AddComponent<NUpdateCardInstInfo>();
    card->SpIcon = eng::Ref<eng::GuiSprite>(picture);
    object->AddComponent<eng::GuiButton>()->onClick.emplace_back(card, "OnClick_Pic");
    object->SetActive(false);
    return card;
}

}  // namespace

void NSceneLotteryRootGui::RegisterLayout(eng::SceneObject& root) {
    m_TxState = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxState", 300.0f));
    for (std::size_t i = 0; i < kMaxResults; ++i) {
        const std::string name = "TxResult" + std::to_string(i + 1);
        // Lines run downwards in steps of 40, from 240 for the first to -160 for the eleventh,
        // which keeps them above the buttons at -300.
        const float y = 240.0f - 40.0f * static_cast<float>(i);
        m_TxResults.emplace_back(NMessageBoxSlots::AddLabel(root, name.c_str(), y));
        // Label and card are appended in the same pass, so index i means the same line in both
        // vectors.
        m_CardResults.emplace_back(AddResultCard(root, "Card" + std::to_string(i + 1), y));
    }
    NMessageBoxSlots::AddButton(root, "Btn_Skip", 500.0f, 300.0f, this, "OnClick_Skip", "Tag_Skip");
    NMessageBoxSlots::AddButton(root, "Btn_Again", -150.0f, -300.0f, this, "OnClick_Again", "Tag_Again");
    NMessageBoxSlots::AddButton(root, "Btn_Ok", 150.0f, -300.0f, this, "OnClick_Ok", "Tag_Confirm");
}

void NSceneLotteryRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NSceneLotteryRootGui>()->RegisterLayout(root);
    });
}

void NSceneLottery10RootGui::Awake() {
    NSceneLotteryRootGui::Awake();
    // Set in Awake because Start launches CoPresent, which reads the flag to choose how it
    // reveals.
    m_RevealOneByOne = true;
}

void NSceneLottery10RootGui::OnClick_Skip() {
    // At state 2 CoPresent has already put the time scale back to 1, and a later skip would raise
    // it again with no reveal left to hurry.
    if (m_SummonState <= 1) {
        NSceneLotteryRootGui::OnClick_Skip();
    }
}

void NSceneLottery10RootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NSceneLottery10RootGui>()->RegisterLayout(root);
    });
}
