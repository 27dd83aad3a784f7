// The station model: per-station arrays indexed by slot, where slot j holds station j - 4, so
// that slots 1 to N+7 hold stations -3 to N+3. Slot 0 is not used; the arrays have room for
// slots up to MAX_SLOTS.
#pragma once

namespace korvan {

constexpr int MAX_SLOTS = 416;
constexpr int SLOT_ROOM = MAX_SLOTS + 1;  // array length with slot 0 unused
constexpr int MAX_SPEC = 20;              // specified deflections and slopes

// The slot of a station.
constexpr int slot_of(int station) {
    return station + 4;
}

// Station values read by the solution: flexural rigidity, transverse load, transverse spring
// stiffness, couple term, rotational restraint, axial load.
struct StationData {
    double EI[SLOT_ROOM] = {};
    double Q[SLOT_ROOM] = {};
    double S[SLOT_ROOM] = {};
    double T[SLOT_ROOM] = {};
    double R[SLOT_ROOM] = {};
    double P[SLOT_ROOM] = {};
};
inline StationData STATION_DATA;

// Specified conditions: K is the code of every slot (1 free, 2 specified deflection, 3 first row
// of a specified slope, 4 deflection of a condition with both, 5 last row of a specified slope)
// and M the condition whose code the slot holds; per condition m = 1..20 the station, the
// deflection and the slope.
struct SpecCond {
    int KSPEC = 0;  // kind and station of the condition last read; a record that leaves them
    int ISTA = 0;   // out keeps these
    int K[SLOT_ROOM] = {};
    int M[SLOT_ROOM] = {};
    int STA[MAX_SPEC + 1] = {};
    double YSPEC[MAX_SPEC + 1] = {};
    double SSPEC[MAX_SPEC + 1] = {};
};
inline SpecCond SPEC_COND;

}  // namespace korvan
