/*
 * Holds the one theme of the process and turns it into fonts, an application palette and a style
 * sheet. Replacing the theme changes what later lookups return, while the application keeps its
 * font, palette and sheet until install runs again. A new theme therefore has to be set first and
 * installed after.
 */
#include "shared/ui/kit_theme.h"

#include <QApplication>
#include <QPalette>

namespace {

KitTheme &theme()
{
    static KitTheme t;
    return t;
}

QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

QFont KitTextStyle::font() const
{
    // The family is read from the current theme at each call, so a style taken from another theme
    // still gets the current family.
    QFont f(KitTheme::current().fontFamily);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    return f;
}

const KitTheme &KitTheme::current()
{
    return theme();
}

void KitTheme::setCurrent(const KitTheme &next)
{
    // Assigns into the same object, so references obtained from current() stay valid and show the
    // new values.
    theme() = next;
}

QString KitTheme::styleSheet()
{
    const KitTheme &t = current();
    // %1 is the primary colour, %2 its pressed shade with the brightness divided by 1.2 (174
    // becomes about 145 for the default primary) and %3 the text colour.
    return QStringLiteral(
                   "QPushButton { background: %1; color: white; border: none; border-radius: 8px;"
                   " padding: 8px 14px; font-weight: 600; }"
                   "QPushButton:pressed { background: %2; }"
                   "QPushButton:disabled { background: #B0B8C8; }"
                   "QPushButton[flat=\"true\"] { background: transparent; color: %1; }"
                   "QToolButton { border: none; background: transparent; border-radius: 18px; }"
                   "QToolButton:pressed { background: rgba(0,0,0,30); }"
                   "QLineEdit, QPlainTextEdit, QDateEdit { background: white; color: %3;"
                   " border: 1px solid #000000; border-radius: 4px; padding: 6px 8px; }"
                   "QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid %1; }"
                   "QComboBox { background: white; color: %3; border: 1px solid #9E9E9E;"
                   " border-radius: 4px; padding: 6px 8px; }"
                   "QScrollArea { background: transparent; border: none; }"
                   "QScrollBar:vertical { width: 6px; background: transparent; }"
                   "QScrollBar::handle:vertical { background: rgba(0,0,0,60); border-radius: 3px; }"
                   "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(hex(t.primary), hex(t.primary.darker(120)), hex(t.onSurface));
}

void KitTheme::install(QApplication *app)
{
    const KitTheme &t = current();
    QFont f(t.fontFamily);
    f.setPixelSize(t.bodyMedium.pixelSize);
    app->setFont(f);
    // Starting from the existing palette keeps the roles that aren't set below.
    QPalette p = app->palette();
    p.setColor(QPalette::Window, t.background);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, t.surface);
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::Button, t.primary);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, t.primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, t.primary);
    app->setPalette(p);
    app->setStyleSheet(styleSheet());
}
