/*
 * Takes the client through its login to a test server and checks what hangs on it: retries while
 * the server is down, the renewal of an expired session, the player's name, the upload and merging
 * of saves, and the choice between two kingdoms when a social identity already has an account. A
 * test shapes the realm and the local save first, launches the game, and then lets time run until
 * something is logged or shown. Progress is often followed by counting log lines, so the wording
 * of those messages matters here: a changed text leaves a wait or a count without its match.
 */
#include "core/Files.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/OnlineTest.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/login/PlayFabPlatformEditor.h"
#include "game/online/login/PlayFabPlatformiOS.h"
#include "game/online/login/SocialManager.h"

namespace tarnhold {
namespace {

using server::Credential;
using server::CredentialKind;
using server::Realm;
using Login = OnlineTest;

TEST_F(Login, KeepsTryingUntilTheServerIsUp) {
    LaunchWith([](Realm&) {});
    Server().Stop();
    RunUntil([&] { return TimesLogged("Trying to reconnect") == 1; });
    // One attempt is logged already. Three more within 16 seconds fit a pause of about five
    // seconds, with attempts at roughly 5, 10 and 15.
    RunFor(16);
    EXPECT_EQ(TimesLogged("Trying to reconnect"), 4);
    EXPECT_TRUE(IsShown("AlwaysOnlinePopup/Overlay"));

    // An operation is refused at once meanwhile, and leaves no popup behind.
    std::optional<PlayFabError> refusal;
    // No time runs between this call and the check, so the callback must have been called before
    // the call returned.
    Backend().AddVirtualCurrency("HC", 1, [&](const auto& response) { refusal = response.Error; });
    EXPECT_EQ(refusal.value().HttpStatus, "Not logged in");
    // The fetch is put off by one second, so 1.1 seconds let it come due while the client is still
    // logged out.
    Backend().FetchInventoryDelayed(1);
    RunFor(1.1);
    EXPECT_FALSE(PopupManager::Instance->ScreenBlockingLoadingPopup->IsActive());

    Server().Start();
    RunToKingdom();
    EXPECT_FALSE(IsShown("AlwaysOnlinePopup/Overlay"));
    // The device id and the session ticket both give access to the account, so neither may appear
    // in the log.
    EXPECT_EQ(TimesLogged(Platform().Device.Id()) + TimesLogged(Platform().Backend.SessionTicket()), 0);
}

TEST_F(Login, StartUpFetchesThatFailAreRetried) {
    LaunchWith([](Realm&) {});
    RunUntil([&] { return TimesLogged("Using device login") == 1; });
    Platform().SetReachable(false); // The login is on its way already.
    // The second failure shows that the fetch was tried again after the first. Arriving in the
    // kingdom, once the network is back, is the real check of this test.
    RunUntil([&] { return TimesLogged("Couldn't get title catalog") == 2; });
    TakeErrors();
    Platform().SetReachable(true);
    RunToKingdom();
}

TEST_F(Login, AFirstStartSendsOnlyTheNameItGivesThePlayer) {
    Launch(); // No save: a new player, who has no name until the start sequence gives one.
    RunUntil([] { return IsShown("AcceptPrivacyPolicy"); });
    Click("AcceptPrivacyPolicy");
    RunUntil([&] { return TimesLogged("Player name set to") == 1; });
    // Leaves time for the server's answer, which the comparison of the two names below relies on.
    RunFor(0.5);
    EXPECT_EQ(TimesLogged("DisplayName is missing"), 0);
    EXPECT_FALSE(Backend().UserName().empty());
    EXPECT_EQ(PlayerData::Current().PlayerName, Backend().UserName());
}

TEST_F(Login, AnExpiredLoginIsRenewedOnceByTypedOperationsOnly) {
    StartGame();
    // Deleting the tickets on the server ends the session without the client knowing; it finds out
    // only through its next request.
    Server().Administer([](Realm& realm) { realm.Database.Execute("DELETE FROM tickets"); });
    // This operation doesn't log in again when it is turned away, so the count stays at the one
    // login of the start.
    Backend().FetchVirtualCurrencyBalance();
    RunFor(0.1);
    EXPECT_EQ(TimesLogged("Logged in as"), 1);

    // Both calls go out with the expired ticket, yet they must share one new login: the count goes
    // from 1 to 2, not to 3.
    Backend().SetPlayerName("Arthur");
    Backend().SetPlayerName("Arthur");
    RunFor(0.1);
    EXPECT_EQ(TimesLogged("Logged in as"), 2);

    Backend().SetPlayerName("Arthur");
    RunFor(0.1);
    // Setting the same name three times must leave the player at 0001 and not move them on to
    // further digits.
    EXPECT_EQ(Backend().UserName() + "#" + Backend().UserDigits(), "Arthur#0001");
    EXPECT_EQ(PlayerData::Current().PlayerName, "Arthur");
}

TEST_F(Login, ANewPlayersSaveIsUploadedOncePerVersion) {
    // The login of a new account brings no cloud copy, nor any version of one.
    StartGame();
    const long uploads = TimesLogged("Successfully saved version");
    const uint64_t version = SaveLoadManager::Instance->SaveVersion;
    EXPECT_EQ(Backend().GetCurrentCloudSaveVersion(), version);
    RunFor(35);
    // A precondition of the next check: if the save had moved on to a new version, another upload
    // would be right.
    ASSERT_EQ(SaveLoadManager::Instance->SaveVersion, version);
    EXPECT_EQ(TimesLogged("Successfully saved version"), uploads);

    // Events still waiting to be sent are emptied out of the cloud copy, while the rest of the
    // section is kept. A section is a string that itself holds JSON, hence the comparison with a
    // string value below.
    Backend().SaveDataToCloud({{"ANALYTICS", R"({"UnsentEvents":[{"EventName":"x"}],"HasGivenRating":true})"}}, 9000);
    RunFor(0.1);
    EXPECT_EQ(Backend().GetCurrentCloudSaveVersion(), 9000u);
    EXPECT_EQ(ParseJson(OnServer().At("SaveData").AsText()).At("ANALYTICS"),
              Value(R"({"UnsentEvents":[],"HasGivenRating":true})"));

    // Without its handlers the loaded copy isn't acted upon. The fetch can then answer with
    // version 9000 while the upload of 9001 is under way, and the older number must not win.
    PlayFabManager::OnCloudSaveLoaded.Clear();
    Backend().FetchUserData();
    Backend().SaveDataToCloud({}, 9001);
    RunFor(0.1);
    EXPECT_EQ(Backend().GetCurrentCloudSaveVersion(), 9001u);
}

TEST_F(Login, ANewerCloudCopyAtTheStartKeepsTheOrdersThatTheLocalSaveAwaits) {
    // The other device saved the same kingdom later, and knows nothing of an order that this one made before a kill.
    PrepareSave("kingdom", R"({"STORE_DATA": {"HasPurchases": false}})");
    // Both saves are prepared in the same file, so the first has to be read out before the second
    // replaces it.
    const std::string otherSave = ReadFile(UserFolder() / "SaveData");
    PrepareSave("kingdom", R"({"STORE_DATA": {"PendingPurchases": [{"OrderId": "made",
                                                                    "StoreSpecificId": "halloween_bundle_1"}]}})");
    StartWith([&](Realm& realm) {
        const server::PlayerId me = Me(realm);
        realm.Archive.SetUserData(me, "SaveData", WriteJson(ToValue(FromJson<SaveDictionary>(otherSave))));
        realm.Archive.SetUserData(me, "SaveVersion", "9000");
        // The server knows the order as completed under the id "made", the same that the local
        // save still lists as pending. The two have to meet for the goods to be handed out.
        realm.Economy.CompletePurchase(me, "halloween_bundle_1", "made");
    });
    // The client has taken over the cloud's version and counted on from it, so its next upload
    // ranks as newer.
    EXPECT_GT(SaveLoadManager::Instance->SaveVersion, 9000u);
    RunUntil([] { return StoreData::Current().PendingPurchases.empty(); });
    // The game's own share of the bundle, which no inventory of the server brings back.
    const auto webs =
        InventoryManager::Data().Find(InventoryItemType::DecorationItem, {Decoration::HalloweenSpiderweb1, 1});
    EXPECT_EQ(webs ? webs->Quantity : 0, 3);
    // The cloud copy said false, so this can only be true because the rescued order was carried
    // through after the merge.
    EXPECT_TRUE(StoreData::Current().HasPurchases);
}

