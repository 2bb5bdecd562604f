#pragma once

#include "runtime/data/column.h"
#include "runtime/data/layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist {

enum class Presentation { FreeForm = 0, Grid = 1, Label = 2, Crosstab = 4, Composite = 5 };
enum class Units { Layout = 0, Pixels = 1, ThousandthsOfInch = 2, ThousandthsOfCentimetre = 3 };
enum class Orientation { Default = 0, Landscape = 1, Portrait = 2 };
enum class Paper { Default = 0, Letter = 1, A3 = 8, A4 = 9, A5 = 11 };

/// A retrieval argument. Expressions can use it by name.
struct Argument {
    std::string name;
    ColumnType type = text_type();
    Value bound; ///< used when `retrieve` is given no value for it
};

/// Where `update` writes. The key is a column whose values the database generates.
struct UpdateTable {
    std::string table;
    std::string key = "id";
};

/// A run of rows that agree in these columns and in those of all outer groups.
struct Group {
    std::vector<std::string> by;
    bool new_page = false;
};

/// In the definition's units.
struct Margins {
    int left = 40;
    int right = 40;
    int top = 40;
    int bottom = 40;
};

struct PrintSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Default;
    Margins margins;
    int zoom = 100;
};

/// Everything about a DataWindow but its rows. One definition serves the screen, the printer and
/// the export; `make_table` lays out the usual kind. Its names are lower case.
struct Definition {
    std::string name;

    /// Either a SELECT that yields the columns in their order, or just its part from "FROM" on, in
    /// which case the columns supply the rest. Each `?` takes the next argument; `:name` takes the
    /// one of that name, as often as needed. Empty if the rows do not come from the database.
    std::string query;
    std::vector<Argument> arguments;
    std::vector<Column> columns; ///< a column's number is its position here, from 1
    UpdateTable update;
    std::string filter;
    std::string sort;
    std::vector<Group> groups; ///< level 1, the outermost, first

    Presentation presentation = Presentation::FreeForm;
    Units units = Units::Pixels;
    std::vector<Band> bands;           ///< from top to bottom; one that is missing has no height
    std::vector<LayoutObject> objects; ///< from back to front
    std::vector<std::string> sparse;   ///< column objects that show a repeated value only once
    int rows_per_detail = 1;
    int frozen_columns = 0; ///< the leftmost ones on screen, which stay while the others scroll
    bool packed = false;    ///< a table whose columns close up when one is hidden or resized
    bool read_only = false;
    bool static_crosstab = false;
    PrintSetup print;

    /// These ignore case, and answer 0 or the null pointer for a name that is not there.
    int column_number(std::string_view column_name) const;
    const Column* find_column(std::string_view column_name) const;
    const LayoutObject* find_object(std::string_view object_name) const;
    LayoutObject* find_object(std::string_view object_name);

    /// The column that a column object shows; null for other objects.
    const Column* column_of(const LayoutObject& object) const;
    const Band* find_band(BandId band) const;
    int band_height(BandId band) const;
};

} // namespace velquist
