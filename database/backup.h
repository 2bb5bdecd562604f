#pragma once

/// The backup copy of the current installation. An earlier copy is given up only for a complete
/// and sound one, and the backup folder is never created here.
namespace velquist {

enum class BackupOutcome { Copied, LeftToTheServer };

/// Copies the file that `sqlca` is connected to. Throws `RuntimeError` with the reason if it
/// cannot.
BackupOutcome back_up_database();

/// For a start that cannot connect: copies the installation's database file if that is sound, and
/// says nothing either way.
void rescue_database_file();

} // namespace velquist
