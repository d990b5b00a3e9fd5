#include "BannerOffsets.h"

namespace {
// A damped bounce around a rest row, as offsets from it.
// clang-format off
constexpr std::array Settling = {
    10,  13,  16,  19,  21,  23,  24,  24,  24,  23,  22,  21,  19,  17,  14,  12,
     9,   6,   3,   0,  -2,  -5,  -7,  -9, -10, -11, -12, -12, -12, -12, -11, -10,
    -8,  -7,  -5,  -3,  -1,   1,   3,   5,   7,   8,   9,  10,  11,  12,  12,  12,
    12,  12,  11,  10,   9,   8,   7,   6,   5,   4,   3,   2,   1,   1,   0};
// clang-format on

// The four frames of the picture, each BannerViewRows high.
constexpr std::array RestRows = {30, 180, 330, 480};
constexpr int FrameHold = 10;
constexpr int LastFrameHold = 1;

constexpr int RampStride = 4;
constexpr int RampSteps = 36;
constexpr int OvershootSteps = 3;

// The way back to the first frame starts slowly, then glides at a fixed stride and comes to rest
// on the row of step 1, so that the wrap from the last step to the first does not jump.
constexpr int ReturnSpeedUpSteps = 6;
constexpr int GlideStride = 10;
constexpr int ReturnRow = RestRows.front() + Settling.front();
constexpr int ReturnHold = 5;

class TOffsetsBuilder
{
public:
    constexpr void Settle(int rest)
    {
        for (int offset : Settling)
            Add(rest + offset);
    }

    constexpr void Hold(int row, int steps)
    {
        for (int i = 0; i < steps; ++i)
            Add(row);
    }

    // Down the picture by one frame: a steady ramp, a few steps past the next rest row, then the
    // bounce around it.
    constexpr void MoveDownFrom(int rest)
    {
        for (int i = 1; i <= RampSteps; ++i)
            Add(rest + i * RampStride);
        const int crossing = rest + BannerViewRows - 1;
        for (int i = 0; i < OvershootSteps; ++i)
            Add(crossing + i * RampStride);
        Settle(rest + BannerViewRows);
    }

    constexpr void ReturnFrom(int rest)
    {
        int row = rest;
        for (int speed = 1; speed <= ReturnSpeedUpSteps; ++speed) {
            row -= speed;
            Add(row);
        }
        for (row = row / GlideStride * GlideStride; row >= ReturnRow; row -= GlideStride)
            Add(row);
        Hold(ReturnRow, ReturnHold);
    }

    constexpr int Size() const { return Count; }
    constexpr const std::array<int, BannerStepCount> &Rows() const { return Table; }

private:
    constexpr void Add(int row) { Table.at(Count++) = row; }

    std::array<int, BannerStepCount> Table {};
    int Count = 0;
};

constexpr TOffsetsBuilder BuildOffsets()
{
    TOffsetsBuilder builder;
    builder.Settle(RestRows.front());
    for (std::size_t frame = 0; frame + 1 < RestRows.size(); ++frame) {
        builder.Hold(RestRows[frame], FrameHold);
        builder.MoveDownFrom(RestRows[frame]);
    }
    builder.Hold(RestRows.back(), LastFrameHold);
    builder.ReturnFrom(RestRows.back());
    return builder;
}

constexpr TOffsetsBuilder Built = BuildOffsets();
static_assert(Built.Size() == BannerStepCount, "the segments must fill every step exactly");
constexpr std::array<int, BannerStepCount> Offsets = Built.Rows();
} // namespace

const std::array<int, BannerStepCount> &BannerOffsets()
{
    return Offsets;
}

int BannerOffset(int step)
{
    return Offsets.at(step - 1);
}
