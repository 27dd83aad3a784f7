#include "earth_pressure/soil_input.h"

#include <gtest/gtest.h>

#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan {
namespace {

// The earth pressure of a layer by its type code: a code above 7 is drained, one below 1 is
// undrained unless it is given an optional coefficient above 1.0E-7; neither is rock, so both
// keep the coefficient. Rock and weak rock take none.
TEST(InputLayers, DrainedAndOptionalCoefficientByTypeCode) {
    struct Case {
        int type;
        double kopt_entered;
        double kopt;
        bool drained;
    } cases[] = {
        {0, 0.0, 0.0, false}, {-2, 0.0, 0.0, false}, {0, 0.4, 0.4, true},
        {8, 0.0, 0.0, true},  {9, 0.4, 0.4, true},   {WEAK_ROCK, 0.4, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.kopt_entered);
        SoilLayers s;
        testing_soil::add_layer(s, c.type, 0.0, 5.0, 18.0, 10.0, 20.0, c.kopt_entered);
        Epcom ep;
        take_input_layers(ep, s);
        EXPECT_EQ(ep.INPUT_LAYERS.LTYPE[1], c.type);
        EXPECT_EQ(ep.INPUT_LAYERS.KOPT[1], c.kopt);
        EXPECT_EQ(ep.INPUT_LAYERS.DRAINED[1], c.drained);
    }
}

}  // namespace
}  // namespace korvan
