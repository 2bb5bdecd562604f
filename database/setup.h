#pragma once

namespace velquist {

/// Completes the current installation: its folder, its backup folder and its data source, readable
/// by the owner alone. It never touches existing data, and gives false if nothing was missing.
///
/// The database file is created only along with the data source, since one that is missing later
/// has been lost. A server's database gets the tables if it has none. Throws `RuntimeError` if the
/// installation cannot be used afterwards.
bool set_up_installation();

} // namespace velquist
