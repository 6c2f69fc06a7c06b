#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Chest;
class Image;
class Label;

/// Steps through the kinds of chest, and shows the chosen one's name, price and glow.
class TreasureSelection final : public Component {
public:
    static void Describe(Schema<TreasureSelection>& schema);

    void UpdateContent();
    /// Neither does anything while a chest is open.
    void Prev() { Step(-1); }
    void Next() { Step(1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(int direction);

    Handle<Chest> _chest;
    Handle<Label> _label;
    Handle<Label> _costs;
    Handle<Image> _glow;
};

} // namespace tarnhold
