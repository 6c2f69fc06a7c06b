#include "dev/play/Play.h"

#include "core/DateTime.h"
#include "dev/TemporaryFolder.h"
#include "dev/play/GameProcess.h"

namespace tarnhold {
namespace {

/// `prepare SOURCE [NAME]` puts a file, or all that a folder holds, into the user folder.
void Prepare(const ScriptLine& line, const std::filesystem::path& userFolder) {
    using Copy = std::filesystem::copy_options;
    std::filesystem::create_directories(userFolder);
    std::filesystem::copy(line.PathAt(1), line.Words.size() > 2 ? userFolder / line.Word(2) : userFolder,
                          Copy::recursive | Copy::overwrite_existing);
}

/// Carries out the commands that need no running game. Returns false for any other.
bool RunBetweenLives(const ScriptLine& line, PlayOptions& options) try {
    if (line.Command() == "prepare")
        Prepare(line, options.Game.UserFolder);
    else if (line.Command() == "delete")
        std::filesystem::remove(options.Game.UserFolder / line.Word(1));
    else if (line.Command() == "start-in")
        options.Game.FirstScene = line.Word(1);
    else if (line.Command() == "skip")
        Clock::Advance(TimeSpan::FromSeconds(line.NumberAt(1)));
    else
        return false;
    return true;
} catch (const std::exception& error) {
    throw std::runtime_error(line.Describe() + ": " + error.what());
}

void RememberLink(const ScriptLine& line, PlayOptions& options) try {
    LinkSettings settings = options.Link.value_or(LinkSettings{});
    settings.Apply(line);
    options.Link = settings;
} catch (const std::exception& error) {
    throw std::runtime_error(line.Describe() + ": " + error.what());
}

} // namespace

int Play(PlayOptions options) {
    if (options.Now.empty() && options.Game.ServerUrl.empty()) options.Now = "2027-01-15T12:00:00Z";
    const auto start = options.Now.empty() ? Clock::UtcNow() : DateTime::Parse(options.Now);
    if (!start) throw std::invalid_argument("--now needs a date such as 2030-05-17T12:00:00");
    Clock::Simulate(*start);

    const TemporaryFolder temporary;
    if (options.Game.UserFolder.empty()) options.Game.UserFolder = temporary.Path();

    Script script(options.Script);
    std::optional<GameProcess> game;
    while (const auto line = script.Next()) {
        // The link outlives each life of the game; the game's own side of it changes in the game.
        if (line->Command() == "link" && line->Words.size() > 1 && line->Word(1) != "figures") {
            RememberLink(*line, options);
            if (!game) continue;
            options.Link->Cuts.clear(); // The running game cuts them.
        }
        if (!game && RunBetweenLives(*line, options)) continue;
        if (!game) {
            game.emplace(options);
            ++options.Seed;
            if (options.Link) options.Link->Cuts.clear();
        }
        const auto outcome = game->Run(*line);
        if (outcome == GameProcess::Outcome::Failed) return 1;
        if (outcome == GameProcess::Outcome::Ended) game.reset();
    }
    return game && game->Run({options.Script, 0, {"quit"}}) == GameProcess::Outcome::Failed ? 1 : 0;
}

} // namespace tarnhold
