/*
 * Waits up to five seconds for a visible file dialog named galleryPicker, then selects the path in
 * it and accepts.
 */
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTest>

// Chooses `path` in the gallery's file chooser once it shows; false when none showed.
inline bool pickFromGallery(const QString &path)
{
    QFileDialog *picker = nullptr;
    const bool shown = QTest::qWaitFor(
            [&picker] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *d = qobject_cast<QFileDialog *>(w);
                        d && d->objectName() == QLatin1String("galleryPicker") && d->isVisible())
                        picker = d;
                }
                return picker != nullptr;
            },
            5000);
    if (!shown)
        return false;
    picker->selectFile(path);
    // QFileDialog declares accept as protected, so it is invoked by name through the meta-object
    // instead of called directly.
    QMetaObject::invokeMethod(picker, "accept");
    return true;
}
