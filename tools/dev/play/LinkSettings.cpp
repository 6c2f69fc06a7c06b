/*
 * Turns the words of a `link` command into settings, changing only what the command names, so that
 * successive commands build on each other.
 */
#include "dev/play/LinkSettings.h"

#include "core/Math.h"
#include "core/Strings.h"

namespace tarnhold {
namespace {

std::chrono::milliseconds Milliseconds(const ScriptLine& line, size_t index, double fallback) {
    const double value = line.NumberAt(index, fallback);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value <= 600'000)) throw std::runtime_error("a delay is from 0 to 600000 milliseconds");
    return std::chrono::milliseconds(RoundToInt(value));
}

} // namespace

void LinkSettings::Apply(const ScriptLine& line) {
    const std::string& what = line.Word(1);
    if (what == "delay") {
        Delay = Milliseconds(line, 2, 0);
        // A jitter that is left out becomes 0, whatever it was before.
        Jitter = Milliseconds(line, 3, 0);
        if (Jitter > Delay) throw std::runtime_error("the jitter cannot be larger than the delay");
    } else if (what == "lose") {
        const std::string& share = line.Word(2);
        // The percent sign is required: "5%" gives 5 and then a loss of 0.05, while a bare "5"
        // throws.
        const auto percent = share.ends_with('%') ? ParseDouble(share.substr(0, share.size() - 1)) : std::nullopt;
        if (!percent || !(*percent >= 0 && *percent <= 100)) throw std::runtime_error("expected a share such as 5%");
        Loss = *percent / 100;
    } else if (what == "drop") {
        // A new entry starts at 0, so naming an operation twice cuts its next two answers.
        ++Cuts[line.Word(2)];
    } else if (what == "clean") {
        *this = {};
    } else {
        throw std::runtime_error("expected delay, lose, drop, clean or figures");
    }
}

} // namespace tarnhold
