/*
 * Keeps a unit's AI state and its last requested animation as plain values, and gives fixed
 * answers where a derived AI would navigate or play skills. The SetAiState methods record which
 * state was asked for and ignore the target they are given.
 */
#include "client/battle/NAiBase.h"

#include "client/data/NSkillData.h"

// The zero check matters because 0 means no ultimate; without it a skill whose index is 0 would
// match on such a unit.
bool NAiBase::IsUltimateSkill(const NSkillData& skill) const {
    return m_UltimateSkillIndex != 0 && skill.m_SkillIndex == m_UltimateSkillIndex;
}

void NAiBase::PlayAniState(std::string_view state, int layer, float time) {
    // Copied into a string because the view may not outlive the call.
    m_PlayingState = std::string(state);
    m_PlayingLayer = layer;
    m_PlayingTime = time;
}

void NAiBase::BuildAi(const NCardInstance* /*cardInst*/) {}

void NAiBase::UpdateAi() {}

// Clears the queued state as well as the current one; the other setters leave m_NextAiState as it
// is.
void NAiBase::SetAiState_None() {
    m_AiState = NAiState::AiState_None;
    m_NextAiState = NAiState::AiState_None;
}

void NAiBase::SetAiState_Move(const eng::Vector3& /*tarPos*/) {
    m_AiState = NAiState::AiState_Move;
}

bool NAiBase::SetAiState_AttackMove(const eng::Vector3& /*tarPos*/) {
    m_AiState = NAiState::AiState_AttackMove;
    return true;
}

void NAiBase::SetAiState_Sync(const eng::Vector3& /*tarPos*/, const eng::Quaternion& /*tarRot*/,
                              std::string_view /*syncPath*/) {
    m_AiState = NAiState::AiState_Sync;
}

void NAiBase::SetAiState_Mecanim(const eng::Vector3& /*tarPos*/, const eng::Quaternion& /*tarRot*/,
                                 std::string_view /*paramName*/, int /*intValue*/) {
    m_AiState = NAiState::AiState_Mecanim;
}

bool NAiBase::NavMove(const eng::Vector3& /*pos*/) {
    return false;
}

void NAiBase::NavSpeed(float /*speed*/) {}

void NAiBase::NavStop(bool /*updateFlag*/) {}

// Moves the owner straight to the point, with no path or ground check, unlike NavMove, which
// refuses by returning false.
void NAiBase::NavPosition(const eng::Vector3& pos) {
    Owner().SetPosition(pos);
}

bool NAiBase::IsNavActive() const {
    return false;
}

void NAiBase::BackUpRecoverTransform() {}

void NAiBase::SyncStop() {}

void NAiBase::StopSkillSync() {
    m_SkillSync = false;
}

bool NAiBase::IsRunning() const {
    return false;
}

bool NAiBase::IsUltimateSkillSync() const {
    return false;
}

bool NAiBase::IsActiveSkillSync() const {
    return false;
}

bool NAiBase::IsActiveSkill(const NSkillData& /*skill*/) const {
    return false;
}

int NAiBase::AniState_Integer(std::string_view /*name*/) const {
    return 0;
}
