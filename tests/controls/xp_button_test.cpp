/*
 * Tests a button that paints itself, by way of a small window with a skinned button, cb_1, and a
 * flat one, cb_2. Painting is checked by swapping in a skin whose colours encode coordinates,
 * grabbing the widget and reading off which skin pixel landed where. State is either set directly
 * in the button's fields or reached through mouse and key events sent to the widget. A new style
 * takes effect through ue_restyle(), which also replaces the skin, so a test skin has to be put in
 * after that call. The last test paints a sheet for people to look at.
 */
#include "runtime/ui/window_registry.h"
#include "system/xp_button/uo_xpbutton.h"
#include "tests/support/folders.h"
#include "tests/support/gui/gui_test.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <fstream>

namespace velquist::test {
namespace {

using system::uo_xpbutton;

constexpr WindowHandle<> w_buttons{"w_buttons"};

// The buttons are declared below the constructor but built before its body runs, so the layout can
// refer to them. cb_1 gets style 5, which has a skin; cb_2 keeps the defaults.
struct Buttons final : Window {
    Buttons() : Window({"按钮"}) { set_layout(HBox{cb_1, cb_2, Stretch{}}); }

    uo_xpbutton cb_1{this, "cb_1", "保存", [](XpButton& cb) { cb.ii_style = 5; }};
    uo_xpbutton cb_2{this, "cb_2", "关闭", {}};
};

/// A skin whose every pixel names its own place: red is x, green is y.
Bitmap numbered_skin(int width, int height) {
    // Each coordinate has to fit one colour byte, so a skin may be at most 256 pixels either way;
    // at x = 300 the red value would wrap round to 44.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    return Bitmap(image);
}

class XpButtons : public GuiTest {
protected:
    // The window has to be registered before it can be opened by its handle.
    XpButtons() {
        register_window<Buttons>(w_buttons);
        window = open(w_buttons);
    }

    uo_xpbutton& cb_1() const { return window.control<uo_xpbutton>("cb_1"); }
    uo_xpbutton& cb_2() const { return window.control<uo_xpbutton>("cb_2"); }

    static void resize(uo_xpbutton& button, int width, int height) {
        // Fixing the size keeps the layout from choosing another; settling lets the change take
        // effect before the next grab.
        button.widget().setFixedSize(width, height);
        settle();
    }
    // The tests index this image by widget coordinates, which holds while one widget pixel is one
    // image pixel.
    static QImage painted(uo_xpbutton& button) { return button.widget().grab().toImage(); }

    /// Where each pixel of the face came from in a numbered skin.
    static QPoint source_of(const QImage& face, int x, int y) {
        // Means something only where the skin was painted; a caption or a flat face gives colours
        // that are no coordinates.
        const QRgb pixel = face.pixel(x, y);
        return {qRed(pixel), qGreen(pixel)};
    }

