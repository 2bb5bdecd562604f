/*
 * Moves rows between a database and a `RowSet`. `fetch_rows` completes the definition's query,
 * binds the retrieval arguments and turns each record into a stored row. `save_rows` sends
 * deletions, updates and inserts through a `RowWriter` inside one transaction, using the rows'
 * `stored` and `written` flags to choose the statement. It clears those flags as it goes and
 * leaves a record of them with the connection, so that a rollback can put them back.
 */
#include "runtime/data/store/storage.h"

#include "runtime/core/text.h"
#include "runtime/sql/transaction.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velquist::data {
namespace {

Parameter parameter_of(const Value& value, const ColumnType& type) {
    return Scale{type.scale}(value);
}

struct Query {
    std::string sql;
    Parameters parameters;
};

std::string select_text(const Definition& definition) {
    std::string query = trim(definition.query);
    if (query.empty())
        throw RuntimeError("数据窗口 " + definition.name + " 没有查询");
    // A query may start at its FROM, and the select list is then made from the columns, in their
    // order. Columns `id` and `title`, the latter with the source `b.name`, give "SELECT id,
    // b.name AS title FROM ...".
    if (!equal_ignoring_case(query.substr(0, 4), "from"))
        return query;
    std::vector<std::string> selected;
    for (const Column& column : definition.columns)
        selected.push_back(column.source.empty() ? column.name
                                                 : column.source + " AS " + column.name);
    return "SELECT " + join(selected, ", ") + " " + query;
}

/// Takes the name with which `rest` starts, and answers its place among the arguments.
std::size_t take_argument(std::string_view& rest, const std::vector<Argument>& arguments) {
    const auto name_end =
        std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(rest.begin(), name_end);
    rest.remove_prefix(name.size());
    const auto found = std::ranges::find_if(
        arguments, [name](const Argument& each) { return equal_ignoring_case(each.name, name); });
    // An unknown name gives the size of the list, one past the last place.
    return static_cast<std::size_t>(found - arguments.begin());
}

/// Turns every `:name` into a `?`, and lists a parameter for each.
Query bind_arguments(const Definition& definition, const std::vector<Value>& values) {
    const std::string text = select_text(definition);
    Query query;
    std::size_t next_in_order = 0;
    bool in_literal = false;
    for (std::string_view rest = text; !rest.empty();) {
        const char c = rest.front();
        rest.remove_prefix(1);
        // Each quote flips the state. A doubled quote inside a literal flips it twice and so
        // leaves it as it was.
        in_literal = in_literal != (c == '\'');
        // Inside a literal, marks are plain text: the colon in '12:30' is copied.
        if (in_literal || (c != '?' && c != ':')) {
            query.sql += c;
            continue;
        }
        // Only a "?" moves on to the next argument in order; a name is looked up and may occur
        // repeatedly, adding its value once for each place.
        const std::size_t place =
            c == '?' ? next_in_order++ : take_argument(rest, definition.arguments);
        if (place >= values.size())
            throw RuntimeError("数据窗口 " + definition.name + " 缺少检索参数");
        query.sql += '?';
        query.parameters.push_back(parameter_of(values[place], definition.arguments[place].type));
    }
    return query;
}

/// Writes single rows into a definition's update table.
class RowWriter {
public:
    RowWriter(Connection& connection, const Definition& definition)
        : connection_(connection),
          columns_(definition.columns),
          table_(definition.update.table),
          key_(definition.column_number(definition.update.key)) {
        // Without a table or a key column, no statement could single out a row.
        if (table_.empty() || key_ == 0)
            throw RuntimeError("数据窗口 " + definition.name + " 不能保存");
    }

    int key_column() const { return key_; }

    void remove(const Row& row) { hit(row, {"DELETE FROM " + table_}); }

    void update(const Row& row) {
        Query query{"UPDATE " + table_ + " SET "};
        // If only the key or columns that are not updatable were written, nothing is collected and
        // no statement is sent.
        add_columns(query, row, " = ?", [&row](int number) { return row.was_written(number); });
        if (!query.parameters.empty())
            hit(row, std::move(query));
    }

    /// Columns that were never given a value are left to the table's defaults.
    std::int64_t insert(const Row& row) {
        Query query{"INSERT INTO " + table_ + " ("};
        // A cell that was written as null is listed, and so is an initial value that nobody wrote;
        // only an unwritten null is left out.
        add_columns(query, row, "", [&row](int number) {
            return row.was_written(number) || !row.cell(number).is_null();
        });
        // The first mark is already here, so the loop counts from 1: three parameters give "?, ?,
        // ?".
        query.sql += ") VALUES (?";
        for (std::size_t count = 1; count < query.parameters.size(); ++count)
            query.sql += ", ?";
        query.sql += ')';
        // An empty column list would not match the one mark above, so the whole text is replaced.
        if (query.parameters.empty())
            query.sql = "INSERT INTO " + table_ + " DEFAULT VALUES";
        // The key is not among the listed columns; the database's answer supplies it.
        return connection_.insert_with_key(query.sql, query.parameters, column(key_).name);
    }

private:
    const Column& column(int number) const {
        return columns_[static_cast<std::size_t>(number - 1)];
    }

