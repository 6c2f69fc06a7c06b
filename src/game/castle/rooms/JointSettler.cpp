/*
 * Settle keeps the break limits of the rooms' working joints and lifts them to infinity. Each
 * physics step then records the highest load, and the first step at or past the deadline sets
 * finite limits again and empties the list.
 */
#include "game/castle/rooms/JointSettler.h"

#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {

DESCRIBE(JointSettler) {}

void JointSettler::Settle(const std::vector<Handle<CastleRoomBase>>& rooms) {
    for (const CastleRoomBase* room : rooms) {
        for (FixedJoint* joint : room->Object().GetAllInChildren<FixedJoint>()) {
            if (!joint->IsEnabled() || !joint->Connected()) continue;
            _joints.push_back({joint, joint->BreakForce, joint->BreakTorque});
            joint->BreakForce = joint->BreakTorque = std::numeric_limits<float>::infinity();
        }
    }
    _settledAt = Time::Now() + SettlingTime;
}

void JointSettler::OnPhysicsStep() {
    if (_joints.empty()) return;
    const bool isSettled = Time::Now() >= _settledAt;
    for (Settling& held : _joints) {
        FixedJoint* joint = held.Joint;
        if (!joint) continue;
        held.Force = std::max(held.Force, joint->Force());
        held.Torque = std::max(held.Torque, joint->Torque());
        if (!isSettled) continue;
        // With a limit of 100, a peak load of 200 raises it to 300, while a peak of 20 leaves it
        // at 100.
        joint->BreakForce = std::max(held.BreakForce, held.Force * Margin);
        joint->BreakTorque = std::max(held.BreakTorque, held.Torque * Margin);
    }
    if (isSettled) _joints.clear();
}

} // namespace tarnhold
