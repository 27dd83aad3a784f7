// The p-y generator is not built yet.
#include "soil_curves/pygen.h"

namespace korvan {
void PYGEN() {}
}  // namespace korvan
