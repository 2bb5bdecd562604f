#pragma once

#include "runtime/core/message_box.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"
#include "tests/support/xls/read_back.h"
#include "xls/writer/workbook.h"

#include <gmock/gmock.h>

namespace velquist::xls {

using namespace test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

/// "0A 00 00 00"
std::string hex(std::string_view bytes);

/// Collects the message boxes as "title: text".
class MessagesTest : public ::testing::Test {
protected:
    Texts take_messages() { return std::exchange(messages_, {}); }
    void TearDown() override { EXPECT_THAT(messages_, IsEmpty()); }

private:
    Texts messages_;
    decltype(message_box_seam)::Replacement boxes_{message_box_seam, [this](const MessageBox& box) {
                                                       messages_.push_back(box.title + ": " +
                                                                           box.text);
                                                       return 1;
                                                   }};
};

/// A workbook with one sheet, and what its file holds. The first look at the file closes it.
class WorkbookTest : public MessagesTest {
protected:
    /// Before any colour is set: leaves the file under this name for a person to look at.
    void keep_as(const std::string& name) { file_ = artifact_path("xls/" + name + ".xls"); }
    void open();

    n_xls_cell& put(int row, int column, std::string value, CellKind kind = CellKind::Text);
    /// Makes the cell an anchor and merges its area, as the export does.
    n_xls_cell& merge(int row, int column, int last_row, int last_column, std::string text);

    const std::filesystem::path& file();
    XlsSheet read() { return read_xls(file()).at(0); }
    const std::vector<Blob>& records();
    /// The bodies of all records of one kind, in hex.
    Texts bodies(RecordId id);

    TemporaryFolder folder;
    n_xls_workbook workbook;
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();

private:
    std::filesystem::path file_ = folder.path() / "工资表.xls";
    bool is_open_ = false;
    std::vector<Blob> records_;
};

RecordId id_of(const Blob& record);

} // namespace velquist::xls
