// Results of the last problem that produced result tables, kept per station for the plot file.
// They persist from one problem (and one call) to the next: a problem ended by a solution warning
// leaves them as they stood.
#pragma once

#include <cstddef>

namespace korvan {

constexpr int RESULT_ROOM = 2000;  // stations the result arrays have room for

// Per station s = 0 to N+1 at index s+1 (index 0 unused). X is the depth s*h in the input length
// unit (inches or metres); NROWS is N+1, the stations 0 to N that the tables and the plot file
// show, set each time the station results table is computed and by nothing else.
//
// Each array starts a page of memory (X the first, after the row count), so that a wall of up to
// 508 increments (stations 0 to 509, indices up to 510) touches one page of each and no more.
constexpr std::size_t RESULT_PAGE = 4096;
struct ResultArrays {
    int NROWS = 0;
    double X[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double DEFL[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double SLOPE[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double MOMENT[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double SHEAR[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double NET_FORCE[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double EI[RESULT_ROOM + 1] = {};
    alignas(RESULT_PAGE) double SOIL_REACT[RESULT_ROOM + 1] = {};
};
inline ResultArrays RESULT_ARRAYS;

}  // namespace korvan
