/*
 * Checks a written workbook by walking its bytes rather than by opening it as a spreadsheet.
 * read_stream() pulls the stream "Workbook" out of the compound file, and check_workbook() then
 * steps from record to record, noting where each BOF begins and which offsets the sheet records
 * name. Those offsets can be compared only after the walk, since a sheet's BOF may come later than
 * the record that names it. Any broken rule ends in fail(), which does not return.
 */
#include "fuzz/workbook_check.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace velquist::fuzz {
namespace {

constexpr unsigned bof = 0x0809;
constexpr unsigned eof = 0x000A;
constexpr unsigned boundsheet = 0x0085;
constexpr std::size_t most_record_data = 8224;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
    std::abort();
}

std::string read_stream(const std::filesystem::path& file) {
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(file.c_str(), &error);
    if (input == nullptr)
        fail(file, "unreadable");
    GsfInfile* compound = gsf_infile_msole_new(input, &error);
    // The compound file holds its own reference to the input, so this one is dropped here, before
    // the result is tested.
    g_object_unref(input);
    if (compound == nullptr)
        fail(file, error != nullptr ? error->message : "not a compound file");
    GsfInput* stream = gsf_infile_child_by_name(compound, "Workbook");
    if (stream == nullptr)
        fail(file, "no stream Workbook");
    std::string bytes(static_cast<std::size_t>(gsf_input_size(stream)), '\0');
    if (!bytes.empty() &&
        gsf_input_read(stream, bytes.size(), reinterpret_cast<guint8*>(bytes.data())) == nullptr)
        fail(file, "short stream");
    g_object_unref(stream);
    g_object_unref(compound);
    return bytes;
}

// Reads from the highest byte down, shifting as it goes: the bytes 09 08 with width 2 give 0x08,
// then 0x0809. The caller must have checked that at + width stays within the bytes.
unsigned little_endian(const std::string& bytes, std::size_t at, int width) {
    unsigned value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

void check_workbook(const std::filesystem::path& file) {
    const std::string bytes = read_stream(file);
    std::set<std::size_t> starts;
    std::vector<std::size_t> sheets;
    int depth = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 4)
            fail(file, "a record header is cut off at " + std::to_string(at));
        const unsigned id = little_endian(bytes, at, 2);
        const std::size_t length = little_endian(bytes, at + 2, 2);
        if (length > most_record_data)
            fail(file, "record " + std::to_string(id) + " is too long at " + std::to_string(at));
        // The header check above guarantees at least four bytes from here on, so the subtraction
        // cannot wrap below zero. A record that ends exactly at the end of the stream passes.
        if (bytes.size() - at - 4 < length)
            fail(file, "record " + std::to_string(id) + " runs past the end");
        if (at == 0 && id != bof)
            fail(file, "the stream does not begin with BOF");
        if (id == bof)
            starts.insert(at), ++depth;
        // The depth falls only when the record is an EOF, because the left side of the condition
        // is tested first.
        if (id == eof && --depth < 0)
            fail(file, "EOF without BOF at " + std::to_string(at));
        if (id == boundsheet && length >= 4)
            sheets.push_back(little_endian(bytes, at + 4, 4));
        at += 4 + length;
    }
    if (depth != 0)
        fail(file, "a BOF is never closed");
    // An empty stream skips the loop altogether and is caught here.
    if (sheets.empty())
        fail(file, "no sheet");
    for (const std::size_t sheet : sheets)
        if (!starts.contains(sheet))
            fail(file, "a sheet does not begin where the book says");
}

} // namespace velquist::fuzz
