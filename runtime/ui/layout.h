#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QWidget;

namespace velquist {

class Control;

/// A control, a label, or an arrangement of such. A window's layout is one nested expression:
///
///     set_layout(VBox{
///         gb_1.around(HBox{"部门", ddlb_2, "职工", ddlb_3, Stretch{}, cb_4}),
///         dw_1,
///         HBox{st_1, Stretch{}, cb_3, cb_1},
///     });
///
/// Grids take the spare room. Tab visits the controls in the order in which they are mentioned.
class Layout {
public:
    /// Adds a part to a box, and its widgets to the tab order.
    using Builder = std::function<void(QBoxLayout& box, std::vector<QWidget*>& tab_order)>;

    Layout(Control& control);
    /// A label that nothing needs to refer to.
    Layout(const char* label);
    explicit Layout(Builder builder) : builder_(std::move(builder)) {}

    void add_to(QBoxLayout& box, std::vector<QWidget*>& tab_order) const;
    /// Becomes the whole content of `widget`; gives the outermost box.
    QBoxLayout& fill(QWidget& widget, std::vector<QWidget*>& tab_order) const;
    /// The same for a window, whose tab order it also sets.
    QBoxLayout& fill(QWidget& window) const;

private:
    Builder builder_;
};

/// From top to bottom.
struct VBox : Layout {
    VBox(std::initializer_list<Layout> parts);
};

/// From left to right.
struct HBox : Layout {
    HBox(std::initializer_list<Layout> parts);
};

/// In aligned columns, row by row.
struct Tiles : Layout {
    Tiles(int columns, std::vector<Layout> parts);
};

/// Labels on the left and their fields on the right: `Form{{"姓名", sle_1}, {st_2, sle_2}}`.
struct Form : Layout {
    struct Line {
        Layout label;
        Layout field;
    };
    Form(std::initializer_list<Line> lines);
};

/// Empty room that grows.
struct Stretch : Layout {
    Stretch();
};

/// Empty room of a fixed length.
struct Gap : Layout {
    explicit Gap(int pixels = 12);
};

/// A part that gets `weight` shares of the spare room in its box.
struct Weighted : Layout {
    Weighted(int weight, Layout part);
};

/// A control at its own size in the middle of all the room, overhanging if that is too small.
struct Centred : Layout {
    explicit Centred(Control& control);
};

} // namespace velquist
