// The work arrays of a problem's pressure table: twenty-one double-precision arrays W01 to W21
// of one length, indexed 1..length (element 0 is not used). They exist from an allocation
// (EPALLOC) to the release at the end of the same problem (EPFREE). A reader reads only rows
// 1..NAP that a writer of the same problem has filled. An allocated array of length n holds
// n + 1 elements, so that an array is allocated exactly when it is not empty.
#pragma once

#include <vector>

namespace korvan {

constexpr int WORK_ARRAY_COUNT = 21;
constexpr int MIN_WORK_ROWS = 2000;  // the length below which the arrays are never allocated

struct WorkArrays {
    std::vector<double> W01, W02, W03, W04, W05, W06, W07, W08, W09, W10, W11, W12, W13, W14, W15,
        W16, W17, W18, W19, W20, W21;
    int NAP = 0;  // rows of the pressure table held in the arrays
};
inline WorkArrays WORK_ARRAYS;

}  // namespace korvan
