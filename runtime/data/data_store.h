#pragma once

#include "runtime/data/definition.h"
#include "runtime/sql/connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

class Expression;

/// A column by its name, in any case, or by its number. For reading, the name may also be that of
/// a computed field or a column object. Naming none of them throws `RuntimeError`.
struct ColumnRef {
    ColumnRef(int column_number) : number(column_number) {}
    ColumnRef(std::string_view column_name) : name(column_name) {}
    ColumnRef(const std::string& column_name) : name(column_name) {}
    ColumnRef(const char* column_name) : name(column_name) {}

    int number = 0;
    std::string_view name;
};

enum class RowStatus { Unchanged = 0, Modified = 1, New = 2, NewModified = 3 };

/// Stays with a row while rows are sorted, filtered, inserted and deleted. 0 is no row.
using RowId = std::int64_t;

/// What has just happened to a store. Each change is reported; coalescing is up to the view.
struct StoreChange {
    enum class Kind {
        Cell,        ///< at `row` and `column`; computed fields and totals may have followed
        RowInserted, ///< it is now `row`
        RowDeleted,  ///< it was `row`
        Filtering,   ///< a filter is about to be applied; nothing has changed yet
        Rearranged,  ///< by a filter or a sort
        Replaced,    ///< by a retrieval or a reset
        Layout,      ///< properties changed; the objects stay where they are in memory
        Definition,  ///< another one was assigned, and the rows are gone
    };

    Kind kind = Kind::Cell;
    int row = 0;
    int column = 0;
};

/// The off-screen DataWindow: its own copy of a definition, and rows.
///
/// A row is shown, filtered out or deleted. Row numbers count the shown rows from 1; row 0 and rows
/// past the end read null and ignore writes. A failed statement throws `SqlError`, a bad expression
/// `ExpressionError`; either leaves the store as it was.
class DataStore {
public:
    DataStore();
    explicit DataStore(Definition definition, Connection& connection = sqlca);
    explicit DataStore(std::string_view definition_name, Connection& connection = sqlca);
    DataStore(DataStore&&) noexcept;
    DataStore& operator=(DataStore&&) noexcept;
    ~DataStore();

    /// Starts afresh, even with the same definition. The connection and the listener stay.
    void set_definition(Definition definition);
    void set_definition(std::string_view name);
    /// With all changes made to it since.
    const Definition& definition() const;
    /// As it was assigned.
    const Definition& original_definition() const;

    /// Children and nested reports share the connection.
    void bind_transaction(Connection& connection);
    /// The one listener, called after each change.
    void on_change(std::function<void(const StoreChange&)> listener);

    // The database

    /// Replaces all rows with the query's, sorted and filtered as last set. Answers `row_count`.
    template <class... Values>
    int retrieve(const Values&... arguments) {
        return retrieve_with({Value(arguments)...});
    }
    int retrieve_with(std::vector<Value> arguments);

    /// Writes the deletions, then the changed columns of stored rows, then the new rows, filtered
    /// out or not; a new row that was never written to is left out. Hitting no row is a failure.
    /// Afterwards the rows count as unchanged and new ones know their keys. It joins the open
    /// transaction scope, or else is one; if that rolls back, flags and keys are as before.
    void update();
    /// Forgets which rows were changed or deleted. Rows never stored remain new.
    void reset_update();
    /// Counts the stored rows as never stored, with every column to be written, and forgets the
    /// deletions, so that `update` inserts all rows. For rows whose stored copies are gone, as the
    /// rows of a scratch table go with the link that held them.
    void count_as_unstored();
    /// The rows that `update` would change or insert, and those it would delete.
    int modified_count() const;
    int deleted_count() const;
    bool has_changes() const { return modified_count() + deleted_count() > 0; }

    // Rows

    int row_count() const;
    int filtered_count() const;
    /// A row of initial values, before `before` or at the end. It shows whatever the filter says.
    int insert_row(int before = 0);
    /// Appends a row as if retrieved, for definitions without a query. Missing values are null.
    int load_row(std::vector<Value> values);
    void delete_row(int row);
    /// Drops all rows, without touching the database.
    void reset();
    RowStatus get_item_status(int row) const;
    RowId row_id(int row) const;
    /// 0 if the row is not shown.
    int row_of(RowId id) const;

    // Cells

    /// The number by which loops reach a column without a look-up. Computed fields are numbered
    /// after the columns.
    int column_number(ColumnRef column) const;

