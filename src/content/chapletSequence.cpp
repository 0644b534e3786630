/*
 * Picks the step-list builder for a chaplet kind; rosarioNossaSenhora has no case of its own and
 * reaches the rosary through default.
 */
#include "content/chapletSequence.hpp"

namespace terco::content {

Sequence buildSequence(int tipo, const SequenceOptions& options) {
    switch (tipo) {
        case misericordia: return buildMisericordia(options);
        case coroinhaNossaSenhora: return buildCoroinha(options);
        case rosarioLibertacao: return buildLibertacao(options);
        default: return buildRosario(options);
    }
}

}  // namespace terco::content
