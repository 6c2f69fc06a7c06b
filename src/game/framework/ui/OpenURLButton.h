#pragma once

#include "engine/Scene.h"

namespace tarnhold {

NAMED_ENUM(RemoteURLType, Unspecified, Feedback, Forum, Facebook, Twitter, TermsOfService, PrivacyPolicy, Discord,
           Reddit, StorePage);

/// The addresses of the game's pages on the web.
class RemoteAddresses final : public Asset {
public:
    static void Describe(Schema<RemoteAddresses>& schema);

    /// Empty for a page that this installation does not have.
    static std::string Of(RemoteURLType type);

private:
    /// In the feedback form's address, {0} stands for the player's id.
    OrderedMap<RemoteURLType, std::string> _addresses;
};

/// Opens one of the game's pages in the browser. It hides its object when that page has no address.
class OpenURLButton final : public Component {
public:
    static void Describe(Schema<OpenURLButton>& schema);

    /// `url` serves only for the kind `Unspecified`.
    void OpenURL(const std::string& url);

    RemoteURLType RemoteResourceType = RemoteURLType::Unspecified;

private:
    void OnStart() override;
};

} // namespace tarnhold
