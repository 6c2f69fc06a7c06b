#include "dev/play/ServerState.h"
#include "engine/core/Files.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "server/Database.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <httplib.h>
#include <thread>

namespace tarnhold {
namespace {

/// While this lives, the game's requests break off in the middle of the answer, whether or not the server got them.
class BrokenLine final {
public:
    explicit BrokenLine(bool reachesServer) {
        _http.Post(".*", [this, reachesServer](const httplib::Request& request, httplib::Response& response) {
            if (reachesServer)
                httplib::Client(_serverUrl)
                    .Post(request.path, {{"X-Authorization", request.get_header_value("X-Authorization")}},
                          request.body, "application/json");
            response.set_content_provider(100, "application/json", [](size_t, size_t, auto&) { return false; });
        });
        Backend().SetServerUrl(fmt::format("http://127.0.0.1:{}", _http.bind_to_any_port("127.0.0.1")));
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~BrokenLine() {
        Backend().SetServerUrl(_serverUrl);
        _http.stop();
        _thread.join();
    }

private:
    static platform::Backend& Backend() { return platform::Platform::Get().Backend; }

    const std::string _serverUrl = Backend().ServerUrl();
    httplib::Server _http;
    std::thread _thread;
};

class MishapTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        SettleGems();
    }

    static ResourceManager& Resources() { return *ResourceManager::Instance; }
    static PlayerResourceData& Record() { return PlayerResourceData::Current(); }

    /// Answers the server's balance once no change is on its way.
    int SettleGems() {
        RunUntil([] { return Record().NotResolvedHardCurrencyChanges.empty(); });
        PlayFabManager::Instance->FetchVirtualCurrencyBalance();
        RunFor(0.1);
        return Record().Gems();
    }

    void AwaitUpload() {
        const uint64_t version = SaveLoadManager::Instance->SaveVersion;
        RunFor(11);
        EXPECT_GE(std::stoull(ServerState::Describe(Game()).At("SaveVersion").AsText()), version);
    }
};

TEST_F(MishapTest, AFullDiskKeepsTheLastSaveAndPlayCatchesUpAfterwards) {
    const int gems = Record().Gems();
    const Value saved = Saved();
    {
        const FullDisk disk;
        Record().Gold = 4321;
        Resources().AddHardCurrency(5, "Test", "Test");
        RunFor(12);
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(Saved() == saved);

    EXPECT_EQ(SettleGems(), gems + 5);
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("Gold").AsInt(), 4321);
    AwaitUpload();
}

TEST_F(MishapTest, ALostAnswerNeitherDoublesAGainNorChargesForNothing) {
    for (const bool reachesServer : {true, false}) {
        SCOPED_TRACE(reachesServer);
        const int gems = Record().Gems();
        {
            const BrokenLine line(reachesServer);
            Resources().AddHardCurrency(5, "Test", "Test");
            RunFor(12);
        }
        EXPECT_EQ(SettleGems(), gems + 5);

        bool hasFailed = false;
        {
            const BrokenLine line(reachesServer);
            Resources().SubtractHardCurrency(20, "Test", "Test", "", {}, [&] { hasFailed = true; });
            RunFor(12);
        }
        EXPECT_TRUE(hasFailed);
        EXPECT_EQ(SettleGems(), gems + 5);
        AwaitUpload();
    }
    TakeErrors();
}

TEST_F(MishapTest, APurchaseDoesNotWaitForEverBehindAGainThatCannotGetThrough) {
    const int gems = Record().Gems();
    bool hasFailed = false;
    Game().EmbeddedServer()->Stop();
    Resources().AddHardCurrency(5, "Test", "Test");
    Resources().SubtractHardCurrency(20, "Test", "Test", "", {}, [&] { hasFailed = true; });
    RunUntil([&] { return hasFailed; });

    Game().EmbeddedServer()->Start();
    EXPECT_EQ(SettleGems(), gems + 5);
    TakeErrors();
}

TEST_F(MishapTest, AClockSetBackHoldsUpNeitherGemsNorTheCloudCopy) {
    const int gems = Record().Gems();
    Game().EmbeddedServer()->Stop();
    Resources().AddHardCurrency(5, "Test", "Test");
    RunFor(1);
    Game().EmbeddedServer()->Start();
    TakeErrors();

    Clock::Advance(TimeSpan::FromDays(-400));
    EXPECT_EQ(SettleGems(), gems + 5);
    AwaitUpload();
}

using FullDiskAtStartTest = GameTest;

TEST_F(FullDiskAtStartTest, TheGameStartsAndPlaysOnAndLosesNothingThatWasSaved) {
    PrepareSave("kingdom");
    {
        const server::Database database(UserFolder() / "server.db");
    }
    const std::string saved = ReadFile(UserFolder() / "SaveData");
    {
        const FullDisk disk;
        StartGame();
        PlayerResourceData::Current().Gold = 4321;
        bool isAdded = false;
        ResourceManager::Instance->AddHardCurrency(5, "Test", "Test", [&] { isAdded = true; });
        RunUntil([&] { return isAdded; });
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(ReadFile(UserFolder() / "SaveData"), saved);

    SaveLoadManager::Instance->Save();
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("Gold").AsInt(), 4321);
}

} // namespace
} // namespace tarnhold
