#include "game/battle/spells/BlackHoleCatcher.h"

#include "engine/physics/Physics.h"

namespace tarnhold {
namespace {

/// Null for a collider that is only a part of its body.
Rigidbody* WholeBody(const Contact& contact) {
    return contact.OtherObject == contact.OtherBodyObject ? contact.OtherBody : nullptr;
}

} // namespace

DESCRIBE(BlackHoleCatcher) {
    FIELDS(_blackHole, _ringType);
}

void BlackHoleCatcher::OnTriggerBegin(const Contact& contact) {
    if (Rigidbody* body = WholeBody(contact)) _blackHole->ObjectCaught(*body, _ringType);
}

void BlackHoleCatcher::OnTriggerEnd(const Contact& contact) {
    if (Rigidbody* body = WholeBody(contact)) _blackHole->ObjectLost(*body, _ringType);
}

} // namespace tarnhold
