/*
 * Stores finished records in 32 KiB chunks until they are written to a stream, and cuts records
 * that are too long. RecordBuffer sends a record through of_add_continue() before counting it, so
 * its size covers the added headers.
 */
#include "xls/writer/biff/buffers.h"

#include "runtime/platform/compound_file.h"

namespace velquist::xls {
namespace {

constexpr std::size_t chunk_size = 32 * 1024;

} // namespace

void n_xls_data::of_new_chunk() {
    iblb_chunks.emplace_back().reserve(chunk_size);
}

void n_xls_data::of_append_data(std::string_view data) {
    while (!data.empty()) {
        // A chunk is filled to the last byte before the next begins, so a record may span chunks
        // and a piece is never empty.
        if (iblb_chunks.empty() || iblb_chunks.back().size() == chunk_size)
            of_new_chunk();
        auto& chunk = iblb_chunks.back();
        const auto piece = data.substr(0, chunk_size - chunk.size());
        chunk += piece;
        data.remove_prefix(piece.size());
    }
}

void n_xls_data::of_write_chunks(Stream& stream) {
    for (const auto& chunk : iblb_chunks)
        stream.write_stream(chunk);
    iblb_chunks.clear();
}

Blob of_add_continue(Blob record) {
    constexpr auto limit = max_record_body;
    if (record.size() <= limit)
        return record;

    const std::string_view whole = record;
    // Only the identifier is copied, since the first part needs its own length. A record of 10,000
    // bytes becomes 8224 bytes, then a CONTINUE header and the remaining 1776.
    Blob parts = record.substr(0, 2);
    append_little_endian(parts, limit - record_header_size, 2);
    parts += whole.substr(record_header_size, limit - record_header_size);
    for (auto start = limit; start < whole.size(); start += limit)
        parts += Record(RecordId::Continue).bytes(whole.substr(start, limit));
    return parts;
}

void RecordBuffer::append_whole(std::string_view records) {
    size_ += records.size();
    data_.of_append_data(records);
}

} // namespace velquist::xls
