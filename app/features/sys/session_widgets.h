#pragma once

#include <QString>

class CustomPage;
struct CustomPageOptions;

class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Small pieces the session screens share.
namespace SessionWidgets {

// A scrolling column; `column` receives its layout.
QScrollArea *scrollColumn(QVBoxLayout *&column);
// The column of a scrolling column without its scroll area, for a part that lies in a screen that
// scrolls: a scroll area inside another keeps the height it first had, so what grows later is
// hidden in it.
QWidget *unscrolled(QScrollArea *area);
QLabel *heading(const QString &text);
// An empty row `height` high.
QWidget *fixedSpace(int height);
// A text input in the screens' outlined style.
QLineEdit *input(const QString &placeholder);
// A column under `column` that a screen rebuilds from its state.
QVBoxLayout *addSection(QVBoxLayout *column, int spacing);
// The page frame with an app bar over `body`, filling `owner`.
CustomPage *framePage(QWidget *owner, const QString &title, QWidget *body);
CustomPage *framePage(QWidget *owner, CustomPageOptions options);
// framePage with `options.body` in an unstyled scroll area.
CustomPage *scrollingPage(QWidget *owner, CustomPageOptions options);
// Deletes every item and widget of the layout.
void clear(QLayout *layout);

} // namespace SessionWidgets
