#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/drawing.h"

#include <set>
#include <string>
#include <string_view>

namespace velquist {

/// The codes of the keys that a button reacts to; other keys have codes of their own.
namespace key_codes {
inline constexpr int enter = 13;
inline constexpr int space = 32;
} // namespace key_codes

/// A push button that draws itself and follows the pointer and the keys itself. The runtime tells
/// it what happens and paints nothing of its own; "clicked" runs only when the button posts it.
/// Positions are pixels from its top left corner.
class DrawnButton : public Control {
public:
    std::string text() const;
    void set_text(std::string_view text);
    /// The button that Enter is meant for; it may look different.
    bool is_default() const;
    void set_default(bool is_default);
    void on_clicked(Handler handler) { clicked_ = std::move(handler); }

    /// The whole area of the button.
    PixelRect client_rect() const;
    bool has_focus() const;

protected:
    DrawnButton(Window* window, std::string_view name, std::string_view caption);

    /// Draws the whole button now, before it returns; nothing if the button is not showing.
    void repaint();
    /// Has the layout ask `natural_size` again.
    void natural_size_changed();
    /// Switches drawing off, or on again with a repaint.
    void set_redraw(bool redraw);
    /// Runs the "clicked" handler once the events in hand are over.
    void post_clicked();
    /// In pixels, in the button's font.
    int text_width(std::string_view text) const;
    /// Whether the button has seen that key go down and not yet up.
    bool key_held(int key) const { return held_keys_.contains(key); }

    /// Called from the paint event: the button draws all of itself.
    virtual void paint(Canvas& canvas) = 0;
    virtual void left_button_down() {}
    /// Also when the pointer has left the button, then at (-1, -1).
    virtual void pointer_moved(PixelPoint at, bool left_button_held) = 0;
    virtual void left_button_up() {}
    /// Repeats while the key is held. True if the button has used the key.
    virtual bool key_down(int key) = 0;
    virtual void key_up(int key) = 0;
    /// The keyboard focus has come or gone, or the button has been enabled or disabled.
    virtual void look_changed() {}
    virtual void resized() {}
    /// What the layout gives the button.
    virtual PixelSize natural_size() const = 0;

private:
    class ButtonWidget;
    friend class ButtonWidget;

    Handler clicked_;
    std::set<int> held_keys_;
};

} // namespace velquist
