/*
 * Gives the application one look, made of a proxy style, a font, a palette and a style sheet. The
 * palette and the sheet draw on the same named colours, so widgets painted by the style and those
 * covered by the sheet agree. The pictures and the sheet come from compiled-in resources, which
 * must be available before `apply` runs.
 */
#include "runtime/ui/theme.h"

#include "runtime/ui/qt_text.h"
#include "runtime/ui/resources.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

namespace velquist::theme {
namespace {

constexpr int font_pixels = 14;

// Changes a few answers of Qt's Fusion style and passes every other question on to it. Naming the
// base style keeps the look from following the desktop's own.
class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return QIcon(":/runtime/ui/pictures/information.svg");
        case SP_MessageBoxWarning:
            return QIcon(":/runtime/ui/pictures/exclamation.svg");
        case SP_MessageBoxCritical:
            return QIcon(":/runtime/ui/pictures/stop.svg");
        case SP_MessageBoxQuestion:
            return QIcon(":/runtime/ui/pictures/question.svg");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_DialogButtonLayout)
            return 0; // No icons, and Yes before No on every desktop.
        if (hint == SH_LineEdit_PasswordCharacter)
            return U'•';
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette palette() {
    // The two colours are those of buttons and of the window background; Qt derives the remaining
    // roles from them, and the lines below replace some.
    QPalette colours(paper, desk);
    for (const auto text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, this sets the role for all groups, so the disabled colour has to follow
        // it or it would be overwritten.
        colours.setColor(text, ink);
        colours.setColor(QPalette::Disabled, text, faint_ink);
    }
    colours.setColor(QPalette::Base, paper);
    // A factor of 102 brightens by 2 percent, which takes the strongest channel of `desk` from 249
    // to about 254.
    colours.setColor(QPalette::AlternateBase, desk.lighter(102));
    colours.setColor(QPalette::Highlight, accent);
    colours.setColor(QPalette::HighlightedText, paper);
    colours.setColor(QPalette::Link, accent);
    return colours;
}

QString style_sheet() {
    const std::pair<const char*, QColor> colours[] = {{"@paper", paper},
                                                      {"@desk", desk},
                                                      {"@line", line},
                                                      {"@ink", ink},
                                                      {"@faint_ink", faint_ink},
                                                      {"@accent", accent},
                                                      {"@deep_accent", deep_accent},
                                                      {"@pale_accent", pale_accent},
                                                      {"@danger", danger}};
    QString sheet = to_qt(read_resource("runtime/ui/theme.qss"));
    // Plain text replacement: `@accent` becomes `#2563c9`. The `@` keeps it from matching inside
    // `@deep_accent`, so the order is free; a name that begins with another, such as `@line_x`,
    // would have to come before `@line`.
    for (const auto& [name, colour] : colours)
        sheet.replace(name, colour.name());
    return sheet;
}

} // namespace

void apply() {
    QFont font("WenQuanYi Zen Hei");
    // A size in pixels, unlike one in points, does not vary with the screen's reported resolution.
    font.setPixelSize(font_pixels);
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setFont(font);
    QApplication::setPalette(palette());
    QApplication::setWindowIcon(QIcon(":/runtime/ui/pictures/application.svg"));
    qApp->setStyleSheet(style_sheet());
}

} // namespace velquist::theme
