/*
 * Carries data between `Value` trees and C++ objects through tables of function pointers, and
 * looks classes up by name. Reading, writing and invoking start at the described class and go on
 * through its bases. On the way the instance pointer goes through `ToBase` at each level, because
 * a field or operation works on the part of the object that declares it. Registering a class only
 * stores a getter; the description itself is fetched when a lookup calls that getter.
 */
#include "core/TypeInfo.h"

#include "core/Strings.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <map>

namespace tarnhold {
namespace {

// Built on first use, so a registration that runs during static initialisation finds the map
// ready, whatever the order of the source files.
std::map<std::string, TypeInfo::Getter, std::less<>>& Registry() {
    static std::map<std::string, TypeInfo::Getter, std::less<>> registry;
    return registry;
}

// The underscore is dropped only when the key has none: `_speed` answers to "speed" and "Speed",
// while the key "_speed" is compared with the underscore in place.
bool IsKeyOf(const FieldInfo& field, std::string_view key) {
    std::string_view name = field.Name;
    if (name.starts_with('_') && !key.starts_with('_')) name.remove_prefix(1);
    return EqualsIgnoringCase(name, key);
}

/// Reads `value` into the field that `key` names. An exact name wins over one that differs in case or underscore.
bool ReadField(const TypeInfo& type, void* instance, std::string_view key, const Value& value, Reader& reader) {
    // Both passes cover the whole chain of bases, so an exact match in a base beats a loose one in
    // the derived class. Within a pass the derived class comes first.
    for (const bool exactly : {true, false}) {
        void* part = instance;
        for (const TypeInfo* level = &type; level; level = level->Base) {
            for (const FieldInfo& field : level->Fields) {
                if (exactly ? field.Name != key : !IsKeyOf(field, key)) continue;
                field.Read(field.Locate(part), value, reader);
                return true;
            }
            if (level->Base) part = level->ToBase(part);
        }
    }
    return false;
}

} // namespace

// This reader knows no scene, so a reference fails at the place of the value that holds it.
Tracked& Reader::Resolve(const Value& name, Filter, const std::type_info&) {
    name.Fail("only scenes and templates can refer to scene objects");
}

const FieldInfo* TypeInfo::MainField() const {
    if (!Fields.empty()) return &Fields.front();
    return Base ? Base->MainField() : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    const auto operation = std::ranges::find(Operations, name, &OperationInfo::Name);
    if (operation != Operations.end()) return &*operation;
    return Base ? Base->FindOperation(name) : nullptr;
}

void TypeInfo::Read(void* instance, const Value& members, Reader& reader) const {
    // A null leaves the fields as they are.
    if (members.IsNull()) return;
    // A bare value counts as the main field in strict mode only. Otherwise it falls through to
    // `Members()`, which throws for anything but a map.
    if (!members.IsMap() && reader.IsStrict() && MainField()) {
        ReadField(*this, instance, MainField()->Name, members, reader);
        return;
    }
    for (const auto& [key, value] : members.Members())
        if (!ReadField(*this, instance, key, value, reader) && reader.IsStrict())
            value.Fail(fmt::format("{} has no field '{}'", Name, key));
}

Value TypeInfo::Write(const void* instance) const {
    // Locating a field changes nothing.
    void* self = const_cast<void*>(instance);
    // The base writes first, so its members come before those of the derived class.
    Value members = Base ? Base->Write(ToBase(self)) : Value::Map();
    members.Members().reserve(members.Members().size() + Fields.size());
    for (const FieldInfo& field : Fields)
        if (field.Write) members.Members().push_back({field.Name, field.Write(field.Locate(self))});
    return members;
}

bool TypeInfo::Invoke(void* instance, std::string_view name, const Value& argument, Reader& reader,
                      const void* passed) const {
    // Searches level by level instead of using `FindOperation`, since the instance must be moved
    // to the base that declares the operation.
    const auto operation = std::ranges::find(Operations, name, &OperationInfo::Name);
    if (operation == Operations.end()) return Base && Base->Invoke(ToBase(instance), name, argument, reader, passed);
    if (!operation->Passed) {
        operation->Invoke(instance, argument, reader);
    } else if (passed) {
        operation->InvokePassing(instance, passed);
    } else {
        throw std::logic_error(fmt::format("{}.{} needs a {}", Name, name, TypeName(*operation->Passed)));
    }
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? nullptr : &entry->second();
}

// In order of name, as the map is sorted.
std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registry()) types.push_back(&type());
    return types;
}

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence `std::free`. It is null on failure, and
    // then the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching backwards from the first '<' keeps colons in template arguments out of it:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

TypeRegistration::TypeRegistration(const char* name, TypeInfo::Getter type) {
    // `emplace` keeps the first getter when a name is registered twice.
    Registry().emplace(name, type);
}

} // namespace tarnhold
