#pragma once

#include <QString>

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
QLabel *heading(const QString &text);
// A text input in the screens' outlined style.
QLineEdit *input(const QString &placeholder);
// Deletes every item and widget of the layout.
void clear(QLayout *layout);

} // namespace SessionWidgets
