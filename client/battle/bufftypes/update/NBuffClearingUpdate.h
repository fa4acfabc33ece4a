#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that keep stripping buffs off their carrier while they last: jails and invalidations take its
// beneficial buffs (PurgeBufff hurting it for each strip), shields and purifications its removable
// debuffs, some only in their activated form behind a skill-ready or low-life holder.
class NBuffClearingUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

    // What one kind strips, and what it shows for it.
    enum class Clears : unsigned char { Beneficial, Debuffs };
    enum class Form : unsigned char { Any, ActiveOnly };
    enum class Effect : unsigned char {
        None,
        KeptAutoDestroy,
        KeptOnCarrier,
        KeptNoParent,
        EveryClearNoParent
    };
    enum class Banner : unsigned char { ZeroDeBuff, ZeroBuff, Stacks, ZeroOwnKind };
    enum class Holder : unsigned char { None, SkillReady, LowLife };
    struct Params {
        Clears clears = Clears::Beneficial;
        Form form = Form::Any;
        // The effect spawned before the banner when it clears (after it for the two shields).
        Effect effect = Effect::None;
        bool effectAfterBanner = false;
        Banner banner = Banner::ZeroDeBuff;
        bool itemPostfix = false;
        // PurgeBufff hurts its carrier for every update in which it cleared.
        bool purgeDamage = false;
        Holder holder = Holder::None;
    };
    // The parameters of one kind; a kind outside the family reads the jail's.
    static Params ParamsOf(int kind);

private:
    static void Clear(NRealTurnBuffInstance& inst, const Params& params);
    static void SkillReadyHolder(NRealTurnBuffInstance& inst);
    static void LowLifeHolder(NRealTurnBuffInstance& inst);
};
