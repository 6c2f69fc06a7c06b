#include "core/Json.h"
#include "core/Log.h"
#include "rules/CastleRules.h"

using namespace tarnhold;

/// Castle JSON is refused, or else survives being written and read again with the same power.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    Log::SetConsoleLevel(LogLevel::Error);
    const CastleRules& rules = CastleRules::Reference();
    if (const auto castle = rules.TryReadCastle({bytes, size}))
        if (rules.GetPowerScore(rules.ReadCastle(ToJson(*castle))) != rules.GetPowerScore(*castle)) std::abort();
    return 0;
}
