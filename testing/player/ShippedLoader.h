#pragma once

namespace testing_player {

// The resource loader's switches of the client as it ships: its resources come in the packed bundles (not
// built in), and the bundles download without the question box, as on a device set to download on its own.
// Every run of the whole client, walked or commanded, plays that client.
struct ShippedLoader {
    // Sets the switches on the loader once it exists; called once a frame.
    static void Apply();
};

}  // namespace testing_player
