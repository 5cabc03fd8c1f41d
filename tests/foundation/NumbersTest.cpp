/*
 * Checks number, angle, vector, random and colour helpers at the edges where a plain
 * implementation goes astray: negative operands, the ends of int, infinities, ties and zero-length
 * vectors. The cases do not depend on each other. Within a case, a nested locale guard unwinds
 * before the outer one, and the random test must copy the shared generator before anything draws
 * from it.
 */
#include "foundation/Errors.h"
#include "foundation/ScopedLocale.h"
#include "foundation/graphics/ColorExt.h"
#include "foundation/numbers/IntExt.h"
#include "foundation/numbers/MathExt.h"
#include "foundation/numbers/RandomExt.h"
#include "foundation/vectors/Swizzles.h"
#include "foundation/vectors/VectorExt.h"
#include "platform/core/Random.h"
#include "support/EngineTest.h"

using namespace Varnook;
using testing::ElementsAre;

TEST(IntExt, ParityAndPrimes) {
    // In C++ `-3 % 2` is -1, so an odd test that compares the remainder with 1 would miss negative
    // numbers.
    EXPECT_TRUE(IntExt::IsOdd(-3) && IntExt::IsEven(-4) && !IntExt::IsOdd(0));
    for (const int prime : {2, 3, 97, INT_MAX}) EXPECT_TRUE(IntExt::IsPrime(prime)) << prime;
    // 46337 is prime and its square, 2147117569, still fits in int: a divisor search that stops
    // short of the square root would call it prime.
    for (const int other : {-7, 1, 4, 9, 46337 * 46337}) EXPECT_FALSE(IntExt::IsPrime(other)) << other;
}

TEST(IntExt, LoopsAndDigits) {
    std::vector<int> seen;
    IntExt::Times(2, [&] { seen.push_back(9); });
    IntExt::Times(2, [&](int index) { seen.push_back(index); });
    IntExt::TimesReverse(2, [&](int index) { seen.push_back(index); });
    EXPECT_THAT(seen, ElementsAre(9, 9, 0, 1, 1, 0));
    EXPECT_EQ(IntExt::Repeat(0, -1, 5), 4);
    // INT_MAX + 1 is 2147483648, which leaves 8 in a cycle of 10; a 32-bit sum would overflow
    // first.
    EXPECT_EQ(IntExt::Repeat(INT_MAX, 1, 10), 8);
    EXPECT_THAT(IntExt::GetDigits(105), ElementsAre(1, 0, 5));
    EXPECT_THROW(IntExt::GetDigits(-1), FormatError);
}

TEST(IntExt, TextsFollowTheLocale) {
    const ScopedLocale english("en_US");
    EXPECT_EQ(IntExt::ZeroFill(-7, 3), "-007");
    EXPECT_EQ(IntExt::ToNumberWithCommas(-123456), "-123,456");
    // INT_MAX / 1000 is 2147483.647, which seven significant digits round to 2147484. Negative
    // values get no K.
    const std::pair<int, std::string> thousands[] = {
        {999, "999"}, {-5000, "-5000"}, {1000, "1K"}, {12345, "12.345K"}, {INT_MAX, "2147484K"}};
    for (const auto& [value, text] : thousands) EXPECT_EQ(IntExt::ToNumberWithK(value), text);

    const ScopedLocale german("de_DE");
    EXPECT_EQ(IntExt::ToNumberWithCommas(1234567), "1.234.567");
    EXPECT_EQ(IntExt::FixedPoint(1234, 2), "1234,00");
    EXPECT_EQ(IntExt::ToNumberWithK(1500), "1,5K");
}

TEST(FloatExt, AnglesNormaliseWhateverTheirSize) {
    // 2^100 leaves 16 when divided by 360. Subtracting 360 in a loop would not end there, because
    // the step is smaller than a float's spacing at that size.
    const std::pair<float, float> cases[] = {{180, 180},     {-180, -180},  {540, 180},
                                             {270, -90},     {-270, 90},    {720, 0},
                                             {0x1p100f, 16}, {INFINITY, 0}, {-INFINITY, 0}};
    for (const auto& [angle, normalised] : cases)
        EXPECT_EQ(FloatExt::ConvertToAngle180(angle), normalised) << angle;
    float angle = 350;
    FloatExt::ClampWithin180Angle(angle, -45, 45);
    EXPECT_EQ(angle, -10);
}