    template <class Predicate>
    void add_columns(Query& query, const Row& row, std::string_view suffix,
                     Predicate wanted) const {
        for (int number = 1; number <= std::ssize(columns_); ++number) {
            // Names and parameters are added together, which keeps them in step and lets an empty
            // parameter list mean that no comma is due yet.
            if (number == key_ || !column(number).updatable || !wanted(number))
                continue;
            query.sql.append(query.parameters.empty() ? "" : ", ").append(column(number).name);
            query.sql.append(suffix);
            query.parameters.push_back(parameter_of(row.cell(number), column(number).type));
        }
    }

    /// Runs `query` on the stored row, which must still be there.
    void hit(const Row& row, Query query) {
        query.sql += " WHERE " + column(key_).name + " = ?";
        // Added last, because its mark stands after those of the SET list.
        query.parameters.push_back(parameter_of(row.cell(key_), column(key_).type));
        // Any count but one means the row was not hit as expected; the exception leaves
        // `save_rows` before its commit.
        if (connection_.execute_statement(query.sql, query.parameters) != 1)
            throw SqlError("要保存的记录已被删除，请重新打开窗口");
    }

    Connection& connection_;
    const std::vector<Column>& columns_;
    const std::string& table_;
    int key_;
};

/// What saving has changed about a row, for a rollback to put back.
struct SavedRow {
    std::shared_ptr<Row> row;
    bool was_stored = false;
    Value former_key;
    std::vector<bool> written;

    void restore(int key_column) const {
        row->stored = was_stored;
        // An inserted row received its key from the database, and that key is void after a
        // rollback.
        row->cell(key_column) = former_key;
        // Cells written since the save are still waiting too.
        for (std::size_t place = 0; place < written.size(); ++place) {
            if (written[place])
                row->mark_written(static_cast<int>(place) + 1);
        }
    }
};

} // namespace

RowSet fetch_rows(Connection& connection, const Definition& definition,
                  const std::vector<Value>& arguments) {
    const Query query = bind_arguments(definition, arguments);
    Cursor cursor = connection.open_cursor(query.sql, query.parameters);
    // Values are read by position, so the counts must agree. An empty result is let through
    // unchecked.
    if (cursor.row_count() > 0 && cursor.column_count() != std::ssize(definition.columns))
        throw RuntimeError("数据窗口 " + definition.name + " 的查询与列不符");

    RowSet rows;
    while (cursor.fetch()) {
        std::vector<Value> cells;
        cells.reserve(definition.columns.size());
        int number = 0;
        for (const Column& column : definition.columns)
            cells.push_back(cursor.value(++number, column.type.value_type, {column.type.scale}));
        // Stored and with no cell written, the row starts as `Unchanged`.
        rows.insert(std::move(cells), true);
    }
    return rows;
}

void save_rows(Connection& connection, const Definition& definition, const RowList& rows) {
    RowWriter writer(connection, definition);
    const int key = writer.key_column();
    Transaction transaction(connection);

    // Flags are cleared at once and restored on a rollback, rather than cleared at the commit, so
    // that a second update in the same transaction does not insert the same rows again.
    const auto saved = std::make_shared<std::vector<SavedRow>>();
    // Registered before the first statement, so that a failure halfway is covered too. The list is
    // shared because the callback may run after this function has returned, and it sees the
    // entries added later.
    connection.on_rollback([saved, key] {
        for (const SavedRow& each : *saved)
            each.restore(key);
    });
    const auto save_each = [&](auto wanted, auto write) {
        for (const auto& row : rows) {
            if (!wanted(*row))
                continue;
            // Recorded before writing, since `write` may throw and the lines after it change the
            // very flags kept here.
            saved->push_back({row, row->stored, row->cell(key), row->written});
            write(*row);
            // A deleted row is no longer stored, so the next save does not delete it again.
            row->stored = row->buffer != Buffer::Deleted;
            row->written.clear();
        }
    };

    // Deletions go first, so that unique values held by deleted rows are free for the updates and
    // inserts. A row deleted before it was ever stored is passed over.
    save_each(std::mem_fn(&Row::needs_deleting), [&](const Row& row) { writer.remove(row); });
    save_each([](const Row& row) { return row.needs_saving() && row.stored; },
              [&](const Row& row) { writer.update(row); });
    // Stored rows had their flags cleared by the pass above, so only new ones still need saving;
    // run earlier, this would insert stored rows again. The key is assigned without marking the
    // cell as written.
    save_each(std::mem_fn(&Row::needs_saving),
              [&](Row& row) { row.cell(key) = writer.insert(row); });
    transaction.commit();
}

} // namespace velquist::data
