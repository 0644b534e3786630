#pragma once
// Where the stored position of a rosary moves when the user switches the
// extra ejaculations or the litany, so that the prayers already said stay
// said in the step list of the new setting. Positions count the steps already
// prayed, as INDEX does. `positionJaculatoria` holds the six steps, numbered
// in the list without ejaculations, that each ejaculation group of three
// follows: the end of the opening block and of each decade (11, 25, 39, 53,
// 67, 81). Only the rosary's list has these groups and the litany.
#include <array>

namespace terco::content {

using PositionJaculatoria = std::array<int, 6>;

inline constexpr int jaculatoriasPerGroup = 3;

// Positions below the first group (the opening block) never move.
int remapJaculatoria(int index, bool switchedOn, const PositionJaculatoria& positionJaculatoria);

// The litany follows the fifth decade. A position past the end of the fifth
// decade goes back to it, so the user goes on from there with or without
// the litany; `jaculatorias` says which list the position counts in.
int clampLadainha(int index, bool jaculatorias, const PositionJaculatoria& positionJaculatoria);

}  // namespace terco::content
