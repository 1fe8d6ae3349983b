/*
 * Holds one text and passes changes on between it, the attached line edits and a barcode scan.
 * Every change goes through setText, which emits only when the text differs, and that ends the
 * echo between controller and field.
 */
#include "shared/ui/controls/my_text_controller.h"

#include "shared/base/util_for_app.h"
#include "shared/extlib/my_barcode_util.h"

#include <QLineEdit>

MyTextController::MyTextController(QObject *parent)
    : QObject(parent)
{}

void MyTextController::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged(m_text);
}

void MyTextController::attach(QLineEdit *field)
{
    // Filled before the connections exist, so attaching emits nothing from here and the field's
    // former content is replaced.
    field->setText(m_text);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { setText(text); });
    connect(this, &MyTextController::textChanged, field, [field](const QString &text) {
        if (field->text() != text)
            field->setText(text);
    });
}

QCoro::Task<> MyTextController::startBarcodeScanStream(QWidget *context)
{
    // The controller can be destroyed while the scan is awaited, so it is checked again before
    // setText touches it.
    QPointer<MyTextController> self(this);
    QString scanned;
    try {
        scanned = co_await MyBarcodeUtil::scanBarcode(context);
    } catch (...) {
        UtilForApp::logCatchedError(QStringLiteral("scanBarcode failed"));
        scanned.clear();
    }
    if (!self)
        co_return;
    if (!scanned.isEmpty() && scanned != QLatin1String("-1"))
        setText(scanned);
}
