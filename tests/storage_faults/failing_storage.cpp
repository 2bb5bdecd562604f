/*
 * Puts a layer between SQLite and its real file system that can make a chosen write or sync fail.
 * The layer registers itself as the default before main runs, so files opened by connections that
 * name no other file system pass through it. Creating an Armed sets the shared state and clears
 * the counts; write and sync consult that state through fails_now, and the other file methods go
 * straight on to the real ones. Destroying the Armed ends the failures but leaves the counts.
 */
#include "tests/storage_faults/failing_storage.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace velquist::test::failing_storage {
namespace {

/// What is armed, and what has been counted since.
struct State {
    bool armed = false;
    Fault fault = Fault::Write;
    // The call to fail, counted from 1; with 0 the calls are counted and none fails.
    int n = 0;
    int writes = 0;
    int syncs = 0;
    bool failed = false;
};

// One state for the whole process and without a lock, so a single Armed may exist at a time.
State state;

/// Our file, followed in the same allocation by the real file system's own.
struct File {
    // Must stay the first member: SQLite hands back a pointer to it, which file() turns into a
    // pointer to the whole.
    sqlite3_file base;
    // The real file begins right behind this struct, in the room that szOsFile asks SQLite to
    // allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* file(sqlite3_file* base) {
    return reinterpret_cast<File*>(base);
}

const sqlite3_io_methods& real_methods(sqlite3_file* base) {
    return *file(base)->real()->pMethods;
}

/// Whether this call, the `count`-th of its kind, is the one to fail.
bool fails_now(int& count, bool of_its_kind) {
    if (!state.armed)
        return false;
    // Counted before the kind is looked at, so writes are also counted while syncs are the ones to
    // fail.
    ++count;
    // With n = 3 a write fault fails the third write and lets the fourth through, because failed
    // is set by then. A full disk stays full: the third write and those after it fail.
    if (!of_its_kind || state.n == 0 || count < state.n ||
        (state.failed && state.fault != Fault::FullDisk))
        return false;
    state.failed = true;
    return true;
}

int write(sqlite3_file* base, const void* data, int amount, sqlite3_int64 offset) {
    // A failing write returns before the real file is touched, so none of its data arrives. A
    // write fault and a full disk both strike here and differ in the code returned.
    if (fails_now(state.writes, state.fault != Fault::Sync))
        return state.fault == Fault::FullDisk ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return real_methods(base).xWrite(file(base)->real(), data, amount, offset);
}

int sync(sqlite3_file* base, int flags) {
    if (fails_now(state.syncs, state.fault == Fault::Sync))
        return SQLITE_IOERR_FSYNC;
    return real_methods(base).xSync(file(base)->real(), flags);
}

// From here on the methods hand the call to the real file unchanged. They must pass real() and not
// base, since the real methods expect their own structure.
int close(sqlite3_file* base) {
    return real_methods(base).xClose(file(base)->real());
}

int read(sqlite3_file* base, void* data, int amount, sqlite3_int64 offset) {
    return real_methods(base).xRead(file(base)->real(), data, amount, offset);
}

int truncate(sqlite3_file* base, sqlite3_int64 size) {
    return real_methods(base).xTruncate(file(base)->real(), size);
}

int file_size(sqlite3_file* base, sqlite3_int64* size) {
    return real_methods(base).xFileSize(file(base)->real(), size);
}

int lock(sqlite3_file* base, int level) {
    return real_methods(base).xLock(file(base)->real(), level);
}

int unlock(sqlite3_file* base, int level) {
    return real_methods(base).xUnlock(file(base)->real(), level);
}

int check_reserved_lock(sqlite3_file* base, int* reserved) {
    return real_methods(base).xCheckReservedLock(file(base)->real(), reserved);
}

int file_control(sqlite3_file* base, int operation, void* argument) {
    return real_methods(base).xFileControl(file(base)->real(), operation, argument);
}

int sector_size(sqlite3_file* base) {
    return real_methods(base).xSectorSize(file(base)->real());
}

int device_characteristics(sqlite3_file* base) {
    return real_methods(base).xDeviceCharacteristics(file(base)->real());
}

int shm_map(sqlite3_file* base, int region, int size, int extend, void volatile** memory) {
    return real_methods(base).xShmMap(file(base)->real(), region, size, extend, memory);
}

int shm_lock(sqlite3_file* base, int offset, int n, int flags) {
    return real_methods(base).xShmLock(file(base)->real(), offset, n, flags);
}

void shm_barrier(sqlite3_file* base) {
    real_methods(base).xShmBarrier(file(base)->real());
}

int shm_unmap(sqlite3_file* base, int delete_flag) {
    return real_methods(base).xShmUnmap(file(base)->real(), delete_flag);
}

int fetch(sqlite3_file* base, sqlite3_int64 offset, int amount, void** pages) {
    return real_methods(base).xFetch(file(base)->real(), offset, amount, pages);
}

int unfetch(sqlite3_file* base, sqlite3_int64 offset, void* page) {
    return real_methods(base).xUnfetch(file(base)->real(), offset, page);
}

/// Each file keeps the real methods' version, so that SQLite asks only for what they have.
sqlite3_io_methods methods_of_version(int version) {
    // The members are filled by position, so the order must be that of sqlite3_io_methods. The
    // shared-memory methods belong to version 2 and the last two to version 3.
    sqlite3_io_methods methods{version,
                               close,
                               read,
                               write,
                               truncate,
                               sync,
                               file_size,
                               lock,
                               unlock,
                               check_reserved_lock,
                               file_control,
                               sector_size,
                               device_characteristics,
                               shm_map,
                               shm_lock,
                               shm_barrier,
                               shm_unmap,
                               fetch,
                               unfetch};
    return methods;
}

// Indexed by version minus one; the real file system's methods must therefore be of version 1, 2
// or 3.
const sqlite3_io_methods methods_by_version[] = {methods_of_version(1), methods_of_version(2),
                                                 methods_of_version(3)};

sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs vfs;

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* base, int flags, int* out_flags) {
    // SQLite calls xClose when pMethods is set, even after a failed open, so it has to be null
    // until the real file has methods.
    base->pMethods = nullptr;
    sqlite3_file* const real = file(base)->real();
    // The real file system gets itself as the first argument, not our copy, and our structure's
    // tail as its file.
    const int outcome = real_vfs->xOpen(real_vfs, name, real, flags, out_flags);
    // Follows the real file and not the outcome: if a failed open left methods behind, SQLite will
    // close the file through ours.
    if (real->pMethods != nullptr)
        base->pMethods = &methods_by_version[real->pMethods->iVersion - 1];
    return outcome;
}

