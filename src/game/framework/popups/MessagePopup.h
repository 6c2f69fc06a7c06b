#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Label;

/// A title, a message and a button that closes it. Showing it clears both texts, so write them afterwards.
class MessagePopup final : public Component {
public:
    static void Describe(Schema<MessagePopup>& schema);

    void Accept() { Object().SetActive(false); }

    Handle<Label> Title;
    Handle<Label> MessageText;

private:
    void OnEnable() override;
};

} // namespace tarnhold
