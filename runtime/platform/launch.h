#pragma once

#include "runtime/core/seam.h"

#include <filesystem>
#include <string>
#include <vector>

/// Handing things to other programs. Nothing here waits for them, and no shell is involved.
namespace velquist {

/// Starts the program `command[0]`, found on the search path. False if it cannot be started.
extern Seam<bool(const std::vector<std::string>& command)> launch_seam;

/// Opens a file in the desktop's application for its kind.
bool open_document(const std::filesystem::path& file);
/// Opens a web page in the browser. False also for anything but an http or https address.
bool open_url(const std::string& address);

/// Starts playing a wave file; silence where there is no player.
extern Seam<void(const std::filesystem::path& wave_file)> play_sound;

} // namespace velquist
