#include "client/heroes/NPanelDeckAbilityGuiDlg.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/results/NDeckAbilityGui.h"
#include "client/battle/screen/results/NDeckDamageLogGui.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelDeckAbilityGuiDlg::Awake() {
    sm_Instance = eng::Ref<NPanelDeckAbilityGuiDlg>(this);
}

void NPanelDeckAbilityGuiDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelDeckAbilityGuiDlg::OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType,
                                              NPlayer* nPlayer, int dealValue,
                                              const NSkillInstance* skillInst) {
    if (!nPlayer) {
        return;
    }
    const bool user = nPlayer->TeamFlag() == NTeamFlag::User;
    DamageLog deal{eng::Ref<NPlayer>(attPlayer), vitalDealType, eng::Ref<NPlayer>(nPlayer), dealValue};
    std::deque<DamageLog>& kept = user ? m_UserDamageLog : m_EnemyDamageLog;
    // The dialog keeps as many deals as its logs show, however long it stays open.
    if (kept.size() > static_cast<std::size_t>(NDeckDamageLogGui::kMaxLines)) {
        kept.pop_front();
    }
    kept.push_back(std::move(deal));
    if (NDeckDamageLogGui* log = (user ? m_DeckDamageLogGui : m_EnemyDamageLogGui).Get()) {
        log->OnNotify_Damage(attPlayer, vitalDealType, nPlayer, dealValue, skillInst);
    }
}

void NPanelDeckAbilityGuiDlg::Update() {
    const NCardManager* deck = NDeckManager::sm_Instance.Get();
    const NCardManager* enemy = NEnemyManager::sm_Instance.Get();
    const auto follow = [](NDeckAbilityGui* page, const NCardManager* side) {
        if (page && side && page->Owner().ActiveInHierarchy()) {
            page->UpdateDeckAbilityGui(side->m_PlayerList);
        }
    };
    follow(m_DeckAbilityGui.Get(), deck);
    follow(m_EnemyAbilityGui.Get(), enemy);
    const auto total = [](NDeckDamageLogGui* log, const NCardManager* side) {
        eng::GuiLabel* label = log ? log->m_TotalDamage.Get() : nullptr;
        if (label) {
            label->SetText(std::to_string(TotalDamage(side)));
        }
    };
    total(m_DeckDamageLogGui.Get(), deck);
    total(m_EnemyDamageLogGui.Get(), enemy);
}

std::int64_t NPanelDeckAbilityGuiDlg::TotalDamage(const NCardManager* side) {
    std::int64_t sum = 0;
    if (!side) {
        return sum;
    }
    for (const std::shared_ptr<NPlayerStateInfo>& record : side->m_PlayerList) {
        if (record) {
            sum += record->m_AttAd + record->m_AttAp;
        }
    }
    return sum;
}

void NPanelDeckAbilityGuiDlg::OpenPlayerDetailDlg(NPlayer* nPlayer) {
    m_DetailPlayer = eng::Ref<NPlayer>(nPlayer);
}
