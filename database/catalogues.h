#pragma once

#include <string>
#include <string_view>

/// The two catalogues, of product classes and of process categories. Code tables and piece-rate
/// documents carry their names as plain text. These functions need an open transaction.
namespace velquist {

/// What a text cell of a new row holds until it is filled in. It never enters a catalogue by
/// itself.
inline constexpr std::string_view placeholder = "--";

struct Catalogue {
    std::string_view table;
    std::string_view column;     ///< its name in all three tables
    std::string_view code_table; ///< the table whose rows it classifies
};

inline constexpr Catalogue product_classes{"product_class", "spfl", "product"};
inline constexpr Catalogue process_categories{"process_category", "gxlb", "process"};

/// Adds the names that the code table uses and the catalogue lacks.
void complete_catalogue(const Catalogue& catalogue);

/// Replaces the name in the catalogue, in its code table and in all piece-rate documents.
void rename_everywhere(const Catalogue& catalogue, const std::string& old_name,
                       const std::string& new_name);

} // namespace velquist
