/*
 * Carries a shot from launch to removal. JoinFlight enters it in a castle's list, StartTimers
 * starts the routines that switch its collider and layer, and OnLateUpdate turns its speed into
 * Damage while it flies. The contact and trigger callbacks spend that Damage on rooms and weapons
 * and let the elemental modifier act. The object's layer decides what the shot meets and also
 * marks it as debris, so code that sets a flying layer late must check IsDebris first. JoinFlight
 * must come before PassOwnWalls, which does nothing without a castle.
 */
#include "game/battle/projectiles/Projectile.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/elements/ElementalExtensions.h"
#include "game/battle/elements/ElementalModifier.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/effects/ParticleManager.h"
#include "game/framework/effects/PoolableParticleSystem.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

constexpr const char* DebrisLayer = "Debris";
/// Meets what a shot meets, but walls and weapons: it is used only within its own castle.
constexpr const char* PassingLayer = "ProjectilePassingWalls";
/// A room and the space around it, which a shot must leave before walls stop it again.
constexpr Vec2 RoomExtent{Castle::GridSizeX + 1, Castle::GridSizeY + 1};
constexpr std::array GroundTags{"GroundGrassA01", "GroundWinterA01", "GroundAutumnA01"};

/// A shot beyond these limits is gone for good.
constexpr float FieldHalfWidth = 110;
constexpr float FieldBottom = -35;

/// At or below this speed a shot does no harm of its own.
constexpr float HarmlessSpeed = 1;
constexpr float ArrowTurningSpeed = 2;
/// What a boulder keeps of its speed when it crashes through a weapon.
constexpr float SpeedAfterWeapon = 0.25f;

/// How long a shot flies without a collider, to get clear of its own tower.
constexpr float ClearingTime = 0.1f;
/// A bubble that a shot meets this early is its own side's.
constexpr float OwnBubbleTime = 0.2f;
constexpr float BubbleCheckPeriod = 0.25f;

/// A boulder turns into debris when it creeps for most of one window.
constexpr float DebrisWindow = 0.5f;
constexpr float DebrisCreepingTime = 0.45f;
// Compared with a squared length, so it stands for a speed of about 2.2.
constexpr float CreepingSpeedSquared = 5;

/// With any of its shape: a shot that turned solid to bubbles while still grazing its own would count as hitting it.
bool TouchesBubble(const Collider& collider) {
    const Rect bounds = collider.Bounds();
    // Half the longer side covers the whole length of a thin shot: bounds of 2 by 0.4 give a
    // radius of 1.
    const float radius = std::max(bounds.Width(), bounds.Height()) / 2;
    return !Physics::OverlapCircle(bounds.Centre(), radius, LayerMask::Of({"BubbleCollider"})).empty();
}

} // namespace

DESCRIBE(Projectile) {
    FIELDS(ProjectileType, _mainSprite, _elementalEffectRoot, _flightParts, TrailBasic, WeaponItemData, AffectedByWind,
           CanDealDamage);
}

const WeaponItemData& Projectile::Data() const {
    // The default Ammo getters all come through here, so a projectile without weapon data must
    // override those that are used on it; OnStart already needs gravity and mass.
    if (!WeaponItemData) throw std::logic_error(Object().Name() + " has no weapon data");
    return *WeaponItemData;
}

float Projectile::AmmoGravity() const {
    return Data().AmmoGravity;
}

float Projectile::AmmoMass() const {
    return Data().AmmoMass;
}

float Projectile::AmmoImpactDamageMultiplier() const {
    return Data().AmmoImpactDamageMultiplier;
}

float Projectile::AmmoLinearDrag() const {
    return Data().AmmoLinearDrag;
}

float Projectile::AmmoAngularDrag() const {
    return Data().AmmoAngularDrag;
}

void Projectile::OnCreate() {
    Body = Object().Get<Rigidbody>();
    Collider = Object().Get<tarnhold::Collider>();
    _modifier = ElementalModifier::Empty();
}

void Projectile::OnStart() {
    if (!Body) return;
    Body->SetGravityScale(AmmoGravity());
    Body->SetMass(AmmoMass());
}

void Projectile::OnDisable() {
    ReturnTrailToPool();
}

void Projectile::OnDestroy() {
    RemoveFromList();
}

void Projectile::RefreshData(const tarnhold::WeaponItemData* itemData, const Effects& localEffects,
                             const Effects& globalEffects, const ElementItemData* elemental) {
    WeaponItemData = itemData;
    _localEffects = localEffects;
    _globalEffects = globalEffects;
    _modifier = ElementalExtensions::GetModifier(elemental);
    _modifier->Reset();
    _modifier->AssignElementalConfig(itemData ? itemData->GetElementalConfigOrDefault(_modifier->Type()) : nullptr);
    // Last, because it reads both the new modifier and the new weapon data.
    UpdateElementalDisplay();
}

