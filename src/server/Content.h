#pragma once

#include "core/Codec.h"

#include <filesystem>

namespace tarnhold::server {

struct CatalogEntry {
    static void Describe(Schema<CatalogEntry>& schema);

    std::string ItemId;
    /// What the sandbox store shows; empty for an item that is not sold for money.
    std::string Price;
    /// Stays in the player's inventory once granted.
    bool Durable = false;
    /// Credited by the server whenever the item is granted by a coupon or a sandbox purchase.
    int Gems = 0;
    /// For the client.
    Value CustomData;
};

struct Coupon {
    static void Describe(Schema<Coupon>& schema);

    std::string Code;
    std::vector<std::string> Items;
};

struct Variant {
    static void Describe(Schema<Variant>& schema);

    std::string Name;
    int Weight = 1;
    OrderedMap<std::string, Value> Variables;
};

/// An A/B test: every player gets one of its variants, always the same.
struct Experiment {
    static void Describe(Schema<Experiment>& schema);

    const Variant& VariantFor(std::string_view playerIdentifier) const;

    std::string Name;
    bool Active = false;
    std::vector<Variant> Variants;
};

/// What the operator has written in data/server/.
struct Content {
    /// Throws `DataError`, naming the file, for anything unreadable or inconsistent.
    static Content Load(const std::filesystem::path& folder);

    /// Both null when there is none.
    const CatalogEntry* FindItem(std::string_view itemId) const;
    const Coupon* FindCoupon(std::string_view code) const;

    OrderedMap<std::string, Value> TitleData;
    std::vector<Experiment> Experiments;
    std::vector<CatalogEntry> Catalog;
    std::vector<Coupon> Coupons;
};

} // namespace tarnhold::server
