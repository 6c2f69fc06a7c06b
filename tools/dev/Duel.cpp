#include "dev/Duel.h"

#include "app/Application.h"
#include "dev/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "game/battle/modes/DebugBattleManager.h"
#include "game/castle/rules/CastleRules.h"
#include "game/framework/start/ManagerLoader.h"
#include "game/framework/start/StartManager.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

constexpr double LongestBattle = 300;
constexpr int RefusedCastleStatus = 2;

struct Duellist {
    std::string Json;
    int Power = 0;
};

std::optional<Duellist> ReadDuellist(const std::filesystem::path& file) try {
    const std::string json = ReadFile(file);
    const CastleRules& rules = CastleRules::Reference();
    return Duellist{json, rules.GetPowerScore(rules.ReadCastle(json))};
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", file.string(), error.what());
    return std::nullopt;
}

/// Makes the managers, but leaves out consent, login and the save: a battle needs none of them.
void SkipStartUp(Application& game) {
    World::LoadScene("LoadScene");
    game.Step();
    World::FindFirst<StartManager>()->Object().SetActive(false);
    auto* loader = Template::Named("ManagerLoader").Instantiate<ManagerLoader>();
    const RoutineHandle loading = loader->StartRoutine(loader->LoadAdditionalManagers([](int) {}));
    while (loading.IsRunning()) game.Step();
}

Value Fight(Application& game, const Duellist& a, const Duellist& b) {
    StateManager& states = *StateManager::Instance;
    states.Enter(GameState::Starting); // The battle waits until it has been given its castles.
    states.THLoadScene(SceneOf(NextGameState::ToDebugBattle));
    game.Step();
    auto& battle = dynamic_cast<DebugBattleManager&>(*BattleManagerBase::Instance);
    battle.StageDuel(a.Json, b.Json);
    states.Enter(GameState::BeginBattle);

    const auto isSettled = [&] {
        return battle.BattleResultState != BattleResultState::NotDefined &&
               battle.BattleResultState != BattleResultState::Wait;
    };
    const double start = Time::Now();
    while (!isSettled() && Time::Now() - start < LongestBattle) game.Step();
    return Value::Map({
        {"result", isSettled() ? NameOf(battle.BattleResultState) : "Unfinished"},
        {"seconds", std::round((Time::Now() - start) * 10) / 10},
        {"power", ToValue(std::vector{a.Power, b.Power})},
    });
}

} // namespace

int Duel(const DuelOptions& options) {
    const auto a = ReadDuellist(options.CastleA);
    const auto b = ReadDuellist(options.CastleB);
    if (!a || !b) return RefusedCastleStatus;

    bool hasFailed = false;
    const Log::Hook hook([&](LogLevel level, const std::string&) { hasFailed |= level == LogLevel::Error; });
    const TemporaryFolder userFolder;
    Clock::Simulate(Clock::UtcNow());
    ApplicationOptions setup;
    setup.UserFolder = userFolder.Path();
    setup.Mute = setup.Offscreen = true;
    Application game(setup);
    SkipStartUp(game);

    for (int battle = 0; battle < options.Battles && !hasFailed; ++battle) {
        Random::Rules().Seed(options.Seed + static_cast<uint64_t>(battle));
        fmt::print("{}\n", WriteJson(Fight(game, *a, *b)));
        std::fflush(stdout);
    }
    return hasFailed ? 1 : 0;
}

} // namespace tarnhold
