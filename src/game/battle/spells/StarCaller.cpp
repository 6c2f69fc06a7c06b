#include "game/battle/spells/StarCaller.h"

#include "game/battle/BattleManagerBase.h"
#include "game/battle/spells/AsteroidBattle.h"
#include "game/castle/Castle.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/SpellItemData.h"
#include "game/framework/audio/AudioManager.h"

namespace tarnhold {
namespace {

/// Meteors start at whole heights between these, from the castle's own.
constexpr int LowestStart = -8;
constexpr int HighestStart = 1;
constexpr float CastingTime = 1.5f;

/// The room cools down meanwhile, and an opening dialogue can outlast any cooldown.
bool IsFightYetToBegin() {
    return BattleManagerBase::Instance && BattleManagerBase::Instance->BattleState == BattleState::Countdown;
}

} // namespace

DESCRIBE(StarCaller) {
    schema.Base<SpellInterior>();
    FIELDS(_meteorTemplate);
}

void StarCaller::Initialize(tarnhold::CastleRoom& room) {
    SpellInterior::Initialize(room);
    _starCallerData = ItemDataStore::Reference().InteriorData<StarCallerItemData>(RoomInterior::StarCaller, Tier);
    // A star caller takes its turn from its place in the castle's list, which it joins at the end.
    auto& callers = Castle->StarCallerList;
    callers.emplace_back(this);
    _firstLaunchDelay =
        static_cast<float>(std::ranges::find(callers, this, &Handle<StarCaller>::Get) - callers.begin());
    CheckEffects();
    CoolDown = CooldownTime;
}

void StarCaller::LeaveStarCallerList(tarnhold::Castle& castle) {
    std::erase(castle.StarCallerList, this);
}

float StarCaller::BaseCooldownTime() const {
    return _starCallerData->CooldownTime;
}

bool StarCaller::IsActivated() const {
    // Until its first volley the room is like a garrison that has troops left: a castle whose only offence it is
    // would otherwise lose before it could ever cast.
    return _starCallerData &&
           (!_hasLaunched || _isLaunching || EndDelay > 0 || CoolDown < _starCallerData->EndDelayTimeBeforeLaunch);
}

void StarCaller::OnUpdate() {
    if (!_inBattleState) return;
    if (!IsBattleDecided()) UpdateStatusDisplay();
    EndDelay = std::max(0.0f, EndDelay - Time::Delta());
    if (CoolDown > 0)
        CountDown();
    else
        UseAbility();
}

void StarCaller::UseAbility() {
    if (IsBattleDecided() || IsFightYetToBegin() || CoolDown > 0) return;
    CoolDown = CooldownTime;
    if (_inBattleState) StartRoutine(Launch());
}

Routine StarCaller::Launch() {
    // The cooldown starts again at once, but the meteors rise only after the stagger: the volley is offence meanwhile.
    _isLaunching = true;
    SetCasting(true);
    co_await Seconds(std::exchange(_firstLaunchDelay, 0));
    LaunchMeteors();
    _isLaunching = false;
    _hasLaunched = true;
    co_await Seconds(CastingTime);
    SetCasting(false);
}

void StarCaller::LaunchMeteors() {
    const float spread = _starCallerData->HorizontalSpread;
    const auto count = static_cast<float>(_starCallerData->NumberOfProjectiles);
    // The row of meteors is not centred on the castle, so it is mirrored with the castle: neither side is favoured.
    const float facing = Sign(Castle->Object().Scale().x);
    for (int i = 0; i < _starCallerData->NumberOfProjectiles; ++i) {
        const Vec2 offset(facing * (spread * static_cast<float>(i) - spread * count * 0.5f),
                          Random::Rules().Int(LowestStart, HighestStart + 1));
        auto* meteor = _meteorTemplate.Instantiate<AsteroidBattle>(Castle->Object().Position() + offset);
        meteor->SetAsteroidData(*_starCallerData, facing);
        meteor->JoinFlight(*Castle, &Castle::FlyingStarCallerProjectiles);
    }
    EndDelay = _starCallerData->EndDelayTimeAfterLaunch;
    AudioManager::Play(AudioType::SpecialAbilityActivatedStarcall);
}

} // namespace tarnhold
