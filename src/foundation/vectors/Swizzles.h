#pragma once

#include "platform/math/Math.h"

/// Component shuffles, named "To" and one letter per component of the result: X, Y or Z copies that
/// component, and 0 or 1 is that constant. Every combination exists from 2D to 3D, such as `ToX0Y`, and
/// from 3D to 2D, such as `ToZ1`.
namespace Varnook::VectorExt {

template <class Source>
float SwizzleComponent(Source source, char letter) {
    if (letter == '0' || letter == '1') return static_cast<float>(letter - '0');
    return source[letter - 'X'];
}

// clang-format off
#define WIDEN(A, B, C) \
    inline Vec3 To##A##B##C(Vec2 me) { \
        return {SwizzleComponent(me, *#A), SwizzleComponent(me, *#B), SwizzleComponent(me, *#C)}; \
    }
#define WIDEN_EACH_THIRD(A, B) WIDEN(A, B, X) WIDEN(A, B, Y) WIDEN(A, B, 0) WIDEN(A, B, 1)
#define WIDEN_FROM(A) \
    WIDEN_EACH_THIRD(A, X) WIDEN_EACH_THIRD(A, Y) WIDEN_EACH_THIRD(A, 0) WIDEN_EACH_THIRD(A, 1)

#define NARROW(A, B) \
    inline Vec2 To##A##B(Vec3 me) { return {SwizzleComponent(me, *#A), SwizzleComponent(me, *#B)}; }
#define NARROW_FROM(A) NARROW(A, X) NARROW(A, Y) NARROW(A, Z) NARROW(A, 0) NARROW(A, 1)

WIDEN_FROM(X) WIDEN_FROM(Y) WIDEN_FROM(0) WIDEN_FROM(1)
NARROW_FROM(X) NARROW_FROM(Y) NARROW_FROM(Z) NARROW_FROM(0) NARROW_FROM(1)
// clang-format on

#undef WIDEN
#undef WIDEN_EACH_THIRD
#undef WIDEN_FROM
#undef NARROW
#undef NARROW_FROM

}  // namespace Varnook::VectorExt
