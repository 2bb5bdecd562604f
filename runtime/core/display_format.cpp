/*
 * Parses a format once into sections of pieces, then shows a value by walking the pieces of one
 * section. Each section is read in a fixed order: the text is cut into placeholders and literals,
 * each `m` is settled as month or minute, and the digit placeholders are counted into a shape.
 * Showing branches on the value's type: a number picks its section by sign, dates and times use
 * the first, and other values are shown as text. Parsing does not know that type, so a placeholder
 * foreign to the chosen branch is kept and shows its own characters.
 */
#include "runtime/core/display_format.h"

#include "runtime/core/text.h"
#include "runtime/core/unicode.h"

#include <algorithm>
#include <vector>

namespace velquist {
namespace {

constexpr std::string_view number_symbols = "0#.,%";
constexpr std::string_view moment_symbols = "ymdhs";
constexpr char literal = '\0';
// Neither this letter nor that of `minute` is among the symbols a format can contain, so a typed
// "g" or "n" stays literal. They arise only from `[general]` and from `mark_minutes`.
constexpr char general = 'g';
constexpr char minute = 'n';

// Names must be in lower case, since the bracketed text is lowered before the search. A meaning
// must hold no bare `;`, because reading stops there and the rest would be dropped.
constexpr std::pair<std::string_view, std::string_view> named_formats[] = {
    {"currency", "¥#,##0.00"},
    {"date", "yyyy-mm-dd"},
    {"shortdate", "yyyy-mm-dd"},
    {"longdate", "yyyy年m月d日"},
    {"time", "hh:mm:ss"}};

/// A placeholder, or literal text. One that does not suit the value's type shows its `text`.
struct Piece {
    char symbol = literal;
    std::string text;

    bool is_one_of(std::string_view symbols) const { return symbols.find(symbol) != symbols.npos; }
    bool is_digit() const { return symbol == '0' || symbol == '#'; }
};

/// What a section asks of a number's digits.
struct NumberShape {
    int whole_places = 0;
    // Counted from the first `0` on, with any `#` after it: "#,##0" asks for 1 digit, "0##" for 3.
    int fewest_whole_digits = 0;
    int places = 0;
    // The position of the last `0` after the point: ".0#" has 2 places, of which 1 is always
    // shown.
    int fewest_places = 0;
    bool thousands = false;
    bool percent = false;
};

struct Section {
    std::vector<Piece> pieces;
    NumberShape shape;

    bool has(std::string_view symbols) const {
        return std::ranges::any_of(pieces, [&](const Piece& p) { return p.is_one_of(symbols); });
    }
};

/// Takes the text up to `closing`, and `closing` itself if it is there.
std::string_view take_until(std::string_view& format, char closing) {
    // Without a closing character `find` gives `npos` and all the rest is taken; the `min` below
    // then keeps the prefix within the text.
    const auto text = format.substr(0, format.find(closing));
    format.remove_prefix(std::min(format.size(), text.size() + 1));
    return text;
}

// Declared early because a named format is read as if its meaning stood in place of the brackets.
void read_section(std::string_view& format, std::vector<Piece>& pieces);

// A name that is not known adds no piece at all. The loop copies each table entry, so reading can
// consume `meaning` without touching the table.
void read_bracketed(std::string_view& format, std::vector<Piece>& pieces) {
    const auto name = lower(take_until(format, ']'));
    if (name == "general")
        pieces.push_back({general});
    for (auto [known, meaning] : named_formats) {
        if (name == known)
            read_section(meaning, pieces);
    }
}

// Works on single bytes. Those of a multi-byte character are all literal and join the piece before
// them, which puts the character together again. Repeated date and time letters join too, so that
// "yyyy" is one piece whose length tells the width, while every `0`, `#` and `@` stays a piece of
// its own.
void read_character(char c, std::vector<Piece>& pieces) {
    Piece piece{.symbol = lower({&c, 1}).front(), .text = {c}};
    if (!piece.is_one_of(number_symbols) && !piece.is_one_of(moment_symbols) && c != '@')
        piece.symbol = literal;
    const bool repeats = !pieces.empty() && pieces.back().symbol == piece.symbol;
    if (repeats && (piece.symbol == literal || piece.is_one_of(moment_symbols)))
        pieces.back().text += c;
    else
        pieces.push_back(std::move(piece));
}

/// Reads up to the next `;`, which stays in `format`.
void read_section(std::string_view& format, std::vector<Piece>& pieces) {
    while (!format.empty() && format.front() != ';') {
        const char c = format.front();
        format.remove_prefix(1);
        if (c == '\'' || c == '"') {
            pieces.push_back({literal, std::string(take_until(format, c))});
        } else if (c == '\\' && !format.empty()) {
            // Takes a whole UTF-8 character, not a byte. A backslash at the very end has nothing
            // to protect and is read as a literal below.
            append_character(pieces.emplace_back().text, take_character(format));
        } else if (c == '[') {
            read_bracketed(format, pieces);
        } else {
            read_character(c, pieces);
        }
    }
}

// Looks only at neighbouring date and time pieces and skips whatever stands between them. In
// "yyyy-mm-dd hh:mm" the first `m` follows `y` and stays the month, the second follows `h` and
// becomes the minute; in "mm:ss" the `s` turns the `m` before it into the minute.
void mark_minutes(std::vector<Piece>& pieces) {
    Piece* previous = nullptr;
    for (auto& piece : pieces) {
        if (!piece.is_one_of(moment_symbols))
            continue;
        if (previous && previous->symbol == 'h' && piece.symbol == 'm')
            piece.symbol = minute;
        if (previous && previous->symbol == 'm' && piece.symbol == 's')
            previous->symbol = minute;
        previous = &piece;
    }
}

/// Points and commas that are not among the digits become literal text.
NumberShape settle_number_shape(std::vector<Piece>& pieces) {
    NumberShape shape;
    bool after_point = false;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        auto& piece = pieces[at];
        const bool before_digit = at + 1 < pieces.size() && pieces[at + 1].is_digit();
        if (piece.is_digit() && after_point) {
            ++shape.places;
            shape.fewest_places = piece.symbol == '0' ? shape.places : shape.fewest_places;
        } else if (piece.is_digit()) {
            ++shape.whole_places;
            shape.fewest_whole_digits += piece.symbol == '0' || shape.fewest_whole_digits > 0;
        } else if (piece.symbol == '.' && before_digit && !after_point) {
            after_point = true;
        } else if (piece.symbol == ',' && before_digit && !after_point && shape.whole_places > 0) {
            // The position of the comma does not matter further: one between whole digits groups
            // the entire number by threes.
            shape.thousands = true;
        } else if (piece.is_one_of(".,%")) {
            shape.percent = shape.percent || piece.symbol == '%';
            piece.symbol = literal;
        }
    }
    return shape;
}

struct Digits {
    std::string whole;
    std::string fraction;