    Value get_item(int row, ColumnRef column) const;
    /// These throw `RuntimeError` for a value of another type.
    Nullable<std::string> get_item_string(int row, ColumnRef column) const;
    Nullable<Decimal> get_item_decimal(int row, ColumnRef column) const;
    Nullable<Date> get_item_date(int row, ColumnRef column) const;
    Nullable<Time> get_item_time(int row, ColumnRef column) const;
    Nullable<DateTime> get_item_datetime(int row, ColumnRef column) const;

    /// Stores `value` as `fit_to_column` makes it, and throws as that does. Writing what a stored
    /// row already holds is no change. The row is neither filtered nor sorted again.
    void set_item(int row, ColumnRef column, Value value);

    /// What the column's code table or drop-down child shows for the cell, else its default text.
    std::string lookup_display(int row, ColumnRef column) const;
    /// What the column's drop-down list offers.
    std::vector<Code> choices(ColumnRef column) const;
    /// What a text, a column object or a computed field shows in `row`: looked up and formatted.
    /// A total takes any row of its group. In an n-up band, `row` is the band's first.
    std::string display_text(const LayoutObject& object, int row) const;

    // Filtering, sorting, searching and groups

    /// Takes effect at `filter` and at every retrieval; "" shows all rows. Put text into the
    /// condition with `quote`. Rows that come back resume their former places.
    void set_filter(std::string_view condition);
    void filter();
    /// `set_filter`, then `filter`.
    void filter(std::string_view condition);
    /// Filters to the rows in which `column` holds exactly `text`, in place of any other filter.
    void show_only(std::string_view column, std::string_view text);
    /// "bmmc A, gz20 D": expressions, each ascending unless followed by D. Takes effect at `sort`
    /// and at every retrieval. Sorting is stable, puts null first and texts in pinyin order.
    void set_sort(std::string_view criteria);
    void sort();
    /// The first row from `start` to `end` in which `condition` holds, or 0. It searches backwards
    /// if `start` is the greater.
    int find(std::string_view condition, int start, int end) const;
    int find(std::string_view condition) const;

    /// Finds the group breaks now. They are also found when first needed after a change.
    void group_calc();
    /// The first row at or after `row` that starts a group of `level`, or 0.
    int find_group_change(int row, int level) const;

    // Expressions

    /// For evaluating many times. It is good for every store with the same definition.
    Expression compile(std::string_view expression) const;
    Value evaluate(const Expression& expression, int row) const;
    /// The parsed form is remembered.
    Value evaluate(std::string_view expression, int row) const;
    /// The property's value in `row`: its constant unless it has an expression that is not null.
    template <class T>
    T evaluate(const Property<T>& property, int row) const {
        if (property.expression.empty())
            return property.value;
        return property_value(evaluate(property.expression, row), property.value);
    }
    /// What `page()` and `pagecount()` answer from now on.
    void set_page(int page, int page_count);

    // The layout

    /// A property ("gz1_t.text", "datawindow.header.height"), or "Evaluate('expression', row)", as
    /// text: "!" if there is no such thing or it fails, "?" for null. A property that has an
    /// expression answers its constant, a tab and the expression, all in double quotes.
    std::string describe(std::string_view request) const;
    /// Assignments such as "gz1_t.text='奖金' gz1.visible=0", separated by blanks; a tab (`~t`) in
    /// a value starts its expression. Answers "" or else why it changed nothing.
    std::string modify(std::string_view assignments);

    /// The typed ways to `modify`; they throw `RuntimeError` if there is no such object. In a
    /// table, a hidden column takes its heading and totals with it, and the others close up.
    void set_visible(std::string_view object, bool visible);
    void set_text(std::string_view object, std::string text);
    void set_read_only(bool read_only);
    /// `edit` may change any property but the object's kind and name.
    void edit_object(std::string_view object, const std::function<void(LayoutObject&)>& edit);

    // Children

    /// The rows of a column's drop-down list, or of a composite's report object. Empty until
    /// retrieved. Throws `RuntimeError` if `name` has no child.
    DataStore& get_child(std::string_view name);
    /// The rows that a report object shows for `row`: retrieved with its arguments when first
    /// asked for, or empty and ready to be filled if its definition has no query.
    DataStore& nested_report(std::string_view object, int row);

private:
    struct State;

    void notify(const StoreChange& change) const;

    std::unique_ptr<State> state_;
    Connection* connection_;
    std::function<void(const StoreChange&)> listener_;
};

} // namespace velquist
