#pragma once

#include "xls/writer/biff/record.h"

#include <vector>

namespace velquist {
class Stream;
}

namespace velquist::xls {

/// Bytes on their way to the file, held in chunks so that an append never moves earlier ones.
class n_xls_data {
public:
    void of_append_data(std::string_view data);
    /// Writes all bytes in order and releases them. Throws `FileError`.
    void of_write_chunks(Stream& stream);

private:
    void of_new_chunk();

    std::vector<Blob> iblb_chunks;
};

/// A record as the file holds it: unchanged up to 8224 bytes with its header, and beyond that cut
/// into a first part and CONTINUE records, without regard to its fields.
Blob of_add_continue(Blob record);

/// A run of records that knows its length.
class RecordBuffer {
public:
    /// Continues a record that is too long. No bytes, for a record left out, append nothing.
    void of_append_record(Blob record) { append_whole(of_add_continue(std::move(record))); }
    /// For records that are already cut to the format's limit.
    void append_whole(std::string_view records);

    /// All bytes appended so far, CONTINUE headers included.
    std::uint32_t size() const { return size_; }

    void of_write_chunks(Stream& stream) { data_.of_write_chunks(stream); }

private:
    n_xls_data data_;
    std::uint32_t size_ = 0;
};

} // namespace velquist::xls
