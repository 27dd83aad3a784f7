// The step of the soil block of a problem: the block read, or the run ended on a table overflow.
#include "engine/input/soil_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/soil_block_errors.h"

namespace korvan {

StepEnd take_soil_block() {
    const SoilBlockResult r = read_soil_block();
    switch (r.what) {
        case SoilBlockRead::Read:
            return StepEnd::Go;
        case SoilBlockRead::TooManySurcharges:
            write_too_many_surcharges(CH_REPORT, r.count);
            return StepEnd::EndAnalysis;
        case SoilBlockRead::TooManyLayers:
            write_too_many_soil_layers(CH_REPORT, r.count);
            return StepEnd::EndAnalysis;
    }
    return StepEnd::EndAnalysis;
}

}  // namespace korvan
