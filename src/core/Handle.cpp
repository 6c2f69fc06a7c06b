/*
 * Gives each tracked object a slot and a generation, so that one comparison tells whether it still
 * lives. Ending a life raises the slot's generation, which outdates every `LifeId` naming it, and
 * then frees the slot for reuse.
 */
#include "core/Handle.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace tarnhold {
namespace {

struct Slots {
    std::vector<uint32_t> Generations;
    std::vector<uint32_t> Free;
};

/// Never destroyed, because tracked objects and handles in other statics outlive any order of destruction.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        // Growing may have moved the array that `IsAlive` reads.
        LifeId::Generations = slots.Generations.data();
    }
    _life = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // A second call, such as the destructor's after an early `EndLife`, must not free the slot
    // twice.
    if (!_life.IsAlive()) return;
    Slots& slots = TheSlots();
    // A generation that wraps to 0 retires its slot, because 0 means unset.
    if (++slots.Generations[_life.Slot] != 0) slots.Free.push_back(_life.Slot);
}

void ThrowEmptyHandle(const char* context, bool wasSet) {
    std::string_view type = context;
    // Cuts "... [T = Foo]" down to "Foo", without the bracket.
    if (const size_t start = type.find("T = "); start != std::string_view::npos)
        type = type.substr(start + 4, type.size() - start - 5);
    throw std::logic_error(fmt::format("A reference to a {} {}", type, wasSet ? "outlived it" : "was never set"));
}

} // namespace tarnhold
