/*
 * Keeps players' gem balances, inventories, coupon redemptions and orders in the database, checked
 * against the catalogue in the content. What may happen only once is claimed first with an INSERT
 * OR IGNORE, whose count of changed rows tells a first call from a repeat, and only then takes
 * effect. Refusals are thrown, sometimes after rows have been written. No method here opens a
 * transaction, so those rows are undone only if the caller runs the call inside
 * `Database::Transact`, which `FindPurchase` also needs for its early commit.
 */
#include "server/Economy.h"

#include "core/Strings.h"
#include "server/ApiError.h"

#include <limits>

namespace tarnhold::server {

Economy::Economy(Database& database, const Content& content) : _database(database), _content(content) {
    // Adding a column that exists is an error in SQLite, hence the check. The new column comes
    // last, where the insert in `FindPurchase`, which names no columns, expects it.
    if (_database.Scalar("SELECT count(*) FROM pragma_table_info('purchases') WHERE name = 'given_up'") == 0)
        _database.Execute("ALTER TABLE purchases ADD COLUMN given_up INTEGER NOT NULL DEFAULT 0");
}

int Economy::Gems(PlayerId player) const {
    return static_cast<int>(_database.Scalar("SELECT gems FROM players WHERE id = ?", player));
}

int Economy::ChangeGems(PlayerId player, int change) {
    // Added in 64 bits, so that 2147483647 + 1 reaches the check below as 2147483648 instead of
    // overflowing an int.
    const std::int64_t balance = std::int64_t{Gems(player)} + change;
    if (balance < 0) throw ApiError(refusals::InsufficientFunds, "The balance is too low");
    if (balance > std::numeric_limits<int>::max())
        throw ApiError(refusals::InvalidParams, "The balance would overflow");
    _database.Execute("UPDATE players SET gems = ? WHERE id = ?", balance, player);
    return static_cast<int>(balance);
}

bool Economy::NoteChange(PlayerId player, std::string_view changeId, int refundable) {
    // For a known id the row stays as it was, including its refundable amount.
    return _database.Execute("INSERT OR IGNORE INTO gem_changes VALUES (?, ?, ?)", player, changeId, refundable) > 0;
}

void Economy::AddBoughtItem(PlayerId player, std::string_view changeId, std::string_view itemId) {
    const std::string& item = Item(itemId).ItemId;
    const bool isPaidFor =
        _database.Scalar("SELECT 1 FROM gem_change_items WHERE player = ? AND item = ?", player, item);
    // If changes A and B both buy an item, A inserts it and B finds it paid for, so both are
    // recorded. An item from a coupon is in the inventory without such a record, so a later
    // purchase of it records nothing.
    if (AddToInventory(player, item) || isPaidFor) {
        if (!changeId.empty())
            _database.Execute("INSERT OR IGNORE INTO gem_change_items VALUES (?, ?, ?)", player, changeId, item);
    }
}

void Economy::Refund(PlayerId player, std::string_view changeId) {
    // An unknown change is noted here with nothing refundable, so a later `NoteChange` with its id
    // answers false.
    if (NoteChange(player, changeId, 0)) return;
    ChangeGems(player, static_cast<int>(_database.Scalar(
                           "SELECT refundable FROM gem_changes WHERE player = ? AND id = ?", player, changeId)));
    // With 40 refundable, the first refund adds 40 and a repeat adds 0.
    _database.Execute("UPDATE gem_changes SET refundable = 0 WHERE player = ? AND id = ?", player, changeId);
    // Must run before the records of this change are deleted below, since it finds the items
    // through them. Items that another change also answers for stay.
    _database.Execute("DELETE FROM inventory WHERE player = ? AND item IN "
                      "(SELECT item FROM gem_change_items WHERE player = ? AND id = ?) AND item NOT IN "
                      "(SELECT item FROM gem_change_items WHERE player = ? AND id != ?)",
                      player, player, changeId, player, changeId);
    _database.Execute("DELETE FROM gem_change_items WHERE player = ? AND id = ?", player, changeId);
}

std::vector<std::string> Economy::Inventory(PlayerId player) const {
    std::vector<std::string> items;
    // Without ORDER BY, the order of the items is not guaranteed.
    for (Rows rows = _database.Query("SELECT item FROM inventory WHERE player = ?", player); rows.Next();)
        items.push_back(rows.Text(0));
    return items;
}

bool Economy::AddToInventory(PlayerId player, std::string_view itemId) {
    return _database.Execute("INSERT OR IGNORE INTO inventory VALUES (?, ?)", player, Item(itemId).ItemId) > 0;
}

std::vector<std::string> Economy::RedeemCoupon(PlayerId player, std::string_view code) {
    const Coupon* coupon = _content.FindCoupon(Trim(code));
    if (!coupon) throw ApiError(refusals::CouponCodeNotFound, "There is no such coupon");
    // Stores the code from the content, not the text as typed, so surrounding spaces do not make a
    // second redemption.
    if (_database.Execute("INSERT OR IGNORE INTO redeemed_coupons VALUES (?, ?)", player, coupon->Code) == 0)
        throw ApiError(refusals::CouponAlreadyRedeemed, "The player has redeemed this coupon before");
    for (const std::string& itemId : coupon->Items) Grant(player, Item(itemId));
    return coupon->Items;
}

void Economy::CompletePurchase(PlayerId player, std::string_view itemId, std::string_view orderId) {
    const CatalogEntry& item = Item(itemId);
    if (item.Price.empty()) throw ApiError(refusals::ItemNotFound, "The item is not for sale");
    if (!orderId.empty() && _database.Execute("INSERT OR IGNORE INTO purchases (player, id, item) VALUES (?, ?, ?)",
                                              player, orderId, item.ItemId) == 0) {
        // The order id is known: an empty item marks an order given up on, another item is a
        // conflict, and the same item is a repeat that succeeds without granting again.
        const std::string made = OrderedItem(player, orderId);
        if (made.empty()) throw ApiError(refusals::PurchaseDoesNotExist, "The order came after it was given up on");
        if (made != item.ItemId) throw ApiError(refusals::InvalidParams, "The order was made for another item");
        return;
    }
    Grant(player, item);
}

std::string Economy::FindPurchase(PlayerId player, std::string_view orderId) {
    // Orders that were made carry 0, so a player's first marker gets 1. Marker 65 removes those up
    // to 65 - 64 = 1, leaving 2 to 65.
    const std::int64_t number =
        _database.Scalar("SELECT coalesce(max(given_up), 0) + 1 FROM purchases WHERE player = ?", player);
    if (_database.Execute("INSERT OR IGNORE INTO purchases VALUES (?, ?, '', ?)", player, orderId, number) > 0) {
        // Any id is taken, so that without a bound one client could fill the disk with markers. Its own client
        // asks only after the few orders whose answers it lost, and one of those arrives late within minutes.
        _database.Execute("DELETE FROM purchases WHERE player = ? AND item = '' AND given_up <= ?", player,
                          number - GivenUpOrdersKept);
        // The refusal thrown below would otherwise roll the marker back, and the order could still
        // be made later.
        _database.CommitSoFar();
    }
    std::string item = OrderedItem(player, orderId);
    if (item.empty()) throw ApiError(refusals::PurchaseDoesNotExist, "The order was never made");
    return item;
}

std::string Economy::OrderedItem(PlayerId player, std::string_view orderId) const {
    Rows rows = _database.Query("SELECT item FROM purchases WHERE player = ? AND id = ?", player, orderId);
    return rows.Next() ? rows.Text(0) : "";
}

const CatalogEntry& Economy::Item(std::string_view itemId) const {
    const CatalogEntry* item = _content.FindItem(itemId);
    if (!item) throw ApiError(refusals::ItemNotFound, "The catalogue has no such item");
    return *item;
}

void Economy::Grant(PlayerId player, const CatalogEntry& item) {
    // Comes first, so a balance that would overflow is refused before the inventory is touched. An
    // item already owned still brings its gems.
    ChangeGems(player, item.Gems);
    if (item.Durable) AddToInventory(player, item.ItemId);
}

} // namespace tarnhold::server
