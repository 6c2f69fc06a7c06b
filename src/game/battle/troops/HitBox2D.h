#pragma once

#include "engine/Scene.h"
#include "engine/physics/Contact.h"

namespace tarnhold {

/// Passes on what touches or overlaps the colliders of its own object to the operations that data binds, for an owner
/// that has several colliders to tell apart:
///     HitBox2D: {TriggerEntered: Trooper.OnFighting, TriggerStays: Trooper.OnFighting}
class HitBox2D final : public Component {
public:
    static void Describe(Schema<HitBox2D>& schema);

    PassingAction<Contact> ContactBegins;
    /// At each physics step while they touch, or overlap.
    PassingAction<Contact> ContactStays;
    PassingAction<Contact> ContactEnds;
    PassingAction<Contact> TriggerEntered;
    PassingAction<Contact> TriggerStays;
    PassingAction<Contact> TriggerLeft;

private:
    void OnContactBegin(const Contact& contact) override { ContactBegins(contact); }
    void OnContactStay(const Contact& contact) override { ContactStays(contact); }
    void OnContactEnd(const Contact& contact) override { ContactEnds(contact); }
    void OnTriggerBegin(const Contact& contact) override { TriggerEntered(contact); }
    void OnTriggerStay(const Contact& contact) override { TriggerStays(contact); }
    void OnTriggerEnd(const Contact& contact) override { TriggerLeft(contact); }
};

} // namespace tarnhold
