/*
 * Parses the command line and runs the one tool it names. Each Add function registers a subcommand
 * whose callback runs while main parses; the callbacks store their tool's answer in main's status,
 * which becomes the exit status, except that bench has no answer and leaves it at 0. Exceptions
 * end in main, which prints them and returns 1.
 */
#include "core/Files.h"
#include "core/Log.h"
#include "dev/CastlePower.h"
#include "dev/CheckData.h"
#include "dev/Duel.h"
#include "dev/bench/Bench.h"
#include "dev/play/Play.h"

#include <CLI/CLI.hpp>

using namespace tarnhold;

namespace {

void AddCheckData(CLI::App& tool, int& status) {
    tool.add_subcommand("check-data", "Load all data and report what is broken")->callback([&] {
        status = CheckData();
    });
}

void AddDuel(CLI::App& tool, int& status) {
    // Parsing happens after this function has returned, and the options are written through
    // references, so the callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<DuelOptions>();
    CLI::App& duel = *tool.add_subcommand("duel", "Let two castles fight, and print each result as a line of JSON");
    duel.add_option("a", options->CastleA, "The castle file whose side the results take")->required();
    duel.add_option("b", options->CastleB, "Its opponent")->required();
    // Refuses 0 and negative numbers while parsing, before any battle is staged.
    duel.add_option("--battles", options->Battles, "How many battles to fight")->check(CLI::PositiveNumber);
    duel.add_option("--seed", options->Seed, "The seed of all chance");
    duel.callback([options, &status] { status = Duel(*options); });
}

void AddPower(CLI::App& tool, int& status) {
    const auto files = std::make_shared<std::vector<std::filesystem::path>>();
    CLI::App& power = *tool.add_subcommand("power", "Print each castle's power, or why the game refuses it, as JSON");
    // Takes one or more files, as the target is a vector.
    power.add_option("castles", *files, "Castle files")->required();
    power.callback([files, &status] { status = CastlePower(*files); });
}

void AddBench(CLI::App& tool) {
    CLI::App& bench = *tool.add_subcommand("bench", "Measure the game, and print the figures as JSON");
    const CLI::Option* quick = bench.add_flag("--quick")->description("Fight fewer battles");
    // The app owns the option, so the plain pointer stays valid for the callback.
    bench.callback([quick] { Bench(quick->as<bool>()); });
}

void AddPlay(CLI::App& tool, int& status) {
    const auto options = std::make_shared<PlayOptions>();
    CLI::App& play = *tool.add_subcommand("play", "Play the game offscreen, from a script (see docs/testing.md)");
    play.add_option("--user-dir", options->Game.UserFolder, "The user folder; a temporary one by default");
    play.add_option("--server", options->Game.ServerUrl, "Play on this server, not the built-in one");
    play.add_option("--seed", options->Seed, "The seed of all chance");
    // The text becomes a size while the options are read, so Play finds it ready.
    play.add_option_function<std::string>(
        "--size", [=](const std::string& size) { options->Game.Size = ParseScreenSize(size); }, "WIDTHxHEIGHT");
    play.add_option("--now", options->Now, "The date and time to start at, in ISO 8601");
    play.add_option("--scene", options->Game.FirstScene, "The first scene");
    play.add_flag("--keep-going", options->KeepGoing, "Do not stop at an error in the log");
    play.add_flag_callback("--verbose", [] { Log::SetConsoleLevel(LogLevel::Info); }, "Print the whole log");
    play.add_option("script", options->Script, "The script; - for standard input")->required();
    play.callback([options, &status] { status = Play(*options); });
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App tool("Tarnhold's tools for its developers.", "tarnhold-dev");
    tool.require_subcommand(1);
    // Applied before the subcommand's callback runs, so the tools already read from the chosen
    // folder.
    tool.add_option_function<std::string>("--data", Paths::SetData, "Read the game's data from this folder");

    int status = 0;
    AddCheckData(tool, status);
    AddDuel(tool, status);
    AddPower(tool, status);
    AddBench(tool);
    AddPlay(tool, status);
    // The macro returns from main itself on a parse error or a request for help, with the status
    // that CLI11 gives for it.
    CLI11_PARSE(tool, argc, argv);
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
