#pragma once

#include "dev/play/LinkSettings.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tarnhold {

/// A relay on loopback between the game and a server on this machine that delays answers, loses some and cuts the
/// named ones, on real sockets and in real time, so that the game meets a slow link as a player's phone would. It
/// reads HTTP/1.1 just far enough to tell one exchange from the next; a lost answer leaves its connection silent
/// until the game gives up on it.
class Link final {
public:
    /// Listens on a free port of 127.0.0.1; `serverUrl` must be plain HTTP to this machine. Throws otherwise.
    Link(const std::string& serverUrl, uint64_t seed);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// The address to give the game in place of the server's.
    const std::string& Url() const { return _url; }

    /// Takes the delay, jitter and loss from the next request that the link reads on, and adds the settings' cuts
    /// to those still to come: a cut counts once, however often the other settings change.
    void Set(const LinkSettings& settings);

    /// No delay, no loss and no cuts to come.
    void Clean();

    /// One JSON object: connections opened, requests relayed, answers delivered, lost and cut, and requests by
    /// operation.
    std::string Figures() const;

private:
    class Relay;

    std::string _url;
    std::unique_ptr<Relay> _relay;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

} // namespace tarnhold
