// Results of the last problem that produced result tables, kept per station for the plot file.
// They persist from one problem (and one call) to the next: a problem ended by a solution warning
// leaves them as they stood.
#pragma once

namespace korvan {

constexpr int RESULT_ROOM = 2000;  // stations the result arrays have room for

// Per station s = 0 to N+1 at index s+1 (index 0 unused). X is the depth s*h in the input length
// unit (inches or metres); NROWS is N+1, the stations 0 to N that the tables and the plot file
// show, set each time the station results table is computed and by nothing else.
struct ResultArrays {
    double X[RESULT_ROOM + 1] = {};
    double DEFL[RESULT_ROOM + 1] = {};
    double SLOPE[RESULT_ROOM + 1] = {};
    double MOMENT[RESULT_ROOM + 1] = {};
    double SHEAR[RESULT_ROOM + 1] = {};
    double NET_FORCE[RESULT_ROOM + 1] = {};
    double EI[RESULT_ROOM + 1] = {};
    double SOIL_REACT[RESULT_ROOM + 1] = {};
    int NROWS = 0;
};
inline ResultArrays RESULT_ARRAYS;

}  // namespace korvan
