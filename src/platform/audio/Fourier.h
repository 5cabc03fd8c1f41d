#pragma once

#include <complex>
#include <vector>

namespace Fourier {

/// The discrete Fourier transform of `values`, in place; their count a power of two.
void Transform(std::vector<std::complex<double>>& values);

}  // namespace Fourier