/// The driver's connections are opened from the start of the test program on.
const bool registered = [] {
    real_vfs = sqlite3_vfs_find(nullptr);
    if (real_vfs == nullptr)
        throw std::logic_error("SQLite has no file system");
    // A copy keeps the real functions for deleting, looking up paths and the like; just the name,
    // the size and the opening change.
    vfs = *real_vfs;
    vfs.zName = "failing_storage";
    // Room for our part and the real part in one allocation, as real() expects.
    vfs.szOsFile = int(sizeof(File)) + real_vfs->szOsFile;
    vfs.pNext = nullptr;
    vfs.xOpen = open;
    // The 1 makes it the default. The method tables above are already built, since variables of
    // one source file are initialized in their order.
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
}();

} // namespace

const char* name_of(Fault fault) {
    switch (fault) {
    case Fault::Write:
        return "write";
    case Fault::Sync:
        return "sync";
    case Fault::FullDisk:
        return "full disk";
    }
    return "";
}

Armed::Armed(Fault fault, int n) : fault_(fault) {
    // A second Armed would overwrite the state and the counts of the first, so it is refused.
    if (!registered || state.armed)
        throw std::logic_error("the failing storage is not ready");
    // Assigning the whole struct also sets writes, syncs and failed back to their defaults.
    state = {.armed = true, .fault = fault, .n = n};
}

Armed::~Armed() {
    // Just the flag is cleared: calls pass through uncounted from now on, and the rest stays until
    // the next Armed.
    state.armed = false;
}

int Armed::writes() const {
    // Includes the failed calls, so a run with n = 0 tells how many values of n are worth trying.
    return state.writes;
}

int Armed::syncs() const {
    return state.syncs;
}

bool Armed::has_failed() const {
    return state.failed;
}

} // namespace velquist::test::failing_storage