TEST(FloatExt, ComparesClampsAndCuts) {
    EXPECT_TRUE(FloatExt::SafeEquals(1, 1.001f));
    EXPECT_FALSE(FloatExt::SafeEquals(1, 1.002f));
    EXPECT_FALSE(FloatExt::SafeEquals(2, std::nextafter(2.f, 0.f), 0));
    EXPECT_FALSE(FloatExt::SafeEquals(INFINITY, -INFINITY));
    EXPECT_EQ(FloatExt::Truncate(-2.789f, 2), -2.78f);
    EXPECT_EQ(FloatExt::Remap(15, 0, 10, 100, 200), 250);

    // The larger bound comes first, and 15 must still become 10, not 0.
    float value = 15;
    FloatExt::Clamp(value, 10, 0);
    EXPECT_EQ(value, 10);
    int smallest = INT_MIN;
    EXPECT_THROW(FloatExt::Abs(smallest), OverflowError);
}

TEST(MathExt, HalvesRoundToTheEvenMultiple) {
    EXPECT_EQ(MathExt::RoundTo(12, 5), 10);
    EXPECT_EQ(MathExt::RoundTo(13, 5), 15);
    EXPECT_EQ(MathExt::RoundTo(2.5f, 1), 2);
    EXPECT_EQ(MathExt::RoundTo(-3.5f, 1), -4);
    EXPECT_EQ(MathExt::RoundTo(INT_MAX, 5), INT_MAX);
    EXPECT_NEAR(MathExt::VectorToDeg(MathExt::DegToVector(120)), 120, 1e-3);
}

TEST(VectorExt, Geometry) {
    EXPECT_EQ(VectorExt::Round(Vec2(2.5f, -3.5f)), Vec2(2, -4));
    EXPECT_EQ(VectorExt::Angle({1, 0}, {0, 0}), 0);
    EXPECT_FLOAT_EQ(VectorExt::Angle({1, 0}, {-2, 0}), 180);
    EXPECT_TRUE(VectorExt::SafeEqual({}, {0.01f, 0, 0}));
    EXPECT_FALSE(VectorExt::SafeEqual({}, {0.011f, 0, 0}));
    EXPECT_EQ(VectorExt::LerpTo(Vec2(0), Vec2(3), 2), Vec2(3));
    // Direction and length are blended apart: halfway between lengths 1 and 3 is 2, at 45 degrees,
    // hence 2 × cos 45° = √2 on both axes.
    EXPECT_THAT(VectorExt::SlerpTo({1, 0, 0}, {0, 0, 3}, 0.5f), IsNear({std::sqrt(2.f), 0, std::sqrt(2.f)}));
    // Opposite directions define no plane to turn in, and a straight blend would have length 0.
    EXPECT_NEAR(Length(VectorExt::SlerpTo(Axis::Up, Axis::Down, 0.5f)), 1, 1e-4);

    Vec3 value(-1, 0.5f, 2);
    VectorExt::Clamp(&value, Vec3(1), Vec3(0));
    EXPECT_EQ(value, Vec3(0, 0.5f, 1));
}

TEST(VectorExt, SwizzlesReadTheirNames) {
    EXPECT_EQ(VectorExt::ToX0Y({3, 4}), Vec3(3, 0, 4));
    EXPECT_EQ(VectorExt::To1YX({3, 4}), Vec3(1, 4, 3));
    EXPECT_EQ(VectorExt::ToZ1({3, 4, 5}), Vec2(5, 1));
}

TEST(RandomExt, RotationsAreWholeDegreesDrawnInAxisOrder) {
    // A copy by value, taken before the draw, so it replays the same sequence; a reference would
    // share its state and run on past it.
    RandomGenerator same = Random::Shared();
    const Vec3 rotation = RandomExt::GetRandomRotation();
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(rotation[axis], same.Range(0, 360));
}

TEST(ColorExt, PaletteAndMixesAreOpaque) {
    EXPECT_EQ(ColorExt::MyColors::colors.back(), Color::Hex(0x9ACD32));
    EXPECT_THAT(ColorExt::MyColors::colors, testing::Contains(RandomExt::GetRandomColor()));
    // Channels multiply here (0.5 × 0.5 = 0.25) and average in the RGB mix (1 and 0.5 give 0.75).
    // The inputs have alpha 0, the results 1.
    EXPECT_EQ(ColorExt::MixColorCMY({1, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0}), (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(ColorExt::MixColorRGB({1, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0}), (Color{0.75f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(ColorExt::SafeColorEquals({0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.501f, 1}));
    EXPECT_FALSE(ColorExt::SafeColorEquals({0.5f, 0.5f, 0.5f}, {0.5f, 0.51f, 0.5f}));
}
