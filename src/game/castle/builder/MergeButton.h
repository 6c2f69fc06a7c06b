#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class CastleRoom;
class SpriteRenderer;

/// The builder's button on a room's right wall, which joins it to its neighbour or parts the two.
class MergeButton final : public Component {
public:
    static void Describe(Schema<MergeButton>& schema);

    /// Shows the button if `active`, there is a neighbour to join, and the builder has nothing in hand on its walls
    /// tab.
    void Refresh(bool active);
    /// Works the button if it is shown at this point of the world, and answers whether it was.
    bool TryPress(Vec2 point);
    /// 0 shows the rooms joined, 1 parted.
    void SetSprite(int index);

private:
    CastleRoom& Room() const;

    Handle<SpriteRenderer> _spriteRenderer;
    /// The two icons, each by its name in place of an index into a list of two.
    Sprite _joinedSprite;
    Sprite _partedSprite;
    /// How far from its centre a tap still works it, in world units, beyond the icon itself.
    float _reach = 1;
};

} // namespace tarnhold
