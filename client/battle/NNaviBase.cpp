/*
 * Moves the unit by writing its scene object's position directly, for a placement and for a
 * displacement alike; no agent, controller or box takes part, and callers get constant answers for
 * destination, navigation, turning speed and ground.
 */
#include "client/battle/NNaviBase.h"

#include "client/battle/NPlayer.h"

void NNaviBase::BuildAi(NPlayer* /*nPlayer*/) {}
bool NNaviBase::SetDestination(const eng::Vector3& /*pos*/) {
    return false;
}
void NNaviBase::SetSpeed(float /*speed*/) {}
float NNaviBase::GetAngularSpeed() const {
    return 100.0f;
}
void NNaviBase::Stop() {}
void NNaviBase::NavPosition(const eng::Vector3& pos) {
    Owner().SetPosition(pos);
}
bool NNaviBase::IsNavActive() const {
    return false;
}
void NNaviBase::SetNavActive(bool /*active*/) {}
void NNaviBase::Move(const eng::Vector3& delta) {
    Owner().SetPosition(Owner().Position() + delta);
}
bool NNaviBase::IsGrounded() const {
    return true;
}
void NNaviBase::SetCollider(bool /*enable*/) {}
