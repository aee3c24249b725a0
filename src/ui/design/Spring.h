#pragma once

#include <numbers>

namespace tw {

// Springs are given as a response (seconds per undamped period) and a damping
// fraction (1 is critical), the way designers talk about them. Qt Quick's
// SpringAnimation instead integrates, once per 16 ms step,
//     velocity += spring * (to - value) - damping * velocity
//     value    += velocity * 0.016
// so with unit mass its spring is the stiffness (2π / response)² and its
// damping the coefficient 2 · fraction · (2π / response), both scaled by the
// 16 ms step. This is the only place the conversion lives.
struct Spring {
    double response = 0.3;
    double dampingFraction = 0.72;

    static constexpr double step = 0.016;

    constexpr double angularFrequency() const { return 2 * std::numbers::pi / response; }
    constexpr double stiffness() const { return angularFrequency() * angularFrequency(); }
    constexpr double dampingCoefficient() const { return 2 * dampingFraction * angularFrequency(); }

    // SpringAnimation.spring and SpringAnimation.damping.
    constexpr double qtSpring() const { return stiffness() * step; }
    constexpr double qtDamping() const { return dampingCoefficient() * step; }

    // About when the motion has settled within 1 %; used for animations Qt
    // cannot drive by a spring (colours), which ease out over this time.
    constexpr double settleSeconds() const { return 4.6 / (dampingFraction * angularFrequency()); }
};

// Presses, hover of the primary button, icon and colour picks.
inline constexpr Spring quickSpring{0.3, 0.72};
// Colour changes, layout picks, appearing maps.
inline constexpr Spring gentleSpring{0.55, 0.72};

} // namespace tw
