/*
 * Compares how long an opponent request takes in a realm of 1,000 castles and in one of 100,000.
 * Each Trial fills its own database, then times whole CallGameService calls, and Run returns the
 * two medians in microseconds. The databases live in a temporary folder that is removed at the
 * end.
 */
#include "server/OpponentBenchmark.h"

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "server/GameService.h"
#include "server/Realm.h"

#include <chrono>

namespace tarnhold::server {
namespace {

constexpr int Rounds = 300;
constexpr int HighestPower = 4000;

/// A keep of one row, `width` rooms wide.
std::string KeepJson(int width) {
    // `width` must be odd, as the row is centred on x = 2: 3 gives x from 1 to 3, on two levels,
    // so six cells.
    Value cells = Value::List();
    for (const int y : {0, 1})
        for (int x = 2 - width / 2; x <= 2 + width / 2; ++x)
            cells.Add(
                Value::Map({{"RoomBlockType", y}, {"RoomInterior", x == 2 && y == 0 ? 1 : 0}, {"Y", y}, {"X", x}}));
    return WriteJson(Value::Map({{"SavedCastleRooms", cells}}));
}

/// A realm full of castles, and the times its answers took.
class Trial final {
public:
    Trial(const std::filesystem::path& file, int castles) : _realm(file, Paths::Data()) {
        Random random(1);
        const std::string json = ToJson(_realm.Rules.ReadCastle(KeepJson(3)));
        // One transaction for all the castles means one commit instead of one for each. The realm
        // recounted its powers when it was built, before this, so the random ones stand.
        _realm.Transact([&] {
            for (int i = 0; i < castles; ++i)
                _realm.Arena.StoreCastle({_realm.Accounts.Create(), json, random.Int(0, HighestPower)});
            _ticket = _realm.Accounts.IssueTicket(_realm.Accounts.Create());
        });
    }

    void Measure(int round) {
        // The widths go round 1, 3, 5, so both trials get the same request in the same round.
        const Value castle = Value::Map({{"json_data", KeepJson(1 + 2 * (round % 3))}, {"win_streak", round % 15}});
        const GameRequest request{"POST", "/castle/opponents", WriteJson(Value::Map({{"castle", castle}})), _ticket};
        const auto start = std::chrono::steady_clock::now();
        const Reply reply = CallGameService(_realm, request);
        _times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (reply.Status != 200) throw std::runtime_error("The opponent request failed: " + WriteJson(reply.Body));
    }

    double Median() {
        std::ranges::sort(_times);
        // The upper of the two middle times when their number is even: of 300, the 151st. At least
        // one Measure must have run.
        return _times[_times.size() / 2];
    }

private:
    Realm _realm;
    std::string _ticket;
    std::vector<double> _times;
};

struct TemporaryFolder {
    TemporaryFolder() { std::filesystem::create_directory(Path); }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which a destructor
        // must not do.
        std::filesystem::remove_all(Path, ignored);
    }

    const std::filesystem::path Path = std::filesystem::temp_directory_path() / ("tarnhold-bench-" + RandomToken());
};

} // namespace

OpponentBenchmark OpponentBenchmark::Run() {
    // Declared before the trials, so destroyed after them: their databases are closed before the
    // folder is removed.
    const TemporaryFolder folder;
    Trial small(folder.Path / "small.db", 1'000);
    Trial large(folder.Path / "large.db", 100'000);
    // By turns, so that a busy machine slows both alike.
    for (int round = 0; round < Rounds; ++round) {
        small.Measure(round);
        large.Measure(round);
    }
    return {small.Median(), large.Median()};
}

} // namespace tarnhold::server
