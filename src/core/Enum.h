#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit `enum class` whose members are known by name, at namespace scope:
///     NAMED_ENUM(Season, None = -1, Spring, Summer, Winter = 7);
/// Explicit values must be integer literals. Data files use the names, JSON the numbers, and the log prints names.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr ::tarnhold::EnumSource SourceOfEnum(Name) {                                             \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace tarnhold {

struct EnumSource {
    const char* Name;
    const char* Members;
};

template <class T>
concept NamedEnum = requires(T value) { SourceOfEnum(value); };

/// The names and numbers of one enumeration, in declared order.
class EnumTable final {
public:
    struct Member {
        std::string_view Name;
        int Number;
    };

    explicit EnumTable(EnumSource source);

    std::string_view Name() const { return _name; }
    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int number) const;
    const Member* Find(std::string_view name) const;
    std::string NameOf(int number) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(SourceOfEnum(E{}));
    return table;
}

/// The member's name, or its number as text when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TableOf<E>().Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = TableOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->Number)) : std::nullopt;
}

/// Every member, in declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf<E>().Members()) values.push_back(static_cast<E>(member.Number));
    return values;
}

} // namespace tarnhold

template <tarnhold::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        // Not `format_to`: clang 19 names its symbol differently from the compiler that built the system's fmt.
        auto out = context.out();
        for (const char letter : tarnhold::NameOf(value)) *out++ = letter;
        return out;
    }
};
