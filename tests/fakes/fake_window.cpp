/*
 * Builds the services bundle from the window's own fakes and the program folder.
 */
#include "tests/fakes/fake_window.h"

namespace tramlix::test {

FakeWindow::FakeWindow(std::filesystem::path programFolder)
    : services{serialFactory, dialogs, std::move(programFolder), clipboard, messageLoop, printer, program} {}

}  // namespace tramlix::test
