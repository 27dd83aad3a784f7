/*
 * Wraps a model's two functions in the bookkeeping of its layer. An excavation call refreshes the
 * soil values in work and the shared station values, may find the equivalent depth, forms the
 * curve and then adds to the layer's sum; a backfill call only forms a curve from what work holds.
 * The caller therefore keeps one LayerWork through a layer and asks for the excavation side of
 * each station first.
 */
#include "soil_curves/station_curve.h"

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "soil_curves/equivalent_depth.h"

namespace korvan {

namespace {

bool asks_equivalent_depth(EquivalentDepthUse use, int k) {
    switch (use) {
        case EquivalentDepthUse::None:
            return false;
        case EquivalentDepthUse::LayersBelowTheFirst:
            return k > 1;
        case EquivalentDepthUse::EveryLayer:
            return true;
    }
    return false;
}

void add_to_resistance_sum(ResistanceSum rule, const StationPlace& at, const StationCurve& c,
                           LayerWork& work) {
    double& sum = EQUIVALENT_DEPTHS.PU_INTEGRAL[at.k];
    const double r = c.resistance;
    const double dz = at.z_st - at.z_previous;
    switch (rule) {
        case ResistanceSum::None:
            return;
        case ResistanceSum::Rectangles:
            if (!at.first) sum += r * dz;
            return;
        case ResistanceSum::Trapezoids:
        case ResistanceSum::TrapezoidsToLayerBottom:
            // The first station has no earlier resistance within the layer, so it only leaves its
            // r in previous_pu for the next one.
            if (!at.first) sum += (work.previous_pu + r) / 2.0 * c.resistance_share * dz;
            work.previous_pu = r;
            // Tested apart from at.first, so a layer with a single station still counts: r = 20 at
            // depth 10 with the bottom at 40 adds 20 x 30 = 600.
            if (rule == ResistanceSum::TrapezoidsToLayerBottom &&
                at.s == PY_LAYERS.PY_LAYER_LAST[at.k]) {
                sum += r * (PY_LAYERS.PY_LAYER_BOTTOM[at.k] - at.z_st);
            }
            return;
    }
}

}  // namespace

StationCurve station_curve(const SoilModel& model, const StationPlace& at, LayerWork& work) {
    const bool excavation = at.side == CurveSide::Excavation;
    StationCurve out;
    if (excavation) {
        if (at.first) EQUIVALENT_DEPTHS.PU_INTEGRAL[at.k] = 0.0;
        out.refusal = model.take(at, work);
        if (out.refusal.quantity != nullptr) return out;
        // What every form of the equivalent depth reads of the station; a model's own values
        // beyond these it has stored itself.
        StationSoil& ss = STATION_SOIL;
        ss.b = work.soil.b;
        ss.c = work.soil.c;
        ss.gamma = work.soil.gamma;
        ss.z0 = at.z0;
        // Must come after the stores above, which EQDEPTH reads, and before model.curve, so that
        // the first station's curve already finds the new depth.
        if (at.first && asks_equivalent_depth(model.equivalent_depth_use, at.k)) EQDEPTH(at.k);
    }
    out.values = work.soil;
    out.values.depth = at.z0;
    model.curve(at, out);
    if (excavation && out.refusal.quantity == nullptr) {
        add_to_resistance_sum(model.resistance_sum, at, out, work);
    }
    return out;
}

}  // namespace korvan
