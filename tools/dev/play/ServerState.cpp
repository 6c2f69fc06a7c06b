/*
 * Reads and changes the embedded server's records for the player who belongs to this device. Both
 * entry points find the server through ServerOf and do their work on the Realm inside a callback
 * given to Administer. Reading builds one Value from accounts, economy, arena, archive and two
 * direct queries; changing picks a single action by the command's second word.
 */
#include "dev/play/ServerState.h"

#include "app/Application.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Math.h"
#include "dev/play/Script.h"
#include "server/Realm.h"
#include "server/Server.h"

namespace tarnhold {
namespace {

using server::PlayerId;
using server::Realm;

server::Server& ServerOf(Application& game) {
    if (!game.EmbeddedServer()) throw std::runtime_error("the game runs without its embedded server");
    return *game.EmbeddedServer();
}

// Reading, changing and `forget-device` all use this same credential, so they agree on whose
// account is meant. The kind is fixed, whatever platform the game runs on.
server::Credential ThisDevice() {
    return server::Credential::Of(server::CredentialKind::AndroidDevice, platform::Platform::Get().Device.Id());
}

// Events and Matches start as empty lists, so a check can count them even when the player has
// none.
Value DescribePlayer(Realm& realm, PlayerId player) {
    Value state = Value::Map({{"DisplayName", realm.Accounts.Get(player).DisplayName},
                              {"Tags", ToValue(realm.Accounts.Tags(player))},
                              {"Gems", realm.Economy.Gems(player)},
                              {"Inventory", ToValue(realm.Economy.Inventory(player))},
                              {"AwayWins", realm.Arena.AwayWins(player)},
                              {"Timers", ToValue(realm.Arena.Timers(player))},
                              {"Events", Value::List()},
                              {"Matches", Value::List()}});
    // The user data is merged into the top level, so its entries stand beside Gems and Tags rather
    // than under a key of their own.
    state.Merge(ToValue(realm.Archive.UserData(player)));
    // Without a castle the key is left out altogether.
    if (const auto castle = realm.Arena.FindCastle(player))
        state["Castle"] = Value::Map({{"Power", castle->Power}, {"Name", castle->DisplayName}, {"Json", castle->Json}});

    // Ordering by id keeps the rows in a steady order for scripts that pick one by position. The
    // body is parsed, so it becomes a nested value instead of a text.
    auto events =
        realm.Database.Query("SELECT name, body, received, time FROM events WHERE player = ? ORDER BY id", player);
    while (events.Next())
        state["Events"].Add(Value::Map({{"Name", events.Text(0)},
                                        {"Body", ParseJson(events.Text(1))},
                                        {"Received", events.Integer(2)},
                                        {"Time", events.Integer(3)}}));
    auto matches = realm.Database.Query("SELECT opponent, result FROM matches WHERE player = ? ORDER BY id", player);
    while (matches.Next()) state["Matches"].Add(Value::Map({{"Opponent", matches.Int(0)}, {"Result", matches.Int(1)}}));
    return state;
}

// The stored JSON and the power score both come from the castle as AsItFights returns it, not from
// the raw file, so the two match.
void AddRival(Realm& realm, const std::string& name, const std::string& castleName) {
    const CastleData castle =
        realm.Rules.AsItFights(realm.Rules.ReadCastle(ReadFile(Paths::Data() / "castles" / (castleName + ".json"))));
    realm.Arena.StoreCastle({.Player = realm.Accounts.Create(),
                             .Json = ToJson(castle),
                             .Power = realm.Rules.GetPowerScore(castle),
                             .Level = 1,
                             .DisplayName = name});
}

void Change(Realm& realm, const ScriptLine& line) {
    // Comes before the choice of action, so even `title` and `rival`, which do not use the player,
    // log this device in.
    const PlayerId player = realm.Accounts.LogIn(ThisDevice(), true);
    const std::string& what = line.Word(1);
    // `gems` and `away-wins` take the final figure, not an increase. ChangeGems wants a
    // difference, so with 120 gems `gems 500` passes 380, and with 700 it passes -200.
    if (what == "tag")
        realm.Accounts.AddTag(player, line.Word(2));
    else if (what == "gems")
        realm.Economy.ChangeGems(player, RoundToInt(line.NumberAt(2)) - realm.Economy.Gems(player));
    else if (what == "item")
        realm.Economy.AddToInventory(player, line.Word(2));
    else if (what == "away-wins")
        realm.Database.Execute("UPDATE players SET away_wins = ? WHERE id = ?", RoundToInt(line.NumberAt(2)), player);
    else if (what == "title")
        realm.Content.TitleData[line.Word(2)] = line.Word(3);
    else if (what == "rival")
        AddRival(realm, line.Word(2), line.Word(3));
    else if (what == "forget-device")
        realm.Database.Execute("DELETE FROM credentials WHERE digest = ?", ThisDevice().Digest);
    else
        throw std::runtime_error("the server cannot be prepared with '" + what + "'");
}

} // namespace

// Only looks the owner up and never logs in, so describing a player does not create one. The
// callback fills a local by reference, which relies on Administer having run it before returning.
Value ServerState::Describe(Application& game) {
    Value state;
    ServerOf(game).Administer([&](Realm& realm) {
        if (const PlayerId player = realm.Accounts.OwnerOf(ThisDevice())) state = DescribePlayer(realm, player);
    });
    return state;
}

void ServerState::Prepare(Application& game, const ScriptLine& line) {
    server::Server& server = ServerOf(game);
    // Stopping and starting are handled before Administer, so neither logs the device in.
    if (line.Word(1) == "stop") return server.Stop();
    if (line.Word(1) == "start") return server.Start();
    server.Administer([&](Realm& realm) { Change(realm, line); });
}

} // namespace tarnhold
