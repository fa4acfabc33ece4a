/*
 * Decides which product offers may pop up: candidates are filtered as they are added, stages are
 * checked on request, and not-today marks are kept in the saved settings. Saving, clearing and
 * testing a mark build the same two keys, one from the offer's group and one from the candidate's
 * product, so the marks do not depend on this object and are shared by offers with the same group
 * or product.
 */
#include "client/data/NCRMProductData.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <optional>
#include <string_view>

void NCRMProductData::AddScene(NSceneStage stage) {
    if (std::find(m_ShowSceneState.begin(), m_ShowSceneState.end(), stage) == m_ShowSceneState.end()) {
        m_ShowSceneState.push_back(stage);
    }
}

void NCRMProductData::AddDetailData(std::shared_ptr<NCRMProductDetail> data, NDataManager& manager) {
    if (!data || data->m_ShowChance <= 0.0f || data->m_GuiPath.empty()) {
        return;
    }
    // The selling state is read once, here; a product that stops selling later keeps its place in
    // m_Details.
    std::shared_ptr<const NProductData> product = manager.FindProductData(data->m_ProductId);
    if (!product || (product->m_SellingState != NSellingState::Selling &&
                     product->m_SellingState != NSellingState::ApproachingSoldOut)) {
        return;
    }
    m_Details.push_back(std::move(data));
}

bool NCRMProductData::ShowScene(NSceneStage stage) const {
    switch (stage) {
        case NSceneStage::SceneStage_None:
        case NSceneStage::SceneStage_Logo:
        case NSceneStage::SceneStage_Patch:
        case NSceneStage::SceneStage_Title:
        case NSceneStage::SceneStage_LobbyLoading:
        case NSceneStage::SceneStage_GameLoading:
        case NSceneStage::SceneStage_CutSceneLoading:
        case NSceneStage::SceneStage_GameViewLoading:
        case NSceneStage::SceneStage_RegistLoading:
        case NSceneStage::SceneStage_Regist:
        case NSceneStage::SceneStage_ShowcaseLoading:
        case NSceneStage::SceneStage_Showcase:
            return false;
        default:
            break;
    }
    // The stages above have already returned false, so listing one of them in m_ShowSceneState has
    // no effect.
    return m_ShowSceneState.empty() ||
           std::find(m_ShowSceneState.begin(), m_ShowSceneState.end(), stage) != m_ShowSceneState.end();
}

namespace {

// The form a not-today mark is saved in: the local date and time.
constexpr std::string_view kMarkFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace

bool NCRMProductData::IsMarkedToday(const std::string& key) {
    if (key.empty()) {
        return false;
    }
    std::string saved = eng::Settings::Main().GetString(key);
    if (saved.empty()) {
        return false;
    }
    std::optional<eng::DateTime> mark = eng::DateTime::ParseExact(saved, kMarkFormat);
    if (!mark) {
        return false;
    }
    eng::DateTime today = eng::DateTime::Now();
    // Compares calendar days, not elapsed time: a mark set at 23:59 no longer counts one minute
    // later.
    return mark->Year() == today.Year() && mark->Month() == today.Month() && mark->Day() == today.Day();
}

// True means the candidate may still be shown. A group id below 1 gives an empty key, which
// IsMarkedToday reports as unmarked, so then the product's own mark decides alone.
bool NCRMProductData::IsNotWatchToday(const NCRMProductDetail* detail) const {
    if (!detail) {
        return false;
    }
    return !IsMarkedToday(WatchTodayKey()) && !IsMarkedToday(WatchTodayKey(detail));
}

std::string NCRMProductData::WatchTodayKey() const {
    if (m_ShowGroupId < 1) {
        return {};
    }
    return eng::TextFormat::Format("CRM_VIEW_TIME_GROUP_{0}", m_ShowGroupId);
}

std::string NCRMProductData::WatchTodayKey(const NCRMProductDetail* detail) {
    if (!detail) {
        return {};
    }
    return eng::TextFormat::Format("CRM_VIEW_TIME_PRODUCT_{0}", detail->m_ProductId);
}

void NCRMProductData::SaveNotWatchToday(const NCRMProductDetail* detail) const {
    // One time is taken for both keys, written in the very format IsMarkedToday parses; a mark in
    // another form would read as unmarked.
    std::string now = eng::DateTime::Now().ToString(kMarkFormat);
    for (const std::string& key : {WatchTodayKey(), WatchTodayKey(detail)}) {
        if (!key.empty()) {
            eng::Settings::Main().SetString(key, now);
        }
    }
}

void NCRMProductData::ClearNotWatchToday(const NCRMProductDetail* detail) const {
    for (const std::string& key : {WatchTodayKey(), WatchTodayKey(detail)}) {
        if (!key.empty()) {
            // The key stays with an empty value, which IsMarkedToday treats as no mark.
            eng::Settings::Main().SetString(key, "");
        }
    }
}
