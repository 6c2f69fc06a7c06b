/*
 * Turns the command line into `ApplicationOptions`, plays the game and gives the process its exit
 * code: 0 after a normal end, 1 after a data fault or an exception, which is logged.
 */
#include "app/Application.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>

using namespace tarnhold;

int main(int argc, char** argv) try {
    // Set before parsing, so that it stays unless `--user-dir` replaces it.
    ApplicationOptions options{.UserFolder = platform::Device::DefaultUserFolder()};
    std::string size;
    bool verbose = false;

    CLI::App command("Tarnhold: design a castle, arm it, and watch it fight.", "tarnhold");
    command.add_option("--user-dir", options.UserFolder, "Where the saves and the log are kept")->type_name("DIR");
    command.add_option("--server", options.ServerUrl, "Play on this server, not the built-in one")->type_name("URL");
    command.add_option("--size", size, "The window's size")->type_name("WxH");
    command.add_flag("--fullscreen", options.Fullscreen, "Fill the screen (F11 switches)");
    command.add_flag("--mute", options.Mute, "Play no sound");
    command.add_flag("--verbose", verbose, "Print the whole log");
    command.set_version_flag("--version", "Tarnhold " TARNHOLD_VERSION);
    // This macro returns from `main` itself on `--help`, `--version` or a bad argument, so the
    // game is not started then.
    CLI11_PARSE(command, argc, argv);

    if (!size.empty()) options.Size = ParseScreenSize(size);
    if (verbose) Log::SetConsoleLevel(LogLevel::Info);
    return Application(options).Run() ? 0 : 1;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
