/*
 * Checks that the camera yields no file and that the gallery yields the chosen one or none, and
 * how a file becomes base64 text. The gallery helper opens a dialog named galleryPicker; await
 * starts the task, lets a callback answer that dialog and then turns the event loop until the
 * result is there.
 */
#include "shared/extlib/widget_util_for_image_or_video.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The callback runs after the task has first suspended and before the event loop turns, so the
// picker must already be open by then.
template<typename T>
std::optional<T> await(QCoro::Task<T> task, std::function<void()> whileWaiting = {})
{
    std::optional<T> out;
    auto runner = [](QCoro::Task<T> t, std::optional<T> *o) -> QCoro::Task<> {
        *o = co_await std::move(t);
    }(std::move(task), &out);
    if (whileWaiting)
        whileWaiting();
    (void)QTest::qWaitFor([&out] { return out.has_value(); }, 2000);
    return out;
}

QFileDialog *openPicker()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<QFileDialog *>(w);
            d && d->objectName() == QLatin1String("galleryPicker"))
            return d;
    }
    return nullptr;
}

TEST(WidgetUtilForImageOrVideo, CameraGivesNoFile)
{
    const auto file = await(WidgetUtilForImageOrVideo::getImageFromCamera());
    // Two layers: the outer optional tells that the task ended, the inner one whether there is a
    // file.
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->getAsFile().has_value());
}

TEST(WidgetUtilForImageOrVideo, GalleryGivesTheChosenFileOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("urun.png"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG");
    f.close();

    const auto chosen = await(WidgetUtilForImageOrVideo::getImageFromGallery(), [&path] {
        QFileDialog *picker = openPicker();
        // A failed assertion leaves only this lambda; the test itself goes on.
        ASSERT_NE(picker, nullptr);
        picker->selectFile(path);
        // done is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // the file dialog's version still runs.
        static_cast<QDialog *>(picker)->done(QDialog::Accepted);
    });
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(chosen->getAsFile().has_value());
    // Canonical paths, because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(chosen->getAsFile()->canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    // The four bytes 89 50 4E 47 fill one group of three and part of a second, hence the two
    // padding signs.
    EXPECT_EQ(WidgetUtilForImageOrVideo::getFileAsBase64String(chosen->getAsFile()),
              QStringLiteral("iVBORw=="));

    const auto cancelled = await(WidgetUtilForImageOrVideo::getImageFromGallery(), [] {
        QFileDialog *picker = openPicker();
        ASSERT_NE(picker, nullptr);
        picker->reject();
    });
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->hasFile());
    EXPECT_EQ(WidgetUtilForImageOrVideo::getFileAsBase64String(std::nullopt), QString());
}

} // namespace
