// Allocation and release of the work arrays W01 to W21 of a problem's pressure table, for the
// whole engine: the earth-pressure generator allocates them for a generated table, the driver for
// a specified one, and the driver releases them at the end of every problem.
#pragma once

#include <vector>

namespace korvan {

// Statuses of EPALLOC and EPFREE.
enum : int {
    WORK_STAT_NO_MEMORY = 41,       // the memory for an array could not be had
    WORK_STAT_ALLOCATED = 151,      // the array is already allocated
    WORK_STAT_NOT_ALLOCATED = 153,  // the array to release is not allocated
};

// The longest arrays the engine asks for: a request beyond it (a pressure table of more than a
// million rows, 168 MB of arrays: a soil profile of some 16 miles in one-inch rows) counts as
// memory that could not be had.
constexpr int MAX_WORK_ROWS = 1'000'000;

// Allocates W21, W20, ... down to W01, each of max(n, 0) rows, not cleared for any reader (a
// reader reads only the rows a writer of the same problem filled). stat is 0, or the status of
// the first array that could not be allocated; the arrays allocated before it stay allocated.
void EPALLOC(int n, int& stat);

// Releases W21 down to W01; stat holds the status of the last release, and the first array that
// is not allocated stops the release (stat 153), leaving the arrays after it as they are.
void EPFREE(int& stat);

// Array Wk, k = 1..21.
std::vector<double>& work_array(int k);

// Whether array Wk is allocated: it then holds its element 0 beside its rows.
bool work_array_allocated(int k);

}  // namespace korvan
