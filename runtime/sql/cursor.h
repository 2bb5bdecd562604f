#pragma once

#include "runtime/core/value.h"
#include "runtime/sql/scale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

namespace odbc {
class Statement;
}

/// The rows of a query. They have all been read already, so a cursor holds no lock and other
/// statements may run while it is walked.
///
///     auto rows = sqlca.open_cursor("SELECT name, pay FROM t WHERE month = ?", {month});
///     while (rows.fetch(name, in_fen(pay)))
///
/// A column is read into a `std::string`, an `int`, a `std::int64_t`, a `Date`, a `DateTime`, a
/// `Decimal` in its `Scale`, or a `Nullable` of one of these. A null that meets a variable that
/// cannot hold it throws `RuntimeError`, as does a value of another type. Columns count from 1.
class Cursor {
public:
    int row_count() const { return row_count_; }
    int column_count() const { return column_count_; }

    /// Moves to the next row and reads its first columns into `outputs`. After the last row it
    /// gives false and leaves them as they are.
    template <class... Outputs>
    bool fetch(Outputs&&... outputs) {
        if (row_ == row_count_)
            return false;
        ++row_;
        [[maybe_unused]] int column = 0;
        (read(++column, std::forward<Outputs>(outputs)), ...);
        return true;
    }

    /// A column of the row last fetched, for those who learn its type at run time. Only a number
    /// heeds the scale.
    Value value(int column, ValueType type, Scale scale) const;

    /// A column of the row last fetched, for rows too wide to name every output.
    void read(int column, std::string& text) const;
    void read(int column, int& whole) const;
    void read(int column, std::int64_t& whole) const;
    void read(int column, Date& date) const;
    void read(int column, DateTime& moment) const;
    void read(int column, Scaled<Decimal&> output) const;
    void read(int column, Scaled<Nullable<Decimal>&> output) const;
    template <class T>
    void read(int column, Nullable<T>& output) const {
        output = null;
        if (T content; cell(column)) {
            read(column, content);
            output = std::move(content);
        }
    }

private:
    friend class odbc::Statement;

    struct Cell {
        std::size_t end; ///< In `texts_`, where the next cell starts.
        bool is_null;
    };

    std::optional<std::string_view> cell(int column) const;
    std::string_view required_cell(int column) const;

    /// Every cell as the database prints it: the one form that both drivers deliver unharmed.
    std::string texts_;
    std::vector<Cell> cells_;
    int column_count_ = 0;
    int row_count_ = 0;
    int row_ = 0;
};

} // namespace velquist
