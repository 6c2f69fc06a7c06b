#pragma once

#include "server/Accounts.h"
#include "server/Content.h"

namespace tarnhold::server {

/// The players' gems and the items they own. Refusals throw `ApiError`.
class Economy final {
public:
    /// How many of a player's orders given up on are remembered, the latest; an older one could be made after all.
    static constexpr int GivenUpOrdersKept = 64;

    Economy(Database& database, const Content& content);

    int Gems(PlayerId player) const;

    /// Answers the new balance, which can neither go below 0 nor overflow.
    int ChangeGems(PlayerId player, int change);

    /// Notes a change that the client has named. False when it is known, and so must not be made again.
    bool NoteChange(PlayerId player, std::string_view changeId, int refundable);

    /// Puts the item that a change pays for into the inventory. A named change answers for it, for its refund to
    /// take out again, when it put it there or when other changes answer for it already: then the item stays until
    /// the refund of the last of them. An item that came otherwise, as from a coupon, no refund takes.
    void AddBoughtItem(PlayerId player, std::string_view changeId, std::string_view itemId);

    /// Gives back what is refundable of a change, and takes out what it put into the inventory, once. One that is not
    /// known yet will never be made.
    void Refund(PlayerId player, std::string_view changeId);

    std::vector<std::string> Inventory(PlayerId player) const;

    /// Puts a catalogue item in the inventory, where it is held at most once. False when it was there already.
    bool AddToInventory(PlayerId player, std::string_view itemId);

    /// Once per player and code. Answers the ids of the granted items.
    std::vector<std::string> RedeemCoupon(PlayerId player, std::string_view code);

    /// Grants the server's share of a real-money product; the client grants the rest. An order that the client names
    /// is made once: sent again, it grants nothing more, and one that `FindPurchase` has given up on is refused.
    void CompletePurchase(PlayerId player, std::string_view itemId, std::string_view orderId = {});

    /// The item of an order that has been made. An order that has not arrived is given up on, so that it cannot be
    /// made later, and refused; of those, each player's latest `GivenUpOrdersKept` are remembered.
    std::string FindPurchase(PlayerId player, std::string_view orderId);

private:
    const CatalogEntry& Item(std::string_view itemId) const;
    /// Empty for an order that is unknown or given up on.
    std::string OrderedItem(PlayerId player, std::string_view orderId) const;
    void Grant(PlayerId player, const CatalogEntry& item);

    Database& _database;
    const Content& _content;
};

} // namespace tarnhold::server
