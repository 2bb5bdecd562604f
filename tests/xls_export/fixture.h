#pragma once

#include "runtime/core/message_box.h"
#include "runtime/data/data_store.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"
#include "tests/support/xls/read_back.h"
#include "xls/convert/converter.h"

#include <deque>

namespace velquist::test {

using Texts = std::vector<std::string>;
using Merges = std::vector<XlsRange>;

/// Position and size within a band.
struct Place {
    int x, y, width, height = 20;
};

LayoutObject text_at(std::string name, BandId band, Place place, std::string text,
                     Alignment alignment = Alignment::Left);
LayoutObject column_at(std::string name, BandId band, Place place, std::string format = "",
                       Alignment alignment = Alignment::Left);
/// An amount of money.
LayoutObject compute_at(std::string name, BandId band, Place place, std::string expression);
LayoutObject bold(LayoutObject object, int points = 10);
LayoutObject boxed(LayoutObject object);

inline constexpr Units other_units[] = {Units::Layout, Units::ThousandthsOfInch,
                                        Units::ThousandthsOfCentimetre};
/// A definition in pixels, measured in one of the `other_units` instead.
Definition in_units(Definition definition, Units units);

DataStore store_of(Definition definition, std::vector<std::vector<Value>> rows);

/// One text for each row, with "|" between its cells. "=" marks a number, and "@" the day number of
/// a date. Empty cells at the end of a row are left out.
Texts cells_of(const XlsSheet& sheet);
/// The same for borders: each cell shows the sides that have one, as in "LRTB" or "LR-B".
Texts borders_of(const XlsSheet& sheet);
/// From the top left.
Merges merges_of(const XlsSheet& sheet);

class ExportTest : public ::testing::Test {
protected:
    /// Exports, expecting success, and reads the sheet back. With a name, the file is left among
    /// the artifacts.
    XlsSheet exported(DataStore& source, const std::string& artifact = "");

    xls::n_cst_vo2dezer converter;
    TemporaryFolder folder;
    /// The messages shown. Questions get the `answers` in turn, and then No.
    Texts messages;
    std::deque<int> answers;

private:
    int show(const MessageBox& box);

    decltype(message_box_seam)::Replacement boxes_{
        message_box_seam, [this](const MessageBox& box) { return show(box); }};
};

} // namespace velquist::test
