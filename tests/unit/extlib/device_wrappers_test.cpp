/*
 * Checks the list of accepted extensions, the file chooser and the SVG helper with real widgets
 * and temporary files. For the chooser, pick starts a coroutine that waits for MyFilePicker; the
 * test then finds the open dialog with openChooser, accepts, rejects or deletes it, and reads what
 * the coroutine left in its Outcome.
 */
#include "shared/extlib/my_file_picker.h"
#include "shared/extlib/my_image_util.h"
#include "shared/extlib/safe_file_type.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Turns the event loop while it searches, up to qWaitFor's default of five seconds. Null means
// that no chooser appeared, so callers check before using it.
QFileDialog *openChooser()
{
    QFileDialog *found = nullptr;
    (void)QTest::qWaitFor([&found] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Only a visible dialog counts, so a closed one that still exists is not taken for the
            // new one.
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return found;
}

// done is kept apart from result because an empty result is a valid outcome: nothing was chosen.
struct Outcome
{
    bool done = false;
    std::optional<FilePickerResult> result;
};

// Writes through the pointer after the chooser closes, so the Outcome has to live that long. done
// is set last, when the result is already in place.
QCoro::Task<> pick(Outcome *outcome)
{
    outcome->result = co_await MyFilePicker::pickFiles();
    outcome->done = true;
}

} // namespace

// The comparison regards case and takes the bare extension: no dot, no shortened form, no empty
// text.
TEST(SafeFileType, OnlyExactListedExtensions)
{
    EXPECT_EQ(SafeFileType::fileTypes().size(), 14);
    EXPECT_TRUE(SafeFileType::isFileTypeSafe(QStringLiteral("pdf")));
    EXPECT_TRUE(SafeFileType::isFileTypeSafe(QStringLiteral("xlsx")));
    for (const char *refused : {"PDF", ".pdf", "exe", "", "pd"})
        EXPECT_FALSE(SafeFileType::isFileTypeSafe(QString::fromLatin1(refused))) << refused;
}

TEST(MyFilePicker, YieldsTheChosenFileWithItsDetails)
{
    QTemporaryDir dir;
    // The capitals show that name and extension are handed on as written, not turned to lower
    // case.
    const QString path = dir.filePath(QStringLiteral("Rapor.PDF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();

    Outcome outcome;
    auto task = pick(&outcome);
    QFileDialog *dialog = openChooser();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(outcome.done) << "the chooser must not block the caller";
    dialog->setDirectory(dir.path());
    dialog->selectFile(path);
    // QFileDialog declares accept as protected, so the slot is called by its name.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.done; }));
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.result->files.size(), 1);
    const PickedFile &picked = outcome.result->files.front();
    EXPECT_EQ(picked.path, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(picked.name, QStringLiteral("Rapor.PDF"));
    EXPECT_EQ(picked.size, 5);
    EXPECT_EQ(picked.extension, QStringLiteral("PDF"));
}

TEST(MyFilePicker, CancelOrAVanishedChooserYieldsNothing)
{
    // Rejects the chooser in the first round and deletes it in the second; in both the waiting
    // coroutine has to end with an empty result.
    for (const bool destroy : {false, true}) {
        Outcome outcome;
        auto task = pick(&outcome);
        QFileDialog *dialog = openChooser();
        ASSERT_TRUE(dialog);
        if (destroy)
            delete dialog;
        else
            dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.done; })) << destroy;
        EXPECT_FALSE(outcome.result) << destroy;
    }
}

TEST(MyImageUtil, SvgAssetDrawsThePictureKeepingItsShape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kare.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
            R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    file.close();

    std::unique_ptr<QWidget> picture(MyImageUtil::svgAsset(path));
    EXPECT_EQ(picture->sizeHint(), QSize(10, 10));
    picture->resize(40, 20);
    // grab draws the widget without showing it.
    const QImage image = picture->grab().toImage();
    // A square picture in a wide box: centred, 20 wide, the sides left empty.
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(Qt::red));
    // In the 40 x 20 box the picture covers columns 10 to 29, so column 2 lies in the empty
    // margin.
    EXPECT_NE(QColor(image.pixel(2, 10)), QColor(Qt::red));

    // A missing file still gives a widget, only one that asks for no space.
    std::unique_ptr<QWidget> missing(MyImageUtil::svgAsset(QStringLiteral("icons/yok.svg")));
    EXPECT_EQ(missing->sizeHint(), QSize(0, 0));
}
