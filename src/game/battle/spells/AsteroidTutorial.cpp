/*
 * Gives a projectile catapult data and an enabled collider before the base start runs, and
 * rewrites its damage on each late update without calling the base version.
 */
#include "game/battle/spells/AsteroidTutorial.h"

#include "engine/physics/Collider.h"
#include "game/castle/items/ItemDataStore.h"

namespace tarnhold {
namespace {

constexpr float CrushingDamage = 100000;

} // namespace

DESCRIBE(AsteroidTutorial) {
    schema.Base<Projectile>();
}

void AsteroidTutorial::OnStart() {
    Collider->SetEnabled(true);
    WeaponItemData = ItemDataStore::Reference().WeaponData(TowerTopArmStatus::Catapult, 1);
    Projectile::OnStart();
}

void AsteroidTutorial::OnLateUpdate() {
    Damage = CrushingDamage;
}

} // namespace tarnhold
