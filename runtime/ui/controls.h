#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/geometry.h"
#include "runtime/ui/glyph.h"
#include "runtime/ui/layout.h"

#include <string>
#include <string_view>
#include <vector>

/// The plain controls. Positions in lists count from 1, and 0 means none.
namespace velquist {

/// `Button cb_3{this, "cb_3", faces::save};` or `Button cb_7{this, "cb_7", {"核对",
/// Glyph::Staff}};`
class Button : public Control {
public:
    Button(Window* window, std::string_view name, const ButtonFace& face);

    std::string text() const;
    void set_text(std::string_view text);
    void on_clicked(Handler handler) { clicked_ = std::move(handler); }
    void enter_pressed() override;

private:
    Handler clicked_;
};

class CheckBox : public Control {
public:
    CheckBox(Window* window, std::string_view name, std::string_view caption);

    bool checked() const;
    void set_checked(bool checked);
    /// Runs after the operator has changed the tick.
    void on_clicked(Handler handler) { clicked_ = std::move(handler); }

private:
    Handler clicked_;
};

enum class Echo { Plain, Password };

class SingleLineEdit : public Control {
public:
    SingleLineEdit(Window* window, std::string_view name, Echo echo = Echo::Plain);

    std::string text() const;
    void set_text(std::string_view text);
    /// Has Enter run `handler` instead of moving on.
    void on_enter(Handler handler) { enter_ = std::move(handler); }
    void enter_pressed() override;

private:
    Handler enter_;
};

/// An edit that takes only digits, at most `digits` of them.
class EditMask : public SingleLineEdit {
public:
    EditMask(Window* window, std::string_view name, int digits);
};

/// A list to pick from; nothing can be typed into it.
class DropDownList : public Control {
public:
    /// It is wide enough for `characters` Chinese characters.
    DropDownList(Window* window, std::string_view name, int characters = 8);

    std::vector<std::string> items() const;
    /// Replaces the items, keeping their order. None is selected afterwards.
    void set_items(const std::vector<std::string>& items);

    int selected() const;
    /// A position at which there is no item selects none.
    void select_list_item(int position);
    /// The selected item; empty if there is none.
    std::string text() const;
    /// Selects the first item with that text, or none.
    void set_text(std::string_view text);

    /// Runs when the operator picks an item, even the one already selected.
    void on_selected(Handler handler) { selected_ = std::move(handler); }

private:
    Handler selected_;
};

enum class TextStyle {
    Plain,
    /// Quiet advice. It wraps, and takes the spare room of its line.
    Hint,
    /// A figure or a number that should catch the eye.
    Strong,
    Heading,
    /// Like `Hint`, for what cannot be undone.
    Warning,
};

class StaticText : public Control {
public:
    StaticText(Window* window, std::string_view name, std::string_view text = "",
               TextStyle style = TextStyle::Plain);

    std::string text() const;
    void set_text(std::string_view text);
};

/// A text that is clicked like a link on a web page.
class StaticHyperLink : public Control {
public:
    StaticHyperLink(Window* window, std::string_view name, std::string_view text);

    void on_clicked(Handler handler) { clicked_ = std::move(handler); }
    void enter_pressed() override;

private:
    Handler clicked_;
};

/// A read-only, scrolling page of simple HTML.
class TextPage : public Control {
public:
    TextPage(Window* window, std::string_view name, std::string_view html);
};

/// An SVG drawing that is compiled in, named by its path in the project.
class Picture : public Control {
public:
    Picture(Window* window, std::string_view name, std::string_view path, PixelSize size);
};

class GroupBox : public Control {
public:
    GroupBox(Window* window, std::string_view name, std::string_view caption = "");

    /// The box with `content` inside, for the window's layout.
    Layout around(Layout content);
};

class TabControl : public Control {
public:
    struct Page {
        std::string name;
        std::string caption;
        Layout content;
    };

    TabControl(Window* window, std::string_view name);

    /// The control with those pages, for the window's layout.
    Layout with(std::vector<Page> pages);
    int selected_tab() const;
    void select_tab(int position);
};

} // namespace velquist
