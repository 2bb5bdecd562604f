#pragma once

namespace velquist::test {

/// Has every `Gui` made from now on draw on a screen in memory, without remarks about that.
void use_off_screen_display();

} // namespace velquist::test
