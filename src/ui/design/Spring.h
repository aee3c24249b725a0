#pragma once

#include <cmath>
#include <numbers>

namespace tw {

// Springs are given as a response (seconds per undamped period) and a damping
// fraction (1 is critical). In those terms the spring's stiffness is
// (2π / response)² and its damping coefficient 2 · fraction · 2π / response
// (unit mass). Qt Quick's SpringAnimation instead steps, every 16 ms,
//     velocity += spring * (to - value) - damping * velocity
//     value    += velocity * 0.016
// Plugging stiffness and coefficient in (times the step) damps far more than
// asked at these stiff settings, so the two numbers are chosen to make one
// step of Qt's recurrence equal the exact motion over 16 ms: its two roots
// must be e^(s·dt) for the continuous roots s. This is the only place the
// conversion lives.
struct Spring {
    double response = 0.3;
    double dampingFraction = 0.72;

    static constexpr double step = 0.016;

    double angularFrequency() const { return 2 * std::numbers::pi / response; }
    double stiffness() const { return angularFrequency() * angularFrequency(); }
    double dampingCoefficient() const { return 2 * dampingFraction * angularFrequency(); }

    // SpringAnimation.damping: 1 - |root|², the root's magnitude being e^(-ζω·dt).
    double qtDamping() const { return 1 - std::exp(-2 * dampingFraction * angularFrequency() * step); }
    // SpringAnimation.spring: from the sum of the roots, 2·e^(-ζω·dt)·cos(ωd·dt).
    double qtSpring() const {
        const double w = angularFrequency();
        const double decay = std::exp(-dampingFraction * w * step);
        const double damped = w * std::sqrt(1 - dampingFraction * dampingFraction);
        return (2 - qtDamping() - 2 * decay * std::cos(damped * step)) / step;
    }

    // About when the motion has settled within 1 %; used for animations Qt
    // cannot drive by a spring (colours), which ease out over this time.
    double settleSeconds() const { return 4.6 / (dampingFraction * angularFrequency()); }
};

// Presses, hover of the primary button, icon and colour picks.
inline const Spring quickSpring{0.3, 0.72};
// Colour changes, layout picks, appearing maps.
inline const Spring gentleSpring{0.55, 0.72};

} // namespace tw
