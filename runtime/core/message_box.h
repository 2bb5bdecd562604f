#pragma once

#include "runtime/core/seam.h"

#include <string>

namespace velquist {

enum class Icon { Information, Exclamation, StopSign, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageBox {
    std::string title;
    std::string text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    int default_button = 1;
    /// The cause of a failure, shown less prominently below the text.
    std::string detail;
};

/// Writes to the standard error stream and answers with the last button (no, cancel), until the
/// user interface puts a real box in its place.
extern Seam<int(const MessageBox&)> message_box_seam;

/// Shows plain text modally and gives the number of the button pressed: 1 for the first (yes, OK),
/// 2 for the second (no, cancel). Never call it while a transaction is open.
int message_box(std::string title, std::string text, Icon icon = Icon::Information,
                Buttons buttons = Buttons::Ok, int default_button = 1);
int message_box(const MessageBox& box);

} // namespace velquist
