#include "engine/scene/Asset.h"

#include "core/DataLibrary.h"
#include "core/Files.h"

namespace tarnhold {
namespace {

const DataLibrary& Library() {
    static const DataLibrary library(Paths::Data() / "config");
    return library;
}

/// By name; one written in place goes by its type and JSON text, so that all copies of a template share it.
std::map<std::string, std::unique_ptr<Asset>> assets;

std::unique_ptr<Asset> Create(const Value& fields, std::string_view defaultType) {
    const Value* written = fields.Find("type");
    const std::string_view name = written ? written->AsText() : defaultType;
    const TypeInfo* type = TypeInfo::Find(name);
    std::unique_ptr<Tracked> made(type && type->Create ? type->Create() : nullptr);
    if (!dynamic_cast<Asset*>(made.get())) fields.Fail(fmt::format("there is no asset type '{}'", name));
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

} // namespace

std::vector<std::string> Asset::Names() {
    std::vector<std::string> names;
    for (const auto& [name, fields] : Library().Entries()) names.push_back(name);
    return names;
}

Asset& Asset::LoadAny(const Value& nameOrMap, std::string_view defaultType) {
    const bool isNamed = nameOrMap.IsText();
    const std::string key = isNamed ? nameOrMap.AsText() : std::string(defaultType) + nameOrMap.ToString();
    if (const auto loaded = assets.find(key); loaded != assets.end()) return *loaded->second;

    Value fields = Library().Resolve(nameOrMap);
    // Listed before it is read, since assets may refer to one another.
    Asset& asset = *assets.emplace(key, Create(fields, isNamed ? key : defaultType)).first->second;
    if (isNamed) asset._assetName = key;
    fields.Erase("type");
    try {
        Reader reader(Reader::Mode::Strict);
        TypeInfo::Find(TypeName(typeid(asset)))->Read(dynamic_cast<void*>(&asset), fields, reader);
        try {
            asset.OnLoaded();
        } catch (const std::exception& error) {
            fields.Fail(error.what());
        }
    } catch (const DataError&) {
        // Others may point at it by now, so it is set aside rather than freed.
        auto broken = assets.extract(key);
        broken.key() = fmt::format("{} (broken {})", key, assets.size());
        assets.insert(std::move(broken));
        throw;
    }
    return asset;
}

} // namespace tarnhold