void Projectile::UpdateElementalDisplay() {
    // Once its modifier has been triggered the shot counts as Physical, and OnContactBegin then
    // ignores its slow contacts.
    _activeElement = _modifier->HasBeenTriggered() ? ElementType::Physical : _modifier->Type();
    if (!WeaponItemData) return;
    const WeaponElementalConfig* look = WeaponItemData->GetElementalConfigOrDefault(_activeElement);
    if (!look)
        return Log::Error("Invalid elemental config {} for weapontype {} tier {}", _activeElement, WeaponItemData->Type,
                          WeaponItemData->Tier);

    _mainSprite->Sprite = look->ProjectileBaseSprite;
    TrailBasic->SetEnabled(look->ShowNormalTrail && Launched && !_stuckInStatic);

    const bool isFlying = ActiveInFlight && GameStateExtensions::InBattle(StateManager::Instance->CurrentState);
    // An effect of the right type is kept, so repeated calls do not restart it. When the element
    // changes, the old effect goes back before another is fetched.
    if (!isFlying || _activeTrailParticleType != look->TrailParticle) ReturnTrailToPool();
    if (!isFlying || _effectTrailParticles || look->TrailParticle == ParticleType::None) return;

    _effectTrailParticles = ParticleManager::Instance->GetParticlePoolObject(look->TrailParticle);
    if (!_effectTrailParticles) return;
    _activeTrailParticleType = look->TrailParticle;
    // Noted before SetParent replaces it, as ReturnTrailToPool needs the old parent.
    _trailHome = _effectTrailParticles->Object().Parent();
    _effectTrailParticles->Object().SetParent(_elementalEffectRoot);
    _effectTrailParticles->Object().SetLocalPosition(Vec2(0));
}

void Projectile::ReturnTrailToPool() {
    if (_effectTrailParticles) {
        _effectTrailParticles->StopLooping();
        _effectTrailParticles->Object().SetParent(_trailHome);
    }
    _effectTrailParticles = nullptr;
    _activeTrailParticleType = ParticleType::None;
}

void Projectile::JoinFlight(tarnhold::Castle& castle, FlyingList list) {
    Castle = &castle;
    ActiveInFlight = true;
    CastleFlyingProjectiles = list;
    (castle.*list).emplace_back(this);
}

void Projectile::RemoveFromList() {
    // Clearing the list pointer makes a second call do nothing. That matters because a hit,
    // RemoveImmediate and OnDestroy may all call this for one shot.
    if (Castle && CastleFlyingProjectiles) std::erase((*Castle).*std::exchange(CastleFlyingProjectiles, nullptr), this);
}

void Projectile::StartTimers() {
    if (_flightParts) _flightParts->SetActive(true);
    StartRoutine(ClearTheWeapon());
    StartRoutine(LeaveOwnBubble());
    TimedRemoveFromList(Lifetime);
}

void Projectile::TimedRemoveFromList(float time) {
    Delay(time, [this] { RemoveImmediate(); });
}

void Projectile::RemoveImmediate() {
    RemoveFromList();
    // The effect belongs to the pool, so it is handed back before the shot it hangs on is
    // destroyed.
    ReturnTrailToPool();
    ActiveInFlight = false;
    Object().Destroy();
}

Routine Projectile::ClearTheWeapon() {
    // While the collider is off CanHit is false too, so callbacks in this time are ignored.
    Collider->SetEnabled(false);
    co_await Seconds(ClearingTime);
    Collider->SetEnabled(true);
}

Routine Projectile::LeaveOwnBubble() {
    // With flight and timers started together, the first look at 0.25 seconds comes after the 0.2
    // seconds in which OnTriggerBegin can note an own bubble. A shot that leaves its bubble at 0.6
    // seconds turns solid to bubbles at 0.75.
    do co_await Seconds(BubbleCheckPeriod);
    while (_startInsideBubble);
    // A flying layer would overwrite the debris layer, and IsDebris would no longer hold.
    if (!IsDebris()) EnableBubbleCollision();
}

void Projectile::EnableBubbleCollision() {
    _meetsBubbles = true;
    SetFlyingLayer();
}

void Projectile::SetFlyingLayer() {
    // Passing walls comes first. If bubble collision is enabled meanwhile, _meetsBubbles remembers
    // it, and the call from LeaveOwnWalls applies it.
    if (_passesOwnWalls)
        Object().SetLayer(PassingLayer);
    else
        Object().SetLayer(_meetsBubbles ? "ProjectileCollideBubble" : "Projectile");
}

