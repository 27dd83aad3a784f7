// What a reader found in the records it read, as it tells its step. A reader stores nothing
// beyond the room of a table and no row that it refuses; the step writes the message and ends
// the run.
#pragma once

namespace korvan {

enum class Found {
    Read,                 // the records as they should be: all of them stored
    BeyondRoom,           // a count beyond the room of its table (not stored)
    OutsideWall,          // a station outside the stations of the wall
    OutOfOrder,           // a station (or depth) above the one of the row before
    BeyondStiffnessRows,  // an elastic cross section numbered beyond the stiffness rows
};

}  // namespace korvan
