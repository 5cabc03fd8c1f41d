/*
 * Iterative radix-2 transform: the input is put in bit-reversed order, then butterflies join ever
 * longer spans without a second buffer.
 */
#include "platform/audio/Fourier.h"

#include <numbers>
#include <utility>

namespace Fourier {

void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // `reversed` counts upwards from the top bit: for 8 values it runs 4, 2, 6, 1, 5, 3, 7.
    // Swapping only when `index` is lower keeps a pair from being swapped back.
    for (std::size_t index = 1, reversed = 0; index < size; ++index) {
        std::size_t bit = size >> 1;
        for (; reversed & bit; bit >>= 1) reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(values[index], values[reversed]);
    }
    // Needs the halves of a span already transformed, so spans double from 2.
    for (std::size_t span = 2; span <= size; span <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(span));
        for (std::size_t start = 0; start < size; start += span) {
            std::complex<double> turn = 1;
            for (std::size_t offset = 0; offset < span / 2; ++offset, turn *= step) {
                const std::complex<double> even = values[start + offset];
                const std::complex<double> odd = values[start + offset + span / 2] * turn;
                values[start + offset] = even + odd;
                values[start + offset + span / 2] = even - odd;
            }
        }
    }
}

}  // namespace Fourier