void Projectile::PassOwnWalls() {
    if (!Castle || Castle->Rooms.empty()) return;
    // Starts from a real room: an empty rectangle at the origin would stretch the space out to
    // there.
    Rect space = Rect::Around(Castle->Rooms.front()->Object().Position(), RoomExtent);
    for (const CastleRoomBase* room : Castle->Rooms) {
        const Rect around = Rect::Around(room->Object().Position(), RoomExtent);
        // Grows the space to hold both: (0,0)-(2,2) and (5,1)-(7,3) give (0,0)-(7,3). Gaps between
        // rooms count as inside.
        space = {glm::min(space.Min, around.Min), glm::max(space.Max, around.Max)};
    }
    _passesOwnWalls = true;
    SetFlyingLayer();
    StartRoutine(LeaveOwnWalls(space));
}

Routine Projectile::LeaveOwnWalls(Rect castle) {
    co_await Until([this, castle] { return !castle.Contains(Object().Position()); });
    _passesOwnWalls = false;
    if (!IsDebris()) SetFlyingLayer();
}

void Projectile::GetStuck(SceneObject& target) {
    // Parenting and stopping would be pointless on an object that is already on its way out.
    if (Object().IsBeingDestroyed()) return;
    RemoveFromList();
    // Also keeps UpdateElementalDisplay from switching the basic trail back on, which matters in
    // OnTriggerBegin, where the element is triggered after the arrow has stuck. No timer is
    // cancelled here, so the removal after Lifetime still comes.
    _stuckInStatic = true;
    if (TrailBasic) TrailBasic->SetEnabled(false);
    if (_flightParts) _flightParts->SetActive(false);
    Body->SetVelocity(Vec2(0));
    Collider->SetEnabled(false);
    Body->SetEnabled(false);
    Object().SetParent(&target);
}

void Projectile::OnPhysicsStep() {
    if (!Body || !AffectedByWind || _collided || !BattleManagerBase::Instance) return;
    const float wind = BattleManagerBase::Instance->WindPower();
    // Absolute values are compared: in a wind of 5 a shot at 3 is pushed, while one at 6 or at -6
    // is not.
    if (std::abs(Body->Velocity().x) < std::abs(wind)) Body->AddForce({wind, 0});
}

void Projectile::OnLateUpdate() {
    if (!Body || _stuckInStatic) return;
    if (ActiveInFlight) {
        if (HasLeftTheField()) return RemoveImmediate();
        _activeInFlightTimer += Time::Delta();
        // Checked only while true, so once the shot is clear of its bubble it cannot count as
        // inside again.
        if (_startInsideBubble) _startInsideBubble = TouchesBubble(*Collider);
    }
    if (!CanDealDamage) {
        Damage = 0;
        return;
    }

    const float speed = Body->Speed();
    // If the effects leave a speed of 10 unchanged and the multiplier is 2, Damage is 20. At or
    // below HarmlessSpeed the last value stays, so the hit callbacks test the speed as well as
    // Damage.
    if (speed > HarmlessSpeed)
        Damage = Effects::CalculatePositiveModifierResult(_localEffects, _globalEffects, EffectType::WeaponImpactDamage,
                                                          speed) *
                 AmmoImpactDamageMultiplier();
    else if (ProjectileType == ProjectileType::BoulderLike && !_debrisCheck.IsRunning() && !IsDebris())
        _debrisCheck = StartRoutine(SettleIntoDebris());
    PointAlong(Body->Velocity());
}

bool Projectile::HasLeftTheField() const {
    const Vec2 position = Object().Position();
    // There is no upper limit, so a shot lobbed high can come down again.
    return !_ignoreKillPlanes && (std::abs(position.x) > FieldHalfWidth || position.y < FieldBottom);
}

void Projectile::PointAlong(Vec2 velocity) {
    // A velocity at 90 degrees gives rotation 0. Below the turning speed an arrow keeps its last
    // angle.
    if (ProjectileType == ProjectileType::ArrowLike && Length(velocity) > ArrowTurningSpeed)
        Object().SetRotation(AngleOf(velocity) - 90);
}

Routine Projectile::SettleIntoDebris() {
    float creepingTime = 0;
    for (float time = 0; time < DebrisWindow; time += Time::Delta()) {
        if (SquaredLength(Body->Velocity()) < CreepingSpeedSquared) creepingTime += Time::Delta();
        co_await NextFrame();
    }
    // A boulder that was faster for about 0.1 seconds of the window has crept for only 0.4 and
    // stays a shot. OnLateUpdate starts a new check if it is still slow.
    if (creepingTime >= DebrisCreepingTime) Object().SetLayer(DebrisLayer);
}

bool Projectile::IsDebris() const {
    return Object().Layer() == DebrisLayer;
}

