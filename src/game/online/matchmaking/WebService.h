#pragma once

#include <functional>
#include <string>

namespace tarnhold {

class ServerConfiguration;

/// The transport to the game's web service: direct, or relayed by the backend.
namespace WebService {

/// `data` is the envelope's, or empty when no envelope arrived.
using Callback = std::function<void(bool success, const std::string& data)>;

/// How a request ended. `Refused` is the service's own word that it did not do what was asked; after
/// `Unanswered` it may have done it all the same.
enum class Outcome { Succeeded, Refused, Unanswered };
using OutcomeCallback = std::function<void(Outcome outcome, const std::string& data)>;

/// `url` is one of the configuration's. Answers exactly once: later, or at once for a relay without a login.
/// Directly, only the status 200 is a success; through the relay, any status below 400 is.
void SendRequest(const ServerConfiguration& configuration, const std::string& url, const std::string& body,
                 const std::string& method, Callback callback);
/// The same, for a caller that must tell a refusal from a lost answer. A refused login says nothing of the request.
void SendRequestFor(const ServerConfiguration& configuration, const std::string& url, const std::string& body,
                    const std::string& method, OutcomeCallback callback);

} // namespace WebService

} // namespace tarnhold
