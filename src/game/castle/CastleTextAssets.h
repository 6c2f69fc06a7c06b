#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// A castle that ships with the game. Data names its file in data/castles/, without ".json".
struct CastleText {
    explicit operator bool() const { return !Name.empty(); }

    /// A bot castle's is like "ladder_24_tier3_keep": the third piece picks its computer player.
    std::string Name;
    /// Castle JSON, known to be valid.
    std::string Text;
};

template <>
struct Codec<CastleText> {
    static void Read(CastleText& target, const Value& value, Reader& reader);
};

/// The built-in castles.
class CastleTextAssets final : public Asset {
public:
    static void Describe(Schema<CastleTextAssets>& schema);

    static const CastleTextAssets& Reference();

    /// Both throw for an index out of range.
    const CastleText& GetSpecificCastle(int index) const { return CastleAssets.at(static_cast<size_t>(index)); }
    const CastleText& GetGauntletCastle(int index) const { return GauntletCastles.at(static_cast<size_t>(index)); }

    /// The ladder that bots are picked from.
    std::vector<CastleText> CastleAssets;
    CastleText StartingCastle;
    CastleText PlayerTutorialCastle;
    CastleText EnemyTutorialCastle;
    /// In the order they are fought.
    std::vector<CastleText> GauntletCastles;
};

} // namespace tarnhold
