#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class MyApiResult;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class Urun;

// Pieces the product editors and the shelf pages share.
namespace UrunEditorParts {

// "Ürün Tanımı", then the product's code, description and display name on three lines.
void addProductLines(QVBoxLayout *column, const Urun &urun);
QLabel *fieldLabel(const QString &text);
// A one-line field; a numeric one asks for the number keyboard but takes any text.
QLineEdit *field(bool numeric);
// A big button of the kit with an icon of assets/icons.
QWidget *bigButton(QWidget *context,
                   const QString &caption,
                   const QString &icon,
                   std::function<void()> onTap,
                   std::optional<QColor> color = std::nullopt);
// What stands in place of the answer's HTML when the server refused a save: its messages as
// boxes, or one error box when it sent none.
QWidget *refusal(const MyApiResult &answer);

} // namespace UrunEditorParts
