#pragma once

#include "core/Question.h"
#include "game/battle/troops/BaseTrooper.h"

namespace tarnhold {

class Animator;
class HitBox2D;
class ProjectileLauncher;
class SpriteRenderer;

/// A soldier in the field: he marches, queues behind his comrades, fights whom he meets and lays siege to the throne.
class Trooper final : public BaseTrooper {
public:
    static void Describe(Schema<Trooper>& schema);

    /// Asked, as each soldier is made, whether the live event of that id runs. The live events answer; without them
    /// none runs.
    static inline constinit Question<bool, std::string_view> LiveEventActive{[](std::string_view) { return false; }};

    void Initialize(Garrison& garrison, const Effects& localEffects, const Effects& globalEffects) override;
    void ChangeState(tarnhold::UnitState state);

private:
    static bool IsLiveEventActive(std::string_view eventId);

    void OnCreate() override;
    void OnUpdate() override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    /// Something is within his reach, or within bowshot: the hit boxes of his template are bound to these.
    void OnFighting(const Contact& contact);
    void OnShooting(const Contact& contact);
    void Engage(const Contact& contact, tarnhold::UnitState againstTroop, tarnhold::UnitState againstThrone);

    void Act();
    void March();
    void Strike(float& hitPoints, float power);
    bool HasThroneToAttack() const;
    Routine SwapWith(Handle<Trooper> comrade);
    Routine WaitInLine();

    Handle<Animator> _animator;
    /// Only archers have these two.
    Handle<HitBox2D> _rangeAttackDetector;
    Handle<ProjectileLauncher> _projectileLauncher;
    Handle<SceneObject> _christmasHat;
    /// What he wears in his side's colour, and the colours of castles A and B.
    std::vector<Handle<SpriteRenderer>> _livery;
    std::array<Color, 2> _sideColors;
    /// An arrow or a shot has hit him; the steady wear of a fight does not count.
    Action _onWounded;

    Handle<Trooper> _targetTrooper;
    /// Damage per second to a troop, and to the throne room.
    float _attackPower = 0;
    float _siegePower = 0;
    float _lastHP = 0;
    bool _isSwapping = false;
};

} // namespace tarnhold
