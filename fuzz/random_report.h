#pragma once

#include "runtime/data/data_store.h"
#include "xls/convert/converter.h"

#include <cstddef>
#include <cstdint>

namespace velquist::fuzz {

/// A report of any shape, and the choices of an export, built from bytes: columns of every type,
/// groups, bands of any height, objects of every kind placed anywhere, and rows to fill them.
/// The same bytes always build the same report.
struct RandomReport {
    DataStore store;
    xls::n_cst_vo2dezer converter;
};

RandomReport random_report(const std::uint8_t* data, std::size_t size);

} // namespace velquist::fuzz
