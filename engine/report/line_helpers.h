// Report line helpers: a report line built piece by piece. Each call appends one field to the
// open record of a channel and leaves it open; ENDLN ends it (with one blank).
#pragma once

#include <string>
#include <string_view>

namespace korvan {

// x in w columns with about d+1 significant digits: fixed form for moderate magnitudes, scaled
// exponent form (1P,Ew.d) for large and small ones. w and d lie between 0 and 99.
void WRNUM(int ch, int w, int d, double x);
// i right-justified in w columns.
void WRINT(int ch, int w, int i);
// n blanks; nothing when n is 0 or less.
void WRBLNK(int ch, int n);
// a label of 1, 2 or 3 characters, unchanged.
void WRCHR(int ch, std::string_view text);
// one blank, then the end of the line.
void ENDLN(int ch);

// The layout WRNUM writes x by, for example "(1P,1E10.03,$)" or "(   1F10.03,$)".
std::string wrnum_layout(int w, int d, double x);

}  // namespace korvan
