#pragma once

// What a desktop session may have set for Qt (a platform, a scale, a font DPI,
// a theme or style of its own) would change the sizes and the behaviour the
// tests look at: the tests' Qt runs on the given platform at Qt's own defaults.
// Header-only so that the end-to-end tests can set up the program they start.

#include <cstdlib>

namespace tramlix::test {

inline void UseQtDefaults(const char* platform) {
    ::setenv("QT_QPA_PLATFORM", platform, 1);
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE"})
        ::unsetenv(name);
}

}  // namespace tramlix::test
