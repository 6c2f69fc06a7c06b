#pragma once

namespace tarnhold {

/// Marks a component whose body sweeps away the loose bricks (`WallBrick`) that it touches: every shot in a battle is
/// one. The castle knows no shots, so they say so themselves.
class LooseBrickSweeper {
public:
    virtual ~LooseBrickSweeper() = default;
};

} // namespace tarnhold
