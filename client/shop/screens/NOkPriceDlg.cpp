/*
 * Shows a price with one confirming button. The opener calls Push, then fills in the texts, prices
 * and event; Start binds the labels by name and draws everything through UpdateOkPriceDlg. Prices
 * gather in a map with one entry per wealth, of which a single one is displayed by a fixed
 * priority. Changes made after Start need another UpdateOkPriceDlg to become visible.
 */
#include "client/shop/screens/NOkPriceDlg.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <functional>
#include <utility>

namespace {

void ShowSprite(const eng::Ref<eng::GuiSprite>& sprite, bool shown) {
    if (eng::GuiSprite* live = sprite.Get()) {
        // Switches the sprite's whole object, so anything beneath it is shown or hidden too.
        live->Owner().SetActive(shown);
    }
}

// Every object of the tree, root first.
void ForEach(eng::SceneObject& object, const std::function<void(eng::SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForEach(*object.GetChild(i), visit);
    }
}

}  // namespace

NOkPriceDlg* NOkPriceDlg::Push() {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    // Null when no object could be pushed or when it lacks this component, so the opener has to
    // check before filling it in.
    return object ? object->GetComponent<NOkPriceDlg>() : nullptr;
}

void NOkPriceDlg::SetEvent(eng::Component* callObj, std::string_view callFunc) {
    m_EventDelegate = NMessageBoxSlots::MakeRecord(callObj, callFunc);
}

void NOkPriceDlg::AddPrice(WealthType wealth, int count) {
    if (wealth == WealthType::None) {
        return;
    }
    // try_emplace leaves an existing entry untouched and reports that nothing was added; the count
    // is then summed. Gold 100 followed by gold 50 ends as one entry of 150.
    auto [entry, added] = m_Prices.try_emplace(wealth, NPrice{wealth, count});
    if (!added) {
        entry->second.m_Price += count;
    }
}

const NOkPriceDlg::NPrice* NOkPriceDlg::GetPrice(WealthType wealth) const {
    auto found = m_Prices.find(wealth);
    // Points into the map itself. Later AddPrice calls leave the pointer valid, but may change the
    // amount behind it.
    return found == m_Prices.end() ? nullptr : &found->second;
}

std::vector<std::pair<WealthType, int>> NOkPriceDlg::Prices() const {
    std::vector<std::pair<WealthType, int>> prices;
    for (const auto& [type, price] : m_Prices) {
        prices.emplace_back(type, price.m_Price);
    }
    return prices;
}

void NOkPriceDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NOkPriceDlg>(this);
}

void NOkPriceDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken over the registration, which must then stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NOkPriceDlg::Start() {
    NGuiBase::Start();
    // Pairs each object name with the member that receives its label; a renamed template object
    // must be renamed here too.
    const std::pair<const char*, eng::Ref<eng::GuiLabel>*> labels[] = {
        {"txCaption", &m_txCaption}, {"txBtnDesc", &m_txBtnDesc}, {"txContent", &m_txContent},
        {"txPrice", &m_txPrice}};
    // The whole tree is walked without stopping at a match, so of several labels with the same
    // name the last one visited is kept.
    ForEach(Owner(), [&labels](eng::SceneObject& object) {
        for (const auto& [name, slot] : labels) {
            if (object.Name() != name) {
                continue;
            }
            if (eng::GuiLabel* label = object.GetComponent<eng::GuiLabel>()) {
                *slot = eng::Ref<eng::GuiLabel>(label);
            } else {
                // Logged when an object has the name but no label. A name that is absent from the
                // tree is not reported.
                eng::Log::Info(std::string("NOkPriceDlg::") + name + " cant find");
            }
        }
    });
    // Has to follow the search, since the texts are written through the labels it found.
    UpdateOkPriceDlg();
}

void NOkPriceDlg::UpdateOkPriceDlg() {
    NMessageBoxSlots::WriteLabel(m_txCaption, m_strCaption);
    NMessageBoxSlots::WriteLabel(m_txBtnDesc, m_strBtnDesc);
    NMessageBoxSlots::WriteLabel(m_txContent, m_strContent);
    // The order is the priority. With gold 500 and honor 20 listed, ruby is not found, gold is
    // taken and honor stays undisplayed.
    const std::pair<WealthType, const eng::Ref<eng::GuiSprite>*> order[] = {
        {WealthType::Ruby, &m_spJewel}, {WealthType::Gold, &m_spGold}, {WealthType::Honor, &m_spHonor}};
    const NPrice* shown = nullptr;
    const eng::Ref<eng::GuiSprite>* sprite = nullptr;
    for (const auto& [type, icon] : order) {
        // The assignment inside the condition leaves shown null when no wealth matches. A listed
        // price of 0 still counts as found, because the pointer is tested and not the amount.
        if ((shown = GetPrice(type)) != nullptr) {
            sprite = icon;
            break;
        }
    }
    for (const auto& entry : order) {
        // Compares addresses of the members, so at most one sprite matches. With no price found
        // sprite is null and all three are hidden.
        ShowSprite(*entry.second, entry.second == sprite);
    }
    NMessageBoxSlots::WriteLabel(m_txPrice, shown ? NUtil::GetMoneyString(NEncoder::Int32ToStr(shown->m_Price)) : std::string());
}

void NOkPriceDlg::OnClick_Ok() {
    // Emptied before it runs, so an event that leads back here cannot execute twice.
    NMessageBoxSlots::Record event = std::exchange(m_EventDelegate, std::nullopt);
    if (event) {
        event->Execute();
    }
    OnClick_Close();
}

void NOkPriceDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NOkPriceDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        NMessageBoxSlots::AddLabel(root, "txCaption", 120.0f);
        NMessageBoxSlots::AddLabel(root, "txContent", 40.0f);
        NMessageBoxSlots::AddLabel(root, "txPrice", -40.0f);
        const std::pair<const char*, eng::Ref<eng::GuiSprite> NOkPriceDlg::*> sprites[] = {
            {"spJewel", &NOkPriceDlg::m_spJewel}, {"spGold", &NOkPriceDlg::m_spGold},
            {"spHonor", &NOkPriceDlg::m_spHonor}};
        for (const auto& [name, slot] : sprites) {
            eng::SceneObject* icon = eng::SceneObject::Create(name, &root);
            // The three icons share one spot beside the price, which works because
            // UpdateOkPriceDlg shows no more than one of them.
            icon->SetLocalPosition({-90.0f, -40.0f, 0.0f});
            auto* sprite = icon->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(40, 40);
            dialog->*slot = eng::Ref<eng::GuiSprite>(sprite);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -110.0f, dialog, "OnClick_Ok", "txBtnDesc");
    });
}
