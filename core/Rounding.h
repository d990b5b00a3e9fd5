#pragma once

// numerator / denominator rounded to the nearest integer, ties to the even one (66.5 gives 66,
// 31.5 gives 32). The denominator must be positive.
constexpr int DivRoundHalfEven(int numerator, int denominator)
{
    int quotient = numerator / denominator;
    int remainder = numerator % denominator;
    if (remainder < 0) { // floor division, so the remainder is in [0, denominator)
        --quotient;
        remainder += denominator;
    }
    const int twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}
