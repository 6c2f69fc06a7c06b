#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class Animator;
class BaseItemData;
class Image;
class Label;

/// An item on the merge screen: its picture and power cost, and its name and description where the slot has room.
class MergeSlot final : public Component {
public:
    static void Describe(Schema<MergeSlot>& schema);

    void Show(const BaseItemData& item, bool grey = false);
    void SetIcon(Sprite icon, bool grey);
    void SetScore(int score);

private:
    Handle<Image> _icon;
    Handle<Label> _score;
    Handle<Label> _name;
    Handle<Label> _text;
};

/// The forge, where some of the panel's selected stack become one item of the next tier. While it is open the builder
/// takes no input. Its animator's states are tagged "Idle", "MergeActivated" and "Inspect".
class MergePopup final : public Component {
public:
    static void Describe(Schema<MergePopup>& schema);

    /// Stays closed when the selected stack cannot be merged.
    void Open();
    /// The main button: merges, skips the animation, or claims the product.
    void Merge();
    /// The animation's reveal, which comes when it is skipped too.
    void Ready();
    void Close();

    /// Whether the screen waits for the player, with enough to merge.
    bool MergeIsPossible() const;

    /// The product has been revealed.
    bool IsReady = false;

private:
    void Load();

    Handle<Animator> _animator;
    std::vector<Handle<MergeSlot>> _mergeSlots;
    Handle<MergeSlot> _resultSlot;
    /// The product's details, behind a button.
    Handle<MergeSlot> _resultInfo;
    Handle<Image> _glow;

    /// Outlasts the selection, which is lost when a merge empties the stack.
    const BaseItemData* _product = nullptr;
};

} // namespace tarnhold
