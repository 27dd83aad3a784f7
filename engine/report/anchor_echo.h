// Echo of the anchors as entered: "TIE BACK DATA" and "STRUT/RAKER DATA", each with the note on
// how the wales are taken.
#pragma once

namespace korvan {

// The table of tie-backs 1..NTIEB of ANCHOR_TABLE.
void write_tieback_data(int ch);
// The table of struts and rakers, entries NTIEB+1..NTIEB+NSTRUT of ANCHOR_TABLE.
void write_strut_data(int ch);
// The note that follows each table when wales are present (iwalesup = 1 simply supported).
void write_wale_note(int ch, int iwalesup);
// The end of a run whose tie-back (or strut, is_strut) of the given number stands at a station
// off the wall, outside 0 .. NINCR.
void write_anchor_off_wall(int ch, bool is_strut, int number, int station);

}  // namespace korvan
