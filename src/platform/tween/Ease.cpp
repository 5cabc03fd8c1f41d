/*
 * Turns a tween's elapsed share into the share of the way covered. Each family has only its In
 * curve written out, and EvaluateEase derives Out and InOut by mirroring it. The enumeration's
 * order ties the parts together: an ease's offset from InSine gives both its family and its form,
 * for evaluating as for parsing.
 */
#include "platform/tween/Ease.h"

#include <array>

#include "platform/math/Math.h"

namespace {

constexpr float UsualOvershoot = 1.70158f;
constexpr float UsualPeriod = 0.3f;
constexpr float UsualFlashLegs = 2;

float Sine(float time, const EaseParameters&) {
    return 1 - std::cos(time * Pi / 2);
}

template <int Exponent>
float Power(float time, const EaseParameters&) {
    return static_cast<float>(std::pow(time, Exponent));
}

float Elastic(float time, const EaseParameters& parameters) {
    constexpr float Halvings = 10;  // Of the swing, from one end to the other.
    // Below 1, the arcsine further down would have no real result. That term makes the curve end
    // on exactly 1.
    const float amplitude = std::max(parameters.overshoot.value_or(UsualOvershoot), 1.f);
    // An absent period compares as less than 0, so it takes the usual value just as zero or a
    // negative one does.
    const float period = parameters.period > 0.f ? *parameters.period : UsualPeriod;
    const float left = 1 - time;
    return amplitude * std::exp2(-Halvings * left) *
           std::sin(2 * Pi * left / period + std::asin(1 / amplitude));
}

float Back(float time, const EaseParameters& parameters) {
    const float overshoot = parameters.overshoot.value_or(UsualOvershoot);
    // Negative until time reaches overshoot / (overshoot + 1), about 0.63 with the usual value,
    // and lowest at about -0.1.
    return time * time * ((overshoot + 1) * time - overshoot);
}

/// Seen from the end: a fall that takes one unit of time, then three bounces, each half as long as the last.
float Bounce(float time, const EaseParameters&) {
    // One unit for the fall, then 1 + 0.5 + 0.25 for the bounces.
    constexpr float TotalUnits = 2.75f;
    float sincePeak = (1 - time) * TotalUnits;
    float halfArc = 1;
    for (int bounce = 0; bounce < 3 && sincePeak > halfArc; ++bounce) {
        // From one peak to the next is half of this arc plus half of the next, which is half as
        // wide. At time 0.5, 1.375 becomes -0.125 with a half arc of 0.5, giving a height of
        // 0.234.
        sincePeak -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return halfArc * halfArc - sincePeak * sincePeak;
}

float Flash(float time, const EaseParameters& parameters) {
    return 1 - std::abs(std::fmod(time * parameters.overshoot.value_or(UsualFlashLegs), 2.f) - 1);
}

/// The In form of three eases; Out and InOut mirror it.
struct Family {
    std::string_view name;
    float (*easeIn)(float, const EaseParameters&);
};

// Both lists are in the order of the enumeration.
constexpr std::array<std::string_view, 3> FormNames{"In", "Out", "InOut"};
constexpr std::array Families{Family{"Sine", Sine},      Family{"Quad", Power<2>},
                              Family{"Cubic", Power<3>}, Family{"Quart", Power<4>},
                              Family{"Quint", Power<5>}, Family{"Elastic", Elastic},
                              Family{"Back", Back},      Family{"Bounce", Bounce}};
constexpr auto FirstOfFamilies = static_cast<std::size_t>(Ease::InSine);
constexpr std::size_t FamilyEaseCount = Families.size() * FormNames.size();
// Fails to compile when a family is added to only one of the table and the enumeration; it does
// not check their order.
static_assert(FirstOfFamilies + FamilyEaseCount == static_cast<std::size_t>(Ease::Flash));

}  // namespace

float EvaluateEase(Ease ease, float time, const EaseParameters& parameters) {
    time = Clamp01(time);
    // Comes before the shortcut for the ends, because an even number of legs finishes at 0, not 1.
    if (ease == Ease::Flash) return Flash(time, parameters);
    if (ease == Ease::Linear || time == 0 || time == 1) return time;

    // InOutQuad has index 5: family 5 / 3 = 1, Quad, and form 5 % 3 = 2, InOut. At time 0.75 it
    // gives 1 - 0.5² / 2 = 0.875.
    const std::size_t index = static_cast<std::size_t>(ease) - FirstOfFamilies;
    const auto easeIn = Families[index / FormNames.size()].easeIn;
    switch (index % FormNames.size()) {
        case 0:
            return easeIn(time, parameters);
        case 1:
            return 1 - easeIn(1 - time, parameters);
        default:
            return time < 0.5f ? easeIn(2 * time, parameters) / 2 : 1 - easeIn(2 - 2 * time, parameters) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Flash") return Ease::Flash;
    for (std::size_t index = 0; index < FamilyEaseCount; ++index) {
        const std::string_view form = FormNames[index % FormNames.size()];
        // The whole remainder must match, so "InOutQuad" is passed over for the form "In", which
        // leaves "OutQuad", and found under "InOut".
        if (name.starts_with(form) && name.substr(form.size()) == Families[index / FormNames.size()].name)
            return static_cast<Ease>(FirstOfFamilies + index);
    }
    return std::nullopt;
}
