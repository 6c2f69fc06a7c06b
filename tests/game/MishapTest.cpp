#include "core/Files.h"
#include "core/Json.h"
#include "dev/play/ServerState.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "server/Database.h"
#include "server/Realm.h"
#include "server/Server.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/ServerClient.h"
#include "support/SmallDisk.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <numeric>
#include <thread>

namespace tarnhold {
namespace {

/// While this lives, the game's requests break off in the middle of the answer, or its gem requests get none until
/// their time-out, whether or not the server got them. `only` limits the cut to the operations whose path holds it.
class BrokenLine final {
public:
    enum class Break { CutOff, Stall };

    BrokenLine(bool reachesServer, Break how, std::string only = "") {
        _http.Post(".*", [=, this](const httplib::Request& request, httplib::Response& response) {
            // A stall costs the request's whole time-out, so only the gems' requests stall.
            const bool breaks = how == Break::CutOff ? request.path.find(only) != std::string::npos
                                                     : request.path.find("VirtualCurrency") != std::string::npos;
            if (reachesServer || !breaks) {
                const auto answer =
                    httplib::Client(_serverUrl)
                        .Post(request.path, {{"X-Authorization", request.get_header_value("X-Authorization")}},
                              request.body, "application/json");
                if (!breaks && answer) {
                    response.status = answer->status;
                    return response.set_content(answer->body, "application/json");
                }
            }
            if (how == Break::Stall) {
                std::unique_lock lock(_mutex);
                _ended.wait(lock, [this] { return _hasEnded; });
            }
            response.set_content_provider(100, "application/json", [](size_t, size_t, auto&) { return false; });
        });
        Backend().SetServerUrl(fmt::format("http://127.0.0.1:{}", _http.bind_to_any_port("127.0.0.1")));
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~BrokenLine() {
        Backend().SetServerUrl(_serverUrl);
        {
            const std::scoped_lock lock(_mutex);
            _hasEnded = true;
        }
        _ended.notify_all();
        _http.stop();
        _thread.join();
    }

private:
    static platform::Backend& Backend() { return platform::Platform::Get().Backend; }

    const std::string _serverUrl = Backend().ServerUrl();
    httplib::Server _http;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _hasEnded = false;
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
    using enum BrokenLine::Break;
    const auto inventory = [&] { return WriteJson(ServerState::Describe(Game()).At("Inventory")); };
    const std::string inventoryBefore = inventory();
    const struct {
        bool ReachesServer;
        BrokenLine::Break How;
    } cases[] = {{true, CutOff}, {false, CutOff}, {true, Stall}};
    for (const auto& [reachesServer, how] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", reachesServer, how == Stall));
        const int gems = Record().Gems();
        {
            const BrokenLine line(reachesServer, how);
            Resources().AddHardCurrency(5, "Test", "Test");
            RunFor(how == Stall ? 1 : 12);
        }
        EXPECT_EQ(SettleGems(), gems + 5);

        bool hasFailed = false;
        {
            const BrokenLine line(reachesServer, how);
            Resources().SubtractHardCurrency(20, "Test", "Test", "island_winter_theme", {}, [&] { hasFailed = true; });
            RunFor(how == Stall ? 1 : 12);
        }
        EXPECT_TRUE(hasFailed);
        EXPECT_EQ(SettleGems(), gems + 5);
        EXPECT_EQ(inventory(), inventoryBefore);
        AwaitUpload();
    }
    TakeErrors();
}

TEST_F(MishapTest, ASpendThatAnEarlierRunLeftUnansweredIsTakenBackWithWhatItBought) {
    Resources().AddHardCurrency(100, "Test", "Test");
    const int gems = SettleGems();
    const auto inventory = [&] { return WriteJson(ServerState::Describe(Game()).At("Inventory")); };
    const std::string inventoryBefore = inventory();

    const struct {
        const char* Item;
        bool HasArrived;
    } cases[] = {{"island_winter_theme", true}, {"", true}, {"island_winter_theme", false}, {"", false}};
    for (const auto& [item, hasArrived] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", item, hasArrived));
        // The spend as the save holds it: the run that queued it ended before its answer could grant anything.
        const HardCurrencyChange spend{-30, Utility::NewGuid(), ResourceManager::PurchaseSource, "Test", item};
        if (hasArrived) {
            PlayFabManager::Instance->SubtractVirtualCurrency(ResourceManager::HcKey, 30, item, {}, spend.Guid);
            RunFor(0.1);
            ASSERT_EQ(ServerState::Describe(Game()).At("Gems").AsInt(), gems - 30);
        }
        Record().NotResolvedHardCurrencyChanges.push_back(spend);
        EXPECT_EQ(SettleGems(), gems);
        EXPECT_EQ(inventory(), inventoryBefore);

        // Nor does the spend, should it come late, take anything.
        PlayFabManager::Instance->SubtractVirtualCurrency(ResourceManager::HcKey, 30, item, {}, spend.Guid);
        RunFor(0.1);
        EXPECT_EQ(SettleGems(), gems);
    }
}

TEST_F(MishapTest, ARealMoneyPurchaseWhoseAnswerIsLostIsGrantedOnceIfTheServerMadeItAndNotAtAllIfNot) {
    ProductManager& products = *ProductManager::Instance;
    RunUntil([&] { return products.Initialized; });
    const StoreProduct& bundle = *products.PurchaseHandler->GetStoreProductByStoreIdOrDefault("halloween_bundle_1");
    const auto webs = [] {
        const auto stack =
            InventoryManager::Data().Find(InventoryItemType::DecorationItem, {Decoration::HalloweenSpiderweb1, 1});
        return stack ? stack->Quantity : 0;
    };
    const auto ownsAvatar = [] {
        return std::ranges::count(PlayerData::Current().OwnedAvatars, AvatarType::Halloween2) == 1;
    };

    // The server makes the order or never hears of it; the game can ask it straight away, or only once the line is
    // mended.
    const struct {
        bool ReachesServer;
        bool CutsAll;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& [reachesServer, cutsAll] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", reachesServer, cutsAll));
        const int gems = SettleGems();
        const int websBefore = webs();
        int failures = 0;
        const Tracked listener;
        products.OnProductPurchaseFailed.Subscribe(&listener, [&](const std::string&) { ++failures; });
        platform::Purchases& store = platform::Platform::Get().Purchases;
        {
            const BrokenLine line(reachesServer, BrokenLine::Break::CutOff, cutsAll ? "" : "ReportSandboxPurchase");
            products.Purchase(bundle);
            store.Answer(true);
            RunUntil([&] { return !store.IsBuying(); });
            EXPECT_EQ(Saved().At("STORE_DATA").At("PendingPurchases").Items().size(), 1u);
            RunFor(1);
        }
        // Buying again while the order is pending settles that order; nothing is paid twice.
        if (cutsAll) {
            ASSERT_EQ(StoreData::Current().PendingPurchases.size(), 1u);
            products.Purchase(bundle);
            EXPECT_FALSE(store.IsBuying());
        }
        RunUntil([] { return StoreData::Current().PendingPurchases.empty(); });
        RunFor(25);
        // The player is told of a failure only when the order was not made or the server could not be asked.
        EXPECT_EQ(failures, reachesServer && !cutsAll ? 0 : 1);
        EXPECT_EQ(SettleGems(), gems + (reachesServer ? 300 : 0));
        EXPECT_EQ(webs(), websBefore + (reachesServer ? 3 : 0));
        EXPECT_EQ(ownsAvatar(), reachesServer);
        EXPECT_EQ(StoreData::Current().HasPurchases, reachesServer);
        EXPECT_TRUE(Saved().At("STORE_DATA").At("PendingPurchases").Items().empty());
    }
    TakeErrors();
}

/// Orders of the Halloween bundle, which gives the server 300 gems and the player an avatar.
class LostOrderTest : public MishapTest {
protected:
    void SetUp() override {
        MishapTest::SetUp();
        RunUntil([] { return ProductManager::Instance->Initialized; });
        _gems = SettleGems();
    }

