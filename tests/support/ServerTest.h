#pragma once

#include "core/Json.h"
#include "dev/TemporaryFolder.h"
#include "server/Realm.h"
#include "server/Server.h"
#include "support/ServerClient.h"

#include <gtest/gtest.h>

namespace tarnhold {

/// A real server on loopback, with the game's own content, on a simulated clock.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
        _server.Start();
    }

    /// Logged in, with a new account for a new device.
    ServerClient Player(const std::string& deviceId) {
        ServerClient client(_server.Url());
        EXPECT_EQ(client.LogIn(deviceId).Status, 200);
        return client;
    }

    TemporaryFolder _folder;
    server::Server _server{{_folder.Path() / "server.db"}};
};

} // namespace tarnhold
