#include "engine/ui/layout/Insets.h"

namespace tarnhold {

void Codec<Insets>::Read(Insets& target, const Value& value, Reader& reader) {
    const auto numbers = value.IsList() ? FromValue<std::vector<float>>(value, reader) : std::vector{value.AsFloat()};
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) value.Fail("expected one, two or four distances");
    target = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

} // namespace tarnhold