    // The event goes straight to the widget, so a point outside it arrives too, as it does in Qt
    // while a held button grabs the mouse.
    static void move(uo_xpbutton& button, QPoint at, Qt::MouseButtons held = {}) {
        QMouseEvent event(QEvent::MouseMove, at, button.widget().mapToGlobal(at), Qt::NoButton,
                          held, {});
        QApplication::sendEvent(&button.widget(), &event);
        settle();
    }
    // Presses and releases at (5, 5), inside the button, wherever move() last went. The held
    // buttons describe the state after the event, so a release reports none.
    static void mouse(uo_xpbutton& button, QEvent::Type type) {
        const QPoint at(5, 5);
        QMouseEvent event(type, at, button.widget().mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(&button.widget(), &event);
        settle();
    }
    // With `repeat` set, the event is one that a key held down produces by itself.
    static void key(uo_xpbutton& button, QEvent::Type type, Qt::Key key, bool repeat = false) {
        QKeyEvent event(type, key, {}, "", repeat);
        QApplication::sendEvent(&button.widget(), &event);
        settle();
    }

    void count_clicks(uo_xpbutton& button) {
        // Clicks add up over a test, which must reset the counter itself if it wants to start
        // again from 0.
        button.on_clicked([this] { ++clicks; });
    }

    // Built before the constructor body has registered the window, so here it merely carries the
    // handle; the body then assigns the opened one.
    WindowDriver window{w_buttons};
    int clicks = 0;
};

TEST_F(XpButtons, TilesTheMiddleAcrossTheWidthAndStretchesOnlyTheHeight) {
    uo_xpbutton& button = cb_1(); // Corners and edges of 3 pixels, images of 40 by 29.
    button.set_text("");
    resize(button, 75, 23);
    // The skin goes in after the resize, here and below, so that the test does not depend on what
    // resizing does to it.
    button.il_skindc = numbered_skin(200, 29);
    QImage face = painted(button);
    const auto columns = [&](int y) {
        std::vector<int> sources;
        for (int x = 0; x < face.width(); ++x)
            sources.push_back(source_of(face, x, y).x());
        return sources;
    };
    // Between the corners lie 75 - 6 = 69 columns, and an image has 40 - 6 = 34 to fill them: two
    // whole tiles and one column of a third. With 3 columns at each side that makes 3 + 34 + 34 +
    // 1 + 3 = 75.
    std::vector<int> expected;
    for (const auto& [from, count] : {std::pair{0, 3}, {3, 34}, {3, 34}, {3, 1}, {37, 3}})
        for (int x = from; x < from + count; ++x)
            expected.push_back(x);
    for (const int y : {0, 10, 22})
        EXPECT_EQ(columns(y), expected) << "row " << y;

    // No taller than an image: the middle is copied uncut, the side edges shrink to fit.
    for (const auto& [y, source] : {std::pair{0, 0}, {2, 2}, {3, 3}, {19, 19}, {20, 26}, {22, 28}})
        EXPECT_EQ(source_of(face, 40, y).y(), source) << "row " << y;
    // The side edges squeeze source rows 3 to 25, 23 of them, into the 17 rows from 3 to 19. The
    // first row therefore still matches, while the last comes from 23 or beyond; the middle at the
    // same height shows 19.
    EXPECT_EQ(source_of(face, 1, 3).y(), 3);
    EXPECT_GE(source_of(face, 1, 19).y(), 23);
    // Shrinking may skip source rows but must not repeat one, so the values rise strictly down the
    // right edge.
    for (int y = 4; y < 20; ++y)
        EXPECT_GT(source_of(face, 73, y).y(), source_of(face, 73, y - 1).y()) << "row " << y;

    // Taller than an image: the middle and the side edges are stretched.
    resize(button, 75, 52);
    // At 52 high the middle has 46 rows for 23 source rows, so each is drawn twice: row 48 is the
    // 46th and shows source row 3 + 22 = 25. Row 49 begins the bottom corner, at 26.
    button.il_skindc = numbered_skin(200, 29);
    button.ib_pressed = true;
    face = painted(button);
    EXPECT_EQ(source_of(face, 10, 3), QPoint(50, 3)) << "the pressed image starts at 40";
    EXPECT_EQ(source_of(face, 10, 48), QPoint(50, 25));
    EXPECT_EQ(source_of(face, 10, 49), QPoint(50, 26));
    EXPECT_EQ(source_of(face, 74, 51), QPoint(79, 28));
}

TEST_F(XpButtons, ANarrowButtonDrawsOneCroppedTileAndTheCornersMeetOnALowOne) {
    uo_xpbutton& button = cb_1();
    button.set_text("");
    resize(button, 20, 15);
    button.il_skindc = numbered_skin(200, 29);
    QImage face = painted(button);
    // The middle is 14 columns wide, less than one tile, so source columns 3 to 16 appear once and
    // are cut off there. The right edge follows with 37 to 39.
    for (const auto& [x, source] : {std::pair{2, 2}, {3, 3}, {16, 16}, {17, 37}, {19, 39}})
        EXPECT_EQ(source_of(face, x, 7).x(), source) << "column " << x;
    for (const auto& [y, source] : {std::pair{3, 3}, {11, 11}, {12, 26}, {14, 28}})
        EXPECT_EQ(source_of(face, 10, y).y(), source) << "row " << y;

    resize(button, 20, 5); // Lower than two corners: they overlap, and there are no side edges.
    button.il_skindc = numbered_skin(200, 29);
    face = painted(button);
    EXPECT_EQ(source_of(face, 0, 0), QPoint(0, 0));
    EXPECT_EQ(source_of(face, 0, 4), QPoint(0, 28));
    // Row 2 belongs to both corners: the top one would show 2, but the bottom one starts at 5 - 3
    // = 2 and shows 26.
    EXPECT_EQ(source_of(face, 0, 2), QPoint(0, 26)) << "the bottom corner lies over the top one";
}

TEST_F(XpButtons, ChoosesTheStateImageDisabledBeforePressedBeforeHoverBeforeDefault) {
    struct Case {
        int style;
        bool hover, pressed, is_default, enabled, checked;
        int image; // -1 for the flat face
    };
    // In style 5 the images are default state, pressed, disabled, hover and default button, from 0
    // to 4. Style 11 stays flat until it is pointed at and then uses 0 for hover, 1 for pressed
    // and 2 for checked; disabled, it is flat even when checked. Styles 9 and 12 have no image.
    const Case cases[] = {
        {5, false, false, false, true, false, 0},   {5, false, true, false, true, false, 1},
        {5, true, true, true, true, false, 1},      {5, true, true, true, false, false, 2},
        {5, true, false, true, true, false, 3},     {5, false, false, true, true, false, 4},
        {11, false, false, false, true, false, -1}, {11, true, false, false, true, false, 0},
        {11, true, true, false, true, false, 1},    {11, true, true, false, true, true, 2},
        {11, true, false, false, false, true, -1},  {9, true, true, true, true, false, -1},
        {12, false, false, false, true, false, -1},
    };
    // The numbered skin has no blue, so a blue of 250 can only be the flat face showing the back
    // colour.
    const Rgb behind = rgb(0, 0, 250);
    uo_xpbutton& button = cb_1();
    resize(button, 60, 24);
    for (const Case& each : cases) {
        button.ii_style = each.style;
        button.il_backcolor = behind;
        button.ue_restyle();
        // A style without a skin must stay without one, or the flat cases would paint an image.
        if (button.il_skindc)
            button.il_skindc = numbered_skin(250, 40);
        button.ib_hover = each.hover;
        button.ib_pressed = each.pressed;
        button.ib_checked = each.checked;
        button.set_default(each.is_default);
        button.set_enabled(each.enabled);
        const QRgb middle = painted(button).pixel(30, 12);
        // Red is the source column, so dividing by the image width gives the image: in style 5 the
        // pressed one shows 40 + 30 = 70 here, and 70 / 40 is 1.
        const int image = qBlue(middle) == 250 ? -1 : qRed(middle) / button.ii_skinwidth;
        EXPECT_EQ(image, each.image) << "style " << each.style << " row " << (&each - cases);
    }
}

TEST_F(XpButtons, TheCaptionTurnsWhiteOnlyOnTheDarkFacesOfStyles5And8And10) {
    struct Case {
        int style;
        bool hover, pressed, is_default;
        bool white;
    };
    // Being pressed does not settle the colour by itself: hovered and pressed, style 8 has a white
    // caption and style 10 a black one.
    const Case cases[] = {
        {5, true, false, false, true},  {5, false, false, true, true},
        {5, false, true, false, false}, {8, true, true, false, true},
        {8, false, false, true, false}, {10, true, false, false, true},
        {10, true, true, false, false}, {6, true, false, true, false},
    };
    // One even grey for all the images leaves the caption as the source of very light or very dark
    // pixels. At 500 by 40 it covers the widest of these skins, style 10's 495 by 22.
    QImage grey(500, 40, QImage::Format_ARGB32);
    grey.fill(QColor(128, 128, 128));
    uo_xpbutton& button = cb_1();
    resize(button, 80, 30);
    for (const Case& each : cases) {
        button.ii_style = each.style;
        button.ue_restyle();
        button.il_skindc = Bitmap(grey);
        button.ib_hover = each.hover;
        button.ib_pressed = each.pressed;
        button.set_default(each.is_default);
        const QImage face = painted(button);
        int white = 0;
        int black = 0;
        // Leaves out the borders, so that edge drawing does not count as caption.
        for (int y = 5; y < 25; ++y)
            for (int x = 20; x < 70; ++x) {
                const int grey_level = qGray(face.pixel(x, y));
                white += grey_level > 200;
                black += grey_level < 50;
            }
        EXPECT_GT(each.white ? white : black, 10) << "row " << (&each - cases);
        // Smoothed glyph edges blend the caption colour with the grey, so they stay on one side of
        // it and cannot reach the opposite limit.
        EXPECT_EQ(each.white ? black : white, 0) << "row " << (&each - cases);
    }
}

TEST_F(XpButtons, AFlatFaceGetsAnEdgeOnlyWhenPressedOrPointedAt) {
    uo_xpbutton& button = cb_2();
    resize(button, 40, 20);
    // Two opposite corners are enough to tell a raised edge from a sunken one.
    const auto corners = [&] {
        const QImage face = painted(button);
        return std::pair{face.pixel(0, 0), face.pixel(39, 19)};
    };
    const QRgb face = qRgb(0xF3, 0xF5, 0xF9);
    const QRgb light = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb dark = qRgb(0xA0, 0xA0, 0xA0);
    EXPECT_EQ(corners(), std::pair(face, face));
    button.ib_hover = true;
    EXPECT_EQ(corners(), std::pair(light, dark));
    // Hover is still set, so this also shows that pressed wins and swaps the light and dark sides.
    button.ib_pressed = true;
    EXPECT_EQ(corners(), std::pair(dark, light));
}

TEST_F(XpButtons, TheCornersOfEveryStateImageTakeTheColourBehindTheButton) {
    uo_xpbutton& button = cb_1();
    const Rgb behind = rgb(1, 2, 3);
    // Counts over the whole skin, so a corner missed in one image or a pixel recoloured elsewhere
    // changes the result.
    const auto recoloured = [&] {
        int count = 0;
        const Bitmap& skin = *button.il_skindc;
        for (int y = 0; y < skin.size().height; ++y)
            for (int x = 0; x < skin.size().width; ++x)
                count += skin.pixel(x, y) == behind;
        return count;
    };
    struct Case {
        int style;
        int pixels;
    };
    // Styles 7 and 10 keep the corner pixels of the style before, which are then partly off
    // their lower skins: style 5's lower row is 28, style 11's 36.
    for (const Case each : {Case{0, 60}, {1, 20}, {5, 20}, {7, 9}, {8, 20}, {11, 12}, {10, 10}}) {
        button.ii_style = each.style;
        button.il_backcolor = behind;
        button.ue_restyle();
        EXPECT_EQ(recoloured(), each.pixels) << "style " << each.style;
    }
    // A back colour of 0 means that no corner is recoloured. The count drops to 0 because
    // restyling loads the skin anew, and the pixel at the corner shows that it was not painted
    // black either.
    button.il_backcolor = 0;
    button.ue_restyle();
    EXPECT_EQ(recoloured(), 0) << "black leaves the corners alone";
    EXPECT_NE(button.il_skindc->pixel(0, 0), 0);
}

TEST_F(XpButtons, AppliesTheStyleTableAndReleasesHarmlessly) {
    uo_xpbutton& button = cb_1();
    EXPECT_EQ(button.is_skin, "bmp\\xp_button.bmp");
    EXPECT_EQ(button.il_skindc->size(), (PixelSize{200, 29}));
    button.ii_style = 9;
    button.ue_restyle();
    EXPECT_EQ(button.is_skin, "none");
    EXPECT_FALSE(button.il_skindc);
    // Style 9 has no skin, yet its measures are set: images of 40 by 29 with corners of 3, so the
    // right-hand corner pixels lie at 39.
    EXPECT_EQ(std::tuple(button.ii_skinwidth, button.ii_skinheight, button.ii_corner),
              std::tuple(40, 29, 3));
    EXPECT_EQ(button.ii_pixelx, (std::vector{0, 39, 0, 39}));

    const std::pair<int, PixelSize> skins[] = {{0, {450, 25}}, {4, {90, 21}},  {6, {450, 24}},
                                               {7, {180, 27}}, {8, {165, 24}}, {10, {495, 22}},
                                               {11, {117, 37}}};
    for (const auto& [style, size] : skins) {
        button.ii_style = style;
        button.ue_restyle();
        ASSERT_TRUE(button.il_skindc) << style;
        EXPECT_EQ(button.il_skindc->size(), size) << style;
    }
    // The second call finds the skin and the picture gone already and must cope with that.
    button.of_release();
    button.of_release();
    EXPECT_FALSE(button.il_skindc);
    EXPECT_TRUE(button.il_icon.empty());
}

TEST_F(XpButtons, LoadsPicturesFromFilesAndStock) {
    // The extension is in capitals, so the loader has to recognise it regardless of case.
    const auto file = artifact_path("pictures/square.BMP");
    std::filesystem::create_directories(file.parent_path());
    QImage square(8, 8, QImage::Format_RGB32);
    square.fill(Qt::red);
    // The top left pixel sets the colour that becomes transparent. The opposite corner has the
    // same white and must vanish with it, although it does not touch the first.
    square.setPixel(0, 0, qRgb(255, 255, 255));
    square.setPixel(7, 7, qRgb(255, 255, 255));
    ASSERT_TRUE(square.save(QString::fromStdString(file.string()), "BMP"));

    // From 8 to 24 pixels each source pixel grows to 3 by 3, so (23, 23) lies in the source's (7,
    // 7) and (12, 12) in its red middle.
    const Bitmap loaded = uo_xpbutton::of_load_picture(file.string(), 24);
    EXPECT_EQ(loaded.size(), (PixelSize{24, 24}));
    EXPECT_EQ(qAlpha(loaded.image().pixel(0, 0)), 0) << "the top left colour lies behind it";
    EXPECT_EQ(qAlpha(loaded.image().pixel(23, 23)), 0);
    EXPECT_EQ(loaded.pixel(12, 12), rgb(255, 0, 0));

    // Stock pictures keep their own size whatever size is asked for: 16 although 32 was wanted,
    // and 32 although 20 was.
    EXPECT_EQ(uo_xpbutton::of_load_picture("Save!", 32).size(), (PixelSize{16, 16}));
    EXPECT_EQ(uo_xpbutton::of_load_picture("Information!", 20).size(), (PixelSize{32, 32}));
    for (const char* none : {"Nothing!", "save.svg", "missing.ico", ""})
        EXPECT_TRUE(uo_xpbutton::of_load_picture(none, 16).empty()) << none;

    // `kind` is an output that an empty name leaves untouched. A found name sets it to the sort of
    // picture, and the closing exclamation mark is part of the name, so "Print" finds nothing.
    auto kind = uo_xpbutton::PictureKind::Icon;
    EXPECT_EQ(uo_xpbutton::of_get_stock_picture_id("", kind), -1);
    EXPECT_EQ(kind, uo_xpbutton::PictureKind::Icon);
    EXPECT_GT(uo_xpbutton::of_get_stock_picture_id("Print!", kind), 0);
    EXPECT_EQ(kind, uo_xpbutton::PictureKind::Bitmap);
    EXPECT_GT(uo_xpbutton::of_get_stock_picture_id("Question!", kind), 0);
    EXPECT_EQ(kind, uo_xpbutton::PictureKind::Icon);
    EXPECT_LT(uo_xpbutton::of_get_stock_picture_id("Print", kind), 1);
}

TEST_F(XpButtons, PlacesThePictureBesideTheCaptionOrInTheMiddle) {
    uo_xpbutton& button = cb_2(); // Flat.
    const auto file = artifact_path("pictures/block.bmp");
    std::filesystem::create_directories(file.parent_path());
    QImage block(16, 16, QImage::Format_RGB32);
    block.fill(Qt::red);
    // The top left colour turns transparent, so without this one odd pixel the red itself would
    // disappear.
    block.setPixel(0, 0, qRgb(1, 1, 1));
    ASSERT_TRUE(block.save(QString::fromStdString(file.string()), "BMP"));
    button.is_picture = file.string();
    resize(button, 80, 30);

    /// The left end of the red block in row 15, and whether its colour is red.
    const auto block_at = [&] {
        // Row 15 runs through the middle of a button 30 high, so it crosses the picture at both
        // sizes. The bounds on red and green pass over the face, the caption and a greyed picture.
        const QImage face = painted(button);
        for (int x = 0; x < face.width(); ++x)
            if (qRed(face.pixel(x, 15)) > 150 && qGreen(face.pixel(x, 15)) < 100)
                return x;
        return -1;
    };
    EXPECT_EQ(block_at(), 6);
    button.ib_pressed = true;
    // Pressing shifts the picture one pixel to the right.
    EXPECT_EQ(block_at(), 7);
    button.ib_pressed = false;
    button.set_text("");
    // Without a caption the picture is centred: (80 - 16) / 2 = 32.
    EXPECT_EQ(block_at(), 32);
    button.set_text("关闭");
    button.set_enabled(false);
    settle();
    EXPECT_EQ(block_at(), -1) << "greyed";
    button.set_enabled(true);
    button.ii_picturesize = 24;
    // A new picture size takes effect on restyling, as a new style does.
    button.ue_restyle();
    EXPECT_EQ(block_at(), 4);
}

TEST_F(XpButtons, ThePointerPressesAndAReleaseOverTheButtonClicks) {
    uo_xpbutton& button = cb_1();
    resize(button, 80, 30);
    count_clicks(button);
    const auto state = [&] { return std::pair(button.ib_hover, button.ib_pressed); };

    move(button, {80, 10});
    EXPECT_EQ(state(), std::pair(false, false)) << "the right edge lies outside";
    move(button, {79, 30});
    EXPECT_EQ(state(), std::pair(true, false)) << "the bottom edge lies inside";
    mouse(button, QEvent::MouseButtonPress);
    EXPECT_EQ(state(), std::pair(true, true));
    EXPECT_EQ(window.focus(), "cb_1");
    move(button, {-1, 10}, Qt::LeftButton);
    EXPECT_EQ(state(), std::pair(false, false));
    // The release itself lands inside at (5, 5); no click follows because leaving the button has
    // already ended the press.
    mouse(button, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 0) << "leaving the button cancels the press";

    mouse(button, QEvent::MouseButtonPress);
    move(button, {-1, 10}, Qt::LeftButton);
    // Coming back with the button held presses again without a new press event, so the release
    // that follows counts.
    move(button, {10, 10}, Qt::LeftButton);
    EXPECT_EQ(state(), std::pair(true, true)) << "back with the button held";
    mouse(button, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1);
    // The click clears hover as well, although the pointer is still over the button.
    EXPECT_EQ(state(), std::pair(false, false));

    window.click("cb_1");
    EXPECT_EQ(clicks, 2);
}

TEST_F(XpButtons, SpaceAndEnterClickOnceAtTheirRelease) {
    uo_xpbutton& button = cb_1();
    count_clicks(button);
    button.set_focus();
    for (const Qt::Key each : {Qt::Key_Space, Qt::Key_Return}) {
        key(button, QEvent::KeyPress, each);
        // A repeated press must neither click nor end the first press.
        key(button, QEvent::KeyPress, each, true);
        EXPECT_TRUE(button.ib_pressed);
        EXPECT_EQ(clicks, 0);
        key(button, QEvent::KeyRelease, each);
        EXPECT_FALSE(button.ib_pressed);
        EXPECT_EQ(clicks, 1);
        clicks = 0;
    }

    key(button, QEvent::KeyPress, Qt::Key_Space);
    key(button, QEvent::KeyPress, Qt::Key_A);
    key(button, QEvent::KeyRelease, Qt::Key_A);
    // The click comes with the other key, before Space is let go, so the release of Space must not
    // add a second one.
    EXPECT_EQ(clicks, 1) << "another key ends the press";
    key(button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);

    key(button, QEvent::KeyPress, Qt::Key_A);
    key(button, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(clicks, 1);
    window.press(Qt::Key_Tab);
    EXPECT_EQ(window.focus(), "cb_2");
}

TEST_F(XpButtons, AddsOneToolAndShowsTheTagTextOfTheMoment) {
    uo_xpbutton& button = cb_1();
    // In mode 0 pointing at the button must not even create a tooltip object.
    button.ii_tipmode = 0;
    move(button, {5, 5});
    EXPECT_EQ(button.iuo_tooltip, nullptr);

    button.ii_tipmode = 2;
    button.is_tag = "保存本月工资表";
    // Moving on over the button must not register it again: after 35 moves there is still one
    // tool.
    for (int x = 5; x < 40; ++x)
        move(button, {x, 5});
    // Stops the test here if there is no tooltip, because the next line dereferences it.
    ASSERT_NE(button.iuo_tooltip, nullptr) << "the button makes its own";
    const TipWindow& tips = *button.iuo_tooltip->tip_window();
    EXPECT_TRUE(tips.balloon());
    EXPECT_EQ(tips.tool_count(), 1);
    // The tip appears after a delay, so the test waits for it; once it is showing, later texts are
    // expected at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tips.shown_tip() == "保存本月工资表"; }));
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->windowType() == Qt::ToolTip && tip->isVisible())
            tip->grab().save(
                QString::fromStdString(artifact_path("screens/uo_tooltip.png").string()));

    // The tip holds 79 bytes, with two to a Chinese character: 60 + 4 leaves room for 15 of the 30
    // y. After 78 x only one byte is left, so 工 is dropped whole instead of being split.
    button.is_tag = std::string(40, 'x') + std::string(20, 'x') + "工资" + std::string(30, 'y');
    move(button, {40, 6});
    EXPECT_EQ(tips.tool_count(), 1);
    EXPECT_EQ(tips.shown_tip(), std::string(60, 'x') + "工资" + std::string(15, 'y'));
    button.is_tag = std::string(78, 'x') + "工资";
    move(button, {41, 6});
    EXPECT_EQ(tips.shown_tip(), std::string(78, 'x')) << "no half character";
    move(button, {-1, 6});
    EXPECT_EQ(tips.shown_tip(), "");
}

TEST_F(XpButtons, ATooltipNumbersItsToolsAndMakesItsWindowOnce) {
    system::uo_tooltip tooltip;
    tooltip.ii_tipstyle = 0;
    // The tip window is made with the first tool, not with the tooltip itself.
    EXPECT_EQ(tooltip.tip_window(), nullptr);
    EXPECT_EQ(tooltip.of_add_tool(cb_1(), "保存"), 0);
    const TipWindow* tips = tooltip.tip_window();
    // The style is read when the window is made, so a change afterwards does not turn the existing
    // window into a balloon.
    tooltip.ii_tipstyle = 1;
    EXPECT_EQ(tooltip.of_add_tool(cb_2(), "关闭"), 1);
    EXPECT_EQ(tooltip.tip_window(), tips);
    EXPECT_FALSE(tips->balloon());
    EXPECT_EQ(tips->tool_count(), 2);
}

/// Every style in every state, one row a style, with a caption and a picture.
TEST_F(XpButtons, ShowEveryStyleInEveryState) {
    uo_xpbutton& button = cb_1();
    button.set_text("保存");
    button.is_picture = "Save!";
    resize(button, 96, 30);
    struct State {
        const char* name;
        bool hover, pressed, is_default, enabled, focused, checked;
    };
    const State states[] = {{"常态", false, false, false, true, false, false},
                            {"指向", true, false, false, true, false, false},
                            {"按下", true, true, false, true, false, false},
                            {"停用", false, false, false, false, false, false},
                            {"默认", false, false, true, true, false, false},
                            {"焦点", false, false, false, true, true, false},
                            {"锁定", false, false, false, true, false, true}};
    constexpr int cell_width = 112;
    constexpr int cell_height = 44;
    constexpr int label_width = 64;
    constexpr int styles = 13;
    // One row and one column more than the cells hold the headings: 64 + 7 * 112 = 848 wide and 14
    // * 44 = 616 high.
    QImage sheet(label_width + cell_width * std::ssize(states), cell_height * (styles + 1),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xF3, 0xF5, 0xF9));
    QPainter painter(&sheet);
    painter.setFont(button.widget().font());
    painter.setPen(QColor(0x1F, 0x29, 0x37));
    for (int column = 0; column < std::ssize(states); ++column)
        painter.drawText(QRect(label_width + column * cell_width, 0, cell_width, cell_height),
                         Qt::AlignCenter, states[column].name);
    for (int style = 0; style < styles; ++style) {
        painter.drawText(QRect(0, (style + 1) * cell_height, label_width, cell_height),
                         Qt::AlignCenter, QString("样式 %1").arg(style));
        button.ii_style = style;
        button.ib_focusrect = true;
        // Without clearing, these two would recolour the corner pixels of the style drawn before
        // them.
        if (style == 7 || style == 10) { // as on a button that starts with them
            button.ii_pixelx.clear();
            button.ii_pixely.clear();
        }
        button.ue_restyle();
        for (int column = 0; column < std::ssize(states); ++column) {
            const State& state = states[column];
            button.ib_hover = state.hover;
            button.ib_pressed = state.pressed;
            button.ib_checked = state.checked;
            button.set_default(state.is_default);
            button.set_enabled(state.enabled);
            // Focus is set in each round, since it would otherwise stay on cb_1 from the focused
            // column and show in the ones after it.
            if (state.focused)
                button.set_focus();
            else
                cb_2().set_focus();
            settle();
            painter.drawImage(label_width + column * cell_width + (cell_width - 96) / 2,
                              (style + 1) * cell_height + (cell_height - 30) / 2, painted(button));
        }
    }
    // The painter has to let go of the image before it is saved. Only the saving is checked; how
    // the styles look is for the eye to judge.
    painter.end();
    EXPECT_TRUE(
        sheet.save(QString::fromStdString(artifact_path("screens/uo_xpbutton.png").string())));
}

} // namespace
} // namespace velquist::test
