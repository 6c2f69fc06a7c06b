/*
 * Runs the server until it is told to end, or tags one account and exits. `main` turns the command
 * line into a `ServerOptions`, then calls `Tag` when the subcommand was given and `Serve`
 * otherwise. Both report failure by throwing, which `main` turns into a message on stderr and a
 * failing exit code.
 */
#include "server/Realm.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

using namespace tarnhold::server;

void Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that only `sigwait` hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask. Unblocked, either signal would by default end the process on
    // the spot, without running the destructor of `server`.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Server server(options);
    server.Start();
    // Flushed because a pipe would hold the text back, and with port 0 this is where the chosen
    // port is told.
    std::cout << "listening on " << server.Url() << '\n' << std::flush;
    int signal = 0;
    sigwait(&endings, &signal);
}

void Tag(const std::filesystem::path& databaseFile, const std::string& identifier, const std::string& tag) {
    // Opening makes a missing database, so without this check a mistyped path would leave an empty
    // one behind.
    if (!std::filesystem::exists(databaseFile))
        throw std::runtime_error("There is no database " + databaseFile.string());
    Database database(databaseFile);
    Accounts accounts(database);
    const std::optional<PlayerId> player = accounts.FindByIdentifier(identifier);
    if (!player) throw std::runtime_error("There is no player " + identifier);
    accounts.AddTag(*player, tag);
    std::cout << "tagged " << identifier << " as " << tag << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // A fixed port in place of the struct's free one, so that clients can be given the address
    // beforehand. It still listens on this machine alone.
    ServerOptions options{.Listen = "127.0.0.1:7357"};
    std::string identifier;
    std::string tag;

    CLI::App app("Tarnhold's server: accounts, cloud saves, gems and opponents for several players.");
    app.set_version_flag("--version", TARNHOLD_VERSION);
    app.add_option("--db", options.DatabaseFile, "The database; made when missing")->type_name("FILE")->required();
    app.add_option("--listen", options.Listen, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    auto* certificate = app.add_option("--cert", options.CertificateFile, "A PEM certificate, for HTTPS");
    auto* key = app.add_option("--key", options.KeyFile, "The certificate's private key");
    // Each needs the other, so half a pair is refused while parsing instead of reaching the
    // server.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    app.add_option("--workers", options.Workers, "Threads that answer requests")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--connections", options.Connections, "Open connections at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Unlike its neighbours it has no check for a positive number, since 0 means no limit here.
    app.add_option("--per-address", options.ConnectionsPerAddress,
                   "Open connections from one address at once; 0 for no limit, as behind a proxy")
        ->capture_default_str();
    app.add_option("--idle-timeout", options.IdleSeconds, "Closes a connection that is silent for this long")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    auto* tagCommand = app.add_subcommand("tag", "Tags an account, for example as Developer or Alpha");
    tagCommand->add_option("PLAYER_ID", identifier, "As shown in the player's profile")->required();
    tagCommand->add_option("TAG", tag)->required();
    // Returns from `main` by itself on a bad command line, and also after `--help` and
    // `--version`.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*tagCommand)
            Tag(options.DatabaseFile, identifier, tag);
        else
            Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tarnhold-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
