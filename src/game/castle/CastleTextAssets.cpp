#include "game/castle/CastleTextAssets.h"

#include "core/Files.h"
#include "core/Json.h"
#include "rules/CastleRules.h"

namespace tarnhold {

void Codec<CastleText>::Read(CastleText& target, const Value& value, Reader&) {
    target = {};
    if (value.IsNull()) return;
    try {
        const std::string file = ReadFile(Paths::Data() / "castles" / (value.AsText() + ".json"));
        // The files leave out what is default; the text is the full form that every other writer gives.
        target = {value.AsText(), ToJson(CastleRules::Reference().ReadCastle(file))};
    } catch (const std::exception& error) {
        value.Fail(fmt::format("castle {}: {}", value.ToString(), error.what()));
    }
}

DESCRIBE(CastleTextAssets) {
    FIELDS(CastleAssets, StartingCastle, PlayerTutorialCastle, EnemyTutorialCastle, GauntletCastles);
}

const CastleTextAssets& CastleTextAssets::Reference() {
    return Load<CastleTextAssets>("CastleTextAssets");
}

} // namespace tarnhold
