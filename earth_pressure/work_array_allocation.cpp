/*
 * Sizes and empties the vectors of the shared WORK_ARRAYS, reached by number through a table of
 * member pointers. Whether a vector is empty is the only allocation record. Neither loop undoes
 * its earlier steps when it stops.
 */
#include "earth_pressure/work_array_allocation.h"

#include <new>

#include "include/work_arrays.h"

namespace korvan {

namespace {

using ArrayOf = std::vector<double> WorkArrays::*;
// Entry 0 is a null filler so that k selects Wk directly; k is not range-checked.
constexpr ArrayOf ARRAYS[WORK_ARRAY_COUNT + 1] = {
    nullptr,          &WorkArrays::W01, &WorkArrays::W02, &WorkArrays::W03, &WorkArrays::W04,
    &WorkArrays::W05, &WorkArrays::W06, &WorkArrays::W07, &WorkArrays::W08, &WorkArrays::W09,
    &WorkArrays::W10, &WorkArrays::W11, &WorkArrays::W12, &WorkArrays::W13, &WorkArrays::W14,
    &WorkArrays::W15, &WorkArrays::W16, &WorkArrays::W17, &WorkArrays::W18, &WorkArrays::W19,
    &WorkArrays::W20, &WorkArrays::W21,
};

}  // namespace

std::vector<double>& work_array(int k) {
    return WORK_ARRAYS.*ARRAYS[k];
}

bool work_array_allocated(int k) {
    return !work_array(k).empty();
}

void EPALLOC(int n, int& stat) {
    stat = 0;
    const int rows = n > 0 ? n : 0;
    for (int k = WORK_ARRAY_COUNT; k >= 1; --k) {
        if (work_array_allocated(k)) {
            stat = WORK_STAT_ALLOCATED;
            return;
        }
        // Tested after the allocated check, so an oversized request while W21 is held gives 151,
        // not 41.
        if (rows > MAX_WORK_ROWS) {
            stat = WORK_STAT_NO_MEMORY;
            return;
        }
        try {
            // Rows 1..rows; element 0 is not used.
            std::vector<double>(static_cast<std::size_t>(rows) + 1).swap(work_array(k));
        } catch (const std::bad_alloc&) {
            stat = WORK_STAT_NO_MEMORY;
            return;
        }
    }
}

void EPFREE(int& stat) {
    stat = 0;
    for (int k = WORK_ARRAY_COUNT; k >= 1; --k) {
        if (!work_array_allocated(k)) {
            stat = WORK_STAT_NOT_ALLOCATED;
            return;
        }
        // Swapping with an empty temporary gives the storage back, where clear() would keep the
        // capacity.
        std::vector<double>().swap(work_array(k));
    }
}

}  // namespace korvan
