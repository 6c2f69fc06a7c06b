#include "core/Files.h"
#include "core/Json.h"
#include "server/BackendApi.h"
#include "server/GameService.h"
#include "server/Realm.h"

using namespace tarnhold;
using namespace tarnhold::server;

/// The input is an operation, or a method and a path, and then a line break and the body. Whatever a logged-in player
/// sends, the server answers in JSON and never blames itself.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    static Realm realm(":memory:", Paths::Data());
    static const PlayerId player = realm.Accounts.Create();
    const std::string ticket = realm.Accounts.IssueTicket(player);

    const std::string input(bytes, size);
    const std::string target = input.substr(0, input.find('\n'));
    const std::string body = input.substr(target.size());
    const size_t space = target.find(' ');
    const Reply reply = space == std::string::npos
                            ? CallBackend(realm, target, ticket, body)
                            : CallGameService(realm, {target.substr(0, space), target.substr(space + 1), body, ticket});
    if (reply.Status >= 500 || !TryParseJson(WriteJson(reply.Body))) std::abort();
    return 0;
}
