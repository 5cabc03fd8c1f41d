#pragma once

/// What a listener hears of one voice against the rest of the mix, as energies over the voice's loudest tenth
/// of a second, K-weighted and before the limiter.
struct HeardLevels {
    double own = 0;
    double rest = 0;
    double music = 0;  ///< The music's share of `rest`.
    /// In the fewest of its strongest third-octave bands that hold half its energy there.
    double bandOwn = 0;
    double bandRest = 0;
    /// `own` and `rest` as a phone's speaker gives them, over the same stretch.
    double phoneOwn = 0;
    double phoneRest = 0;
};
