#include "client/model/modes/NCrystalInven.h"

#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/model/NSessionStores.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void NCrystalInven::Awake() {
    sm_Instance = eng::Ref<NCrystalInven>(this);
    TakeChapterTable();
}

// The chapter table lives below this store and knows nothing of it: the records are made from its rows
// when the store starts and again before the first write after the table was read.
void NCrystalInven::TakeChapterTable() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_Records.empty() || !data || !data->m_ChapterDataLoad) {
        return;
    }
    // Chapters are looked up by number: a gap in the numbering still leaves the highest one a record.
    int count = static_cast<int>(data->m_ChapterDataMap.Size());
    for (const auto& entry : data->m_ChapterDataMap) {
        count = std::max(count, entry.second->m_ChapterIndex);
    }
    InitCrystalChapterInfo(count);
}

void NCrystalInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCrystalInven::InitCrystalChapterInfo(int count) {
    if (count < 1) {
        return;
    }
    m_Records.assign(static_cast<std::size_t>(count), Record{});
}

void NCrystalInven::Clear() {
    std::ranges::fill(m_Records, Record{});
}

// Chapters are numbered from 1 and the last chapter has its record like every other.
const NCrystalInven::Record* NCrystalInven::Find(int chapter) const {
    if (chapter < 1 || chapter > static_cast<int>(m_Records.size())) {
        return nullptr;
    }
    return &m_Records[static_cast<std::size_t>(chapter - 1)];
}

NCrystalInven::Record* NCrystalInven::Find(int chapter) {
    return const_cast<Record*>(std::as_const(*this).Find(chapter));
}

void NCrystalInven::SetCrystalChargePoint(int chapter, int point) {
    TakeChapterTable();
    if (Record* record = Find(chapter)) {
        record->m_ChargePoint = point;
    }
}

void NCrystalInven::SetCrystalEnterTime(int chapter, eng::DateTime time) {
    TakeChapterTable();
    if (Record* record = Find(chapter)) {
        record->m_EntranceTime = time;
    }
}

int NCrystalInven::GetCrystalChargePoint(int chapter) const {
    const Record* record = Find(chapter);
    return record ? record->m_ChargePoint : 0;
}

eng::DateTime NCrystalInven::GetCrystalEnterTime(int chapter) const {
    const Record* record = Find(chapter);
    return record ? record->m_EntranceTime : NUtil::ServerNow();
}

bool NCrystalInven::GetEnterEnableCrystal(int chapter) const {
    const Record* record = Find(chapter);
    return record && record->m_EntranceTime > NUtil::ServerNow();
}

std::string NCrystalInven::RemainTimeText(eng::TimeSpan remaining) {
    const std::int64_t seconds = std::max<std::int64_t>(0, remaining.Ticks() / eng::TimeSpan::TicksPerSecond);
    const std::int64_t hours = seconds / 3600;
    std::string parts = eng::TextFormat::Format(
        "{0} {1}",
        eng::TextFormat::Format(NUtil::Localize("Time_Value_D2_Minute"), static_cast<int>(seconds / 60 % 60)),
        eng::TextFormat::Format(NUtil::Localize("Time_Value_D2_Second"), static_cast<int>(seconds % 60)));
    // An hour or more left must not read as a few minutes.
    if (hours > 0) {
        parts = eng::TextFormat::Format(NUtil::Localize("Time_Value_Hour"), hours) + " " + parts;
    }
    return eng::TextFormat::Format(NUtil::Localize("Format_Remaind"), parts);
}

std::string NCrystalInven::ChargeText(int charge) {
    return eng::TextFormat::Format("{0}%", charge);
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCrystalInvenStore{11, "NCrystalInven",
                                                     &NSessionStores::ClearInstance<NCrystalInven>};
