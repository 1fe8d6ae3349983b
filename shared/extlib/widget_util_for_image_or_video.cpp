#include "shared/extlib/widget_util_for_image_or_video.h"

#include "shared/base/util_for_app.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

Q_LOGGING_CATEGORY(lcPictures, "lupradin.extlib.pictures")

namespace {

WidgetUtilForImageOrVideo::CameraSource &cameraSource()
{
    static WidgetUtilForImageOrVideo::CameraSource source;
    return source;
}

} // namespace

void WidgetUtilForImageOrVideo::setCameraSource(CameraSource source)
{
    cameraSource() = std::move(source);
}

bool WidgetUtilForImageOrVideo::hasCamera()
{
    return bool(cameraSource());
}

QCoro::Task<MyImageFile> WidgetUtilForImageOrVideo::getImageFromCamera()
{
    if (const CameraSource source = cameraSource())
        co_return co_await source();
    UtilForApp::log(QStringLiteral("getImageFromCamera failed ")
                            + QStringLiteral("no camera picker on this platform"),
                    {.category = &lcPictures()});
    co_return MyImageFile();
}

QCoro::Task<MyImageFile> WidgetUtilForImageOrVideo::getImageFromGallery()
{
    QWidget *parent = QApplication::activeWindow();
    auto *dialog
            = new QFileDialog(parent,
                              QStringLiteral("Resim Seçiniz"),
                              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                              QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    dialog->setObjectName(QStringLiteral("galleryPicker"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog,
                      qEnvironmentVariableIsSet("LUPRADIN_TESTING"));
    QPointer<QFileDialog> guard(dialog);
    dialog->open();
    const int result = co_await qCoro(dialog, &QFileDialog::finished);
    // Deleted here, not on close: a deletion queued by the close would drop this resumption.
    if (!guard)
        co_return MyImageFile();
    const QStringList files = guard->selectedFiles();
    guard->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return MyImageFile();
    co_return MyImageFile(files.constFirst());
}

QString WidgetUtilForImageOrVideo::getFileAsBase64String(const std::optional<QFileInfo> &file)
{
    if (!file)
        return {};
    QFile f(file->filePath());
    if (!f.open(QIODevice::ReadOnly)) {
        UtilForApp::log(QStringLiteral("getFileAsBase64String: cannot read the file"),
                        {.category = &lcPictures()});
        return {};
    }
    return QString::fromLatin1(f.readAll().toBase64());
}
