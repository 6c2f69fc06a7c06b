/*
 * Loads the operator's four JSON files into a Content and answers lookups in it. Load reads them
 * one after another and throws at the first that is unreadable or inconsistent, so the lookups can
 * rely on what it checked: VariantFor on positive weights, and coupons on items that the catalogue
 * has.
 */
#include "server/Content.h"

#include "core/Digest.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Schema.h"

namespace tarnhold::server {
namespace {

/// Has `read` take what it needs from a file, and puts the file's name before any complaint.
void ReadDocument(const std::filesystem::path& file, const std::function<void(const Value&)>& read) {
    try {
        read(ParseJson(ReadFile(file)));
    } catch (const DataError& error) {
        // Only a DataError gets the file's name; other exceptions pass unchanged.
        throw DataError(file.string() + ": " + error.what());
    }
}

template <class T>
void ReadStrictly(T& target, const Value& value) {
    target = FromValue<T>(value, Reader::Mode::Strict);
}

} // namespace

DESCRIBE(CatalogEntry) {
    FIELDS(ItemId, Price, Durable, Gems, CustomData);
}

DESCRIBE(Coupon) {
    FIELDS(Code, Items);
}

DESCRIBE(Variant) {
    FIELDS(Name, Weight, Variables);
}

DESCRIBE(Experiment) {
    FIELDS(Name, Active, Variants);
}

const Variant& Experiment::VariantFor(std::string_view playerIdentifier) const {
    int64_t total = 0;
    // Needs at least one variant and weights of at least 1, which Load ensures; a total of 0 would
    // make the remainder below undefined.
    for (const Variant& variant : Variants) total += variant.Weight;
    const std::string digest = Sha256Hex(fmt::format("{}/{}", Name, playerIdentifier));
    // Twelve hex digits are 48 bits, which fit the integer. The lot falls below the total, so the
    // walk always ends on a variant: with weights 1 and 3, lot 0 takes the first, and lots 1 to 3
    // the second. Changing weights, their order or the experiment's name can move players to
    // another variant.
    int64_t lot = std::stoll(digest.substr(0, 12), nullptr, 16) % total;
    return *std::ranges::find_if(Variants, [&](const Variant& variant) { return (lot -= variant.Weight) < 0; });
}

Content Content::Load(const std::filesystem::path& folder) {
    Content content;
    ReadDocument(folder / "title_data.json", [&](const Value& document) { ReadStrictly(content.TitleData, document); });
    ReadDocument(folder / "treatments.json", [&](const Value& document) {
        ReadStrictly(content.Experiments, document.At("Experiments"));
        // Inactive experiments are checked too. The test for emptiness comes first because an
        // empty range has no minimum.
        for (const Experiment& experiment : content.Experiments)
            if (experiment.Variants.empty() || std::ranges::min(experiment.Variants, {}, &Variant::Weight).Weight < 1)
                throw DataError(experiment.Name + " needs variants, each with a weight of at least 1");
    });
    ReadDocument(folder / "catalog.json", [&](const Value& document) {
        ReadStrictly(content.Catalog, document.At("Items"));
        for (const CatalogEntry& item : content.Catalog)
            if (item.Gems < 0) throw DataError(item.ItemId + " has a negative number of gems");
    });
    // Must follow the catalogue, in which each coupon's items are looked up.
    ReadDocument(folder / "coupons.json", [&](const Value& document) {
        ReadStrictly(content.Coupons, document.At("Coupons"));
        for (const Coupon& coupon : content.Coupons)
            for (const std::string& itemId : coupon.Items)
                if (!content.FindItem(itemId)) throw DataError("the catalogue has no item " + itemId);
    });
    return content;
}

const CatalogEntry* Content::FindItem(std::string_view itemId) const {
    const auto item = std::ranges::find(Catalog, itemId, &CatalogEntry::ItemId);
    // Points into the Catalog, so it holds only while that vector is left unchanged.
    return item == Catalog.end() ? nullptr : &*item;
}

const Coupon* Content::FindCoupon(std::string_view code) const {
    const auto coupon = std::ranges::find(Coupons, code, &Coupon::Code);
    return coupon == Coupons.end() ? nullptr : &*coupon;
}

} // namespace tarnhold::server
