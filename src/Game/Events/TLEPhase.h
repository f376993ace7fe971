#pragma once

namespace Game {

// Where the player stands in a time-limited event. Kept in the player's save.
enum class TLEPhase {
    INACTIVE = 0,        // no event, or its end has been processed
    ANNOUNCEMENT = 1,    // announced; nothing can be earned yet
    LOOT = 2,            // items drop and event currency is earned; the event shop is open
    SHOP_ONLY = 3,       // earning is over; the shop and the pet offers remain
    PROCESSING_END = 4,  // only while the end is being processed
};

}  // namespace Game
