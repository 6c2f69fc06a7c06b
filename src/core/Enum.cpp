/*
 * Turns the member list that `NAMED_ENUM` captures as text back into names and numbers, then
 * searches that table linearly. The table keeps its own name as a view, so the source text must
 * outlive it, as the macro's literals do.
 */
#include "core/Enum.h"

#include "core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace tarnhold {

EnumTable::EnumTable(EnumSource source) : _name(source.Name) {
    int number = 0;
    for (std::string_view rest = source.Members; !Trim(rest).empty();) {
        const std::string_view member = rest.substr(0, rest.find(','));
        // The last member has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), member.size() + 1));

        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            const auto literal = ParseInt(Trim(member.substr(equals + 1)));
            if (!literal) throw std::logic_error(fmt::format("{}: '{}' needs a decimal number", _name, member));
            // Later members count on from here: "None = -1, Spring, Summer, Winter = 7" gives -1,
            // 0, 1, 7.
            number = *literal;
        }
        _members.push_back({Trim(member.substr(0, equals)), number++});
    }
}

const EnumTable::Member* EnumTable::Find(int number) const {
    // Of members that share a number, the first declared is found.
    const auto member = std::ranges::find(_members, number, &Member::Number);
    return member == _members.end() ? nullptr : &*member;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::Name);
    return member == _members.end() ? nullptr : &*member;
}

std::string EnumTable::NameOf(int number) const {
    const Member* member = Find(number);
    return member ? std::string(member->Name) : std::to_string(number);
}

} // namespace tarnhold
