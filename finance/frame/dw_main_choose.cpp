/*
 * Builds the navigation board in code: a heading, the tiles in rows of four, and a row of command
 * pictures, all placed by arithmetic on the constants below. Object names tie the drawing to the
 * clicks: the helpers that name a tile's picture and caption here also serve tile_of(), which
 * leads from a clicked name back to the tile.
 */
#include "finance/frame/dw_main_choose.h"

#include "runtime/expr/quote.h"

namespace velquist::finance {
namespace {

constexpr int tiles_per_row = 4;
constexpr int tile_width = 200;
constexpr int tile_height = 184;
constexpr int gap = 18;
constexpr int heading_height = 84;
// The last tile has no gap after it: 4 * (200 + 18) - 18 = 854.
constexpr int board_width = tiles_per_row * (tile_width + gap) - gap;
// The 2 is the number of tile rows and must follow the size of `tiles`. With eight tiles this is
// 84 + 2 * 202 = 488, a gap below the last row included.
constexpr int tiles_bottom = heading_height + 2 * (tile_height + gap);
constexpr int command_width = 124;
constexpr int command_height = 42;

constexpr Color ink = 0x37291f;
constexpr Color faint_ink = 0x827064;
constexpr Color card_edge = 0xebe2dd;

struct Box {
    int x, y, width, height;
};

// Names count from 1, so index 0 is p_1 and index 7 is p_8. The commands start at p_9, so a ninth
// tile would take the name of the help picture.
std::string picture_name(std::size_t tile) {
    return "p_" + std::to_string(tile + 1);
}

std::string caption_name(std::size_t tile) {
    return "t_" + std::to_string(tile + 1);
}

std::string picture_path(std::string_view picture) {
    return "finance/pictures/" + std::string(picture) + ".svg";
}

// The result refers to the element inside the board's list. Finish with it before placing the next
// object, which may make the list grow and move.
LayoutObject& place(Definition& board, ObjectKind kind, std::string_view name, Box box) {
    return board.objects.emplace_back(LayoutObject{.kind = kind,
                                                   .name = std::string(name),
                                                   .band = detail_band,
                                                   .x = box.x,
                                                   .y = box.y,
                                                   .width = box.width,
                                                   .height = box.height,
                                                   .alignment = Alignment::Center,
                                                   .color = ink});
}

/// A computed field, because a text object would look pressed when it is clicked.
LayoutObject& place_label(Definition& board, std::string_view name, Box box,
                          std::string_view text) {
    LayoutObject& label = place(board, ObjectKind::Compute, name, box);
    // The text has to be quoted, or it would be evaluated as an expression instead of shown.
    label.expression = quote(text);
    return label;
}

void add_heading(Definition& board) {
    place(board, ObjectKind::Bitmap, "p_14", {4, 4, 56, 56}).filename =
        "runtime/ui/pictures/application.svg";
    LayoutObject& title = place_label(board, "title", {68, 4, 400, 56}, "工资管理系统");
    title.alignment = Alignment::Left;
    title.font = {.height = 20, .weight = bold_weight};
}

void add_tile(Definition& board, std::size_t index) {
    const Tile& tile = tiles.at(index);
    // The remainder gives the column and the quotient the row: index 5 is column 1 of row 1, so x
    // = 218 and y = 84 + 202 = 286.
    const int x = static_cast<int>(index % tiles_per_row) * (tile_width + gap);
    const int y = heading_height + static_cast<int>(index / tiles_per_row) * (tile_height + gap);
    const int left = x + 14;
    const int width = tile_width - 28;
    const std::string number = std::to_string(index + 1);

    LayoutObject& card =
        place(board, ObjectKind::Rectangle, "card_" + number, {x, y, tile_width, tile_height});
    card.background = white_color;
    card.pen.color = card_edge;

    place(board, ObjectKind::Bitmap, picture_name(index), {left, y + 14, width, 100}).filename =
        picture_path(tile.picture);

    // A real text object, because the panel highlights and opens a tile by its picture or caption.
    // The hint is a computed field and does not respond.
    LayoutObject& caption =
        place(board, ObjectKind::Text, caption_name(index), {left, y + 114, width, 34});
    caption.text = std::string(tile.caption);
    caption.font.height = 13;

    place_label(board, "hint_" + number, {left, y + 150, width, 22}, tile.hint).color = faint_ink;
}

void add_commands(Definition& board) {
    const std::pair<std::string_view, std::string_view> commands[] = {
        {help_picture, "help"}, {password_picture, "password"}, {exit_picture, "exit"}};
    // Centres the three pictures with their two gaps: (854 - 372 - 36) / 2 = 223. The 3 and the 2
    // must follow the list above.
    int x = (board_width - 3 * command_width - 2 * gap) / 2;
    for (const auto& [name, picture] : commands) {
        place(board, ObjectKind::Bitmap, name, {x, tiles_bottom + 8, command_width, command_height})
            .filename = picture_path(picture);
        x += command_width + gap;
    }
}

} // namespace

// Both names of a tile lead to it: p_3 and t_3 give index 2. The result points into the constant
// table, so it stays valid.
const Tile* tile_of(std::string_view object) {
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (object == picture_name(index) || object == caption_name(index))
            return &tiles[index];
    return nullptr;
}

Definition dw_main_choose() {
    // The one column, `st`, receives the name of the highlighted object from the panel. The band
    // ends 8 below the commands: 488 + 42 + 16 = 546, while they end at 538.
    Definition board{.name = "dw_main_choose",
                     .columns = {{.name = "st"}},
                     .bands = {{detail_band, tiles_bottom + command_height + 16}},
                     .read_only = true};
    add_heading(board);
    for (std::size_t index = 0; index < tiles.size(); ++index)
        add_tile(board, index);
    add_commands(board);
    return board;
}

} // namespace velquist::finance
