#include "shared/extlib/my_barcode_util.h"

#include "shared/ui/widget_util.h"

QCoro::Task<std::optional<QString>> MyBarcodeUtil::scanBarcodeAsBarcode(QWidget *context)
{
    WidgetUtil::showMessage(context, disabledText(), MessageTypes::error);
    co_return std::nullopt;
}

QCoro::Task<QString> MyBarcodeUtil::scanBarcode(QWidget *context)
{
    const std::optional<QString> barcode = co_await scanBarcodeAsBarcode(context);
    co_return barcode && !barcode->isEmpty() ? *barcode : QString();
}
