#pragma once
#include "SampleTypes.h"

#include <QStringList>

#include <vector>

// The mock papers: forty question codes each, drawn from the units in turn
// (question 1 of every unit, then question 2 ...), so every paper mixes all
// units and repeats questions once the units run out.
namespace sample {

inline constexpr int kPaperCount = 2;
inline constexpr int kCodesPerPaper = 40;

std::vector<QStringList> samplePapers(const std::vector<Unit> &units);

} // namespace sample
