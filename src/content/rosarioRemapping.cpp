#include "content/rosarioRemapping.hpp"

namespace terco::content {

namespace {

int switchedOn(int index, const PositionJaculatoria& positions) {
    int moved = index;
    for (int position : positions)
        if (position < index) moved += jaculatoriasPerGroup;
    return moved;
}

int switchedOff(int index, const PositionJaculatoria& positions) {
    int groupsBefore = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Group i + 1 in the list with ejaculations.
        const int first = positions[i] + jaculatoriasPerGroup * static_cast<int>(i) + 1;
        const int last = first + jaculatoriasPerGroup - 1;
        // Inside a group: back to the step before it, so the group's
        // ejaculations, gone from the new list, count as not yet said.
        if (index >= first && index <= last) return positions[i];
        if (last < index) ++groupsBefore;
    }
    return index - jaculatoriasPerGroup * groupsBefore;
}

}  // namespace

int remapJaculatoria(int index, bool on, const PositionJaculatoria& positionJaculatoria) {
    if (index < positionJaculatoria.front()) return index;
    return on ? switchedOn(index, positionJaculatoria) : switchedOff(index, positionJaculatoria);
}

int clampLadainha(int index, bool jaculatorias, const PositionJaculatoria& positionJaculatoria) {
    const int endOfFifthDecade =
        positionJaculatoria.back() +
        (jaculatorias ? jaculatoriasPerGroup * static_cast<int>(positionJaculatoria.size()) : 0);
    return index > endOfFifthDecade ? endOfFifthDecade : index;
}

}  // namespace terco::content
