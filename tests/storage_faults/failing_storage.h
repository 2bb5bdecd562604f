#pragma once

namespace velquist::test {

/// The storage under the database file: SQLite's default file system, wrapped so that one call can
/// be made to fail. The ODBC driver opens its files through the SQLite library of this process, so
/// this is what it writes to, from the first connection on.
namespace failing_storage {

enum class Fault {
    /// A write that does not happen (SQLITE_IOERR_WRITE).
    Write,
    /// A sync that does not reach the disk (SQLITE_IOERR_FSYNC).
    Sync,
    /// A write refused for a full disk (SQLITE_FULL), and every write after it while armed.
    FullDisk,
};

const char* name_of(Fault fault);

/// Counts the writes and syncs of every file while it lives, and makes the `n`-th call of the
/// fault's kind fail (from 1; 0 for none), with those after it for a full disk. Only one lives at
/// a time.
class Armed {
public:
    explicit Armed(Fault fault = Fault::Write, int n = 0);
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;

    int writes() const;
    int syncs() const;
    /// The calls of the fault's kind.
    int calls() const { return fault_ == Fault::Sync ? syncs() : writes(); }
    bool has_failed() const;

private:
    Fault fault_;
};

} // namespace failing_storage
} // namespace velquist::test
