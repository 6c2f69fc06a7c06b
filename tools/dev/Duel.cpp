#include "dev/Duel.h"

#include "app/Application.h"
#include "core/Files.h"
#include "core/Json.h"
#include "dev/StagedBattle.h"
#include "dev/TemporaryFolder.h"
#include "engine/Scene.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/start/ManagerLoader.h"
#include "game/framework/start/StartManager.h"
#include "rules/CastleRules.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tarnhold {
namespace {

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
    PlayerManager::Instance->ApplyIslandTheme(IslandTheme::Grass); // The battle music goes by it.
}

Value Fight(Application& game, const Duellist& a, const Duellist& b) {
    const StagedBattle battle(game, a.Json, b.Json);
    while (!battle.IsOver()) game.Step();
    return Value::Map({
        {"result", battle.Result()},
        {"seconds", std::round(battle.Seconds() * 10) / 10},
        {"power", ToValue(std::vector{a.Power, b.Power})},
    });
}

/// Fights one battle in a copy of this process as it stands after the start, so that it is the battle that its seed
/// gives in a run of its own. Within one process a battle would also depend on those before it: the physics steps
/// would fall elsewhere between the frames, and the clock would read otherwise.
bool FightAlone(Application& game, const Duellist& a, const Duellist& b, uint64_t seed, const bool& hasFailed) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        Random::Rules().Seed(seed);
        fmt::print("{}\n", WriteJson(Fight(game, a, b)));
        std::fflush(stdout);
        _exit(hasFailed ? 1 : 0); // Leaves the user folder and the server to the parent.
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

    for (int battle = 0; battle < options.Battles; ++battle) {
        const uint64_t seed = options.Seed + static_cast<uint64_t>(battle);
        if (!FightAlone(game, *a, *b, seed, hasFailed)) return 1;
    }
    return 0;
}

} // namespace tarnhold
