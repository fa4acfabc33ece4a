#pragma once

#include "client/data/WealthType.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string>

// The auto-charging state of one currency. The server does the charging: this object only knows the cap, the
// interval and the next charge time, and asks the server for the current count once that time has passed.
class WealthInfo {
public:
    WealthInfo(::WealthType type, std::uint32_t maxCount, std::uint32_t autoChargeMaxCount,
               double intervalSeconds);
    virtual ~WealthInfo() = default;
    WealthInfo(const WealthInfo&) = delete;
    WealthInfo& operator=(const WealthInfo&) = delete;

    ::WealthType WealthType() const { return m_WealthType; }
    // Every kind refills by itself up to its cap.
    virtual bool IsAutoCharge() const { return true; }
    // The count grouped by threes; below the cap "{0}/{1}" with the cap written plainly.
    virtual std::string DisplayCount() const;
    // The time to the next charge as a short time text while below the cap; empty at or above it.
    virtual std::string DisplayTime() const;
    // The next charge is one interval plus the server's wait after that time.
    virtual void Update_NextTime(eng::DateTime prep_update_time);
    // The count a sync answer gave, stored where the kind keeps it.
    virtual void OnRecv_Count(int count) = 0;
    // Synchronised with the server at least once.
    bool IsReady() const { return m_IsReady; }
    void SetIsReady(bool ready) { m_IsReady = ready; }
    std::uint32_t Count() const { return m_Count; }
    // Dropping from the cap (or above) to below it starts the charge timer.
    void SetCount(std::uint32_t count);
    std::uint32_t MaxCount() const { return m_MaxCount; }
    std::uint32_t AutoChargeMaxCount() const { return m_AutoChargeMaxCount; }
    void SetAutoChargeMaxCount(std::uint32_t count) { m_AutoChargeMaxCount = count; }
    // Seconds per charged unit.
    double AutoCharge() const { return m_Interval.TotalSeconds(); }
    // A sync request is in flight.
    bool IsLock() const { return m_IsLock; }
    void SetIsLock(bool locked) { m_IsLock = locked; }
    // Due for a sync: just made (or a failed sync waits out its retry), or below the cap with the next charge
    // time not after now.
    bool IsDirty(eng::DateTime now) const;
    // Keeps the next charge time at most one interval plus the server's wait ahead of now.
    void Update_RemainedTime(eng::DateTime now);
    // Time left until the next charge (zero once it is due).
    eng::TimeSpan RemainedUpdaetTime(eng::DateTime now) const;
    eng::TimeSpan RemainedUpdaetTime() const;
    // The span the last tick left, as the counters show it.
    eng::TimeSpan LastRemainedTime() const { return m_RemainedUpdaetTime; }
    eng::DateTime NextUpdateTime() const { return m_NextUpdateTime; }
    void SetNextUpdateTime(eng::DateTime time) { m_NextUpdateTime = time; }
    eng::DateTime LastUpdateTime() const { return m_LastUpdateTime; }

    // Asks the server for the current count, without covering the screen; nothing without a session.
    void Request_WealthInfo();
    // What a sync reply does: the server's count (the crystal and dagger through the account's setters), the
    // ready mark, the last and next charge times; still due means another try 10 seconds later.
    void OnSyncReply(std::uint32_t count, eng::DateTime lastUpdateTime, eng::DateTime now);
    // A failed sync unlocks and, below the cap, tries again 10 seconds later; at the cap it waits until
    // something marks it due.
    void OnSyncFailed(eng::DateTime now);

    static constexpr double kRetrySeconds = 10.0;

    // A sync answer was applied: the top menu, a room above the model, redraws its charge counters.
    static inline eng::Hooks<> sm_OnSynced;

protected:
    // Stores the count without the charge-cycle test of SetCount.
    void StoreCount(std::uint32_t count) { m_Count = count; }

private:
    eng::TimeSpan Lead() const;

    ::WealthType m_WealthType;
    std::uint32_t m_MaxCount;
    std::uint32_t m_AutoChargeMaxCount;
    eng::TimeSpan m_Interval;
    std::uint32_t m_Count = 0;
    bool m_IsReady = false;
    bool m_IsLock = false;
    bool m_IsDirty = true;
    // The time span the last tick found to the next charge.
    eng::TimeSpan m_RemainedUpdaetTime;
    eng::DateTime m_NextUpdateTime;
    eng::DateTime m_LastUpdateTime;
};