    bool all_zero() const { return (whole + fraction).find_first_not_of('0') == whole.npos; }
};

/// A percentage moves the point in the text, where it cannot overflow.
Digits digits_of(Decimal number, const NumberShape& shape) {
    // With "0.0%", 0.125 is written to 1 + 2 places as "0.125" and becomes "0125" without its
    // point. Cutting one digit from the end gives "012" and "5", shown as 12.5.
    auto text = number.abs().to_fixed(shape.places + (shape.percent ? 2 : 0));
    std::erase(text, '.');
    const auto point = text.size() - shape.places;
    Digits digits{text.substr(0, point), text.substr(point)};
    // A whole part of zeros only becomes empty here; the next step puts back as many zeros as the
    // format demands.
    digits.whole.erase(0, digits.whole.find_first_not_of('0'));
    if (const auto lacking = shape.fewest_whole_digits - std::ssize(digits.whole); lacking > 0)
        digits.whole.insert(0, lacking, '0');
    while (std::ssize(digits.fraction) > shape.fewest_places && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    return digits;
}

std::string show_number(const Section& section, Decimal number, bool with_sign) {
    const auto& shape = section.shape;
    const auto digits = digits_of(number, shape);
    std::string_view whole = digits.whole;
    std::string_view fraction = digits.fraction;
    std::string text;
    // The first placeholder takes all the digits for which the later ones have no room.
    const auto show_whole_digits = [&](std::size_t left_for_later) {
        // For 1234567 in "#,##0" the first of four placeholders leaves 3 digits, so it writes
        // "1,234," and the others write 5, 6 and 7. A separator follows whenever the digits still
        // to come make full groups of three.
        while (whole.size() > left_for_later) {
            text += whole.front();
            whole.remove_prefix(1);
            if (shape.thousands && !whole.empty() && whole.size() % 3 == 0)
                text += ',';
        }
    };
    int whole_places_left = shape.whole_places;
    for (const auto& piece : section.pieces) {
        if (piece.is_digit() && whole_places_left > 0) {
            show_whole_digits(--whole_places_left);
        } else if (piece.is_digit()) {
            text += fraction.substr(0, 1);
            fraction.remove_prefix(fraction.empty() ? 0 : 1);
        } else if (piece.symbol == '.') {
            // A format such as ".00" has no whole placeholder, so the whole digits that remain are
            // written before the point.
            show_whole_digits(0);
            // The point goes when no fraction digit is left: 5 in "#.##" is "5".
            text += fraction.empty() ? "" : ".";
        } else if (piece.symbol == general || piece.symbol == '@') {
            text += number.abs().to_string();
        } else if (piece.symbol != ',') {
            text += piece.text;
        }
    }
    // Judged after rounding: -0.004 in "0.00" has only zeros left and loses its sign. Without
    // digit placeholders nothing is rounded by the shape, and the sign stays.
    const bool vanished = section.has("0#") && digits.all_zero();
    return with_sign && number.is_negative() && !vanished ? '-' + text : text;
}

std::string show_moment_piece(const Piece& piece, const Value& value, DateTime moment) {
    const int width = piece.text.size() > 1 ? 2 : 1;
    switch (piece.symbol) {
    case 'y':
        return piece.text.size() > 2 ? zero_padded(moment.date.year(), 4)
                                     : zero_padded(moment.date.year() % 100, 2);
    case 'm':
        return zero_padded(moment.date.month(), width);
    case 'd':
        return zero_padded(moment.date.day(), width);
    case 'h':
        return zero_padded(moment.time.hour(), width);
    case minute:
        return zero_padded(moment.time.minute(), width);
    case 's':
        return zero_padded(moment.time.second(), width);
    case general:
        return value.to_string();
    default:
        return piece.text;
    }
}

// A section without a date or time placeholder, such as "#,##0", gives the default text instead of
// its literals.
std::string show_moment(const Section& section, const Value& value, DateTime moment) {
    if (!section.has("ymdhnsg"))
        return value.to_string();
    std::string text;
    for (const auto& piece : section.pieces)
        text += show_moment_piece(piece, value, moment);
    return text;
}

/// Each `@` takes one character, and the last one all that remain.
std::string show_text(const Section& section, std::string_view value) {
    // The count lets the last place be recognised. "@@@-@@@@" shows "12345678" as "123-45678"; for
    // "12" the spare places show nothing, but the hyphen remains.
    auto places_left =
        std::ranges::count_if(section.pieces, [](const Piece& p) { return p.is_one_of("@g"); });
    if (places_left == 0)
        return std::string(value);
    std::string text;
    for (const auto& piece : section.pieces) {
        if (!piece.is_one_of("@g"))
            text += piece.text;
        else if (--places_left == 0)
            text += value;
        else if (!value.empty())
            append_character(text, take_character(value));
    }
    return text;
}

} // namespace

struct DisplayFormat::Sections {
    std::vector<Section> list;

