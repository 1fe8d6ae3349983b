#include "shared/ui/feedback/custom_alert_dialog.h"

namespace {

QList<KitDialog::Button> alertButtons(CustomAlertDialog::Action onCancel,
                                      CustomAlertDialog::Action onOk)
{
    return {
            {QStringLiteral("İptal"),
             [onCancel](KitDialog *d) {
                 auto *dialog = static_cast<CustomAlertDialog *>(d);
                 if (onCancel)
                     onCancel(dialog);
                 else
                     dialog->closeWith();
             }},
            {QStringLiteral("Tamam"),
             [onOk](KitDialog *d) {
                 auto *dialog = static_cast<CustomAlertDialog *>(d);
                 if (onOk)
                     onOk(dialog);
                 else
                     dialog->closeWith();
             },
             false,
             true},
    };
}

} // namespace

CustomAlertDialog::CustomAlertDialog(QWidget *context, Params params)
    : KitDialog(context,
                params.title,
                params.message,
                alertButtons(params.onCancel, params.onOk),
                Look{.dismissOnTapOutside = true, .stacked = false, .cornerRadius = 20})
{}

CustomAlertDialog *CustomAlertDialog::show(QWidget *context, Params params)
{
    auto *dialog = new CustomAlertDialog(context, std::move(params));
    dialog->openOverWindow();
    return dialog;
}

QCoro::Task<> CustomAlertDialog::showCupertinoDialog(QWidget *context,
                                                     std::function<void()> onCancel,
                                                     std::function<void()> onWaybill,
                                                     std::function<void()> onGoodsReceipt)
{
    const auto closeThen = [](std::function<void()> action) {
        return [action](KitDialog *dialog) {
            dialog->closeWith();
            if (action)
                action();
        };
    };
    QList<KitDialog::Button> buttons{
            {QStringLiteral("İrsaliye Oluşturma"), closeThen(onWaybill), false, true},
            {QStringLiteral("Mal Kabul"), closeThen(onGoodsReceipt), false, true},
            {QStringLiteral("İptal"), closeThen(onCancel), true, false},
    };
    auto *sheet
            = new KitDialog(context,
                            QStringLiteral("Hangi Menü İle Devam Etmek İstediğinizi Seçiniz"),
                            QString(),
                            buttons,
                            {.dismissOnTapOutside = false, .stacked = true, .cornerRadius = 14});
    sheet->setObjectName(QStringLiteral("cupertinoSheet"));
    sheet->openOverWindow();
    co_await KitDialog::answerOf(sheet);
}
