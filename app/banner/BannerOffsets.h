#pragma once

#include <array>

// The banner shows a 150-row window onto a taller picture; each timer step shows the rows from
// the offset of that step on. The steps run 1..BannerStepCount and then start again at 1.
constexpr int BannerStepCount = 453;
constexpr int BannerViewRows = 150;

const std::array<int, BannerStepCount> &BannerOffsets();

// The picture row at the top of the view at step 1..BannerStepCount; throws std::out_of_range
// for any other step.
int BannerOffset(int step);