bool Projectile::CanHit() const {
    // Several contacts can arrive together; once one has made the shot stick or go, the rest stop
    // here.
    return Collider->IsEnabled() && !Object().IsBeingDestroyed();
}

void Projectile::OnContactBegin(const Contact& contact) {
    if (!CanHit()) return;
    SceneObject& other = *contact.OtherBodyObject;
    const auto* otherShot = other.Get<Projectile>();
    if (IsDebris()) {
        // Debris deals no damage: another projectile clears it away, and any other contact leaves
        // it lying.
        if (otherShot) RemoveImmediate();
        return;
    }
    // Noted before the speed test, so that even a harmless touch of the shield counts.
    HasHitShield |= contact.OtherTag == "SpecialArcaneShield";

    // Copied because TriggerElement may turn _activeElement to Physical, while HitRoom needs the
    // element the shot arrived with for the room's resistance.
    const ElementType element = _activeElement;
    const bool isHarmless = Length(contact.OwnVelocity) <= HarmlessSpeed || Damage <= 0;
    // A slow shot that still carries an element goes on, as its effect does not depend on Damage.
    if (isHarmless && element == ElementType::Physical) return;

    Body->SetLinearDrag(AmmoLinearDrag());
    Body->SetAngularDrag(AmmoAngularDrag());
    // The impact has spun it, but it is to stick as it came.
    PointAlong(contact.OwnVelocity);
    // Only a meeting of two shots needs a minimum speed: with a threshold of 5, a relative speed
    // of 3 triggers nothing.
    if (!otherShot || Length(contact.RelativeVelocity) >= _modifier->MinProjectileImpactTriggerVelocity())
        TriggerElement(other);

    if (auto* room = other.Get<CastleRoomBase>())
        HitRoom(*room, element);
    else
        HitOther(contact, otherShot);
}

void Projectile::TriggerElement(SceneObject& target) {
    _modifier->OnElementCollision(*this, target);
    UpdateElementalDisplay();
}

void Projectile::HitRoom(CastleRoomBase& room, ElementType element) {
    RemoveFromList();
    // Damage 40 at a resistance factor of 0.5 takes 20 HP. Zeroing Damage keeps a second contact
    // from spending it again before OnLateUpdate works it out anew.
    room.RoomHP -= room.ItemData().GetElementalResistance(element) * std::exchange(Damage, 0);
    _collided = true;
    if (ProjectileType != ProjectileType::ArrowLike) return;
    if (room.ItemData().ArrowPenetrable)
        GetStuck(room.Object());
    else
        RemoveImmediate();
}

void Projectile::HitOther(const Contact& contact, const Projectile* otherShot) {
    SceneObject& other = *contact.OtherBodyObject;
    // Tested before the debris layer, because a settled boulder is still a Projectile. It removes
    // itself in its own OnContactBegin, so the next branch is for other debris.
    if (otherShot) {
        _collided = true;
    } else if (other.Layer() == DebrisLayer) {
        other.Destroy();
    } else if (ProjectileType == ProjectileType::ArrowLike && std::ranges::count(GroundTags, contact.OtherTag) > 0) {
        ActiveInFlight = false;
        // OnLateUpdate skips a stuck shot, so the last value would otherwise remain.
        Damage = 0;
        GetStuck(other);
    }
}

void Projectile::OnTriggerBegin(const Contact& contact) {
    if (!CanHit()) return;
    // Comes before the speed and damage test, as even a harmless shot may start in its own bubble.
    // The flag lets this happen once, so re-entry does not count.
    if (contact.OtherTag == "ArcaneBubbleTrigger" && _firstBubbleCheck && _activeInFlightTimer < OwnBubbleTime) {
        _startInsideBubble = true;
        _firstBubbleCheck = false;
    }
    // Unlike in OnContactBegin, a slow shot stops here even if it carries an element.
    if (Length(contact.OwnVelocity) <= HarmlessSpeed || Damage <= 0) return;
    auto* weapon = contact.OtherObject->GetInChildren<TowerWeaponBase>();
    if (!weapon) return;

    RemoveFromList();
    // A shot of type None deals no damage to the weapon but still triggers its element below.
    if (ProjectileType != ProjectileType::None) weapon->DealDamage(std::exchange(Damage, 0));
    if (ProjectileType == ProjectileType::ArrowLike) {
        GetStuck(weapon->Object());
    } else if (ProjectileType == ProjectileType::BoulderLike) {
        // A boulder at speed 20 goes on at 5, and the next OnLateUpdate bases its Damage on that.
        Body->SetVelocity(Body->Velocity() * SpeedAfterWeapon);
        _collided = true;
    }
    TriggerElement(*contact.OtherObject);
}

} // namespace tarnhold
