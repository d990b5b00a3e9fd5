#pragma once

#include <array>
#include <cstddef>

// Three components of one color in some color space.
using TTriple = std::array<double, 3>;

// A 3×3 matrix by rows: the conversions between color spaces are made of them.
using TMatrix = std::array<TTriple, 3>;

constexpr TTriple Multiply(const TMatrix &matrix, const TTriple &vector)
{
    TTriple product {};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            product[row] += matrix[row][column] * vector[column];
    return product;
}

constexpr TMatrix Inverse(const TMatrix &m)
{
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    TMatrix inverse {};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The cofactor of the transposed position, by cyclic indices.
            const std::size_t r1 = (column + 1) % 3, r2 = (column + 2) % 3;
            const std::size_t c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            inverse[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / determinant;
        }
    }
    return inverse;
}

constexpr TMatrix Product(const TMatrix &left, const TMatrix &right)
{
    TMatrix product {};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            for (std::size_t k = 0; k < 3; ++k)
                product[row][column] += left[row][k] * right[k][column];
    return product;
}