    /// The server makes the order, and no answer comes back while `meanwhile` runs, so that the order stays pending.
    void BuyWithAnswersCut(const std::function<void()>& meanwhile = {}) {
        ProductManager& products = *ProductManager::Instance;
        platform::Purchases& store = platform::Platform::Get().Purchases;
        const BrokenLine line(true, BrokenLine::Break::CutOff);
        products.Purchase(*products.PurchaseHandler->GetStoreProductByStoreIdOrDefault("halloween_bundle_1"));
        store.Answer(true);
        RunUntil([&] { return !store.IsBuying(); });
        RunFor(1);
        if (meanwhile) meanwhile();
    }

    void OnServer(const std::function<void(server::Realm&, server::PlayerId)>& work) {
        Game().EmbeddedServer()->Administer(
            [&](server::Realm& realm) { work(realm, realm.Database.Scalar("SELECT max(id) FROM players")); });
    }

    void ExpectGrantedOnce(int moreGems = 0) {
        RunUntil([] { return StoreData::Current().PendingPurchases.empty(); });
        EXPECT_EQ(std::ranges::count(PlayerData::Current().OwnedAvatars, AvatarType::Halloween2), 1);
        EXPECT_TRUE(StoreData::Current().HasPurchases);
        EXPECT_EQ(SettleGems(), _gems + 300 + moreGems);
        TakeErrors();
    }

private:
    int _gems = 0;
};

TEST_F(LostOrderTest, IsNotGivenUpOnWhenTheLoginHasExpiredMeanwhile) {
    // The device stays off line for longer than a login lasts.
    BuyWithAnswersCut([] { Clock::Advance(TimeSpan::FromDays(31)); });
    // The expired login says nothing of the order: it stays pending until a new login can ask after it, here the one
    // that the next gain of gems brings about.
    RunFor(12);
    ASSERT_EQ(StoreData::Current().PendingPurchases.size(), 1u);
    Resources().AddHardCurrency(5, "Test", "Test");
    ExpectGrantedOnce(5);
}

TEST_F(LostOrderTest, OutlivesACloudCopyFromAnotherDevice) {
    const std::string otherDevice = WriteJson(ToValue(FromJson<SaveDictionary>(ReadFile(UserFolder() / "SaveData"))));
    const uint64_t otherVersion = SaveLoadManager::Instance->SaveVersion + 100;
    BuyWithAnswersCut();
    ASSERT_EQ(StoreData::Current().PendingPurchases.size(), 1u);

    // Meanwhile the player's other device has saved a later copy, which knows nothing of this order.
    OnServer([&](server::Realm& realm, server::PlayerId player) {
        realm.Archive.SetUserData(player, "SaveData", otherDevice);
        realm.Archive.SetUserData(player, "SaveVersion", std::to_string(otherVersion));
    });
    PlayFabManager::Instance->FetchUserData();
    RunUntil([&] { return SaveLoadManager::Instance->SaveVersion >= otherVersion; });
    ExpectGrantedOnce();
}

TEST_F(MishapTest, AnUnansweredAwayClaimOutlivesACloudCopyFromAnotherDevice) {
    const std::string otherDevice = WriteJson(ToValue(FromJson<SaveDictionary>(ReadFile(UserFolder() / "SaveData"))));
    const uint64_t otherVersion = SaveLoadManager::Instance->SaveVersion + 100;
    PlayerData::Current().UnansweredAwayClaim = AwayClaim{.Id = "lost", .Wins = 5, .Multiplier = 1};
    Game().EmbeddedServer()->Administer([&](server::Realm& realm) {
        const server::PlayerId player = realm.Database.Scalar("SELECT max(id) FROM players");
        realm.Archive.SetUserData(player, "SaveData", otherDevice);
        realm.Archive.SetUserData(player, "SaveVersion", std::to_string(otherVersion));
    });
    PlayFabManager::Instance->FetchUserData();
    RunUntil([&] { return SaveLoadManager::Instance->SaveVersion >= otherVersion; });
    ASSERT_TRUE(PlayerData::Current().UnansweredAwayClaim.has_value());
    EXPECT_EQ(PlayerData::Current().UnansweredAwayClaim->Id, "lost");
    EXPECT_EQ(Saved().At("PLAYER").At("UnansweredAwayClaim").At("Wins").AsInt(), 5);
}

TEST_F(LostOrderTest, IsNotHeldUpByOneWithADamagedId) {
    OnServer([](server::Realm& realm, server::PlayerId player) {
        realm.Economy.CompletePurchase(player, "halloween_bundle_1", "made");
    });
    // As a damaged save holds them: an id that no order can have, before one that the server made.
    StoreData::Current().PendingPurchases = {{"", "halloween_bundle_1"}, {"made", "halloween_bundle_1"}};
    ExpectGrantedOnce();
}

TEST_F(LostOrderTest, IsNotHeldUpByOneThatCannotBeGranted) {
    OnServer([](server::Realm& realm, server::PlayerId player) {
        realm.Economy.CompletePurchase(player, "halloween_bundle_1", "retired");
        realm.Economy.CompletePurchase(player, "halloween_bundle_1", "made");
    });
    // An order the server made for a product that this version's catalogue no longer has, before one it knows.
    StoreData::Current().PendingPurchases = {{"retired", "retired_bundle"}, {"made", "halloween_bundle_1"}};
    RunUntil([] { return StoreData::Current().PendingPurchases.size() == 1; });
    EXPECT_EQ(StoreData::Current().PendingPurchases.front().OrderId, "retired");
    EXPECT_EQ(std::ranges::count(PlayerData::Current().OwnedAvatars, AvatarType::Halloween2), 1);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("retired_bundle"), std::string::npos);
    // Kept for a later start, it is not asked after again in this one.
    RunFor(25);
    EXPECT_EQ(StoreData::Current().PendingPurchases.size(), 1u);
    EXPECT_TRUE(TakeErrors().empty());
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

TEST_F(FullDiskAtStartTest, AGainIsConfirmedOnlyOnceTheServerCanKeepItAndALittleRoomIsEnough) {
    SmallDisk disk(UserFolder(), 16 << 20);
    if (!disk.IsMounted()) GTEST_SKIP() << "This process may not mount a file system";
    PrepareSave("kingdom");
    WriteFile(UserFolder() / "device-id", "full-disk-device");
    {
        // The player's account, on a server that holds far more than one save.
        server::Server server({UserFolder() / "server.db"});
        server.Start();
        ServerClient(server.Url()).LogIn("full-disk-device");
        server.Administer([](server::Realm& realm) {
            for (int event = 0; event < 20'000; ++event)
                realm.Database.Execute("INSERT INTO events (player, name, body, received) VALUES (1, 'Old', ?, 0)",
                                       std::string(100, 'e'));
        });
    }
    const auto keptGems = [&] {
        return server::Database(UserFolder() / "server.db").Scalar("SELECT gems FROM players");
    };
    const std::int64_t gems = keptGems();
    ASSERT_GT(std::filesystem::file_size(UserFolder() / "server.db"), 2u << 20);

    disk.Fill();
    StartGame();
    // The save brings a gain of its own that an earlier run could not send.
    const auto& queue = PlayerResourceData::Current().NotResolvedHardCurrencyChanges;
    const size_t queued = queue.size();
    const int queuedGems = std::accumulate(
        queue.begin(), queue.end(), 0, [](int sum, const HardCurrencyChange& change) { return sum + change.Amount; });
    bool isAdded = false;
    ResourceManager::Instance->AddHardCurrency(170, ResourceManager::RealMoneyPurchaseSource, "Test",
                                               [&] { isAdded = true; });
    RunFor(12);
    EXPECT_FALSE(isAdded) << "a change that the server could not keep was confirmed";
    EXPECT_EQ(queue.size(), queued + 1);

    // Room for the save and a little more, but not for another copy of the server's database.
    disk.Free(256 << 10);
    RunUntil([&] { return isAdded; }, 60);
    EXPECT_EQ(keptGems(), gems + queuedGems + 170);
    SaveLoadManager::Instance->Save();
    EXPECT_TRUE(Saved().At("PLAYER_RESOURCES").At("NotResolvedHardCurrencyChanges").Items().empty());
    TakeErrors();
}

using LostIdentityTest = GameTest;

TEST_F(LostIdentityTest, ALostDeviceIdLogsInToTheSameAccount) {
    PrepareSave("veteran");
    {
        // An earlier run: its account has bought gems, and its identity has two homes.
        server::Server server({UserFolder() / "server.db"});
        server.Start();
        ServerClient player(server.Url());
        player.LogIn("veteran-device");
        player.AddGems(300);
    }
    WriteFile(UserFolder() / "settings.json", R"({"DeviceIdentity": "veteran-device"})");

    std::string told;
    const Log::Hook hook([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning && line.find("identity") != std::string::npos) told += line;
    });
    StartGame();
    EXPECT_NE(told.find("was missing in device-id, and is taken from its copy"), std::string::npos) << told;
    EXPECT_EQ(server::Database(UserFolder() / "server.db").Scalar("SELECT count(*) FROM players"), 1)
        << "the game made a new account";
    EXPECT_GE(ServerState::Describe(Game()).At("Gems").AsInt(), 300);
    EXPECT_EQ(ReadFile(UserFolder() / "device-id"), "veteran-device");
}

TEST_F(LostIdentityTest, AnOverLongDeviceIdWithNoCopyStillLogsIn) {
    PrepareSave("veteran");
    WriteFile(UserFolder() / "device-id", std::string(600, 'd'));
    StartGame();
    EXPECT_TRUE(PlayFabManager::Instance->IsLoggedIn());
    EXPECT_EQ(Saved().At("PLAYER").At("PlayerLevel").AsInt(), 20);
}

} // namespace
} // namespace tarnhold
