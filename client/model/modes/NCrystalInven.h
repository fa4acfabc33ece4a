#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <string>
#include <vector>

// The crystal dungeons' state by chapter: the charge point (0 to 100) that opens a chapter's dungeon and the
// time until which an entered dungeon stays open. Only the replies write it; the client never changes a
// charge or a time on its own.
class NCrystalInven : public eng::Component {
    ENG_CLASS(NCrystalInven, eng::Component)
public:
    struct Record {
        int m_ChargePoint = 0;
        eng::DateTime m_EntranceTime = eng::DateTime::MinValue();
    };

    static inline eng::Ref<NCrystalInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // One record per chapter, chapters 1 to count, made from the chapter table's rows.
    void InitCrystalChapterInfo(int count);
    // Every record back to charge 0 and closed: the next account starts from the server's values.
    void Clear();

    // A chapter without a record is ignored.
    void SetCrystalChargePoint(int chapter, int point);
    void SetCrystalEnterTime(int chapter, eng::DateTime time);
    // 0 for a chapter without a record.
    int GetCrystalChargePoint(int chapter) const;
    // Without a record: now, so that the dungeon reads as closed.
    eng::DateTime GetCrystalEnterTime(int chapter) const;
    // Whether the chapter's dungeon is open now; it closes by itself once its time passes.
    bool GetEnterEnableCrystal(int chapter) const;
    NLevelOfDifficulty GetCrystalLastDifficult(int) const { return NLevelOfDifficulty::Easy; }

    int ChapterCount() const { return static_cast<int>(m_Records.size()); }

    // The remaining open time as the gauge and the dialog show it ("Format_Remaind" of minutes and seconds,
    // with the hours in front once there is at least one).
    static std::string RemainTimeText(eng::TimeSpan remaining);
    // The charge as a percentage label: "{0}%".
    static std::string ChargeText(int charge);

private:
    void TakeChapterTable();
    const Record* Find(int chapter) const;
    Record* Find(int chapter);

    std::vector<Record> m_Records;
};

ENG_OPERATIONS(NCrystalInven)
