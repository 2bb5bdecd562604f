#pragma once

#include "runtime/sql/transaction.h"

#include <functional>
#include <string>

namespace velquist {

class DataStore;

/// Saves a grid whose rows nothing but their keys tells apart, as in a list where the same name
/// may stand twice: `attempt_save(work)`.
///
/// After a COMMIT whose answer was lost, nothing can show which of its new rows were stored, and
/// they still count as new, so that saving them again could store them twice. It then calls
/// `read_back` at once, which retrieves the grid (and whatever else shows what is stored), and
/// tells the operator to check the list; if that fails too, it empties the grid and says that the
/// window must be opened again. Either way nothing is left to save, and the message bears
/// `notice`'s title and icon. After any other failure it tells `notice`, and the rows stay as
/// typed, ready for another try. Answers whether the save was stored.
[[nodiscard]] bool save_or_read_back(DataStore& grid, const std::function<void()>& work,
                                     const FailureNotice& notice,
                                     const std::function<void()>& read_back);

/// The saves of a window whose stored rows refuse a second store once they have changed since the
/// window read them (`SaveOutcome::Refused`), as a document and the opening balances do.
///
/// After a save whose COMMIT answer was lost, such a refusal most likely meets that very save,
/// stored after all. It then says so below the notice's text and asks whether to drop the edits and
/// read what is stored; otherwise it tells the notice as `try_save` does.
class RefusingSaves {
public:
    struct Reread {
        /// What the refusal found: "数据库中的这张单据已有改动。"
        std::string found;
        /// What 是 does: "重新读出已保存的单据"
        std::string words;
        /// Reads what is stored into the window, and calls `have_read`.
        std::function<void()> read;
    };

    explicit RefusingSaves(Reread reread) : reread_(std::move(reread)) {}

    /// Runs `work` as one save and tells the operator how it ended unless it stored; gives whether
    /// it did.
    [[nodiscard]] bool store(const std::function<void()>& work, const FailureNotice& notice);
    /// The window shows what is stored, so that a later refusal meets somebody else's change.
    void have_read() { unconfirmed_ = false; }

private:
    Reread reread_;
    /// The answer to the COMMIT of the last save was lost, and nothing has been read since.
    bool unconfirmed_ = false;
};

} // namespace velquist
