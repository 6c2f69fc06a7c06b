/*
 * Answers the client's named operations in one envelope. CallBackend parses the body, hands
 * ExecuteCloudScript to Relay and every other name to Perform, and turns an exception thrown on
 * the way into a refusal. Perform finds the name's row in Operations and runs its handler inside a
 * transaction, once Authorize has made the ticket into a player; logins skip that step, having no
 * player yet. The handlers share nothing but the Realm in their Call: each reads the body, calls
 * on the realm's parts, and returns the answer's data or throws.
 */
#include "server/BackendApi.h"

#include "server/ApiError.h"
#include "server/GameService.h"
#include "server/Realm.h"

#include "core/Json.h"

#include <limits>

namespace tarnhold::server {
namespace {

constexpr size_t LongestId = 512;
constexpr size_t LongestKey = 128;
// Both the key under which balances are written and the one currency code that ChangeBalance
// accepts.
constexpr const char* GemCurrency = "HC";
constexpr const char* TagNamespace = "title.tarnhold.";

// Holds references to the realm and the parsed body, so it must not outlive the request that it
// was made for.
struct Call {
    server::Realm& Realm;
    /// 0 in a login.
    PlayerId Player;
    const Value& Body;
};

// Pieces of answers.

Value ListOfMaps(const char* key, const std::vector<std::string>& texts) {
    // With the key "ItemId", the texts a and b become [{"ItemId": "a"}, {"ItemId": "b"}], in the
    // order given.
    Value list = Value::List();
    for (const std::string& text : texts) list.Add(Value::Map({{key, text}}));
    return list;
}

Value WriteInventory(const Call& call) {
    return ListOfMaps("ItemId", call.Realm.Economy.Inventory(call.Player));
}

Value WriteBalances(const Call& call) {
    return Value::Map({{GemCurrency, call.Realm.Economy.Gems(call.Player)}});
}

Value WriteTitleData(const Call& call) {
    Value data = Value::Map();
    // A title value may be any JSON but goes out as text: the number 5 as "5".
    for (const auto& [key, value] : call.Realm.Content.TitleData) data[key] = value.ToString();
    return data;
}

Value WriteUserData(const Call& call) {
    Value data = Value::Map();
    for (const auto& [key, value] : call.Realm.Archive.UserData(call.Player)) data[key]["Value"] = value;
    return data;
}

Value WriteAccountInfo(const Call& call) {
    const Accounts& accounts = call.Realm.Accounts;
    const Account account = accounts.Get(call.Player);
    Value info = Value::Map({{"PlayFabId", account.Identifier}, {"Created", account.Created.ToString()}});
    // The section is left out, not written empty, when no such credential is linked.
    if (const std::string id = accounts.LinkedDigest(call.Player, CredentialKind::Google); !id.empty())
        info["GoogleInfo"]["GoogleId"] = id;
    if (const std::string id = accounts.LinkedDigest(call.Player, CredentialKind::CustomId); !id.empty())
        info["CustomIdInfo"]["CustomId"] = id;
    return info;
}

Value WriteProfile(const Call& call) {
    const Account account = call.Realm.Accounts.Get(call.Player);
    return Value::Map({{"PlayerId", account.Identifier}, {"DisplayName", account.DisplayName}});
}

/// The sections that the request's `InfoRequestParameters` ask for.
Value WriteCombinedInfo(const Call& call) {
    // Pairs a flag of the request with the key of the answer and the function that fills it, so
    // that a new section needs only a row below.
    struct Section {
        const char* Flag;
        const char* Key;
        Value (*Write)(const Call&);
    };
    static constexpr Section Sections[] = {
        {"GetUserAccountInfo", "AccountInfo", WriteAccountInfo},
        {"GetPlayerProfile", "PlayerProfile", WriteProfile},
        {"GetTitleData", "TitleData", WriteTitleData},
        {"GetUserData", "UserData", WriteUserData},
        {"GetUserInventory", "UserInventory", WriteInventory},
        {"GetUserVirtualCurrency", "UserVirtualCurrency", WriteBalances},
    };
    const Value& wanted = OptionalMap(call.Body, "InfoRequestParameters");
    Value info = Value::Map();
    for (const Section& section : Sections)
        if (OptionalFlag(wanted, section.Flag)) info[section.Key] = section.Write(call);
    return info;
}

Value WriteTreatments(const Content& content, std::string_view playerIdentifier) {
    // The variables of all active experiments go into one flat list, in the order of the content.
    // Two experiments that set the same name both appear in it.
    Value variables = Value::List();
    for (const Experiment& experiment : content.Experiments)
        if (experiment.Active)
            for (const auto& [name, value] : experiment.VariantFor(playerIdentifier).Variables)
                variables.Add(Value::Map({{"Name", name}, {"Value", value.ToString()}}));
    return Value::Map({{"Variables", variables}});
}

// Logins and links.

Credential ReadCredential(const Call& call, CredentialKind kind) {
    const auto secret = [&](const char* key) { return RequiredText(call.Body, key, LongestId); };
    switch (kind) {
    case CredentialKind::AndroidDevice: return Credential::Of(kind, secret("AndroidDeviceId"));
    case CredentialKind::IosDevice: return Credential::Of(kind, secret("DeviceId"));
    case CredentialKind::CustomId: return Credential::Of(kind, secret("CustomId"));
    // The body holds a one-time code here, not an id, so it has to be exchanged for a credential
    // below.
    case CredentialKind::Google: break;
    }
    return call.Realm.Accounts.SpendAuthCode(secret("ServerAuthCode"));
}

// The kind is a template argument so that each instance is a plain function of a Call, which is
// what a row of Operations can point to.
template <CredentialKind Kind>
Value LogIn(const Call& call) {
    Accounts& accounts = call.Realm.Accounts;
    const bool createAccount = OptionalFlag(call.Body, "CreateAccount");
    const PlayerId player = accounts.LogIn(ReadCredential(call, Kind), createAccount);
    const std::string identifier = accounts.Get(player).Identifier;
    // The login's own call has player 0, so the sections are written for a new Call with the
    // player just found, over the same body.
    return Value::Map({{"PlayFabId", identifier},
                       {"SessionTicket", accounts.IssueTicket(player)},
                       {"TreatmentAssignment", WriteTreatments(call.Realm.Content, identifier)},
                       {"InfoResultPayload", WriteCombinedInfo({call.Realm, player, call.Body})}});
}

/// Whose kingdom a sign-in opens: the name that opponents see, and the level of the kingdom as its last save has it.
/// The level of the castle that opponents meet is that of its last upload, often the first tutorial's.
Value WriteClaimant(const Realm& realm, PlayerId player) {
    Value claimant = Value::Map({{"DisplayName", realm.Accounts.Get(player).DisplayName}});
    // The cloud save is a map of sections, each the JSON text of its record.
    const std::optional<Value> save = TryParseJson(realm.Archive.UserData(player).ValueOr("SaveData"));
    // A save that is absent or does not parse leaves an empty map here, which is not text. The
    // claimant then goes out without a level, and the refusal it belongs to is still answered.
    const Value& section = save ? save->Get("PLAYER") : Value::Map();
    const std::optional<Value> record = section.IsText() ? TryParseJson(section.AsText()) : std::nullopt;
    // Two layers of JSON are undone by now: a save of {"PLAYER": "{\"PlayerLevel\": 12}"} gives a
    // Level of 12. Anything but an integer is passed over.
    if (record && record->Get("PlayerLevel").IsInteger()) claimant["Level"] = record->Get("PlayerLevel");
    return claimant;
}

template <CredentialKind Kind>
Value Link(const Call& call) {
    const bool force = OptionalFlag(call.Body, "ForceLink");
    // Read once and outside the try: the handler below needs the same credential, and a Google
    // code cannot be exchanged a second time. A failure to read it is also no dispute over an
    // owner, and passes on as it is.
    const Credential credential = ReadCredential(call, Kind);
    try {
        call.Realm.Accounts.Link(call.Player, credential, force);
    } catch (ApiError& refusal) {
        // A sign-in's credential logs in to its account, so the caller who holds it may learn whose kingdom it opens,
        // and choose between the two knowing both. A device's id proves nothing of the kind.
        const PlayerId owner = call.Realm.Accounts.OwnerOf(credential);
        constexpr bool isDevice = Kind == CredentialKind::AndroidDevice || Kind == CredentialKind::IosDevice;
        // An owner of 0 means that nobody holds the credential, and the caller's own kingdom is no
        // news to them; in both cases the refusal had another cause and stays without details.
        if (!isDevice && owner && owner != call.Player)
            refusal.Details = Value::Map({{"claimedBy", WriteClaimant(call.Realm, owner)}});
        // Rethrows the caught object itself, which was taken by reference, so the details just
        // added travel with it to BackendRefusal.
        throw;
    }
    return Value::Map();
}

// The other operations.

Value UpdateDisplayName(const Call& call) {
    const std::string name = DisplayText(call.Body, "DisplayName");
    if (name.empty()) throw ApiError(refusals::InvalidParams, "DisplayName is missing");
    // The answer carries the name that Rename returns, not the text that was sent.
    return Value::Map({{"DisplayName", call.Realm.Accounts.Rename(call.Player, name)}});
}

Value GetPlayerTags(const Call& call) {
    Value tags = Value::List();
    for (const std::string& tag : call.Realm.Accounts.Tags(call.Player)) tags.Add(TagNamespace + tag);
    return Value::Map({{"Tags", tags}});
}

Value GetPlayerSegments(const Call& call) {
    // Everyone is in the first segment. Each active experiment adds one more: the variant B of an
    // experiment Shop gives "Shop/B". The identifier is the one that WriteTreatments uses at
    // login, so both name the same variant.
    std::vector<std::string> names{"All Players"};
    const std::string identifier = call.Realm.Accounts.Get(call.Player).Identifier;
    for (const Experiment& experiment : call.Realm.Content.Experiments)
        if (experiment.Active) names.push_back(experiment.Name + "/" + experiment.VariantFor(identifier).Name);
    return Value::Map({{"Segments", ListOfMaps("Name", names)}});
}

Value GetUserData(const Call& call) {
    return Value::Map({{"Data", WriteUserData(call)}});
}

Value UpdateUserData(const Call& call) {
    for (const auto& [key, value] : call.Body.At("Data").Members()) {
        // The keys are checked while they are stored, so a bad third key throws after two have
        // been written. It is the transaction around the handler that takes those two back. A key
        // of 128 bytes passes, one of 129 does not.
        if (key.empty() || key.size() > LongestKey)
            throw ApiError(refusals::InvalidParams, "A key is empty or too long");
        call.Realm.Archive.SetUserData(call.Player, key, value.AsText());
    }
    return Value::Map();
}

Value GetTitleData(const Call& call) {
    return Value::Map({{"Data", WriteTitleData(call)}});
}

Value GetUserInventory(const Call& call) {
    return Value::Map({{"Inventory", WriteInventory(call)}, {"VirtualCurrency", WriteBalances(call)}});
}

Value GetCatalogItems(const Call& call) {
    Value catalog = Value::List();
    // Custom data travels as JSON text, and a null as an empty text rather than the word null.
    // Durable and Gems are not part of the answer.
    for (const CatalogEntry& item : call.Realm.Content.Catalog)
        catalog.Add(Value::Map({{"ItemId", item.ItemId},
                                {"CustomData", item.CustomData.IsNull() ? "" : item.CustomData.ToString()},
                                {"Price", item.Price}}));
    return Value::Map({{"Catalog", catalog}});
}

Value GetPlayerCombinedInfo(const Call& call) {
    return Value::Map({{"InfoResultPayload", WriteCombinedInfo(call)}});
}

/// Answers the balance after `change` has had its way with it.
Value ChangeBalance(const Call& call, const std::function<void(Economy&)>& change) {
    if (RequiredText(call.Body, "VirtualCurrency", LongestKey) != GemCurrency)
        throw ApiError(refusals::InvalidVirtualCurrency, "There is no such currency");
    // The balance is read on both sides of the change, so the answer tells what happened and not
    // what was asked. With 50 gems, adding 20 answers a change of 20 and a balance of 70; the same
    // request repeated under its ChangeId answers 0 and 70.
    const int before = call.Realm.Economy.Gems(call.Player);
    change(call.Realm.Economy);
    const int after = call.Realm.Economy.Gems(call.Player);
    return Value::Map({{"VirtualCurrency", GemCurrency}, {"BalanceChange", after - before}, {"Balance", after}});
}

// The sign is +1 or -1 and alone decides the direction. An empty itemId means that nothing is
// bought.
Value ChangeByAmount(const Call& call, int sign, const std::string& itemId) {
    return ChangeBalance(call, [&](Economy& economy) {
        const int amount = OptionalInt(call.Body, "Amount");
        // Without this, a negative amount would turn a subtraction into a credit.
        if (amount <= 0) throw ApiError(refusals::InvalidParams, "Amount must be positive");

        const std::string changeId = OptionalText(call.Body, "ChangeId", LongestKey);
        // Only what was spent can be refunded: subtracting 30 notes 30 under the ChangeId, adding
        // 30 notes 0.
        const int refundable = sign < 0 ? amount : 0;
        // Must come before the item and the gems: a change already noted ends here, so a request
        // sent again is not applied twice. A request without a ChangeId has no such protection and
        // counts each time.
        if (!changeId.empty() && !economy.NoteChange(call.Player, changeId, refundable)) return;
        // The ChangeId goes along so that a refund can find the item that this subtraction put
        // into the inventory.
        if (!itemId.empty()) economy.AddBoughtItem(call.Player, changeId, itemId);
        economy.ChangeGems(call.Player, sign * amount);
    });
}

Value AddCurrency(const Call& call) {
    return ChangeByAmount(call, +1, "");
}

Value SubtractCurrency(const Call& call) {
    return ChangeByAmount(call, -1, OptionalText(OptionalMap(call.Body, "CustomTags"), "PurchasedItemID", LongestKey));
}

Value RefundCurrency(const Call& call) {
    // No amount is read from the request: the ChangeId alone says what to give back, as it was
    // noted when the gems were spent.
    return ChangeBalance(
        call, [&](Economy& economy) { economy.Refund(call.Player, RequiredText(call.Body, "ChangeId", LongestKey)); });
}

Value RedeemCoupon(const Call& call) {
    // The code is read as optional, which leaves it to RedeemCoupon to answer for a missing one.
    const auto granted = call.Realm.Economy.RedeemCoupon(call.Player, OptionalText(call.Body, "CouponCode", LongestId));
    return Value::Map({{"GrantedItems", ListOfMaps("ItemId", granted)}});
}

Value ReportSandboxPurchase(const Call& call) {
    call.Realm.Economy.CompletePurchase(call.Player, RequiredText(call.Body, "ItemId", LongestKey),
                                        OptionalText(call.Body, "OrderId", LongestKey));
    return Value::Map();
}

Value GetPurchase(const Call& call) {
    const std::string orderId = RequiredText(call.Body, "OrderId", LongestKey);
    // Asking is not a mere look: by the rule of the purchases table, an order asked after before
    // it arrived is kept without an item and never made.
    return Value::Map({{"OrderId", orderId}, {"ItemId", call.Realm.Economy.FindPurchase(call.Player, orderId)}});
}

Value WritePlayerEvent(const Call& call) {
    // An unreadable time is no reason to lose the event: it is then dated by its arrival.
    const Value& timestamp = call.Body.Get("Timestamp");
    // A missing field, a number and an overlong text all count as no time, like a text that does
    // not parse. The event's name is still required, and its absence refuses the call.
    const std::optional<DateTime> happened = timestamp.IsText() && timestamp.AsText().size() <= LongestKey
                                                 ? DateTime::Parse(timestamp.AsText())
                                                 : std::nullopt;
    call.Realm.Archive.AddEvent(call.Player, RequiredText(call.Body, "EventName", LongestKey),
                                OptionalMap(call.Body, "Body"), happened);
    return Value::Map();
}

struct Operation {
    std::string_view Name;
    Value (*Handle)(const Call&);
    // True unless a row says otherwise, so an operation added without thought of it still demands
    // a ticket. A handler whose row says false runs with player 0.
    bool NeedsTicket = true;
};

constexpr Operation Operations[] = {
    {"LoginWithAndroidDeviceID", LogIn<CredentialKind::AndroidDevice>, false},
    {"LoginWithIOSDeviceID", LogIn<CredentialKind::IosDevice>, false},
    {"LoginWithGoogleAccount", LogIn<CredentialKind::Google>, false},
    {"LoginWithCustomID", LogIn<CredentialKind::CustomId>, false},
    {"LinkAndroidDeviceID", Link<CredentialKind::AndroidDevice>},
    {"LinkIOSDeviceID", Link<CredentialKind::IosDevice>},
    {"LinkGoogleAccount", Link<CredentialKind::Google>},
    {"LinkCustomID", Link<CredentialKind::CustomId>},
    {"UpdateUserTitleDisplayName", UpdateDisplayName},
    {"GetPlayerTags", GetPlayerTags},
    {"GetPlayerSegments", GetPlayerSegments},
    {"GetUserData", GetUserData},
    {"UpdateUserData", UpdateUserData},
    {"GetTitleData", GetTitleData},
    {"GetUserInventory", GetUserInventory},
    {"GetCatalogItems", GetCatalogItems},
    {"GetPlayerCombinedInfo", GetPlayerCombinedInfo},
    {"AddUserVirtualCurrency", AddCurrency},
    {"SubtractUserVirtualCurrency", SubtractCurrency},
    {"RefundUserVirtualCurrency", RefundCurrency},
    {"RedeemCoupon", RedeemCoupon},
    {"ReportSandboxPurchase", ReportSandboxPurchase},
    {"GetPurchase", GetPurchase},
    {"WritePlayerEvent", WritePlayerEvent},
};

/// The ticket's player, who may name no other in the body.
PlayerId Authorize(const Realm& realm, const std::string& ticket, const Value& body) {
    const PlayerId player = realm.Accounts.Authenticate(ticket);
    const std::string named = OptionalText(body, "PlayFabId", LongestId);
    // The body names players by their public identifier, so that is compared, not the PlayerId. A
    // body that names nobody passes.
    if (!named.empty() && named != realm.Accounts.Get(player).Identifier)
        throw ApiError(refusals::NotAuthorized, "That is another player");
    return player;
}

Value Perform(Realm& realm, std::string_view name, const std::string& ticket, const Value& body) {
    const auto operation = std::ranges::find(Operations, name, &Operation::Name);
    if (operation == std::end(Operations)) throw ApiError(refusals::NotFound, "There is no such operation");
    // Filled inside the transaction but returned only after it has ended, so a commit that fails
    // throws and no success is answered for work that was not kept.
    Value data;
    realm.Transact(
        [&] { data = operation->Handle({realm, operation->NeedsTicket ? Authorize(realm, ticket, body) : 0, body}); });
    return data;
}

/// The web service runs a transaction of its own, and its refusals travel inside a successful answer.
Value Relay(Realm& realm, const std::string& ticket, const Value& body) {
    // Ends before the game service is called, since SQLite does not begin a transaction within
    // another.
    realm.Transact([&] { Authorize(realm, ticket, body); });
    const std::string& function = RequiredText(body, "FunctionName", LongestKey);
    if (function != "MatchMakingCall") throw ApiError(refusals::NotFound, "There is no such function");

    const Value& parameter = OptionalMap(body, "FunctionParameter");
    // The inner body gets no limit of its own: it is already part of the request's body, which has
    // been read whole.
    const GameRequest request{.Method = RequiredText(parameter, "Method", LongestKey),
                              .Path = RequiredText(parameter, "Endpoint", LongestKey),
                              .Body = OptionalText(parameter, "Body", std::numeric_limits<size_t>::max()),
                              .Ticket = ticket};
    if (!IsGameEndpoint(request.Method, request.Path))
        throw ApiError(refusals::InvalidParams, "The relay does not serve this endpoint");
    // Only the reply's body is passed on; its status is not, and the envelope around it says 200.
    return Value::Map({{"FunctionName", function},
                       {"FunctionResult", Value::Map({{"httpResponse", CallGameService(realm, request).Body}})}});
}

const char* StatusName(int status) {
    switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 409: return "Conflict";
    case 413: return "PayloadTooLarge";
    // A status without a case above takes this name while its number goes out unchanged, so a
    // refusal with a new status needs a case here.
    default: return "InternalServerError";
    }
}

} // namespace

Reply CallBackend(Realm& realm, std::string_view operation, const std::string& ticket, std::string_view body) {
    try {
        // Parsed inside the try, so that a malformed body is refused in the same envelope as
        // anything else.
        const Value request = ParseBody(body);
        Value data = operation == "ExecuteCloudScript" ? Relay(realm, ticket, request)
                                                       : Perform(realm, operation, ticket, request);
        return {200, Value::Map({{"code", 200}, {"status", "OK"}, {"data", std::move(data)}})};
    } catch (const std::exception&) {
        // Has to be called within the handler, as it works on the exception being handled.
        return BackendRefusal(ApiError::FromCurrentException());
    }
}

Reply BackendRefusal(const ApiError& error) {
    const Refusal& reason = error.Reason;
    Value answer = Value::Map({{"code", reason.HttpStatus},
                               {"status", StatusName(reason.HttpStatus)},
                               {"error", reason.Name},
                               {"errorCode", reason.Code},
                               {"errorMessage", error.what()}});
    // The details join the answer's top level, so a refused link's claimedBy stands beside
    // errorMessage.
    if (error.Details.IsMap()) answer.Merge(error.Details);
    return {reason.HttpStatus, std::move(answer)};
}

} // namespace tarnhold::server