    // The negative section gets no automatic minus, as its own text marks the sign; if it is
    // empty, the first section is used with a minus.
    std::string show(Decimal number) const {
        if (number.is_zero() && list.size() > 2)
            return show_number(list[2], number, false);
        if (number.is_negative() && list.size() > 1 && !list[1].pieces.empty()) {
            // A negative number that rounds to zero is shown as zero: -0.004 in "0.00;(0.00)"
            // gives "0.00", not "(0.00)". The recursion ends at once, since zero is not negative.
            const bool vanishes = list[1].has("0#") && digits_of(number, list[1].shape).all_zero();
            return vanishes ? show(Decimal()) : show_number(list[1], number, false);
        }
        return list[0].has("0#@g") ? show_number(list[0], number, true) : number.to_string();
    }

    std::string show_null() const {
        // Null is the fourth section if the first has digit placeholders or there are more than
        // two sections, otherwise the second. Its placeholders have no value to show and appear as
        // typed.
        const std::size_t index = list[0].has("0#") || list.size() > 2 ? 3 : 1;
        std::string text;
        if (index < list.size() && !list[index].has("g")) {
            for (const auto& piece : list[index].pieces)
                text += piece.text;
        }
        return text;
    }
};

DisplayFormat::DisplayFormat(std::string_view format) {
    if (format.empty())
        return;
    Sections sections;
    // Adds a section before testing for the end, so the list is never empty and a trailing `;`
    // counts: "0;" has two sections, the second empty.
    while (true) {
        auto& section = sections.list.emplace_back();
        read_section(format, section.pieces);
        mark_minutes(section.pieces);
        section.shape = settle_number_shape(section.pieces);
        if (format.empty())
            break;
        format.remove_prefix(1);
    }
    sections_ = std::make_shared<const Sections>(std::move(sections));
}

std::string DisplayFormat::apply(const Value& value) const {
    if (!sections_)
        return value.to_string();
    if (value.is_null())
        return sections_->show_null();
    if (const auto* number = value.get_if<Decimal>())
        return sections_->show(*number);
    const auto& section = sections_->list.front();
    if (const auto* date = value.get_if<Date>())
        return show_moment(section, value, {.date = *date});
    if (const auto* time = value.get_if<Time>())
        return show_moment(section, value, {.time = *time});
    if (const auto* moment = value.get_if<DateTime>())
        return show_moment(section, value, *moment);
    return show_text(section, value.to_string());
}

} // namespace velquist