TEST_F(Login, TheEditorStrategyUsesTheDeviceIdAsACustomId) {
    LaunchWith([](Realm&) {});
    // The strategy has to be replaced before the login, which asks it for the credential to use.
    Backend().SetPlatform(std::make_unique<PlayFabPlatformEditor>());
    RunToKingdom();
    Server().Administer([](Realm& realm) {
        EXPECT_EQ(realm.Accounts.OwnerOf(Credential::Of(CredentialKind::CustomId, Platform().Device.Id())), 1);
    });
}

// One row of the test below: the button, the platform and the expected owners. Linking or
// switching leaves both identities with one account, so the numbers agree; only declining keeps
// them apart, with the device at 2 and the social identity at 1.
struct Conflict {
    const char* Button;
    bool OnIos;
    /// Who has the device and the social identity afterwards: 1 is the other kingdom, 2 this device's.
    server::PlayerId DeviceOwner;
    server::PlayerId SocialOwner;
};

class AccountConflict : public OnlineTest, public testing::WithParamInterface<Conflict> {};

TEST_P(AccountConflict, EachChoiceDoesWhatItSays) {
    const Conflict& conflict = GetParam();
    // The levels tell the two kingdoms apart at the end: 9 is the other one, 2 the one on this
    // device.
    PrepareSave("kingdom", R"({"PLAYER": {"PlayerLevel": 9}})");
    const std::string otherSave = ReadFile(UserFolder() / "SaveData");
    PrepareSave("kingdom", R"({"PLAYER": {"PlayerLevel": 2}})");

    Credential social{};
    LaunchWith([&](Realm& realm) {
        Platform().Social.CreateSignet();
        social = Credential::Of(conflict.OnIos ? CredentialKind::CustomId : CredentialKind::Google,
                                Platform().Social.UserId());
        // This makes the first account of the realm, which is why the other kingdom is player 1.
        // The device gets its own account only at its login and becomes 2.
        const server::PlayerId other = realm.Accounts.LogIn(social, true);
        realm.Archive.SetUserData(other, "SaveData", WriteJson(ToValue(FromJson<SaveDictionary>(otherSave))));
        realm.Archive.SetUserData(other, "SaveVersion", "1");
    });
    if (conflict.OnIos) {
        Backend().SetPlatform(std::make_unique<PlayFabPlatformiOS>());
        RunUntil([] { return SocialManager::Instance->IsAuthenticated; });
        // On iOS the credential above is a custom id made from the user's id. The manager has to
        // present the same id, or the login wouldn't meet the other account.
        SocialManager::Instance->AuthenticationId = Platform().Social.UserId();
    }
    RunUntil([] { return IsShown("SocialLoginOptionPopup"); });
    // Read before the tap, because the login that follows may replace it; this very code must not
    // turn up in the log.
    const std::string spentCode = SocialManager::Instance->AuthenticationId;
    Click(conflict.Button);
    if (std::string_view(conflict.Button) != "DeclineLinking") {
        // A tap that would leave a kingdom behind only asks; nothing moves before the confirmation.
        RunFor(0.5);
        EXPECT_TRUE(IsShown("ConfirmAccountChoice"));
        Server().Administer([&](Realm& realm) { EXPECT_EQ(realm.Accounts.OwnerOf(social), 1); });
        Click("ConfirmAccountChoice");
    }
    RunToKingdom();

    EXPECT_EQ(PlayerData::Current().PlayerLevel, conflict.DeviceOwner == 1 ? 9 : 2);
    // Must be set in either kingdom, including one that has just been loaded in place of the local
    // save.
    EXPECT_NE(BehaviourData::Current().FirstLoginTimestamp, DateTime::Min());
    EXPECT_EQ(TimesLogged(spentCode), 0);
    Server().Administer([&](Realm& realm) {
        const auto deviceKind = conflict.OnIos ? CredentialKind::IosDevice : CredentialKind::AndroidDevice;
        EXPECT_EQ(realm.Accounts.OwnerOf(Credential::Of(deviceKind, Platform().Device.Id())), conflict.DeviceOwner);
        EXPECT_EQ(realm.Accounts.OwnerOf(social), conflict.SocialOwner);
        // The client must end up logged in as the account that owns the device, and not merely
        // show its save.
        EXPECT_EQ(realm.Accounts.Get(conflict.DeviceOwner).Identifier, Backend().PlayFabId());
    });
}

// Two of the buttons appear once per platform, and googletest needs unique names, hence the
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Login, AccountConflict,
    testing::Values(Conflict{"KeepDeviceKingdom", false, 2, 2}, Conflict{"UseLinkedKingdom", false, 1, 1},
                    Conflict{"DeclineLinking", false, 2, 1}, Conflict{"KeepDeviceKingdom", true, 2, 2},
                    Conflict{"UseLinkedKingdom", true, 1, 1}),
    [](const auto& test) { return std::string(test.param.Button) + (test.param.OnIos ? "OnIos" : ""); });

} // namespace

} // namespace tarnhold
