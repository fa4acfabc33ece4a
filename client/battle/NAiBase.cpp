#include "client/battle/NAiBase.h"

#include "client/data/NSkillData.h"

bool NAiBase::IsUltimateSkill(const NSkillData& skill) const {
    return m_UltimateSkillIndex != 0 && skill.m_SkillIndex == m_UltimateSkillIndex;
}

void NAiBase::PlayAniState(std::string_view state, int layer, float time) {
    m_PlayingState = std::string(state);
    m_PlayingLayer = layer;
    m_PlayingTime = time;
}
