/*
 * Empties the list before running it, so that posting meanwhile cannot disturb the loop.
 */
#include "platform/Mailbox.h"

#include "core/Log.h"

#include <utility>

namespace tarnhold::platform {

void Mailbox::Deliver() {
    for (const auto& answer : std::exchange(_answers, {})) RunGuarded("a platform answer", answer);
}

} // namespace tarnhold::platform
