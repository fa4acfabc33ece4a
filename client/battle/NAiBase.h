#pragma once

#include <string>
#include <string_view>

struct NSkillData;

// A unit's AI and its animation control. The skill text asks it whether a skill is the unit's ultimate;
// the screens that pose a unit (the lobby, the result panels) set its animation parameters and states.
class NAiBase {
public:
    virtual ~NAiBase() = default;

    // The skill row id of the unit's ultimate skill; 0 when it has none.
    int m_UltimateSkillIndex = 0;

    virtual bool IsUltimateSkill(const NSkillData& skill) const;

    // The animation parameters, as the unit's animator reads them.
    void AniState_Damage(int state) { m_AniDamage = state; }
    void AniState_Skill(int state) { m_AniSkill = state; }
    void AniState_Social(int state) { m_AniSocial = state; }
    void AniState_Stand(int state) { m_AniStand = state; }
    void AniState_Stun(bool stun) { m_AniStun = stun; }
    // Plays the named state on the layer from the normalised time.
    void PlayAniState(std::string_view state, int layer, float time);

    int AniDamage() const { return m_AniDamage; }
    int AniSkill() const { return m_AniSkill; }
    int AniSocial() const { return m_AniSocial; }
    int AniStand() const { return m_AniStand; }
    bool AniStun() const { return m_AniStun; }
    const std::string& PlayingState() const { return m_PlayingState; }
    int PlayingLayer() const { return m_PlayingLayer; }
    float PlayingTime() const { return m_PlayingTime; }

private:
    int m_AniDamage = 0;
    int m_AniSkill = 0;
    int m_AniSocial = 0;
    int m_AniStand = 0;
    bool m_AniStun = false;
    std::string m_PlayingState;
    int m_PlayingLayer = 0;
    float m_PlayingTime = 0.0f;
};
