/*
 * Times the same opponent request against a realm of 1,000 castles and one of 100,000, and returns
 * the median of each. Each Trial fills its own database once and then collects one time per
 * Measure call; Median comes last, as it sorts the collected times.
 */
#include "dev/bench/OpponentBenchmark.h"

#include "core/Files.h"
#include "core/Json.h"
#include "dev/TemporaryFolder.h"
#include "server/GameService.h"
#include "server/Realm.h"

#include <chrono>

namespace tarnhold {
namespace {

using namespace server;

constexpr int Rounds = 300;
constexpr int HighestPower = 4000;

std::string CastleJson(const char* name) {
    return ReadFile(Paths::Data() / "castles" / name);
}

/// A realm full of castles, and the times its answers took.
class Trial final {
public:
    Trial(const std::filesystem::path& file, int castles) : _realm(file, Paths::Data()) {
        // Both realms draw from the same seed, so the small one's powers are the first 1,000 of
        // the large one's.
        Random random(1);
        const std::string json = ToJson(_realm.Rules.ReadCastle(CastleJson("ladder_12_tier2_longhouse.json")));
        _realm.Transact([&] {
            for (int i = 0; i < castles; ++i)
                _realm.Arena.StoreCastle({_realm.Accounts.Create(), json, random.Int(0, HighestPower)});
            _ticket = _realm.Accounts.IssueTicket(_realm.Accounts.Create());
        });
    }

    void Measure(int round) {
        // The streak runs from 0 to 14 and starts over, so round 16 asks with 1.
        const Value castle = Value::Map({{"json_data", _challenger}, {"win_streak", round % 15}});
        const GameRequest request{"POST", "/castle/opponents", WriteJson(Value::Map({{"castle", castle}})), _ticket};
        const auto start = std::chrono::steady_clock::now();
        const Reply reply = CallGameService(_realm, request);
        _times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (reply.Status != 200) throw std::runtime_error("The opponent request failed: " + WriteJson(reply.Body));
    }

    double Median() {
        std::ranges::sort(_times);
        // Of 300 times this is the one at index 150, the upper of the two middle ones.
        return _times[_times.size() / 2];
    }

private:
    Realm _realm;
    std::string _challenger = CastleJson("ladder_24_tier3_keep.json");
    std::string _ticket;
    std::vector<double> _times;
};

} // namespace

OpponentBenchmark OpponentBenchmark::Run() {
    // Declared first, so the folder is deleted only after both realms are gone.
    const TemporaryFolder folder;
    Trial small(folder.Path() / "small.db", 1'000);
    Trial large(folder.Path() / "large.db", 100'000);
    // By turns, so that a busy machine slows both alike.
    for (int round = 0; round < Rounds; ++round) {
        small.Measure(round);
        large.Measure(round);
    }
    return {small.Median(), large.Median()};
}

} // namespace tarnhold
